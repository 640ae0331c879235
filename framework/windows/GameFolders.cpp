/*
 * Finds the folders where the game keeps its settings and scores. When there is none, it tells the
 * player why in a critical message box, through the services.
 */
#include "GameFolders.h"

#include <QStandardPaths>

#include "Files.h"
#include "InstallLayout.h"

namespace vantrell {

ProgramFolders FindGameFolders(Services& services, const GameConstants& game) {
    const QString perUser =
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/Vantrell";
    const std::string own = ExecutableDir();
    // An installed program never writes beside itself, even into a prefix it could write.
    const bool installed = !InstalledFilesDir(own).empty();
    // The choice is given the program's own folder, the per-user folder and the names of the
    // game's ini and data files. Its problem text is what the player sees when no folder fits.
    ProgramFolders folders = ChooseProgramFolders(own, perUser.toStdString(),
                                                  {game.GameIniName, game.DataFileName}, installed);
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
    // The folders are returned even when data is empty, so the caller has to check data itself.
    return folders;
}

}  // namespace vantrell
