/*
 * Checks how PrepareGame starts a game: building or repairing its ini, filling the profile from
 * the stored strings, and loading and playing sounds. It also covers EndFramework and the error
 * boxes. The fixture supplies a temporary folder, the fake services and helpers for the ini named
 * after the game. DeriveOptions and FillProfile are called directly to test option decoding
 * without a full start.
 */
#include <gtest/gtest.h>

#include "EntryRoutine.h"
#include "FakeServices.h"
#include "Framework.h"
#include "FrameworkStart.h"
#include "GameFixtures.h"
#include "GameIntf.h"
#include "TempFolder.h"

namespace vantrell {
namespace {

class Startup : public ::testing::Test {
  protected:
    TempFolder folder;
    FakeServices services;

    std::string Ini(const std::string& game) { return ReadWholeFile(folder.File(game + ".ini")); }
    // Writes a full section whose name stamp is older than the fake's today, so a start from it
    // asks for names again.
    void StoreIni(const std::string& game, const std::string& settings,
                  const std::string& gameString) {
        WriteWholeFile(folder.File(game + ".ini"), "[" + game + "]\r\n20261201\r\nAnna\r\nBen\r\n" +
                                                       settings + "\r\n" + gameString +
                                                       "\r\n12\r\nAnna\r\nDec 1, 2026");
    }
};

// With no ini, the defaults are written as nine CRLF-ended lines: the section, stamp, two names,
// settings, game string and three best-score values.
TEST_F(Startup, FirstStartCreatesTheIniFileFromTheDefaults) {
    Framework framework(services, folder.Path());
    ASSERT_EQ(PrepareGame(framework, GameConstantsFor("Lanwick")), 0);
    EXPECT_EQ(Ini("Lanwick"),
              "[Lanwick]\r\n20261212\r\nYou\r\nComputer\r\n1SD01C0\r\nZZ\r\n-\r\n(nobody)\r\n"
              "(mm/dd/yy)\r\n");
    EXPECT_EQ(framework.profile.Version, "v1.1R");
    EXPECT_EQ(framework.profile.Player(1).Colour, 16776960);
    EXPECT_EQ(framework.profile.Player(2).Colour, 65535);
    EXPECT_TRUE(framework.profile.SoundOn);
    EXPECT_EQ(framework.profile.DeckNumber, 3);
}

TEST_F(Startup, WelcomeIsPlayedWithoutWaitingAndGoodbyeWaits) {
    Framework framework(services, folder.Path());
    ASSERT_EQ(PrepareGame(framework, GameConstantsFor("Lanwick")), 0);
    ASSERT_EQ(services.sounds.size(), 1u);
    EXPECT_EQ(std::string(services.sounds[0].image.begin(), services.sounds[0].image.end()),
              "WAVS/WELCOME");
    EXPECT_FALSE(services.sounds[0].wait);
    EndFramework(framework, true);
    ASSERT_EQ(services.sounds.size(), 2u);
    EXPECT_EQ(std::string(services.sounds[1].image.begin(), services.sounds[1].image.end()),
              "WAVS/GOODBYE");
    EXPECT_TRUE(services.sounds[1].wait);
}

// Handles are looked up without regard to case and numbered in load order. The missing WINNER
// keeps slot 2 but reads 0, as does a sound never loaded.
TEST_F(Startup, SoundHandlesFollowTheLoadOrderAndAMissingSoundGivesZero) {
    services.missingResources = {"WAVS/WINNER"};
    Framework framework(services, folder.Path());
    ASSERT_EQ(PrepareGame(framework, GameConstantsFor("Lanwick")), 0);
    const SoundHandles& handles = framework.profile.Sounds;
    EXPECT_EQ(handles("GAMEOVER"), 1);
    EXPECT_EQ(handles("Winner"), 0);
    EXPECT_EQ(handles("DROPCARD"), 3);
    EXPECT_EQ(handles("dealcard"), 4);
    EXPECT_EQ(handles("WELCOME"), 5);
    EXPECT_EQ(handles("GOODBYE"), 6);
    EXPECT_EQ(handles("SPLIT"), 0) << "a sound the game does not load";
}

// Traced: "2F" is shorter than the default "1SD01C0", so it replaces the default's first two
// characters, giving "2FD01C0" before the count returns to 1. That F turns sound off.
TEST_F(Startup, StoredStringsAreRepaired) {
    StoreIni("Lanwick", "2F", "ZZZZ");
    Framework framework(services, folder.Path());
    ASSERT_EQ(PrepareGame(framework, GameConstantsFor("Lanwick")), 0);
    // The stored names date from before today, so the names are asked for, and a
    // one-player game puts its player count back to 1 first.
    EXPECT_EQ(services.namesDialogShown, 1);
    EXPECT_EQ(framework.profile.Settings, "1FD01C0");
    EXPECT_EQ(framework.profile.GameString, "ZZZZ");
    EXPECT_FALSE(framework.profile.SoundOn);
    EXPECT_EQ(framework.profile.NumPlayers, 1);
    EXPECT_EQ(framework.profile.Player(1).Name, "Anna");
    EXPECT_EQ(framework.profile.BestScore, "12");
    EXPECT_EQ(framework.NamesTimeStamp, "20261201");
}

// Names holding control characters give way to the defaults, You and Computer.
TEST_F(Startup, ANameThatWouldBreakTheFilesIsNotTaken) {
    WriteWholeFile(folder.File("Lanwick.ini"),
                   "[Lanwick]\r\n20261212\r\nAn\x1bna\r\nB\x01n\r\n1SD01C0\r\nZZ\r\n-\r\n"
                   "(nobody)\r\n(mm/dd/yy)\r\n");
    Framework framework(services, folder.Path());
    ASSERT_EQ(PrepareGame(framework, GameConstantsFor("Lanwick")), 0);
    EXPECT_EQ(framework.profile.Player(1).Name, "You");
    EXPECT_EQ(framework.profile.Player(2).Name, "Computer");
}

// A section cut off inside the settings line keeps its names. The settings are padded from the
// default, and every later value keeps its default.
TEST_F(Startup, ValuesMissingFromAShortSectionKeepTheirDefaults) {
    WriteWholeFile(folder.File("Lanwick.ini"), "[Lanwick]\r\n20261212\r\nAnna\r\nBen\r\n1F");
    Framework framework(services, folder.Path());
    ASSERT_EQ(PrepareGame(framework, GameConstantsFor("Lanwick")), 0);
    const GameProfile& profile = framework.profile;
    EXPECT_EQ(profile.Player(1).Name, "Anna");
    EXPECT_EQ(profile.Player(2).Name, "Ben");
    EXPECT_EQ(profile.Settings, "1FD01C0");
    EXPECT_EQ(profile.GameString, "ZZ");
    EXPECT_EQ(profile.BestScore, "-");
    EXPECT_EQ(profile.BestPlayer, "(nobody)");
    EXPECT_EQ(profile.BestDate, "(mm/dd/yy)");
}

// Settings longer than the default are cut to its seven characters. The too-short game string
// comes back as ZZ.
TEST_F(Startup, TooLongSettingsAreCut) {
    StoreIni("Lanwick", "1SD01C0XYZ", "Z");
    Framework framework(services, folder.Path());
    ASSERT_EQ(PrepareGame(framework, GameConstantsFor("Lanwick")), 0);
    EXPECT_EQ(framework.profile.Settings, "1SD01C0");
    EXPECT_EQ(framework.profile.GameString, "ZZ");
}

struct DeckCase {
    char letter;
    int deck;
};

// The sixth settings character picks the deck: a letter in either case gives its place in the
// alphabet, and anything else gives 1.
TEST_F(Startup, DeckLetterGivesTheDesign) {
    const DeckCase cases[] = {{'c', 3}, {'Z', 26}, {'R', 18}, {'1', 1}, {'[', 1}, {'?', 1}};
    for (const DeckCase& c : cases) {
        Framework framework(services, folder.Path());
        framework.profile.Settings = std::string("1SD01") + c.letter + "0";
        DeriveOptions(framework, GameConstantsFor("Lanwick"));
        EXPECT_EQ(framework.profile.DeckNumber, c.deck) << c.letter;
    }
}

// The hand-written file lacks the final CRLF the game writes, so an unchanged file proves no
// rewrite happened. SetOption counts from 1, turning S at position 2 into F.
TEST_F(Startup, ClosingRewritesTheIniOnlyWhenAnOptionChanged) {
    {
        Framework framework(services, folder.Path());
        ASSERT_EQ(PrepareGame(framework, GameConstantsFor("Lanwick")), 0);
    }
    WriteWholeFile(folder.File("Lanwick.ini"),
                   "[Lanwick]\r\n20261212\r\nYou\r\nComputer\r\n1SD01C0\r\nZZ\r\n-\r\n(nobody)\r\n"
                   "(mm/dd/yy)");
    const std::string before = Ini("Lanwick");
    {
        Framework framework(services, folder.Path());
        ASSERT_EQ(PrepareGame(framework, GameConstantsFor("Lanwick")), 0);
        EndFramework(framework, true);
    }
    EXPECT_EQ(Ini("Lanwick"), before);
    {
        Framework framework(services, folder.Path());
        ASSERT_EQ(PrepareGame(framework, GameConstantsFor("Lanwick")), 0);
        SetOption(framework.profile, "F", 2);
        EndFramework(framework, true);
    }
    EXPECT_EQ(Ini("Lanwick"),
              "[Lanwick]\r\n20261212\r\nYou\r\nComputer\r\n1FD01C0\r\nZZ\r\n-\r\n(nobody)\r\n"
              "(mm/dd/yy)\r\n");
}

// ErrorReport shows a critical OK box and then throws ProgramEnded. IniErrorBox shows a box
// without an icon and returns normally.
TEST_F(Startup, ErrorReportText) {
    Framework framework(services, folder.Path());
    framework.profile.GameName = "Lanwick";
    EXPECT_THROW(framework.ErrorReport("GameIntf Module", 2, 1,
                                       "An attempt to read the game's INI file resulted in x"),
                 ProgramEnded);
    ASSERT_EQ(services.messages.size(), 1u);
    const MessageRequest& box = services.messages[0];
    EXPECT_EQ(box.title, "Vantrell");
    EXPECT_EQ(box.icon, BoxIcon::Critical);
    EXPECT_EQ(box.buttons, BoxButtons::Ok);
    EXPECT_EQ(box.text,
              "Unexpected error encountered in Lanwick\r\n\r\nError #2 in GameIntf Module\r\n\n"
              "Error:  An attempt to read the game's INI file resulted in x");

    framework.IniErrorBox("Lanwick", 6, 0);
    ASSERT_EQ(services.messages.size(), 2u);
    EXPECT_EQ(services.messages[1].icon, BoxIcon::None);
    EXPECT_EQ(services.messages[1].text,
              "Possible programming bug encountered in Lanwick\r\n\r\nError #6 in form/module "
              "Lanwick");
}

// Repeated fifty times because the slot is random. Each result must lie in 1 to 2 and equal
// FirstPlayer.
TEST(GameTable, BlackjackStartsWithARandomSlotAmongItsPlayers) {
    FakeServices services;
    TempFolder folder;
    Framework framework(services, folder.Path());
    FillProfile(framework, GameConstantsFor("Blackjack"));
    framework.profile.Settings = "2SD01AXR";
    for (int i = 0; i < 50; ++i) {
        DeriveOptions(framework, GameConstantsFor("Blackjack"));
        EXPECT_EQ(framework.profile.NumPlayers, 2);
        EXPECT_GE(framework.profile.CurrentPlayer, 1);
        EXPECT_LE(framework.profile.CurrentPlayer, 2);
        EXPECT_EQ(framework.profile.FirstPlayer, framework.profile.CurrentPlayer);
    }
}

}  // namespace
}  // namespace vantrell
