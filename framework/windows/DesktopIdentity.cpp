#include "DesktopIdentity.h"

#include <QGuiApplication>

#include "CardArt.h"

namespace vantrell {

QString DesktopId(const QString& gameName) {
    return QStringLiteral("org.vantrell.") + gameName.toLower();
}

void SetDesktopIdentity(const QString& gameName, const IconMotif& icon) {
    QGuiApplication::setWindowIcon(CardArt::ProgramIcon(gameName, icon));
    QGuiApplication::setDesktopFileName(DesktopId(gameName));
}

}  // namespace vantrell
