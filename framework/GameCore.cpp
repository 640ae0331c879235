/*
 * Links a game to the launcher's shared games and players files and keeps its best score and
 * player names in step with them. SearchLauncher finds the launcher folder. JoinLauncherFiles then
 * reads or creates the game's section and takes the current players. Each read or write ends in
 * ReadStatus or WriteStatus: a missing section comes back as kStatusMissing, and any other failure
 * shows an error box through ErrorReport and ends the program.
 */
#include "GameCore.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <system_error>

#include "Dates.h"
#include "Files.h"
#include "Framework.h"
#include "GameIntf.h"
#include "PlayerNameText.h"
#include "StoredBest.h"
#include "Text.h"

namespace vantrell {

namespace {

constexpr const char* kSource = "GameCore Module";
constexpr const char* kCurrentPlayersSection = "Current Players";
constexpr const char* kTimeStampSection = "Time Stamp";
constexpr const char* kRegisterSection = "Player Register";
constexpr int kGameEntryCount = 8;

constexpr int kProgrammingBug = 0;
constexpr int kUnexpectedError = 1;

// What a failed launcher file operation reports: the error number for results that
// point at a programming bug (the next number is used for any other result) and the
// start of the detail, which the IniFile result text completes.
struct FailureReport {
    int bugNumber;
    const char* detail;
};

// Each failure pairs a number with the next one: reading the games file reports #4 or #5, writing
// it #6 or #7, and the players file #8 to #11.
constexpr FailureReport kReadGameEntryFailure{
    4, "An attempt to read the Lobbrix VantrellGames file resulted in "};
constexpr FailureReport kWriteGameEntryFailure{
    6, "An attempt to write to the Lobbrix VantrellGames file resulted in "};
constexpr FailureReport kReadPlayersFailure{
    8, "An attempt to read the Lobbrix VantrellPlayers file resulted in "};
constexpr FailureReport kWritePlayersFailure{
    10, "An attempt to write to the Lobbrix VantrellPlayers file resulted in "};

[[noreturn]] void ReportFailure(Framework& framework, const IniFile& file,
                                const FailureReport& report) {
    const int result = file.ErrorState();
    // States 1, 2 and 5 count as programming bugs; any other state gets the next number as an
    // unexpected error, so a players write that fails in state 3 reports #11.
    const bool bug = result == 1 || result == 2 || result == 5;
    framework.ErrorReport(kSource, bug ? report.bugNumber : report.bugNumber + 1,
                          bug ? kProgrammingBug : kUnexpectedError,
                          report.detail + file.ErrorDescrip());
}

int ReadStatus(Framework& framework, const IniFile& file, const FailureReport& report) {
    const int result = file.ErrorState();
    if (result == 0) {
        return kStatusDone;
    }
    // States 3 and 4 come back as kStatusMissing for the caller to handle, instead of ending the
    // program.
    if (result == 3 || result == 4) {
        return kStatusMissing;
    }
    ReportFailure(framework, file, report);
}

int WriteStatus(Framework& framework, const IniFile& file, const FailureReport& report) {
    // A write has no missing case: any nonzero state ends the program, so kStatusDone is the only
    // result returned.
    if (file.ErrorState() == 0) {
        return kStatusDone;
    }
    ReportFailure(framework, file, report);
}

}  // namespace

// The exact name is tried first; only then is the folder listed, and the first regular file whose
// name matches ignoring case is returned in its own spelling. folder must end with the separator,
// since names are appended to it directly. An unreadable folder or a listing error gives no name.
std::optional<std::string> EntryIgnoringCase(const std::string& folder, const std::string& name) {
    if (FileExists(folder + name)) {
        return name;
    }
    std::error_code error;
    std::filesystem::directory_iterator entries(folder, error);
    if (error) {
        return std::nullopt;
    }
    for (; !error && entries != std::filesystem::directory_iterator(); entries.increment(error)) {
        const std::string entryName = entries->path().filename().string();
        if (EqualsIgnoringCase(entryName, name) && FileExists(folder + entryName)) {
            return entryName;
        }
    }
    return std::nullopt;
}

namespace {

// Points a launcher file object at its file, taking the name the launcher gave it when
// it differs only in letter case.
void OpenLauncherFile(IniFile& file, const std::string& launcherDir, const std::string& name) {
    file.SetINIpath(launcherDir);
    // With no match the given name is kept, so the file is named even before it exists.
    file.SetIniName(EntryIgnoringCase(launcherDir, name).value_or(name));
}

std::string OrUnderscore(const std::string& text) {
    // Blank text becomes "_", so entries 7 and 8 are written with a value.
    return TrimBlanks(text).empty() ? "_" : text;
}

// The launcher starts the game from entries 5 and 6: the folder is where the program is
// installed, even when its files are kept in the per-user folder.
void BuildGameEntry(Framework& framework) {
    const GameProfile& profile = framework.profile;
    // Entry 0 stays empty so that indexes match entries 1 to 8; 1 to 3 are the best score, player
    // and date, 4 the attributes, and 7 and 8 the install folder and the text file name.
    framework.LauncherGameEntry = {
        "",
        profile.BestScore,
        profile.BestPlayer,
        profile.BestDate,
        profile.Attributes,
        framework.InstallDir(),
        profile.ExeName,
        framework.InstallDir(),
        profile.TextName,
    };
}

// Step 2 of the launcher steps: the current players from the players file.
int TakeCurrentPlayers(Framework& framework) {
    GameProfile& profile = framework.profile;
    OpenLauncherFile(framework.playersFile, profile.LauncherDir, kPlayersFileName);
    int count = 0;
    std::vector<std::string> names(3);
    const int status = ReadPlayerSection(framework, kCurrentPlayersSection, count, names);
    if (status == kStatusReported) {
        return 1;
    }
    // A damaged entry keeps the name known so far. When only "Time Stamp" was missing,
    // the names read are kept and written back with a fresh stamp.
    for (int slot = 1; slot <= 2 && slot <= count; ++slot) {
        // Only slots 1 and 2 are taken, and no more than the section held; a name that
        // IsStorablePlayerName rejects leaves the default that StartFramework set.
        const std::string& name = names[static_cast<std::size_t>(slot)];
        if (IsStorablePlayerName(name)) {
            profile.Player(slot).Name = name;
        }
    }
    if (status == kStatusMissing) {
        // Both names, read or default, are written back, and WritePlayerSection adds today's
        // stamp.
        const std::vector<std::string> current = {"", profile.Player(1).Name,
                                                  profile.Player(2).Name};
        if (WritePlayerSection(framework, kCurrentPlayersSection, 2, current) != kStatusDone) {
            return 1;
        }
    }
    return 0;
}

// Step 1 of the launcher steps: the game's own section of the games file.
int RegisterGame(Framework& framework) {
    GameProfile& profile = framework.profile;
    OpenLauncherFile(framework.gamesFile, profile.LauncherDir, kGamesFileName);
    framework.gamesFile.SetSecName(profile.GameName);
    const int status = ReadGameEntry(framework);
    if (status == kStatusDone) {
        // A damaged section short of entries keeps the game INI file's values.
        const std::vector<std::string>& entry = framework.LauncherGameEntry;
        const auto take = [&entry](std::string& field, std::size_t n) {
            if (!entry[n].empty()) {
                field = entry[n];
            }
        };
        take(profile.BestScore, 1);
        take(profile.BestPlayer, 2);
        take(profile.BestDate, 3);
        return 0;
    }
    if (status == kStatusMissing) {
        // A game new to the launcher gets its attributes checked and a full entry built from its
        // current best before the section is written.
        CheckAttrs(framework);
        BuildGameEntry(framework);
        return WriteGameEntry(framework) == kStatusDone ? 0 : 1;
    }
    return 1;
}

}  // namespace

std::string FindFileUpward(const std::string& folder, const std::string& fileName) {
    // The search climbs one folder at a time and returns the first folder that holds the file,
    // with its separator. From "/opt/games/x" it tries "/opt/games/x/", "/opt/games/", "/opt/" and
    // "/", then returns empty text; a relative "x" stops after its own folder, since no separator
    // is left.
    std::string current = WithSeparator(folder);
    while (true) {
        if (EntryIgnoringCase(current, fileName)) {
            return current;
        }
        current.pop_back();
        const std::size_t last = current.rfind(kPathSeparator);
        if (last == std::string::npos) {
            return {};
        }
        current.erase(last + 1);
    }
}

int ReadGameEntry(Framework& framework) {
    int count = 0;
    // Nine places hold entries 1 to 8 with 0 unused; the resize after the read keeps
    // LauncherGameEntry at exactly nine, whatever size the read leaves.
    std::vector<std::string> entries(kGameEntryCount + 1);
    framework.gamesFile.ReadSection(count, entries);
    const int status = ReadStatus(framework, framework.gamesFile, kReadGameEntryFailure);
    // Only a successful read replaces LauncherGameEntry; a missing section leaves it as it was.
    if (status == kStatusDone) {
        entries.resize(kGameEntryCount + 1);
        framework.LauncherGameEntry = entries;
    }
    return status;
}

int WriteGameEntry(Framework& framework) {
    std::vector<std::string> entries = framework.LauncherGameEntry;
    // A padded copy is written, so a short LauncherGameEntry still gives all 8 entries.
    entries.resize(kGameEntryCount + 1);
    entries[7] = OrUnderscore(entries[7]);
    entries[8] = OrUnderscore(entries[8]);
    framework.gamesFile.WriteSection(kGameEntryCount, entries, 0);
    return WriteStatus(framework, framework.gamesFile, kWriteGameEntryFailure);
}

int ReadPlayerSection(Framework& framework, const std::string& which, int& count,
                      std::vector<std::string>& values) {
    IniFile& file = framework.playersFile;
    count = 0;
    // The section is chosen by comparing names without regard to case, and "Register" is stored as
    // "Player Register"; any other name is reported as bug #8, which ends the program.
    if (EqualsIgnoringCase(which, "Current Players")) {
        file.SetSecName(kCurrentPlayersSection);
        file.ReadSection(count, values);
        // The stamp is read only after the names are read without error, and its state is the one
        // ReadStatus sees: a missing "Time Stamp" section makes the whole call return
        // kStatusMissing with the names already filled in.
        if (file.ErrorState() == 0) {
            int stampCount = 0;
            std::vector<std::string> stamp(2);
            file.SetSecName(kTimeStampSection);
            file.ReadSection(stampCount, stamp);
            if (file.ErrorState() == 0) {
                framework.NamesTimeStamp = stamp[1];
            }
        }
    } else if (EqualsIgnoringCase(which, "Register")) {
        file.SetSecName(kRegisterSection);
        file.ReadSection(count, values);
    } else {
        framework.ErrorReport(kSource, kReadPlayersFailure.bugNumber, kProgrammingBug,
                              "No section of the Lobbrix VantrellPlayers file is named " + which);
    }
    return ReadStatus(framework, file, kReadPlayersFailure);
}

int WritePlayerSection(Framework& framework, const std::string& which, int count,
                       const std::vector<std::string>& values) {
    IniFile& file = framework.playersFile;
    if (EqualsIgnoringCase(which, "Current Players")) {
        file.SetSecName(kCurrentPlayersSection);
        file.WriteSection(count, values, 1);
        // The stamp is written only after the names are written without error; it becomes today's
        // stamp, so AskNames without force does not ask again today.
        if (file.ErrorState() == 0) {
            framework.NamesTimeStamp = framework.TodayStamp();
            file.SetSecName(kTimeStampSection);
            file.WriteSection(1, {"", framework.NamesTimeStamp}, 4);
        }
    } else if (EqualsIgnoringCase(which, "Register")) {
        file.SetSecName(kRegisterSection);
        file.WriteSection(count, values, 0);
    } else {
        framework.ErrorReport(kSource, kWritePlayersFailure.bugNumber, kProgrammingBug,
                              "No section of the Lobbrix VantrellPlayers file is named " + which);
    }
    return WriteStatus(framework, file, kWritePlayersFailure);
}

void AskNames(Framework& framework, bool force) {
    // The stamps are compared as numbers: yesterday's stamp is smaller than today's and asks
    // again, while an equal one does not.
    if (!force && NumericValue(framework.NamesTimeStamp) >= NumericValue(framework.TodayStamp())) {
        return;
    }
    CheckAttrs(framework);
    FixPlayerCount(framework);
    framework.services.ShowPlayerNamesDialog(framework);
}

void RecordBest(Framework& framework, int player, bool force) {
    GameProfile& profile = framework.profile;
    const PlayerRecord& record = profile.Player(player);
    // The best score is compared with the one the file holds now, under its lock: another
    // program of this game may have recorded a better one since this one read it.
    IniFile& store = profile.LauncherPresent ? framework.gamesFile : framework.gameIni;
    // The result of LockFile is kept so that only a lock actually taken is released; without the
    // lock the best score is still checked and written.
    const bool held = store.LockFile(false);
    TakeStoredBest(framework, store);
    if (IsNewBest(profile, record.Score) || force) {
        profile.BestScore = std::to_string(record.Score);
        profile.BestDate = LongDate(framework.services.Today());
        profile.BestPlayer = record.Name;
        // With the launcher present the games file entry is rebuilt from the new best and written;
        // the game INI file is written in either case.
        if (profile.LauncherPresent) {
            BuildGameEntry(framework);
            WriteGameEntry(framework);
        }
        WriteGameIni(framework);
    }
    if (held) {
        store.UnlockFile();
    }
}

void SearchLauncher(Framework& framework) {
    GameProfile& profile = framework.profile;
    // From the program's own folder: the per-user folder never lies below the launcher.
    profile.LauncherDir = FindFileUpward(framework.InstallDir(), kLauncherFileName);
    // An empty folder from FindFileUpward means no launcher, and JoinLauncherFiles then skips
    // every launcher step.
    profile.LauncherPresent = !profile.LauncherDir.empty();
}

int JoinLauncherFiles(Framework& framework) {
    if (!framework.profile.LauncherPresent) {
        return 0;
    }
    // Step 1 must succeed before the players are taken; a failure returns 1.
    if (RegisterGame(framework) != 0) {
        return 1;
    }
    return TakeCurrentPlayers(framework);
}

void AskNamesAtStart(Framework& framework) {
    // Option 3 sets the policy: "D" asks only when the stored stamp is older than today, "A"
    // always asks, and any other value never asks at start.
    const std::string policy = GetOption(framework.profile, 3);
    if (policy == "D") {
        AskNames(framework, false);
    } else if (policy == "A") {
        AskNames(framework, true);
    }
}

}  // namespace vantrell
