#pragma once

#include <string>
#include <vector>

#include "IconMotif.h"

namespace vantrell {

// The constants that a game's entry routine puts into the profile. Each game keeps its
// own in its folder.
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
    IconMotif Icon;                    // the program icon's picture
};

// The constants every game starts from, with the files named after the game: the
// contribution "$5", "<name>.exe", ".txt", ".ini", ".Dat", the game string "ZZ" and the
// sounds of the patience games: the game-over flow, dealing and dropping cards.
GameConstants StandardConstants(const std::string& name, std::string version, std::string code,
                                std::string notice, std::string attributes, std::string settings);

// The constants with the program icon's picture set.
GameConstants WithIcon(GameConstants constants, IconMotif icon);

}  // namespace vantrell
