#include "DesktopIdentity.h"

#include <QGuiApplication>
#include <QTimer>

#include "CardArt.h"

namespace vantrell {

QString DesktopId(const QString& gameName) {
    return QStringLiteral("org.vantrell.") + gameName.toLower();
}

namespace {

// Drawing the icon at every size takes about as long as showing the main window: it is
// drawn just after the window is on the screen, and every window takes it on then.
constexpr int kIconDelayMs = 50;

}  // namespace

void SetDesktopIdentity(const QString& gameName, const IconMotif& icon) {
    QGuiApplication::setDesktopFileName(DesktopId(gameName));
    QTimer::singleShot(kIconDelayMs, qApp, [gameName, icon] {
        QGuiApplication::setWindowIcon(CardArt::ProgramIcon(gameName, icon));
    });
}

}  // namespace vantrell
