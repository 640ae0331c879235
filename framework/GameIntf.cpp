/*
 * Reads and writes the game's own INI section through framework.gameIni, and checks the
 * player-count option against the profile's attribute code. ReadGameIni seeds an eight-entry list
 * (index 0 unused) with the current values and copies the accepted entries into the profile. On a
 * read error it offers default settings and rewrites the file instead. WriteGameIni holds the file
 * lock while it merges in the stored best score and writes the section. Both reading and writing
 * end by copying Settings and GameString into the framework's saved fields.
 */
#include "GameIntf.h"

#include <array>
#include <string_view>

#include "DamagedGameIni.h"
#include "Dates.h"
#include "Framework.h"
#include "PlayerNameText.h"
#include "StoredBest.h"
#include "Text.h"

namespace vantrell {

namespace {

constexpr const char* kSource = "GameIntf Module";
// Error number passed to every ErrorReport call in this file.
constexpr int kUnexpectedError = 1;

// Stores framework copies of Settings and GameString as they stand after the INI file has been
// read or written.
void TakeSavedCopies(Framework& framework) {
    framework.SavedSettings = framework.profile.Settings;
    framework.SavedGameString = framework.profile.GameString;
}

}  // namespace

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
    // On any error nothing from entries reaches the profile: defaults are offered and the file is
    // rewritten from the profile as it stands.
    if (framework.gameIni.ErrorState() != 0) {
        const std::string detail = "An attempt to read the game's INI file resulted in " +
                                   framework.gameIni.ErrorDescrip();
        // A damaged INI file skips the unexpected-error report, but the offer of defaults and the
        // rewrite follow in both cases.
        if (!IsDamagedGameIni(framework.gameIni.ErrorState())) {
            framework.ErrorReport(kSource, 2, kUnexpectedError, detail);
        }
        OfferDefaultSettings(framework, kSource, 2, detail);
        WriteGameIni(framework);
        return;
    }
    // With the launcher present, the names time stamp read here is ignored and the framework keeps
    // its own.
    if (!profile.LauncherPresent) {
        framework.NamesTimeStamp = entries[1];
    }
    // An empty name, or one that would break the players or statistics file, keeps the
    // default.
    for (int slot = 1; slot <= 2; ++slot) {
        // Slot 1 reads entries[2] and slot 2 reads entries[3].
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
    // Today's stamp goes into the file even with the launcher present; only the framework's copy
    // is left alone then.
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
    // The error check comes after unlocking, so a failed write still releases the lock.
    if (framework.gameIni.ErrorState() != 0) {
        framework.ErrorReport(kSource, 3, kUnexpectedError,
                              "An attempt to write the game's INI file resulted in " +
                                  framework.gameIni.ErrorDescrip());
    }
    TakeSavedCopies(framework);
}

// Only the seven listed attribute codes pass; any other code is reported and nothing is changed.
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

// Option 1 holds the player count. A value outside 1..2 becomes 2, then the attribute code can
// override it: codes "12A", "11A" and "22N" force 2, and "11N" forces 1.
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
    // The option is written only when it changes. For example, a stored "2" with code "11N" gives
    // "1", while a stored "1" with code "12N" stays as it is.
    if (wanted != stored) {
        SetOption(profile, wanted, 1);
    }
}

}  // namespace vantrell
