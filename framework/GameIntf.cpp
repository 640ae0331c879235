#include "GameIntf.h"

#include <array>
#include <string_view>

#include "DamagedGameIni.h"
#include "Dates.h"
#include "Framework.h"
#include "GameCore.h"
#include "PlayerNames.h"
#include "Text.h"

namespace vantrell {

namespace {

constexpr const char* kSource = "GameIntf Module";
constexpr int kUnexpectedError = 1;

std::string CharAt(const std::string& text, int n) {
    if (n < 1 || static_cast<std::size_t>(n) > text.size()) {
        return {};
    }
    return UpperCase(text.substr(static_cast<std::size_t>(n - 1), 1));
}

void Overwrite(std::string& text, const std::string& value, int n) {
    if (n < 1) {
        return;
    }
    const std::string upper = UpperCase(value);
    for (std::size_t i = 0; i < upper.size(); ++i) {
        const std::size_t at = static_cast<std::size_t>(n - 1) + i;
        if (at >= text.size()) {
            break;
        }
        text[at] = upper[i];
    }
}

std::string CompletedFromDefault(const std::string& stored, const std::string& defaults) {
    if (stored.size() >= defaults.size()) {
        return stored;
    }
    return stored + defaults.substr(stored.size());
}

void TakeSavedCopies(Framework& framework) {
    framework.SavedSettings = framework.profile.Settings;
    framework.SavedGameString = framework.profile.GameString;
}

}  // namespace

std::string GetOption(const GameProfile& profile, int n) {
    return CharAt(profile.Settings, n);
}

void SetOption(GameProfile& profile, const std::string& value, int n) {
    Overwrite(profile.Settings, value, n);
}

std::string GetGameOption(const GameProfile& profile, int n) {
    return CharAt(profile.GameString, n);
}

void SetGameOption(GameProfile& profile, const std::string& value, int n) {
    if (profile.GameString.size() < static_cast<std::size_t>(n)) {
        profile.GameString += UpperCase(value);
        return;
    }
    Overwrite(profile.GameString, value, n);
}

std::string RepairedSettings(const std::string& stored, const std::string& defaults) {
    if (stored.size() > defaults.size()) {
        return stored.substr(0, defaults.size());
    }
    return CompletedFromDefault(stored, defaults);
}

std::string RepairedGameString(const std::string& stored, const std::string& defaults) {
    return CompletedFromDefault(stored, defaults);
}

void ReadGameIni(Framework& framework) {
    GameProfile& profile = framework.profile;
    int count = 0;
    // A section with fewer than eight entries leaves the missing values as they are (the
    // defaults at start): an empty best score would read as a score of 0 that no game
    // could beat in a game where a lower score is better.
    std::vector<std::string> entries = {
        "",
        framework.NamesTimeStamp,
        profile.Player(1).Name,
        profile.Player(2).Name,
        profile.Settings,
        profile.GameString,
        profile.BestScore,
        profile.BestPlayer,
        profile.BestDate,
    };
    framework.gameIni.ReadFirst(count, entries);
    if (framework.gameIni.ErrorState() != 0) {
        const std::string detail = "An attempt to read the game's INI file resulted in " +
                                   framework.gameIni.ErrorDescrip();
        if (!IsDamagedGameIni(framework.gameIni.ErrorState())) {
            framework.ErrorReport(kSource, 2, kUnexpectedError, detail);
        }
        OfferDefaultSettings(framework, kSource, 2, detail);
        WriteGameIni(framework);
        return;
    }
    if (!profile.LauncherPresent) {
        framework.NamesTimeStamp = entries[1];
    }
    // An empty name, or one that would break the players or statistics file, keeps the
    // default.
    for (int slot = 1; slot <= 2; ++slot) {
        const std::string& stored = entries[static_cast<std::size_t>(slot + 1)];
        if (!stored.empty() && IsStorablePlayerName(stored)) {
            profile.Player(slot).Name = stored;
        }
    }
    profile.Settings = entries[4];
    profile.GameString = entries[5];
    profile.BestScore = entries[6];
    profile.BestPlayer = entries[7];
    profile.BestDate = entries[8];
    TakeSavedCopies(framework);
}

void WriteGameIni(Framework& framework) {
    const GameProfile& profile = framework.profile;
    // Another program of this game may have written a better best score meanwhile.
    const bool held = framework.gameIni.LockFile(false);
    TakeStoredBest(framework, framework.gameIni);
    const std::string today = framework.TodayStamp();
    if (!profile.LauncherPresent) {
        framework.NamesTimeStamp = today;
    }
    const std::vector<std::string> entries = {
        "",
        today,
        profile.Player(1).Name,
        profile.Player(2).Name,
        profile.Settings,
        profile.GameString,
        profile.BestScore,
        profile.BestPlayer,
        profile.BestDate,
    };
    framework.gameIni.WriteSection(8, entries, 0);
    if (held) {
        framework.gameIni.UnlockFile();
    }
    if (framework.gameIni.ErrorState() != 0) {
        framework.ErrorReport(kSource, 3, kUnexpectedError,
                              "An attempt to write the game's INI file resulted in " +
                                  framework.gameIni.ErrorDescrip());
    }
    TakeSavedCopies(framework);
}

std::string PlayerAttributes(const GameProfile& profile) {
    std::string code;
    for (int n = 5; n <= 7; ++n) {
        code += CharAt(profile.Attributes, n);
    }
    return code;
}

void CheckAttrs(Framework& framework) {
    static constexpr std::array<std::string_view, 7> kValid = {"11N", "11A", "11C", "12N",
                                                               "12A", "12C", "22N"};
    const std::string code = PlayerAttributes(framework.profile);
    for (std::string_view valid : kValid) {
        if (code == valid) {
            return;
        }
    }
    framework.ErrorReport(
        kSource, 12, kUnexpectedError,
        "Inconsistent state attributes \"nxm\" were detected.  Attributes are: " + code);
}

void FixPlayerCount(Framework& framework) {
    GameProfile& profile = framework.profile;
    const std::string code = PlayerAttributes(profile);
    const std::string stored = GetOption(profile, 1);
    long long n = NumericValue(stored);
    if (n < 1 || n > 2) {
        n = 2;
    }
    if (n == 1 && (code == "12A" || code == "11A" || code == "22N")) {
        n = 2;
    } else if (n == 2 && code == "11N") {
        n = 1;
    }
    const std::string wanted = std::to_string(n);
    if (wanted != stored) {
        SetOption(profile, wanted, 1);
    }
}

}  // namespace vantrell
