#include "RunGame.h"

#include <QApplication>

#include "EntryRoutine.h"
#include "Framework.h"
#include "GameFolders.h"
#include "GameTable.h"
#include "QtServices.h"

namespace vantrell {

int RunGame(int argc, char** argv, const std::string& gameName,
            const MainWindowFactory& makeWindow) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromStdString(gameName));
    QtServices services;
    const GameConstants& game = GameConstantsFor(gameName);
    const ProgramFolders folders = FindGameFolders(services, game);
    if (folders.data.empty()) {
        return 1;
    }
    Framework framework(services, folders.data, folders.program);
    // The names dialog may open and close before the main window exists; closing it must
    // not count as closing the program's last window.
    QApplication::setQuitOnLastWindowClosed(false);
    if (PrepareGame(framework, game) != 0) {
        return 1;
    }
    std::unique_ptr<QWidget> window = makeWindow(framework);
    window->show();
    QApplication::setQuitOnLastWindowClosed(true);
    return app.exec();
}

}  // namespace vantrell
