#pragma once

#include <string>
#include <vector>

namespace vantrell {

// Where a game program is and where it keeps its files.
struct ProgramFolders {
    // The program's own folder, where the launcher is looked for; ends with the separator.
    std::string program;
    // The folder of its INI, statistics and data files: the program's own folder, or the
    // per-user folder when that cannot be written. Empty when neither can be used.
    std::string data;
    // Why data is empty, in words for the player.
    std::string problem;
};

// Chooses the data folder for a program in programDir. When programDir cannot be written,
// perUserDir is used (made when missing); on the game's first use of it, the game's files
// (fileNames) that lie beside the program are copied into it, so that the player's
// settings and scores carry over. An installed program (installed) never writes beside
// itself.
ProgramFolders ChooseProgramFolders(const std::string& programDir, const std::string& perUserDir,
                                    const std::vector<std::string>& fileNames,
                                    bool installed = false);

}  // namespace vantrell
