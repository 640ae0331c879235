/*
 * Converts stored UTF-8 text to a Qt string with uniform line breaks, and maps the table's
 * alignment to Qt flags.
 */
#include "DisplayText.h"

namespace vantrell {

QString DisplayText(const std::string& text) {
    QString shown = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    // CR LF is replaced before lone CRs; in the other order "a\r\nb" would become "a\n\nb", adding
    // an empty line.
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return shown;
}

Qt::Alignment HorizontalAlignment(Align align) {
    switch (align) {
        case Align::Center:
            return Qt::AlignHCenter;
        case Align::Right:
            return Qt::AlignRight;
        case Align::Left:
            break;
    }
    // Left and any unlisted value align left.
    return Qt::AlignLeft;
}

}  // namespace vantrell
