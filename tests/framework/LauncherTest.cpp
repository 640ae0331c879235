/*
 * Exercises how a game program works with a launcher installed in its own folder or any folder
 * above it. Each test builds a temporary tree and writes the launcher program, the game INI and
 * the launcher's INI files by hand. It then runs PrepareGame, or FillProfile with StartFramework,
 * on a Framework with fake services. The rewritten files and the profile are compared byte for
 * byte. Together the tests fix where the launcher is found, how the games and players files are
 * merged and stamped, when the names dialog opens, how RecordBest compares scores across programs
 * and how a failed write ends the program.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "EntryRoutine.h"
#include "FakeServices.h"
#include "Framework.h"
#include "FrameworkStart.h"
#include "GameCore.h"
#include "GameFixtures.h"
#include "GameIntf.h"
#include "TempFolder.h"

namespace vantrell {
namespace {

// A launcher folder (the temporary folder) with the game installed in "games/" below it.
class Launcher : public ::testing::Test {
  protected:
    TempFolder root;
    FakeServices services;
    // Built from root, so root must stay declared first; members are initialised in declaration
    // order.
    std::string gameDir = root.Path() + "games/";

    Launcher() { std::filesystem::create_directories(gameDir); }

    // Only the file's presence matters in these tests; a folder of the same name does not count as
    // the launcher.
    void InstallLauncher() { WriteWholeFile(root.File("Lobbrix.EXE"), "MZ"); }
    std::string GamesFile() { return ReadWholeFile(root.File("VantrellGames2.INI")); }
    std::string PlayersFile() { return ReadWholeFile(root.File("VantrellPlayers.INI")); }
    void StorePlayers(const std::string& text) {
        WriteWholeFile(root.File("VantrellPlayers.INI"), text);
    }
    // Writes the game's own INI: section header, names time stamp, two player names and the
    // settings string. The settings' first character is the player count and the third is the
    // names policy. Then come "ZZ" and the empty best-score, best-player and best-date
    // placeholders, every line ending in CRLF.
    void StoreGameIni(const std::string& stamp, const std::string& settings) {
        WriteWholeFile(gameDir + "Lanwick.ini", "[Lanwick]\r\n" + stamp + "\r\nAnna\r\nBen\r\n" +
                                                    settings +
                                                    "\r\nZZ\r\n-\r\n(nobody)\r\n(mm/dd/yy)\r\n");
    }
    // The game's section as a first start beside the launcher writes it.
    std::string NewLanwickSection(const std::string& textName = "Lanwick.txt") {
        // Best score, player and date start as the placeholders "-", "(nobody)" and "(mm/dd/yy)".
        // They are followed by the attribute string, the game folder, the program name, the folder
        // again and the text file name.
        return "[Lanwick]\r\n-\r\n(nobody)\r\n(mm/dd/yy)\r\nSACL11NXMCWE0000\r\n" + gameDir +
               "\r\nLanwick.exe\r\n" + gameDir + "\r\n" + textName + "\r\n";
    }
};

// One upward search: where the launcher is written, in which letter case, where the search starts,
// and whether it must be found.
struct UpwardCase {
    const char* launcherAt;  // folder below the root, "" for the root itself
    const char* fileName;
    const char* searchFrom;
    bool found;
};

TEST_F(Launcher, FindFileUpwardLooksInTheFolderAndEveryFolderAboveIt) {
    // The launcher is found in the search folder, in an ancestor two levels up and with its name
    // in any letter case. It is not found in a sibling folder or in a folder below the search
    // folder.
    const UpwardCase cases[] = {
        {"games/", "Lobbrix.EXE", "games/", true},
        {"", "Lobbrix.EXE", "games/", true},
        {"", "lobbrix.exe", "games/deep/er/", true},
        {"", "LOBBRIX.Exe", "games/", true},
        {"other/", "Lobbrix.EXE", "games/", false},
        {"games/deep/", "Lobbrix.EXE", "games/", false},
    };
    for (const UpwardCase& c : cases) {
        TempFolder tree;
        std::filesystem::create_directories(tree.Path() + "games/deep/er");
        std::filesystem::create_directories(tree.Path() + "other");
        WriteWholeFile(tree.Path() + c.launcherAt + c.fileName, "MZ");
        // The result is the folder holding the launcher, with its trailing slash, or empty when no
        // folder matches.
        const std::string expected = c.found ? tree.Path() + c.launcherAt : "";
        EXPECT_EQ(FindFileUpward(tree.Path() + c.searchFrom, "Lobbrix.EXE"), expected)
            << c.launcherAt << c.fileName << " from " << c.searchFrom;
    }
}

TEST_F(Launcher, AFolderOfTheLauncherNameIsNotTheLauncher) {
    std::filesystem::create_directories(root.Path() + "Lobbrix.EXE");
    // Only a file matches, so the directory of that name is passed over and the search finds
    // nothing.
    EXPECT_EQ(FindFileUpward(gameDir, "Lobbrix.EXE"), "");
}

TEST_F(Launcher, WithoutTheLauncherNoLauncherFileIsTouched) {
    std::filesystem::create_directories(root.Path() + "other");
    WriteWholeFile(root.Path() + "other/Lobbrix.EXE", "MZ");
    Framework framework(services, gameDir);
    // PrepareGame returns 0 when the game is ready to run.
    ASSERT_EQ(PrepareGame(framework, GameConstantsFor("Lanwick")), 0);
    // A launcher in a sibling folder is not above the game folder, so the profile records none.
    EXPECT_FALSE(framework.profile.LauncherPresent);
    EXPECT_EQ(framework.profile.LauncherDir, "");
    EXPECT_FALSE(std::filesystem::exists(root.File("VantrellGames2.INI")));
    EXPECT_FALSE(std::filesystem::exists(root.File("VantrellPlayers.INI")));
    // The sibling folder still holds just its own file: nothing was written beside that launcher.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(root.Path() + "other"),
                            std::filesystem::directory_iterator()),
              1);
}

TEST_F(Launcher, FirstStartRegistersTheGameAndWritesTheCurrentPlayersFirst) {
    InstallLauncher();
    const std::string quintel =
        "[Quintel]\r\n410\r\nZoe\r\nDec 1, 2026\r\nSAPH12NXMCWE0000\r\nq/\r\nQuintel.exe\r\n"
        "q/\r\nQuintel.txt\r\n";
    // An existing section for another game stays first, and the new game's section is appended
    // after a blank line.
    WriteWholeFile(root.File("VantrellGames2.INI"), quintel);
    StorePlayers("[Player Register]\r\nAnna\r\nBen\r\n");

    Framework framework(services, gameDir);
    ASSERT_EQ(PrepareGame(framework, GameConstantsFor("Lanwick")), 0);

    EXPECT_TRUE(framework.profile.LauncherPresent);
    EXPECT_EQ(framework.profile.LauncherDir, root.Path());
    EXPECT_EQ(GamesFile(), quintel + "\r\n" + NewLanwickSection());
    // The players file gains a time stamp and a Current Players section ahead of its register.
    // With no game INI, the current names are the ones the profile starts with.
    EXPECT_EQ(PlayersFile(),
              "[Time Stamp]\r\n20261212\r\n\r\n[Current Players]\r\nYou\r\nComputer\r\n\r\n"
              "[Player Register]\r\nAnna\r\nBen\r\n");
    // The stamp written to the file is also kept on the framework for later comparison.
    EXPECT_EQ(framework.NamesTimeStamp, "20261212");
    // Written today: the once-a-day question is not due.
    EXPECT_EQ(services.namesDialogShown, 0);
}

TEST_F(Launcher, FirstStartCreatesBothLauncherFilesWithTheGameIniNames) {
    InstallLauncher();
    StoreGameIni("20261212", "1SD01C0");
    Framework framework(services, gameDir);
    ASSERT_EQ(PrepareGame(framework, GameConstantsFor("Lanwick")), 0);
    // With neither launcher file present, both are created, and the current players come from the
    // game INI's names.
    EXPECT_EQ(GamesFile(), NewLanwickSection());
    EXPECT_EQ(PlayersFile(),
              "[Time Stamp]\r\n20261212\r\n\r\n[Current Players]\r\nAnna\r\nBen\r\n");
}

TEST_F(Launcher, TheGamesFileEntryOverridesTheGameIniBestScore) {
    InstallLauncher();
    StoreGameIni("20261212", "1SD01C0");
    WriteWholeFile(root.File("VantrellGames2.INI"),
                   "[Lanwick]\r\n7\r\nZoe\r\nNov 3, 2026\r\nSACL11NXMCWE0000\r\ng/\r\n"
                   "Lanwick.exe\r\ng/\r\nLanwick.txt\r\n");
    // The games file already has a Lanwick section, whose folders even differ from the game
    // folder.
    const std::string before = GamesFile();
    Framework framework(services, gameDir);
    ASSERT_EQ(PrepareGame(framework, GameConstantsFor("Lanwick")), 0);
    EXPECT_EQ(framework.profile.BestScore, "7");
    EXPECT_EQ(framework.profile.BestPlayer, "Zoe");
    EXPECT_EQ(framework.profile.BestDate, "Nov 3, 2026");
    // The existing section is read and not rewritten: the file stays the same byte for byte.
    EXPECT_EQ(GamesFile(), before);
}

TEST_F(Launcher, LauncherFilesAreFoundWhateverTheLetterCaseOfTheirNames) {
    InstallLauncher();
    WriteWholeFile(root.File("vantrellplayers.ini"),
                   "[Current Players]\r\nZoe\r\nMax\r\n\r\n[Time Stamp]\r\n20261212\r\n");
    Framework framework(services, gameDir);
    ASSERT_EQ(PrepareGame(framework, GameConstantsFor("Lanwick")), 0);
    // The lower-case players file is the one read, so its names replace the profile's.
    EXPECT_EQ(framework.profile.Player(1).Name, "Zoe");
    EXPECT_EQ(framework.profile.Player(2).Name, "Max");
    // No second file with the usual letter case is created, so the existing lower-case file was
    // the one used.
    EXPECT_FALSE(std::filesystem::exists(root.File("VantrellPlayers.INI")));
}

// A Current Players section and the names expected for players 1 and 2 after it is read.
struct CurrentPlayersCase {
    const char* section;
    const char* player1;
    const char* player2;
};

TEST_F(Launcher, CurrentPlayersAreTakenFromThePlayersFile) {
    const CurrentPlayersCase cases[] = {
        {"[Current Players]\r\nZoe\r\nMax\r\n", "Zoe", "Max"},
        // One entry sets only player 1's name.
        {"[Current Players]\r\nZoe\r\n", "Zoe", "Ben"},
        // A damaged name keeps the name known so far.
        {"[Current Players]\r\n[Zoe]\r\nMax\x01\r\n", "Anna", "Ben"},
    };
    for (const CurrentPlayersCase& c : cases) {
        TempFolder tree;
        std::filesystem::create_directories(tree.Path() + "games");
        WriteWholeFile(tree.File("Lobbrix.EXE"), "MZ");
        // The game INI makes Anna and Ben the names known before the players file is read.
        WriteWholeFile(tree.Path() + "games/Lanwick.ini",
                       "[Lanwick]\r\n20261212\r\nAnna\r\nBen\r\n1SD01C0\r\nZZ\r\n-\r\n"
                       "(nobody)\r\n(mm/dd/yy)\r\n");
        const std::string players = std::string(c.section) + "\r\n[Time Stamp]\r\n20261212\r\n";
        WriteWholeFile(tree.File("VantrellPlayers.INI"), players);
        Framework framework(services, tree.Path() + "games/");
        ASSERT_EQ(PrepareGame(framework, GameConstantsFor("Lanwick")), 0) << c.section;
        EXPECT_EQ(framework.profile.Player(1).Name, c.player1) << c.section;
        EXPECT_EQ(framework.profile.Player(2).Name, c.player2) << c.section;
        // With a time stamp present, the players file is left unchanged.
        EXPECT_EQ(ReadWholeFile(tree.File("VantrellPlayers.INI")), players) << c.section;
    }
}

TEST_F(Launcher, AMissingTimeStampKeepsTheCurrentPlayersAndIsWrittenAfresh) {
    InstallLauncher();
    StoreGameIni("20261212", "1SD01C0");
    StorePlayers("[Player Register]\r\nAnna\r\n\r\n[Current Players]\r\nZoe\r\nMax\r\n");
    Framework framework(services, gameDir);
    ASSERT_EQ(PrepareGame(framework, GameConstantsFor("Lanwick")), 0);
    EXPECT_EQ(framework.profile.Player(1).Name, "Zoe");
    EXPECT_EQ(framework.profile.Player(2).Name, "Max");
    // The stamp section is put first, and the rest of the file keeps its original order.
    EXPECT_EQ(PlayersFile(),
              "[Time Stamp]\r\n20261212\r\n\r\n[Player Register]\r\nAnna\r\n\r\n"
              "[Current Players]\r\nZoe\r\nMax\r\n");
}

// A names policy letter, the stored time stamp and how many times the names dialog must open.
struct AskCase {
    const char* policy;
    const char* stamp;
    int shown;
};

TEST_F(Launcher, NamesAreAskedByThePolicyAndTheTimeStamp) {
    // D, in either case, asks only when the stored stamp is before today; a stamp for today or
    // later does not ask. A always asks, and N or an unknown letter such as X never asks.
    const AskCase cases[] = {
        {"D", "20261211", 1}, {"D", "20261212", 0}, {"D", "20261213", 0},
        {"D", "20251231", 1}, {"d", "20261130", 1}, {"A", "20261212", 1},
        {"A", "20261213", 1}, {"N", "20261101", 0}, {"X", "20261101", 0},
    };
    for (const AskCase& c : cases) {
        // Each case runs alone and again beside the launcher, where the players file carries the
        // same stamp. Both sources must give the same decision.
        for (const bool withLauncher : {false, true}) {
            TempFolder tree;
            if (withLauncher) {
                WriteWholeFile(tree.File("Lobbrix.EXE"), "MZ");
                WriteWholeFile(tree.File("VantrellPlayers.INI"),
                               std::string("[Time Stamp]\r\n") + c.stamp +
                                   "\r\n\r\n[Current Players]\r\nAnna\r\nBen\r\n");
            }
            WriteWholeFile(tree.File("Lanwick.ini"),
                           std::string("[Lanwick]\r\n") + c.stamp + "\r\nAnna\r\nBen\r\n1S" +
                               c.policy + "01C0\r\nZZ\r\n-\r\n(nobody)\r\n(mm/dd/yy)\r\n");
            FakeServices fresh;
            Framework framework(fresh, tree.Path());
            ASSERT_EQ(PrepareGame(framework, GameConstantsFor("Lanwick")), 0);
            EXPECT_EQ(fresh.namesDialogShown, c.shown)
                << c.policy << " " << c.stamp << (withLauncher ? " with launcher" : "");
        }
    }
}

TEST_F(Launcher, AskNamesFixesThePlayerCountBeforeTheDialog) {
    // Policy N keeps PrepareGame from opening the dialog, so the counts below come from AskNames
    // alone.
    StoreGameIni("20261212", "2SN01C0");
    Framework framework(services, gameDir);
    ASSERT_EQ(PrepareGame(framework, GameConstantsFor("Lanwick")), 0);
    std::string settingsSeen;
    // Captures the settings at the moment the dialog opens.
    services.onNamesDialog = [&](Framework& f) { settingsSeen = f.profile.Settings; };
    // Without the flag no dialog opens. With it, the dialog already sees the player count set to
    // 1, though the INI said 2.
    AskNames(framework, false);
    EXPECT_EQ(services.namesDialogShown, 0);
    AskNames(framework, true);
    EXPECT_EQ(services.namesDialogShown, 1);
    EXPECT_EQ(settingsSeen, "1SN01C0");
}

// Attribute string, stored best, new score, the force flag and whether the score must replace the
// best.
struct BestCase {
    const char* attributes;
    const char* stored;
    int score;
    bool force;
    bool recorded;
};

TEST_F(Launcher, RecordBestKeepsTheBetterScore) {
    // The attribute string chooses the comparison: under CL a lower score wins, under PH a higher
    // one. Under CX even 1 does not replace a stored 20. A stored "-" takes any score, a tie never
    // replaces, and force records regardless, even -5.
    const BestCase cases[] = {
        {"SACL11NX", "-", 30, false, true},     {"SACL11NX", "20", 19, false, true},
        {"SACL11NX", "20", 20, false, false},   {"SACL11NX", "20", 21, false, false},
        {"SACL11NX", "20", 21, true, true},     {"SAPH12NX", "300", 301, false, true},
        {"SAPH12NX", "300", 300, false, false}, {"SAPH12NX", "300", 299, false, false},
        {"SAPH12NX", "300", -5, true, true},    {"SACX11NX", "20", 1, false, false},
        {"SACX11NX", "-", 25, false, true},
    };
    for (const BestCase& c : cases) {
        TempFolder tree;
        FakeServices fresh;
        Framework framework(fresh, tree.Path());
        FillProfile(framework, GameConstantsFor("Lanwick"));
        // StartFramework is called here without PrepareGame, so the attributes and best fields can
        // be set by hand below.
        ASSERT_EQ(StartFramework(framework, false), 0);
        GameProfile& profile = framework.profile;
        profile.Attributes = c.attributes;
        profile.BestScore = c.stored;
        profile.BestPlayer = "Old";
        profile.BestDate = "Jan 2, 2020";
        profile.Player(2).Name = "Ben";
        profile.Player(2).Score = c.score;
        // Player 2's name, score and the current date become the best when the score is recorded.
        RecordBest(framework, 2, c.force);
        const std::string label = std::string(c.attributes) + " " + c.stored + " " +
                                  std::to_string(c.score) + (c.force ? " force" : "");
        if (c.recorded) {
            EXPECT_EQ(profile.BestScore, std::to_string(c.score)) << label;
            EXPECT_EQ(profile.BestPlayer, "Ben") << label;
            EXPECT_EQ(profile.BestDate, "Dec 12, 2026") << label;
            // The game INI gets the new best as its consecutive score, player and date lines.
            EXPECT_NE(ReadWholeFile(tree.File("Lanwick.ini"))
                          .find("\r\n" + std::to_string(c.score) + "\r\nBen\r\nDec 12, 2026"),
                      std::string::npos)
                << label;
        } else {
            EXPECT_EQ(profile.BestScore, c.stored) << label;
            EXPECT_EQ(profile.BestPlayer, "Old") << label;
            EXPECT_EQ(profile.BestDate, "Jan 2, 2020") << label;
        }
    }
}

TEST_F(Launcher, RecordBestPublishesTheScoreInTheGamesFile) {
    InstallLauncher();
    Framework framework(services, gameDir);
    ASSERT_EQ(PrepareGame(framework, GameConstantsFor("Lanwick")), 0);
    framework.profile.Player(1).Score = 12;
    RecordBest(framework, 1, false);
    // The Lanwick section is rewritten with the new score, player 1's starting name and the
    // current date, the rest unchanged.
    EXPECT_EQ(GamesFile(), "[Lanwick]\r\n12\r\nYou\r\nDec 12, 2026\r\nSACL11NXMCWE0000\r\n" +
                               gameDir + "\r\nLanwick.exe\r\n" + gameDir + "\r\nLanwick.txt\r\n");
}

// Two programs of one game run side by side: each started with the best score of that
// time, and a better one recorded by the other meanwhile is never replaced by a worse one,
// neither by a later best nor by the game INI file written at exit.
TEST_F(Launcher, ABetterScoreRecordedByAnotherProgramMeanwhileStays) {
    for (const bool launcher : {false, true}) {
        SCOPED_TRACE(launcher ? "beside the launcher" : "alone");
        TempFolder tree;
        const std::string dir = tree.Path() + "games/";
        std::filesystem::create_directories(dir);
        if (launcher) {
            WriteWholeFile(tree.File("Lobbrix.EXE"), "MZ");
        }
        Framework first(services, dir);
        // Both frameworks use one folder, so they act as two programs of the game running at once.
        Framework second(services, dir);
        ASSERT_EQ(PrepareGame(first, GameConstantsFor("Lanwick")), 0);
        ASSERT_EQ(PrepareGame(second, GameConstantsFor("Lanwick")), 0);
        second.profile.Player(1).Name = "Bea";
        second.profile.Player(1).Score = 15;
        RecordBest(second, 1, false);
        first.profile.Player(1).Score = 18;
        // 18 loses to the 15 the other program stored meanwhile, so first takes over that best
        // instead of writing its own.
        RecordBest(first, 1, false);
        EXPECT_EQ(first.profile.BestScore, "15");
        EXPECT_EQ(first.profile.BestPlayer, "Bea");
        // Sets the second settings character, so the exit write can be seen to save settings while
        // keeping the best.
        SetOption(first.profile, "F", 2);
        EndFramework(first, false);

        const std::string best = "\r\n15\r\nBea\r\nDec 12, 2026";
        // The game INI written at exit still holds the other program's better best.
        EXPECT_NE(ReadWholeFile(dir + "Lanwick.ini").find(best), std::string::npos);
        EXPECT_NE(ReadWholeFile(dir + "Lanwick.ini").find("1FD01C0"), std::string::npos);
        if (launcher) {
            // In the games file, the Lanwick section starts with that same best.
            EXPECT_EQ(ReadWholeFile(tree.File("VantrellGames2.INI")).find("[Lanwick]" + best), 0U);
        }
        first.profile.Player(1).Score = 9;
        // A better score, 9, then replaces it as usual.
        RecordBest(first, 1, false);
        EXPECT_EQ(first.profile.BestScore, "9");
    }
}

TEST_F(Launcher, AnEmptyTextFileNameIsWrittenAsAnUnderscore) {
    InstallLauncher();
    Framework framework(services, gameDir);
    FillProfile(framework, GameConstantsFor("Lanwick"));
    // A text name of only spaces counts as empty.
    framework.profile.TextName = "  ";
    ASSERT_EQ(StartFramework(framework, false), 0);
    EXPECT_EQ(GamesFile(), NewLanwickSection("_"));
}

// A launcher file that is made unwritable, and the full text of the message expected.
struct FailureCase {
    const char* blockedFile;
    const char* expected;
};

TEST_F(Launcher, ALauncherFileThatCannotBeWrittenEndsTheProgram) {
    const FailureCase cases[] = {
        {"VantrellGames2.INI",
         "Unexpected error encountered in Lanwick\r\n\r\nError #7 in GameCore Module\r\n\n"
         "Error:  An attempt to write to the Lobbrix VantrellGames file resulted in "
         "Undetermined error"},
        {"VantrellPlayers.INI",
         "Unexpected error encountered in Lanwick\r\n\r\nError #11 in GameCore Module\r\n\n"
         "Error:  An attempt to write to the Lobbrix VantrellPlayers file resulted in "
         "Undetermined error"},
    };
    for (const FailureCase& c : cases) {
        TempFolder tree;
        WriteWholeFile(tree.File("Lobbrix.EXE"), "MZ");
        // A folder in the file's place cannot be replaced by the rewrite.
        std::filesystem::create_directories(tree.Path() + c.blockedFile);
        FakeServices fresh;
        Framework framework(fresh, tree.Path());
        // The failed write shows a critical message box and then ends the program by throwing
        // ProgramEnded.
        EXPECT_THROW(PrepareGame(framework, GameConstantsFor("Lanwick")), ProgramEnded);
        ASSERT_FALSE(fresh.messages.empty()) << c.blockedFile;
        EXPECT_EQ(fresh.messages.back().title, "Vantrell");
        EXPECT_EQ(fresh.messages.back().icon, BoxIcon::Critical);
        // The error number tells which file failed: 7 for the games file, 11 for the players file.
        EXPECT_EQ(fresh.messages.back().text, c.expected);
    }
}

TEST_F(Launcher, GameAttrIsUpperCasedAndEmptyPastTheEnd) {
    GameProfile profile;
    profile.Attributes = "sacl11n";
    // Positions count from 1, and the letter is upper-cased. Position 0 and any position past the
    // seven letters give an empty string.
    EXPECT_EQ(GameAttr(profile, 4), "L");
    EXPECT_EQ(GameAttr(profile, 1), "S");
    EXPECT_EQ(GameAttr(profile, 8), "");
    EXPECT_EQ(GameAttr(profile, 0), "");
}

}  // namespace
}  // namespace vantrell
