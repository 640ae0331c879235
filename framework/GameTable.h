#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vantrell {

// The constants that a game's entry routine puts into the profile.
struct GameConstants {
    std::string GameName;
    std::string Version;  // without the trailing "R"
    std::string ProductCode;
    std::string NoticeLine;
    std::string Contribution;
    std::string Attributes;
    std::string ExeName;
    std::string TextName;
    std::string GameIniName;
    std::string DataFileName;
    std::string DefaultSettings;
    std::string DefaultGameString;
    std::vector<std::string> Sounds;   // resource names of type "WAVS", in load order
    bool PlayersFromSettings = false;  // NumPlayers from settings position 1
    bool RandomFirstPlayer = false;    // CurrentPlayer = FirstPlayer = a random slot
    bool ReadsRulesVariant = false;    // settings position 8
};

const std::vector<GameConstants>& AllGames();
// The game of that name (exact); throws std::out_of_range for an unknown name.
const GameConstants& GameConstantsFor(std::string_view gameName);

}  // namespace vantrell
