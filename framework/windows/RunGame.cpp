#include "RunGame.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "DesktopIdentity.h"
#include "EntryRoutine.h"
#include "Files.h"
#include "Framework.h"
#include "GameShell.h"
#include "GameWindow.h"
#include "InstallLayout.h"
#include "QtServices.h"
#include "QuietMessages.h"

namespace vantrell {

std::string ProgramDataDir() {
    const std::string own = ExecutableDir();
    // An installed program never writes beside itself, even into a prefix it could write.
    if (InstalledFilesDir(own).empty() && QFileInfo(QString::fromStdString(own)).isWritable()) {
        return own;
    }
    const QString shared =
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/Vantrell";
    QDir().mkpath(shared);
    return WithSeparator(shared.toStdString());
}

int RunGameWindow(int argc, char** argv, const GameConstants& game,
                  const GameWindowFactory& makeWindow) {
    InstallQuietMessageFilter();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromStdString(game.GameName));
    SetDesktopIdentity(QString::fromStdString(game.GameName));
    QtServices services;
    Framework framework(services, ProgramDataDir());
    // The names dialog may open and close before the main window exists; closing it must
    // not count as closing the program's last window.
    QApplication::setQuitOnLastWindowClosed(false);
    if (PrepareGame(framework, game) != 0) {
        return 1;
    }
    std::unique_ptr<GameWindow> window = makeWindow(framework);
    window->Start();
    window->show();
    QApplication::setQuitOnLastWindowClosed(true);
    return app.exec();
}

int RunGame(int argc, char** argv, const GameConstants& game, const GameFactory& makeGame) {
    return RunGameWindow(argc, argv, game, [&makeGame](Framework& framework) {
        return std::make_unique<GameWindow>(framework, makeGame(framework));
    });
}

}  // namespace vantrell
