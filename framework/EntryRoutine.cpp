/*
 * Prepares a game before its window shows. It copies the game's constants into the framework's
 * profile, loads the sounds, starts the framework, asks for names, reseeds the generator and then
 * derives the player and display options. PrepareGame fixes that order, so a random first player
 * draws from the reseeded generator.
 */
#include "EntryRoutine.h"
#include "FrameworkStart.h"

#include "Framework.h"
#include "GameCore.h"
#include "GameIntf.h"
#include "Text.h"

namespace vantrell {

void FillProfile(Framework& framework, const GameConstants& game) {
    GameProfile& profile = framework.profile;
    profile.GameName = game.GameName;
    profile.Icon = game.Icon;
    // An "R" is always appended, so "2.1" becomes "2.1R".
    profile.Version = game.Version + "R";
    profile.ProductCode = game.ProductCode;
    profile.NoticeLine = game.NoticeLine;
    profile.Contribution = game.Contribution;
    profile.Attributes = UpperCase(game.Attributes);
    profile.ProgramDir = framework.AppDir();
    profile.ExeName = game.ExeName;
    profile.TextName = game.TextName;
    profile.GameIniName = game.GameIniName;
    profile.Settings = game.DefaultSettings;
    profile.GameString = game.DefaultGameString;
    profile.DataFileName = game.DataFileName;
}

void LoadGameSounds(Framework& framework, const GameConstants& game) {
    for (const std::string& name : game.Sounds) {
        framework.profile.Sounds.Set(name, framework.LoadSound(name));
    }
}

void DeriveOptions(Framework& framework, const GameConstants& game) {
    GameProfile& profile = framework.profile;
    profile.NumPlayers = 1;
    if (game.PlayersFromSettings) {
        // Two players only when option 1 reads exactly 2; any other value, or none, gives one
        // player.
        const long long n = NumericValue(GetOption(profile, 1));
        profile.NumPlayers = n == 2 ? 2 : 1;
    }
    profile.CurrentPlayer = 1;
    if (game.RandomFirstPlayer) {
        // With one player the range is 1 to 1, so only the call to the generator differs.
        profile.CurrentPlayer = framework.random.NextInt(1, profile.NumPlayers);
    }
    profile.FirstPlayer = profile.CurrentPlayer;

    // Sound is on only when the second character of the settings is 'S'; shorter settings leave it
    // off.
    profile.SoundOn = profile.Settings.size() >= 2 && profile.Settings[1] == 'S';
    const std::string scheme = GetOption(profile, 5);
    profile.ColorScheme = scheme.empty() ? ' ' : scheme[0];
    const std::string deck = GetOption(profile, 6);
    // The first letter of option 6 picks the deck: 'A' is 1, 'C' is 3, 'Z' is 26; a lower-case
    // letter such as 'a' gives 33, which falls back to deck 1, as an empty option does.
    const int number = deck.empty() ? 0 : static_cast<unsigned char>(deck[0]) - 'A' + 1;
    profile.DeckNumber = number >= 1 && number <= 26 ? number : 1;
}

int PrepareGame(Framework& framework, const GameConstants& game) {
    FillProfile(framework, game);
    LoadGameSounds(framework, game);
    // A failed start returns before any names are asked, the generator is reseeded or options are
    // derived.
    const int status = StartFramework(framework, true);
    if (status != 0) {
        return status;
    }
    AskNamesAtStart(framework);
    framework.random.Reseed();
    DeriveOptions(framework, game);
    return 0;
}

}  // namespace vantrell
