#include "DesignFonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <array>

namespace vantrell {

namespace {

enum class Generic { Sans, Serif, Mono };

// Families the designs name that many systems lack, and what kind of face each one is;
// every other missing family is taken as a sans serif.
struct NamedFamily {
    const char* name;
    Generic generic;
};
constexpr std::array kNamedFamilies{
    NamedFamily{"Times New Roman", Generic::Serif}, NamedFamily{"Times", Generic::Serif},
    NamedFamily{"MS Serif", Generic::Serif},        NamedFamily{"Georgia", Generic::Serif},
    NamedFamily{"Garamond", Generic::Serif},        NamedFamily{"Book Antiqua", Generic::Serif},
    NamedFamily{"Courier New", Generic::Mono},      NamedFamily{"Courier", Generic::Mono},
    NamedFamily{"Fixedsys", Generic::Mono},         NamedFamily{"Lucida Console", Generic::Mono},
};

// Free faces with the widths of the common ones, in order of preference.
struct StandIns {
    Generic generic;
    std::array<const char*, 3> families;
};
constexpr std::array kStandIns{
    StandIns{Generic::Sans, {"Liberation Sans", "Arimo", "Nimbus Sans"}},
    StandIns{Generic::Serif, {"Liberation Serif", "Tinos", "Nimbus Roman"}},
    StandIns{Generic::Mono, {"Liberation Mono", "Cousine", "Nimbus Mono PS"}},
};

Generic GenericOf(const QString& family) {
    for (const NamedFamily& named : kNamedFamilies) {
        // The comparison ignores case, so "courier new" still finds the Mono entry.
        if (family.compare(QLatin1String(named.name), Qt::CaseInsensitive) == 0) {
            return named.generic;
        }
    }
    return Generic::Sans;
}

QString SystemFamily(Generic generic) {
    switch (generic) {
        case Generic::Serif: {
            QFont serif(QStringLiteral("serif"));
            serif.setStyleHint(QFont::Serif);
            // QFontInfo reports the family Qt actually resolved for the "serif" request with the
            // Serif hint, not the requested name.
            return QFontInfo(serif).family();
        }
        case Generic::Mono:
            return QFontDatabase::systemFont(QFontDatabase::FixedFont).family();
        case Generic::Sans:
            break;
    }
    // Sans ends here, taking the general system font.
    return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
}

}  // namespace

QString DesignFamily(const std::string& family) {
    const QString wanted = QString::fromStdString(family);
    // The font database is asked on every call, and nothing is cached here.
    if (QFontDatabase::hasFamily(wanted)) {
        return wanted;
    }
    const Generic generic = GenericOf(wanted);
    // Only the list of the matching kind is tried, in its order: for "Times New Roman" that is
    // Liberation Serif, then Tinos, then Nimbus Roman.
    for (const StandIns& standIns : kStandIns) {
        if (standIns.generic != generic) {
            continue;
        }
        for (const char* standIn : standIns.families) {
            if (QFontDatabase::hasFamily(QLatin1String(standIn))) {
                return QLatin1String(standIn);
            }
        }
    }
    return SystemFamily(generic);
}

}  // namespace vantrell
