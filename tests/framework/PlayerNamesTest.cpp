/*
 * Exercises the player-names dialog model, PlayerNames, on a game that the NamesGameTest fixture
 * starts with a given code, settings string and two stored names. Each test builds the dialog over
 * the started framework and drives it with ClickOption, SetNameText, SetAskEveryTime, ClickOk or
 * ClickCancel. It then checks the boxes, the one-shot focus request, the profile, the game's ini
 * and any message box the fake services recorded. Launcher tests also write a launcher executable
 * and a players file, so the dialog reads a register and writes the current players beside it.
 */
#include <gtest/gtest.h>

#include <memory>

#include "EntryRoutine.h"
#include "FakeServices.h"
#include "Framework.h"
#include "GameIntf.h"
#include "NamesGameTest.h"
#include "PlayerNames.h"
#include "TempFolder.h"

namespace vantrell {
namespace {

// A game with the given player attributes code, started in a temporary folder.
class Names : public NamesGameTest {
  protected:
    // Writing the launcher executable before Start makes the profile report LauncherPresent. The
    // players file is the one whose register and current players the dialog reads and rewrites.
    void InstallLauncher(const std::string& players) {
        WriteWholeFile(folder.File("Lobbrix.EXE"), "MZ");
        WriteWholeFile(folder.File("VantrellPlayers.INI"), players);
    }
    // This is the game's own ini. Comparing it before and after a click shows whether that click
    // wrote it.
    std::string Ini() { return ReadWholeFile(folder.File("Quintel.ini")); }
    std::string Players() { return ReadWholeFile(folder.File("VantrellPlayers.INI")); }
};

// Describes one click on a player-count option and its expected result: Sides(), the second box's
// text and enabled state, and the focus request. A nullopt focus means the click asked for none.
struct ClickCase {
    const char* code;
    const char* settings;
    const char* player2;
    int option;
    int sides;
    const char* player2Box;
    bool player2Enabled;
    std::optional<int> focus;
};

TEST_F(Names, ChoosingTheNumberOfPlayers) {
    // Traced from the rows: under 12N, choosing one player empties and disables the second box.
    // Under 12A and 12C, one-versus-computer fills the box with Computer and disables it, and
    // going back to two players empties a box holding exactly Computer but keeps lowercase
    // "computer". Under 11C and 22N the clicks request no focus.
    const ClickCase cases[] = {
        {"12N", "1SD", "Ben", kOptTwo, 2, "Ben", true, 1},
        {"12N", "2SD", "Ben", kOptOne, 1, "", false, 0},
        {"12A", "2SD", "Ben", kOptOneVsComputer, 2, "Computer", false, 0},
        {"12A", "2SD", "Computer", kOptTwo, 2, "", true, 1},
        {"12C", "1SD", "Ben", kOptOneVsComputer, 2, "Computer", false, 0},
        {"12C", "2SD", "Computer", kOptTwo, 2, "", true, 1},
        {"12C", "2SD", "Ben", kOptOne, 1, "", false, 0},
        {"12C", "2SD", "computer", kOptTwo, 2, "computer", true, 1},
        {"11C", "1SD", "Ben", kOptOneVsComputer, 2, "Ben", true, std::nullopt},
        {"11C", "2SD", "Ben", kOptOne, 1, "Ben", true, std::nullopt},
        {"22N", "2SD", "Ben", kOptTwo, 2, "Ben", true, std::nullopt},
        // A disabled button does nothing.
        {"12N", "1SD", "Ben", kOptOneVsComputer, 1, "Ben", false, std::nullopt},
    };
    for (const ClickCase& c : cases) {
        Start(c.code, c.settings, "Anna", c.player2);
        PlayerNames names(*framework);
        // Drains the focus request made on opening. Otherwise, rows that expect no request would
        // read the opening 0.
        names.TakeFocusRequest();
        names.ClickOption(c.option);
        const std::string label = std::string(c.code) + " " + c.settings + " " + c.player2 +
                                  " option " + std::to_string(c.option);
        EXPECT_EQ(names.Sides(), c.sides) << label;
        EXPECT_EQ(names.NameText(1), c.player2Box) << label;
        EXPECT_EQ(names.Player2Enabled(), c.player2Enabled) << label;
        EXPECT_EQ(names.TakeFocusRequest(), c.focus) << label;
    }
}

// The focus request is one-shot: the opening 0 is read once and then nullopt. A stored Computer
// second name under 12C opens with one-versus-computer selected.
TEST_F(Names, OpeningFocusesPlayerOneAndDisablesAnUnusedSecondLine) {
    Start("12C", "2SD", "Anna", "Computer");
    PlayerNames names(*framework);
    EXPECT_EQ(names.TakeFocusRequest(), 0);
    EXPECT_EQ(names.TakeFocusRequest(), std::nullopt);
    EXPECT_EQ(names.SelectedOption(), kOptOneVsComputer);
    EXPECT_FALSE(names.Player2Enabled());
    EXPECT_EQ(names.NameText(1), "Computer");
    EXPECT_EQ(names.NameCaption(0), "Enter name of player #1");
    EXPECT_EQ(names.NameCaption(1), "Enter name of player #2");
}

struct OkCase {
    const char* code;
    const char* settings;
    const char* stored2;
    int option;  // -1: leave the selection as it opened
    const char* box1;
    const char* box2;
    const char* name1;  // stored names; empty when refused
    const char* name2;
};

// Traced: names are trimmed, cut to twelve characters and given a capital first letter, so
// "abcdefghijklmno" becomes "Abcdefghijkl". With one side, a stored non-empty second name is kept
// under 11N, but an empty one, or any under 11A, becomes Computer. The first settings character
// takes the chosen number of sides.
TEST_F(Names, OkStoresTheNames) {
    const OkCase cases[] = {
        {"11N", "1SD", "Ben", -1, "anna", "", "Anna", "Ben"},
        {"11N", "1SD", "", -1, "anna", "", "Anna", "Computer"},
        {"11A", "2SD", "Ben", -1, "Anna", "", "Anna", "Computer"},
        {"11C", "1SD", "Ben", kOptOneVsComputer, "Anna", "", "Anna", "Computer"},
        {"12N", "1SD", "Ben", -1, "  Anna  ", "", "Anna", "Ben"},
        {"12N", "1SD", "Ben", kOptTwo, "Anna", " max ", "Anna", "Max"},
        {"12C", "2SD", "Ben", kOptOneVsComputer, "Anna", "", "Anna", "Computer"},
        {"12A", "2SD", "Computer", -1, "Anna", "", "Anna", "Computer"},
        {"22N", "2SD", "Ben", -1, "abcdefghijklmno", "élodiexxxxxxxxx", "Abcdefghijkl",
         "Élodiexxxxxx"},
    };
    for (const OkCase& c : cases) {
        Start(c.code, c.settings, "Old", c.stored2);
        PlayerNames names(*framework);
        if (c.option >= 0) {
            names.ClickOption(c.option);
        }
        names.SetNameText(0, c.box1);
        names.SetNameText(1, c.box2);
        const std::string label = std::string(c.code) + " " + c.box1 + "/" + c.box2;
        EXPECT_TRUE(names.ClickOk()) << label;
        EXPECT_EQ(framework->profile.Player(1).Name, c.name1) << label;
        EXPECT_EQ(framework->profile.Player(2).Name, c.name2) << label;
        EXPECT_EQ(framework->profile.Settings.substr(0, 1), std::to_string(names.Sides())) << label;
    }
    EXPECT_TRUE(services.messages.empty());
}

struct RefusalCase {
    const char* code;
    const char* settings;
    int option;
    const char* box1;
    const char* box2;
    const char* message;
    BoxIcon icon;
    int focus;
};

constexpr const char* kUnstorable =
    "A player's name cannot contain line breaks or control characters, or be enclosed in "
    "square brackets.";

// A refused OK shows one OK-only box titled Quintel, moves focus to the offending box and leaves
// the name and the ini untouched. Blank names and, with two people playing, a second name of
// Computer in any letter case get a plain box. Names wholly in brackets or holding control
// characters get the exclamation box.
TEST_F(Names, OkRefusesAnInvalidName) {
    const RefusalCase cases[] = {
        {"11N", "1SD", -1, "", "", "Please enter a player's name", BoxIcon::None, 0},
        {"12N", "1SD", -1, "   ", "Ben", "Please enter a player's name", BoxIcon::None, 0},
        {"12N", "1SD", kOptTwo, "Anna", "  ", "Please enter a #2 player's name", BoxIcon::None, 1},
        {"22N", "2SD", -1, "Anna", "", "Please enter a #2 player's name", BoxIcon::None, 1},
        {"12N", "2SD", -1, "Anna", "cOMPUTER", "The #2 player's name cannot be Computer",
         BoxIcon::None, 1},
        {"22N", "2SD", -1, "Anna", "Computer", "The #2 player's name cannot be Computer",
         BoxIcon::None, 1},
        {"12A", "2SD", kOptTwo, "Anna", "computer", "The #2 player's name cannot be Computer",
         BoxIcon::None, 1},
        {"12C", "2SD", kOptTwo, "Anna", "COMPUTER", "The #2 player's name cannot be Computer",
         BoxIcon::None, 1},
        {"11N", "1SD", -1, "[Anna]", "", kUnstorable, BoxIcon::Exclamation, 0},
        {"11N", "1SD", -1, "An\nna", "", kUnstorable, BoxIcon::Exclamation, 0},
        {"22N", "2SD", -1, "Anna", "Be\tn", kUnstorable, BoxIcon::Exclamation, 1},
        {"22N", "2SD", -1, "Anna", "[]", kUnstorable, BoxIcon::Exclamation, 1},
    };
    for (const RefusalCase& c : cases) {
        Start(c.code, c.settings, "Old", "Older");
        const std::string iniBefore = Ini();
        // The fake services are shared by every row, so the list is cleared to count only this
        // row's box.
        services.messages.clear();
        PlayerNames names(*framework);
        if (c.option >= 0) {
            names.ClickOption(c.option);
        }
        names.SetNameText(0, c.box1);
        names.SetNameText(1, c.box2);
        // Drains the opening request so that the focus check reads the one made by the refusal.
        names.TakeFocusRequest();
        const std::string label = std::string(c.code) + " " + c.box1 + "/" + c.box2;
        EXPECT_FALSE(names.ClickOk()) << label;
        ASSERT_EQ(services.messages.size(), 1u) << label;
        EXPECT_EQ(services.messages[0].text, c.message) << label;
        EXPECT_EQ(services.messages[0].title, "Quintel") << label;
        EXPECT_EQ(services.messages[0].icon, c.icon) << label;
        EXPECT_EQ(services.messages[0].buttons, BoxButtons::Ok) << label;
        EXPECT_EQ(names.TakeFocusRequest(), c.focus) << label;
        EXPECT_EQ(framework->profile.Player(1).Name, "Old") << label;
        EXPECT_EQ(Ini(), iniBefore) << label;
    }
}

// Each of the fifteen characters takes two UTF-8 bytes. The box keeps twelve characters, that is
// twenty-four bytes, and OK upper-cases the first one.
TEST_F(Names, ATextBoxHoldsTwelveCharactersNotBytes) {
    Start("11N", "1SD", "Anna", "Ben");
    PlayerNames names(*framework);
    names.SetNameText(0, "äöüäöüäöüäöüäöü");
    EXPECT_EQ(names.NameText(0), "äöüäöüäöüäöü");
    ASSERT_TRUE(names.ClickOk());
    EXPECT_EQ(framework->profile.Player(1).Name, "Äöüäöüäöüäöü");
}

// Without a launcher, OK writes the names into the game ini at once, along with the stamp built
// from services.today. NamesTimeStamp gets the same stamp.
TEST_F(Names, OkWritesTheGameIniWithoutTheLauncher) {
    Start("12N", "1SD01A0", "Anna", "Ben");
    services.today = {2026, 12, 14};
    PlayerNames names(*framework);
    names.ClickOption(kOptTwo);
    names.SetNameText(1, "max");
    ASSERT_TRUE(names.ClickOk());
    // The names are written first; the changed settings are saved later.
    EXPECT_EQ(Ini(),
              "[Quintel]\r\n20261214\r\nAnna\r\nMax\r\n1SD01A0\r\nZZ\r\n-\r\n(nobody)\r\n"
              "(mm/dd/yy)\r\n");
    EXPECT_EQ(framework->profile.Settings, "2SD01A0");
    EXPECT_EQ(framework->NamesTimeStamp, "20261214");
}

// Cancel still rewrites the players file with the unchanged names, with the time stamp section
// first, and keeps the settings and name. OK then writes the capitalised name there and leaves the
// game ini as it was.
TEST_F(Names, OkAndCancelWriteTheCurrentPlayersBesideTheLauncher) {
    InstallLauncher("[Current Players]\r\nAnna\r\nBen\r\n\r\n[Time Stamp]\r\n20261101\r\n");
    Start("12N", "2SD01A0", "Anna", "Ben");
    ASSERT_TRUE(framework->profile.LauncherPresent);
    {
        PlayerNames names(*framework);
        names.ClickOption(kOptOne);
        names.SetNameText(0, "Zoe");
        names.ClickCancel();
    }
    EXPECT_EQ(Players(), "[Time Stamp]\r\n20261212\r\n\r\n[Current Players]\r\nAnna\r\nBen\r\n");
    EXPECT_EQ(framework->profile.Settings, "2SD01A0");
    EXPECT_EQ(framework->profile.Player(1).Name, "Anna");

    services.today = {2026, 12, 13};
    const std::string iniBefore = Ini();
    {
        PlayerNames names(*framework);
        names.SetNameText(0, "zoe");
        ASSERT_TRUE(names.ClickOk());
    }
    EXPECT_EQ(Players(), "[Time Stamp]\r\n20261213\r\n\r\n[Current Players]\r\nZoe\r\nBen\r\n");
    EXPECT_EQ(Ini(), iniBefore);
    EXPECT_EQ(framework->NamesTimeStamp, "20261213");
}

struct AskEveryTimeCase {
    char policy;
    bool ticked;
    char after;
};

// Ticking the box always gives A. Clearing it turns A into N but keeps D or N. The policy is the
// third settings character, and the box opens ticked only for A.
TEST_F(Names, TheCheckBoxSetsTheAskForNamesPolicy) {
    const AskEveryTimeCase cases[] = {
        {'A', true, 'A'},  {'A', false, 'N'}, {'D', false, 'D'},
        {'N', false, 'N'}, {'D', true, 'A'},  {'N', true, 'A'},
    };
    for (const AskEveryTimeCase& c : cases) {
        Start("11N", std::string("1S") + c.policy + "01A0", "Anna", "Ben");
        PlayerNames names(*framework);
        EXPECT_EQ(names.AskEveryTime(), c.policy == 'A') << c.policy;
        names.SetAskEveryTime(c.ticked);
        ASSERT_TRUE(names.ClickOk());
        EXPECT_EQ(framework->profile.Settings[2], c.after) << c.policy << c.ticked;
    }
}

// Register entries come first, in file order. The one with a control character is dropped, while
// "[Bad]x" stays because it is not wholly bracketed. The game's two stored names follow.
TEST_F(Names, TheRegisterOffersKnownNamesAndTheCurrentPlayers) {
    InstallLauncher(
        "[Player Register]\r\nben\r\nCarla\r\n[Bad]x\r\nDo\x7fris\r\nEmil\r\n\r\n"
        "[Current Players]\r\nZoe\r\nBen\r\n\r\n[Time Stamp]\r\n20261212\r\n");
    Start("12C", "2SD01A0", "Zoe", "Yann");
    PlayerNames names(*framework);
    ASSERT_TRUE(names.RegisterMode());
    EXPECT_EQ(names.NameChoices(),
              (std::vector<std::string>{"ben", "Carla", "[Bad]x", "Emil", "Zoe", "Yann"}));
    EXPECT_EQ(names.NameCaption(0), "Enter or select player #1 name");
    EXPECT_EQ(names.NameCaption(1), "Enter or select player #2 name");
    EXPECT_EQ(names.NameText(0), "Zoe");
    EXPECT_EQ(names.NameText(1), "Yann");

    // A combo box is read as its first 12 characters.
    names.SetNameText(0, "  Carla Montgomery");
    ASSERT_TRUE(names.ClickOk());
    // Traced: the first twelve characters are "  Carla Mont", which trimming turns into "Carla
    // Mont".
    EXPECT_EQ(framework->profile.Player(1).Name, "Carla Mont");
}

// "ANNA" matches the register's "Anna" regardless of case, and Computer is not offered, so only
// the register entry remains.
TEST_F(Names, ComputerAndKnownNamesAreNotAddedToTheRegisterList) {
    InstallLauncher("[Player Register]\r\nAnna\r\n");
    Start("12C", "2SD01A0", "ANNA", "Computer");
    PlayerNames names(*framework);
    ASSERT_TRUE(names.RegisterMode());
    EXPECT_EQ(names.NameChoices(), std::vector<std::string>{"Anna"});
}

// Register mode needs a register section holding at least one storable name.
TEST_F(Names, WithoutARegisterTheNamesAreTyped) {
    for (const std::string& players : {std::string("[Current Players]\r\nAnna\r\nBen\r\n"),
                                       std::string("[Player Register]\r\nBad\x01\r\n")}) {
        InstallLauncher(players);
        Start("12C", "2SD01A0", "Anna", "Ben");
        PlayerNames names(*framework);
        EXPECT_FALSE(names.RegisterMode()) << players;
        EXPECT_EQ(names.NameCaption(0), "Enter name of player #1");
    }
}

// A stored first name wholly in brackets opens as an empty box. A stored second name with a
// carriage return becomes Computer when a one-player game is accepted.
TEST_F(Names, ADamagedCurrentNameIsNotOffered) {
    Start("11N", "1SD", "[Anna]", "Be\rn");
    PlayerNames names(*framework);
    EXPECT_EQ(names.NameText(0), "");
    names.SetNameText(0, "Anna");
    ASSERT_TRUE(names.ClickOk());
    EXPECT_EQ(framework->profile.Player(2).Name, "Computer");
}

struct StorableCase {
    const char* name;
    bool storable;
};

// Brackets refuse a name only when they enclose it whole. Control characters, DEL included, are
// refused. Multi-byte characters are judged whole, so some encoded ones are refused while another
// passes.
TEST(PlayerNameRules, NamesThatWouldBreakTheFilesAreNotStorable) {
    const StorableCase cases[] = {
        {"Anna", true},
        {"[Anna", true},
        {"Anna]", true},
        {"a[b]c", true},
        {"Ünal", true},
        {"[Anna]", false},
        {"[]", false},
        {"An\nna", false},
        {"An\rna", false},
        {"\tAnna", false},
        {"Anna\x7f", false},
        {"An\xc2\x85na", false},
        {"A\xe2\x80\xa8na", false},
        {"A\xe2\x80\xa6", true},
    };
    for (const StorableCase& c : cases) {
        EXPECT_EQ(IsStorablePlayerName(c.name), c.storable) << c.name;
    }
}

// Only a first character that has an upper-case form changes; the dotless i, a sign and a digit
// stay as they are. FirstCharacters counts characters, keeping twelve of thirteen three-byte ones.
TEST(PlayerNameRules, CapitalFirstLetter) {
    EXPECT_EQ(WithCapitalFirstLetter("anna"), "Anna");
    EXPECT_EQ(WithCapitalFirstLetter("élodie"), "Élodie");
    EXPECT_EQ(WithCapitalFirstLetter("ørjan"), "Ørjan");
    EXPECT_EQ(WithCapitalFirstLetter("ωμέγα"), "Ωμέγα");
    EXPECT_EQ(WithCapitalFirstLetter("иван"), "Иван");
    EXPECT_EQ(WithCapitalFirstLetter("ёлка"), "Ёлка");
    EXPECT_EQ(WithCapitalFirstLetter("łukasz"), "Łukasz");
    EXPECT_EQ(WithCapitalFirstLetter("šárka"), "Šárka");
    EXPECT_EQ(WithCapitalFirstLetter("ğül"), "Ğül");
    EXPECT_EQ(WithCapitalFirstLetter("žofie"), "Žofie");
    EXPECT_EQ(WithCapitalFirstLetter("Łukasz"), "Łukasz");
    EXPECT_EQ(WithCapitalFirstLetter("ıpek"), "ıpek");
    EXPECT_EQ(WithCapitalFirstLetter("÷x"), "÷x");
    EXPECT_EQ(WithCapitalFirstLetter("1anna"), "1anna");
    EXPECT_EQ(WithCapitalFirstLetter(""), "");
    EXPECT_EQ(FirstCharacters("日本語のなまえですよね長い", 12), "日本語のなまえですよね長");
}

}  // namespace
}  // namespace vantrell
