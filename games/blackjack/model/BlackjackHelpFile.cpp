/*
 * Opens the help file from the program's folder at its start page when the file exists, and
 * otherwise shows a warning that names the file and the folder.
 */
#include "BlackjackHelpFile.h"

#include "BlackjackDialogs.h"
#include "Files.h"
#include "Framework.h"

namespace vantrell::blackjack {

void HowToPlay(Framework& framework, BlackjackDialogs& dialogs, const std::string& programDir) {
    const std::string folder = WithSeparator(programDir);
    const std::string path = folder + kHelpFileName;
    if (FileExists(path)) {
        dialogs.ShowHelpFile(path, kHelpStartPage);
        return;
    }
    MessageRequest warning;
    warning.title = framework.profile.GameName;
    warning.icon = BoxIcon::Exclamation;
    // The substring drops the separator that ends the folder.
    warning.text =
        std::string("Sorry, but the help file cannot be found.") + "\r\r\n" +
        "The name of the help file is: " + kHelpFileName + "\r\r\n" +
        "And it should be located in the following folder: " + folder.substr(0, folder.size() - 1);
    framework.services.ShowMessage(warning);
}

}  // namespace vantrell::blackjack
