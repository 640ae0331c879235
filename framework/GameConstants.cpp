/*
 * Fills in a game's constants from a few arguments, deriving the file names from the game name and
 * setting the shared defaults; WithIcon returns a copy that differs only in its icon.
 */
#include "GameConstants.h"

#include <utility>

namespace vantrell {

GameConstants StandardConstants(const std::string& name, std::string version, std::string code,
                                std::string notice, std::string attributes, std::string settings) {
    GameConstants game;
    // name is copied, not moved, because it also builds the four file names below.
    game.GameName = name;
    game.Version = std::move(version);
    game.ProductCode = std::move(code);
    game.NoticeLine = std::move(notice);
    game.Contribution = "$5";
    game.Attributes = std::move(attributes);
    game.ExeName = name + ".exe";
    game.TextName = name + ".txt";
    game.GameIniName = name + ".ini";
    game.DataFileName = name + ".Dat";
    game.DefaultSettings = std::move(settings);
    game.DefaultGameString = "ZZ";
    game.Sounds = {"GAMEOVER", "WINNER", "DROPCARD", "DEALCARD"};
    return game;
}

GameConstants WithIcon(GameConstants constants, IconMotif icon) {
    constants.Icon = std::move(icon);
    return constants;
}

}  // namespace vantrell
