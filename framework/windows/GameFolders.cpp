#include "GameFolders.h"

#include <QStandardPaths>

#include "Files.h"

namespace vantrell {

ProgramFolders FindGameFolders(Services& services, const GameConstants& game) {
    const QString perUser =
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/Vantrell";
    ProgramFolders folders = ChooseProgramFolders(ExecutableDir(), perUser.toStdString(),
                                                  {game.GameIniName, game.DataFileName});
    if (folders.data.empty()) {
        MessageRequest box;
        box.title = game.GameName;
        box.text = game.GameName +
                   " cannot start: it has no folder to keep its settings and "
                   "scores in.\r\n\n" +
                   folders.problem;
        box.icon = BoxIcon::Critical;
        services.ShowMessage(box);
    }
    return folders;
}

}  // namespace vantrell
