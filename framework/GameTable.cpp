/*
 * Builds the fixed list of every game's constants once and finds a game in it by its exact name;
 * each entry comes from Patience, and some flags are then set on the entry just added.
 */
#include "GameTable.h"

#include <stdexcept>

namespace vantrell {

namespace {

// Derives the file names from the game name, so "Lanwick" gives Lanwick.exe, Lanwick.txt,
// Lanwick.ini and Lanwick.Dat, and gives every game the same contribution and default game string.
GameConstants Patience(std::string name, std::string version, std::string code, std::string notice,
                       std::string attributes, std::string settings,
                       std::vector<std::string> sounds) {
    GameConstants game;
    // name is copied, not moved, because the file names below still need it.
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
    game.Sounds = std::move(sounds);
    return game;
}

std::vector<GameConstants> MakeTable() {
    // Lanwick, Thirlby, Topsuit and Vexmoor share this sound list; Quintel and Blackjack pass
    // their own.
    const std::vector<std::string> patienceSounds = {"GAMEOVER", "WINNER", "DROPCARD", "DEALCARD"};
    std::vector<GameConstants> games;
    games.push_back(Patience("Lanwick", "v1.1", "LW11A", "Lanwick Solitaire (c) 1996-2026",
                             "SACL11NXMCWE0000", "1SD01C0", patienceSounds));
    games.push_back(Patience("Quintel", "v4.2", "QT4SA", "Quintel Poker Squares (c) 1994-2026",
                             "SAPH12NXMCWE0000", "1SD01A0", {"GAMEOVER", "DEALCARD", "DROPCARD"}));
    // games.back() is the entry just pushed, so the flag overrides the false default of
    // GameConstants for that game only.
    games.back().PlayersFromSettings = true;
    games.push_back(Patience("Thirlby", "v1.1", "TB11F", "Thirlby Solitaire (c) 1997-2026",
                             "SACL11NXMCNE0000", "1SD01H00", patienceSounds));
    games.back().ReadsRulesVariant = true;
    games.push_back(Patience("Topsuit", "v1.1", "TS10F", "Topsuit Solitaire (c) 1997-2026",
                             "SACL11NXMCWE0000", "1SD01A0", patienceSounds));
    games.push_back(Patience("Vexmoor", "v1.1", "VX11A", "Vexmoor Solitaire (c) 1998-2026",
                             "SACL11NXMCWE0000", "1SD01P0", patienceSounds));
    games.push_back(Patience("Blackjack", "v1.0", "BJ10F",
                             "Vantrell Casino Blackjack (c) 1999-2026", "CA$H11NXMCNE0000",
                             "1SD01AXR", {"DealCard", "Split", "Bust", "Blackjack", "Shuffle"}));
    // Blackjack replaces the default game string that Patience set for every game.
    games.back().DefaultGameString = "1020180FTFFTTTTFFF00TT";
    games.back().PlayersFromSettings = true;
    games.back().RandomFirstPlayer = true;
    return games;
}

}  // namespace

const std::vector<GameConstants>& AllGames() {
    // The list is built on the first call only, and later calls return the same list, so
    // references into it stay valid.
    static const std::vector<GameConstants> games = MakeTable();
    return games;
}

// A linear, case-sensitive scan in which the first game with that name wins.
const GameConstants& GameConstantsFor(std::string_view gameName) {
    for (const GameConstants& game : AllGames()) {
        if (game.GameName == gameName) {
            return game;
        }
    }
    throw std::out_of_range("unknown game");
}

}  // namespace vantrell
