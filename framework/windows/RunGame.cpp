/*
 * Starts a game program in a fixed order: quiet Qt's harmless warnings, build the QApplication and
 * its desktop identity, find the game folders, then make the Framework on those folders. After
 * that it prepares the game, builds and starts the main window, and runs the event loop. RunGame
 * is RunGameWindow with a factory that wraps the game's model in the common GameWindow.
 */
#include "RunGame.h"

#include <QApplication>

#include "DesktopIdentity.h"
#include "EntryRoutine.h"
#include "Framework.h"
#include "GameFolders.h"
#include "GameShell.h"
#include "GameWindow.h"
#include "QtServices.h"
#include "QuietMessages.h"

namespace vantrell {

int RunGameWindow(int argc, char** argv, const GameConstants& game,
                  const GameWindowFactory& makeWindow) {
    // The filter must be installed before the QApplication exists, so that warnings printed while
    // it starts are filtered too.
    InstallQuietMessageFilter();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromStdString(game.GameName));
    SetDesktopIdentity(QString::fromStdString(game.GameName), game.Icon);
    QtServices services;
    const ProgramFolders folders = FindGameFolders(services, game);
    // Without a data folder there is nothing to run, so the program exits with 1 before any window
    // is made.
    if (folders.data.empty()) {
        return 1;
    }
    Framework framework(services, folders.data, folders.program);
    // The names dialog may open and close before the main window exists; closing it must
    // not count as closing the program's last window.
    QApplication::setQuitOnLastWindowClosed(false);
    // A nonzero result from PrepareGame also ends the program with 1, before the main window
    // exists.
    if (PrepareGame(framework, game) != 0) {
        return 1;
    }
    std::unique_ptr<GameWindow> window = makeWindow(framework);
    window->Start();
    window->show();
    // Only once the main window is visible does closing the last window end the event loop again.
    QApplication::setQuitOnLastWindowClosed(true);
    return app.exec();
}

int RunGame(int argc, char** argv, const GameConstants& game, const GameFactory& makeGame) {
    // makeGame is captured by reference, which holds because RunGameWindow calls the factory
    // before it returns.
    return RunGameWindow(argc, argv, game, [&makeGame](Framework& framework) {
        return std::make_unique<GameWindow>(framework, makeGame(framework));
    });
}

}  // namespace vantrell
