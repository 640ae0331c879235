/*
 * Tests the rules menu that chooses between the Standard and EZR games. The tests cover where its
 * items sit in the Options menu, the default choice, and how the choice is stored in the profile
 * settings and shown by check marks. They also check that switching in the middle of a game
 * changes which card may be discarded, while a pending pair that was already found keeps its
 * mates.
 */
#include <gtest/gtest.h>

#include "GameIntf.h"
#include "ThirlbyHarness.h"

namespace vantrell::thirlby {
namespace {

using Slots = std::vector<int>;

class ThirlbyVariant : public ThirlbyTest {
  protected:
    // Reports the check mark of the oRules menu item that Indexed builds for the given index.
    bool Checked(int item) const { return game->menu[Indexed("oRules", item)].checked; }
};

TEST_F(ThirlbyVariant, TheRulesItemsStandBetweenSeparatorsAfterTheNamesPolicy) {
    std::vector<std::string> names;
    std::vector<std::string> captions;
    for (const MenuItem& item : game->menu["mnuOptions"].children) {
        names.push_back(item.name);
        captions.push_back(item.caption);
    }
    // The items are located by their offset from the osep20 separator: the one before it, and the
    // four after it.
    const auto at = std::find(names.begin(), names.end(), "osep20");
    ASSERT_NE(at, names.end());
    const std::size_t i = static_cast<std::size_t>(at - names.begin());
    // Guards the i + 4 index that is used below for oDeck.
    ASSERT_LT(i + 4, names.size());
    EXPECT_EQ(names[i - 1], "oAsk(2)");
    EXPECT_EQ(names[i + 1], "oRules(0)");
    EXPECT_EQ(captions[i + 1], "Play the Standard game");
    EXPECT_EQ(names[i + 2], "oRules(1)");
    EXPECT_EQ(captions[i + 2], "Play the EZR game");
    EXPECT_EQ(captions[i + 3], "-");
    EXPECT_EQ(names[i + 4], "oDeck");
}

TEST_F(ThirlbyVariant, TheDefaultIsTheStandardGameAndTheChoiceIsStored) {
    // Option 8 holds the rules choice and reads "0" when it has never been set.
    EXPECT_EQ(GetOption(game->profile, 8), "0");
    EXPECT_TRUE(Checked(0));
    EXPECT_FALSE(Checked(1));
    EXPECT_EQ(game->RulesVariant(), Rules::Standard);
    Menu("oRules(1)");
    // The choice is stored as the eighth character of the settings string, so 1SD01H01 means EZR
    // and 1SD01H00 means Standard.
    EXPECT_EQ(game->profile.Settings, "1SD01H01");
    EXPECT_FALSE(Checked(0));
    EXPECT_TRUE(Checked(1));
    EXPECT_EQ(game->RulesVariant(), Rules::Ezr);
    Menu("oRules(0)");
    EXPECT_EQ(game->profile.Settings, "1SD01H00");
    EXPECT_TRUE(Checked(0));
}

TEST_F(ThirlbyVariant, AnythingButOneIsTheStandardGame) {
    // Writes "X" to option 8 directly, without going through the menu.
    SetOption(game->profile, "X", 8);
    game->MenuCommand("oSound");  // any command renders the table and the menus again
    EXPECT_TRUE(Checked(0));
    EXPECT_FALSE(Checked(1));
    EXPECT_EQ(game->RulesVariant(), Rules::Standard);
}

// The Nine of Hearts lies on the Four of Clubs; no other Four is a top card.
TEST_F(ThirlbyVariant, SwitchingInTheMiddleOfAGameChangesTheNextDiscard) {
    StartWith({"4C", "2H", "3D", "5S", "6H", "9H", "2S", "3H", "5H", "6D"});
    Deal();
    ExpectRefused(5);
    // MayDrop decides up front whether a drag may end on the discard pile, so it follows the rules
    // variant as the discard itself does.
    EXPECT_FALSE(game->MayDrop(SlotPicture(5), "lblDropArea"));
    Menu("oRules(1)");
    EXPECT_TRUE(game->MayDrop(SlotPicture(5), "lblDropArea"));
    Discard(5);
    EXPECT_EQ(game->state.PendingMates, Slots{0});
    // The mates of a pending pair stay as they were found.
    Menu("oRules(0)");
    EXPECT_EQ(game->state.PendingMates, Slots{0});
    Discard(0);
    EXPECT_FALSE(game->state.PairPending());
    // Two discards take the score from 52 to 50.
    EXPECT_EQ(game->profile.Current().Score, 50);
}

}  // namespace
}  // namespace vantrell::thirlby
