#pragma once

#include <optional>
#include <string>
#include <vector>

#include "GameIntf.h"
#include "GameProfile.h"

namespace vantrell {

class Framework;
class IniFile;

// The launcher's program file and its two shared files, kept in the launcher's folder.
constexpr const char* kLauncherFileName = "Lobbrix.EXE";
constexpr const char* kGamesFileName = "VantrellGames2.INI";
constexpr const char* kPlayersFileName = "VantrellPlayers.INI";

// Status of the launcher file operations.
constexpr int kStatusDone = 0;
constexpr int kStatusMissing = 1;   // file or section missing
constexpr int kStatusReported = 2;  // failure already reported

// The first of folder and the folders above it, up to the root, that holds fileName
// (matched without regard to case), ending with the separator; empty when none does.
// An unreadable folder counts as not holding the file.
std::string FindFileUpward(const std::string& folder, const std::string& fileName);
// The name of the file in folder (ending with the separator) that equals name without
// regard to case: name itself when that file is there; none when no file matches.
std::optional<std::string> EntryIgnoringCase(const std::string& folder, const std::string& name);

// The game's section of the games file into framework.LauncherGameEntry.
int ReadGameEntry(Framework& framework);
// framework.LauncherGameEntry into the game's section of the games file.
int WriteGameEntry(Framework& framework);
// which: "Current Players" (which also reads the names time stamp) or "Register",
// compared without regard to case. values[0] is not used.
int ReadPlayerSection(Framework& framework, const std::string& which, int& count,
                      std::vector<std::string>& values);
// "Current Players" also writes a fresh "Time Stamp" at the top of the players file.
int WritePlayerSection(Framework& framework, const std::string& which, int count,
                       const std::vector<std::string>& values);

// Shows the player-names dialog when it is due today, or always with force.
void AskNames(Framework& framework, bool force);
// Records the score of player 1 or 2 as the game's best when it beats the stored one,
// or always with force.
void RecordBest(Framework& framework, int player, bool force);

// Start-up steps that join the maker's launcher when it is installed above the game.
// Sets LauncherDir and LauncherPresent.
void SearchLauncher(Framework& framework);
// After the game's own INI file: registers the game and takes the current players from
// the launcher's files. Returns 0, or 1 when the start-up must end.
int JoinLauncherFiles(Framework& framework);
// The ask-for-names step of the entry routine (settings position 3).
void AskNamesAtStart(Framework& framework);

}  // namespace vantrell
