/*
 * Runs a game program's start and end steps over one Framework in a fixed order. The launcher
 * search comes first because JoinLauncherFiles, the last start step, depends on its result, and
 * the game INI section is named before its file is looked for.
 */
#include "FrameworkStart.h"

#include "Files.h"
#include "GameCore.h"
#include "GameIntf.h"

namespace vantrell {

int StartFramework(Framework& framework, bool playWelcome) {
    GameProfile& profile = framework.profile;
    SearchLauncher(framework);

    profile.Sounds.Set("WELCOME", framework.LoadSound("WELCOME"));
    profile.Sounds.Set("GOODBYE", framework.LoadSound("GOODBYE"));
    if (playWelcome) {
        framework.PlaySound(profile.Sounds("WELCOME"), false);
    }

    profile.BestScore = "-";
    profile.BestPlayer = "(nobody)";
    profile.BestDate = "(mm/dd/yy)";
    profile.PlayerSlots = {};
    profile.Player(1).Name = "You";
    profile.Player(1).Colour = kPlayer1Colour;
    profile.Player(2).Name = "Computer";
    profile.Player(2).Colour = kPlayer2Colour;

    framework.gameIni.SetINIpath(profile.ProgramDir);
    framework.gameIni.SetIniName(profile.GameIniName);
    framework.gameIni.SetSecName(profile.GameName);

    if (FileExists(framework.gameIni.IniFspec())) {
        // The defaults are kept before ReadGameIni overwrites them, so settings read from the file
        // can be repaired from them.
        const std::string defaultSettings = profile.Settings;
        const std::string defaultGameString = profile.GameString;
        ReadGameIni(framework);
        profile.Settings = RepairedSettings(profile.Settings, defaultSettings);
        profile.GameString = RepairedGameString(profile.GameString, defaultGameString);
    } else {
        WriteGameIni(framework);
    }

    return JoinLauncherFiles(framework);
}

void EndFramework(Framework& framework, bool goodbye) {
    const GameProfile& profile = framework.profile;
    if (goodbye && profile.SoundOn) {
        framework.PlaySound(profile.Sounds("GOODBYE"), true);
    }
    // SavedSettings and SavedGameString hold the values of the last read or write, so an unchanged
    // profile writes nothing.
    if (profile.Settings != framework.SavedSettings ||
        profile.GameString != framework.SavedGameString) {
        WriteGameIni(framework);
    }
}

}  // namespace vantrell
