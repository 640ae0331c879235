// Damaged files: a game INI file that cannot be read as one, and a launcher file whose
// damage ends the program at the end of a game.
#include <gtest/gtest.h>

#include "DamagedGameIni.h"
#include "EntryRoutine.h"
#include "FakeServices.h"
#include "Files.h"
#include "FinishingGame.h"
#include "Framework.h"
#include "GameFixtures.h"
#include "Stats.h"
#include "TempFolder.h"

namespace vantrell {
namespace {

// The settings file written when the default settings are accepted, with every line ended by CRLF;
// its fifth line is the Settings value checked in the first test.
const std::string kDefaultIni =
    "[Lanwick]\r\n20261212\r\nYou\r\nComputer\r\n1SD01C0\r\nZZ\r\n-\r\n(nobody)\r\n(mm/dd/yy)\r\n";

// Each test has its own temporary folder, and FakeServices records every message box; when no
// answers are queued the offer of default settings is taken, as the first test shows.
class DamagedGameIniTest : public ::testing::Test {
  protected:
    TempFolder folder;
    FakeServices services;
    const std::string ini = folder.File("Lanwick.ini");
};

TEST_F(DamagedGameIniTest, TheErrorBoxIsFollowedByTheOfferOfTheDefaultSettings) {
    // Each round gets a fresh folder, since a second damaged copy in the same folder would get the
    // "(damaged 2)" name.
    for (const std::string damaged : {"", "\r\n\r\n\r\n", "\r\n[Lanwick]\r\nx\r\n"}) {
        SCOPED_TRACE(damaged.size());
        TempFolder own;
        const std::string ini = own.File("Lanwick.ini");
        WriteWholeFile(ini, damaged);
        services.messages.clear();
        Framework framework(services, own.Path());
        ASSERT_EQ(PrepareGame(framework, GameConstantsFor("Lanwick")), 0);

        ASSERT_EQ(services.messages.size(), 2U);
        const MessageRequest& error = services.messages[0];
        EXPECT_EQ(error.title, "Vantrell");
        EXPECT_EQ(error.icon, BoxIcon::Critical);
        // Only the part of the text before "Error:" is fixed.
        EXPECT_EQ(error.text.substr(0, error.text.find("Error:")),
                  "Unexpected error encountered in Lanwick\r\n\r\nError #2 in GameIntf "
                  "Module\r\n\n");
        const MessageRequest& offer = services.messages[1];
        EXPECT_EQ(offer.title, "Lanwick");
        EXPECT_EQ(offer.icon, BoxIcon::Question);
        EXPECT_EQ(offer.buttons, BoxButtons::YesNo);
        EXPECT_EQ(offer.text, "The settings file " + ini +
                                  " is damaged.\r\n\nStart Lanwick with the default settings? "
                                  "The damaged file is kept as Lanwick (damaged).ini.");
        // Accepting the offer rewrites the settings file with the defaults and keeps the damaged
        // bytes under the copy name.
        EXPECT_EQ(ReadWholeFile(ini), kDefaultIni);
        EXPECT_EQ(ReadWholeFile(own.File("Lanwick (damaged).ini")), damaged);
        EXPECT_EQ(framework.profile.Settings, "1SD01C0");
    }
}

TEST_F(DamagedGameIniTest, DecliningEndsTheProgramAndLeavesTheFile) {
    WriteWholeFile(ini, "\r\n");
    // Ok to the error box, then No to the offer.
    services.answers = {BoxAnswer::Ok, BoxAnswer::No};
    Framework framework(services, folder.Path());
    EXPECT_THROW(PrepareGame(framework, GameConstantsFor("Lanwick")), ProgramEnded);
    EXPECT_EQ(services.messages.size(), 2U);
    EXPECT_EQ(ReadWholeFile(ini), "\r\n");
    EXPECT_FALSE(FileExists(folder.File("Lanwick (damaged).ini")));
}

TEST_F(DamagedGameIniTest, AnEarlierCopyIsNotOverwritten) {
    WriteWholeFile(folder.File("Lanwick (damaged).ini"), "first");
    WriteWholeFile(ini, "");
    // An existing "(damaged)" copy makes the next free name "(damaged 2)", and a name without an
    // extension gets the suffix at its end.
    EXPECT_EQ(DamagedCopyName(folder.Path(), "Lanwick.ini"), "Lanwick (damaged 2).ini");
    Framework framework(services, folder.Path());
    ASSERT_EQ(PrepareGame(framework, GameConstantsFor("Lanwick")), 0);
    EXPECT_EQ(ReadWholeFile(folder.File("Lanwick (damaged).ini")), "first");
    EXPECT_TRUE(FileExists(folder.File("Lanwick (damaged 2).ini")));
    EXPECT_EQ(DamagedCopyName(folder.Path(), "Data"), "Data (damaged)");
}

TEST_F(DamagedGameIniTest, ADamagedGamesFileEndsTheProgramOnlyAfterTheStatisticsAreSaved) {
    WriteWholeFile(folder.File("Lobbrix.EXE"), "MZ");
    Framework framework(services, folder.Path());
    ASSERT_EQ(PrepareGame(framework, GameConstantsFor("Lanwick")), 0);
    FinishingGame game(framework);
    game.Load();
    // The launcher's games file is damaged after the start: a new best score cannot be
    // written to it.
    WriteWholeFile(folder.File("VantrellGames2.INI"), "[Topsuit]\r\n1\r\nx\r\n[Lanwick]\r\n-\r\n");
    // Finishing with a score of 12 hits the damaged games file and ends the program with Error #7.
    EXPECT_THROW(game.Finish(12), ProgramEnded);
    EXPECT_NE(services.messages.back().text.find("Error #7 in GameCore Module"), std::string::npos);
    StatsFile stats;
    stats.OpenStats(framework, "Lanwick.Dat", 5);
    StatsValues record;
    // The record for "You" is read with status 0 and holds the score 12, so the statistics were
    // written before the program ended.
    EXPECT_EQ(stats.ReadStats("You", record), 0);
    EXPECT_EQ(record[1], "1");
    EXPECT_EQ(record[5], "12");
}

}  // namespace
}  // namespace vantrell
