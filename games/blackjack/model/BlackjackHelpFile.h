#pragma once

#include <string>

namespace vantrell {
class Framework;
}

namespace vantrell::blackjack {

class BlackjackDialogs;

constexpr const char* kHelpFileName = "Blackjack.chm";
constexpr const char* kHelpStartPage = "Default.htm";

// Menu "&How to play": the compiled help file of the program's folder (ending with the
// separator) at its start page, or a warning that names the file and the folder when it
// is not there.
void HowToPlay(Framework& framework, BlackjackDialogs& dialogs, const std::string& programDir);

}  // namespace vantrell::blackjack
