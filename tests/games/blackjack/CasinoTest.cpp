/*
 * Tests the casino data file that keeps each player's name and bankroll: how it is read, how names
 * are matched, what happens when the file holds too many players, how it is found, and how it is
 * rewritten. Each test writes raw bytes into a temporary folder, points a Casino at that folder
 * with LocateCasinoFile, and then calls CasinoFile with a verb. GetBankroll and SaveBankroll act
 * on the table held in memory; only a Write verb puts that table back on disk. The rewrite tests
 * use the Gate hook to make each step of the write fail in turn.
 */
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "Casino.h"
#include "Files.h"
#include "TempFolder.h"

namespace vantrell::blackjack {
namespace {

// A file of two lines per player, each ending with CR LF.
std::string Lines(std::initializer_list<std::string> lines) {
    // Every line gets its own CR LF, so the result always ends with one; tests that need a file
    // ending in a bare name add it after the call.
    std::string bytes;
    for (const std::string& line : lines) {
        bytes += line + "\r\n";
    }
    return bytes;
}

class CasinoTest : public ::testing::Test {
  protected:
    // Puts the bytes in the program folder's data file and reads it.
    void ReadFile(const std::string& bytes) {
        // Locating comes before reading, since CasinoFile acts on the path that LocateCasinoFile
        // chose.
        WriteWholeFile(folder.File(kCasinoFileName), bytes);
        casino.LocateCasinoFile(folder.Path());
        casino.CasinoFile("Read");
    }
    std::string DataFile() const { return ReadWholeFile(folder.File(kCasinoFileName)); }
    // A temporary copy still present after a write would mean the rewrite did not finish cleaning
    // up.
    bool TempLeft() const { return FileExists(folder.File(kCasinoTempName)); }

    TempFolder folder;
    Casino casino;
};

TEST_F(CasinoTest, NamesMatchWithoutRegardToCase) {
    ReadFile(Lines({"Ann", "2500", "Bob", "-40"}));
    EXPECT_EQ(casino.Count(), 2);
    // Matching ignores case, so "ANN" and "ann" both find the entry stored as "Ann".
    EXPECT_EQ(casino.GetBankroll("ANN"), 2500);
    EXPECT_EQ(casino.GetBankroll("ann"), 2500);
    EXPECT_EQ(casino.GetBankroll("Bob"), -40);
    // A name that is not in the table gets 100000.
    EXPECT_EQ(casino.GetBankroll("Carol"), 100000);

    casino.SaveBankroll("ANN", 2600);
    EXPECT_EQ(casino.Count(), 2);
    // Saving under another case keeps the spelling first read from the file.
    EXPECT_EQ(casino.Name(0), "Ann");
    EXPECT_EQ(casino.GetBankroll("Ann"), 2600);
}

TEST_F(CasinoTest, TheFirstOfTwoEntriesOfOneNameCountsAndBothTakeANewBankroll) {
    ReadFile(Lines({"ANN", "10", "Ann", "20"}));
    // Both entries match "ann", and the first one read gives 10.
    EXPECT_EQ(casino.GetBankroll("ann"), 10);
    casino.SaveBankroll("aNN", 30);
    EXPECT_EQ(casino.BankrollText(0), "30");
    // One save updates every entry that matches, so neither line keeps its old value.
    EXPECT_EQ(casino.BankrollText(1), "30");
}

TEST_F(CasinoTest, AFileEndingWithANameLineGivesThatNameNothing) {
    ReadFile(Lines({"Ann", "2500"}) + "Bob");
    EXPECT_EQ(casino.Count(), 2);
    // A name with no bankroll line after it is still counted, with a bankroll of 0.
    EXPECT_EQ(casino.GetBankroll("Bob"), 0);
    // Here the last name is followed by CR LF, and the result is the same.
    ReadFile(Lines({"Ann", "2500", "Bob"}));
    EXPECT_EQ(casino.GetBankroll("bob"), 0);
}

TEST_F(CasinoTest, AnyContentIsReadWithoutFailing) {
    // Text where a number belongs reads as its leading number or 0; a number too large
    // for the bankroll is held at its limit.
    ReadFile(Lines({"Ann", "12abc", "Bob", "lots", "Cy", "99999999999999", "Di", "-99999999999",
                    "Ed", " 42", "", ""}));
    EXPECT_EQ(casino.GetBankroll("Ann"), 12);
    EXPECT_EQ(casino.GetBankroll("Bob"), 0);
    EXPECT_EQ(casino.GetBankroll("Cy"), 2147483647);
    EXPECT_EQ(casino.GetBankroll("Di"), -2147483647 - 1);
    EXPECT_EQ(casino.GetBankroll("Ed"), 42);
    // The last two empty lines form a sixth player with an empty name and an empty bankroll.
    EXPECT_EQ(casino.Count(), 6);

    // A lone LF is part of its line, a lone CR ends one; binary bytes are kept as they are.
    ReadFile("A\nB\r7\r\n\x01\xff\r\n5");
    // The lone CR after "A\nB" ends the first name line, so "7" is its bankroll and "5" needs no
    // line ending at the end of the file.
    EXPECT_EQ(casino.Count(), 2);
    EXPECT_EQ(casino.Name(0), "A\nB");
    EXPECT_EQ(casino.GetBankroll("a\nb"), 7);
    EXPECT_EQ(casino.GetBankroll("\x01\xff"), 5);

    ReadFile("");
    EXPECT_EQ(casino.Count(), 0);
}

TEST_F(CasinoTest, TwentyOnePlayersAreReadAndTheRestOfTheFileIsIgnored) {
    std::string bytes;
    for (int player = 1; player <= 5000; ++player) {
        bytes += Lines({"P" + std::to_string(player), std::to_string(player)});
    }
    ReadFile(bytes);
    // 5000 players are written, but reading stops after the 21st name and bankroll pair.
    EXPECT_EQ(casino.Count(), 21);
    EXPECT_EQ(casino.GetBankroll("p21"), 21);
    // P22 was never read, so it gets the default like any unknown name.
    EXPECT_EQ(casino.GetBankroll("P22"), 100000);

    // A 22nd player is not remembered, and neither is a new one while 20 are listed.
    casino.SaveBankroll("New", 5);
    EXPECT_EQ(casino.Count(), 21);
    casino.CasinoFile("Write");
    // The write holds exactly the bytes of the first 21 players, which is everything before the
    // text "P22".
    EXPECT_EQ(DataFile(), bytes.substr(0, bytes.find("P22")));
}

TEST_F(CasinoTest, NewPlayersAreAddedUpToTwenty) {
    casino.LocateCasinoFile(folder.Path());
    casino.CasinoFile("Read");
    for (int player = 1; player <= 19; ++player) {
        casino.SaveBankroll("P" + std::to_string(player), player);
    }
    // The twentieth new name is still added, which takes the count to 20.
    casino.SaveBankroll("Twentieth", -7);
    EXPECT_EQ(casino.Count(), 20);
    casino.SaveBankroll("Late", 100000);
    EXPECT_EQ(casino.Count(), 20);
    // 100000 is also the default for an unknown name, so this shows only that the lookup does not
    // fail.
    EXPECT_EQ(casino.GetBankroll("Late"), 100000);
    EXPECT_EQ(casino.GetBankroll("twentieth"), -7);
}

TEST_F(CasinoTest, WritingWhileTheFileIsMissingCreatesIt) {
    casino.LocateCasinoFile(folder.Path());
    // No file exists yet, so the path points into the program folder under kCasinoFileName.
    EXPECT_EQ(casino.FilePath(), folder.File(kCasinoFileName));
    // Verbs match without regard to case, as "read" here and "WRITE" below show.
    casino.CasinoFile("read");
    EXPECT_EQ(casino.Count(), 0);
    EXPECT_EQ(casino.GetBankroll("You"), 100000);
    casino.SaveBankroll("You", 100000);
    casino.SaveBankroll("Ann", -250);
    casino.CasinoFile("WRITE");
    // Entries are written in the order they were added, each line ending with CR LF.
    EXPECT_EQ(DataFile(), "You\r\n100000\r\nAnn\r\n-250\r\n");
    EXPECT_FALSE(TempLeft());

    // A second Casino reading the same folder shows that the written file reads back.
    Casino again;
    again.LocateCasinoFile(folder.Path());
    again.CasinoFile("Read");
    EXPECT_EQ(again.GetBankroll("ANN"), -250);
}

TEST_F(CasinoTest, AnotherVerbDoesNothing) {
    ReadFile(Lines({"Ann", "1"}));
    casino.SaveBankroll("Ann", 2);
    // Neither "Save" nor the partial "Re" is a verb, so the file keeps 1 while memory keeps 2.
    casino.CasinoFile("Save");
    casino.CasinoFile("Re");
    EXPECT_EQ(DataFile(), Lines({"Ann", "1"}));
    EXPECT_EQ(casino.GetBankroll("Ann"), 2);
}

TEST_F(CasinoTest, TheFileIsFoundAboveTheProgramUnderAnyLetterCase) {
    const std::string program = folder.Path() + "games/blackjack/";
    std::filesystem::create_directories(program);
    // The file sits two folders above the program and is spelled differently from kCasinoFileName.
    WriteWholeFile(folder.File("Vantrell_Casino.dat"), Lines({"Ann", "77"}));
    // The search starts in the program folder and moves upward until it finds a name that matches
    // without regard to case.
    casino.LocateCasinoFile(program);
    EXPECT_EQ(casino.FilePath(), folder.File("Vantrell_Casino.dat"));
    casino.CasinoFile("Read");
    EXPECT_EQ(casino.GetBankroll("ann"), 77);
    casino.SaveBankroll("Ann", 78);
    casino.CasinoFile("Write");
    EXPECT_EQ(ReadWholeFile(folder.File("Vantrell_Casino.dat")), Lines({"Ann", "78"}));
    // The write goes back to the file that was found, so no file under kCasinoFileName appears
    // anywhere.
    EXPECT_FALSE(FileExists(folder.File(kCasinoFileName)));
    EXPECT_FALSE(FileExists(program + kCasinoFileName));
    EXPECT_FALSE(FileExists(folder.File(kCasinoTempName)));
}

TEST_F(CasinoTest, WithoutAFileAnywhereTheProgramFolderIsUsed) {
    const std::string program = folder.Path() + "bin/";
    std::filesystem::create_directories(program);
    casino.LocateCasinoFile(program);
    // When no folder on the way up holds the file, the path stays in the program folder itself.
    EXPECT_EQ(casino.FilePath(), program + kCasinoFileName);
}

// Whichever step of a rewrite fails, the file holds either the old table or the new one,
// whole, and no temporary copy is left behind.
TEST_F(CasinoTest, AFailedWriteLeavesThePreviousFile) {
    const std::string before = Lines({"Ann", "1", "Bob", "2"});
    ReadFile(before);
    casino.SaveBankroll("Ann", 5);
    const std::string after = Lines({"Ann", "5", "Bob", "2"});
    int steps = 0;
    // This first pass fails nothing and records the number of the last step the rewrite reports.
    casino.Gate().SetHook([&steps](int step) {
        steps = step;
        return true;
    });
    casino.CasinoFile("Write");
    ASSERT_EQ(DataFile(), after);
    // More than three steps must have been reported for the failure loop to mean anything.
    ASSERT_GT(steps, 3);
    for (int failing = 1; failing <= steps; ++failing) {
        // The old contents are restored before each pass so that either outcome can be recognised.
        WriteWholeFile(folder.File(kCasinoFileName), before);
        // The hook returns false only for the step being failed, which makes that one step fail.
        casino.Gate().SetHook([failing](int step) { return step != failing; });
        casino.CasinoFile("Write");
        const std::string now = DataFile();
        EXPECT_TRUE(now == before || now == after) << "step " << failing;
        EXPECT_FALSE(TempLeft()) << "step " << failing;
    }
    // An empty hook lets every step go ahead again.
    casino.Gate().SetHook({});
}

TEST_F(CasinoTest, AStaleTemporaryCopyDoesNotStopAWrite) {
    ReadFile(Lines({"Ann", "1"}));
    // The leftover temporary file must be replaced or removed; it must not block the write.
    WriteWholeFile(folder.File(kCasinoTempName), "left over");
    casino.SaveBankroll("Ann", 3);
    casino.CasinoFile("Write");
    EXPECT_EQ(DataFile(), Lines({"Ann", "3"}));
    EXPECT_FALSE(TempLeft());
}

// Permissions bind only a user other than root: the write runs in a child process that
// has become the unprivileged user "nobody" when the test runs as root.
TEST_F(CasinoTest, AReadOnlyFolderKeepsThePreviousFile) {
    // The write must not replace the file or leave a temporary copy while the folder has no write
    // permission.
    constexpr uid_t kNobody = 65534;
    constexpr int kCannotDropRoot = 77;
    const std::string before = Lines({"Ann", "1"});
    ReadFile(before);
    casino.SaveBankroll("Ann", 9);
    // Mode 0555 takes away write permission on the folder, so no file in it can be created,
    // renamed or removed.
    ASSERT_EQ(chmod(folder.Path().c_str(), 0555), 0);
    // The child writes from a copy of this process's memory, so the parent's Casino is left as it
    // was.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (getuid() == 0 &&
            (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0)) {
            // The supplementary groups are dropped first, then the group, then the user, because
            // after setuid the other two calls would be refused. 77 tells the parent to skip the
            // test.
            _exit(kCannotDropRoot);
        }
        casino.CasinoFile("Write");
        // _exit leaves the child without running the test framework's exit handlers.
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // Permission is restored before any assertion can return, so the temporary folder can still be
    // removed.
    chmod(folder.Path().c_str(), 0755);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == kCannotDropRoot) {
        GTEST_SKIP() << "cannot run as an unprivileged user";
    }
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(DataFile(), before);
    EXPECT_FALSE(TempLeft());
}

}  // namespace
}  // namespace vantrell::blackjack
