/*
 * Tests discarding onto the discard pile. A King goes alone. Other cards go in pairs that add up
 * to 13: the first card records the slots of the top cards that can complete it as pending mates,
 * and it blocks the stock and Kings until a mate follows or an undo takes it back. A parameterised
 * case shows how the Standard and EZR rules differ about the card that the first card uncovers.
 * Other tests cover which cards can be played, refilling an emptied pile, double clicks and the
 * message option.
 */
#include <gtest/gtest.h>

#include "ThirlbyHarness.h"

namespace vantrell::thirlby {
namespace {

using Slots = std::vector<int>;

class ThirlbyDiscard : public ThirlbyTest {};

TEST_F(ThirlbyDiscard, AKingGoesAloneAndIsRefusedWhileAPairIsPending) {
    // The Queen pairs only with the Ace in slot 1. The King in slot 2 is refused while that pair
    // waits, then goes alone once the pair is done.
    StartWith({"QH", "AS", "KC", "5D", "6S"});
    Discard(0);
    EXPECT_EQ(game->state.PendingMates, Slots{1});
    EXPECT_EQ(Shown(kDiscardSlot), "QH");
    ExpectRefused(2);
    Discard(1);
    EXPECT_FALSE(game->state.PairPending());
    Discard(2);
    EXPECT_FALSE(game->state.PairPending());
    EXPECT_EQ(Shown(kDiscardSlot), "KC");
    // Three cards are discarded, so the score is 52 - 3 = 49. Discards are counted from 1, so the
    // King is record 3 and keeps slot 2 as its slot.
    EXPECT_EQ(game->profile.Current().Score, 49);
    EXPECT_EQ(game->table["lblScoreSoFar"].text, "49");
    EXPECT_EQ(game->state.Discards[3], (DiscardRecord{Code("KC"), 2}));
    EXPECT_EQ(SoundNames().back(), "DROPCARD");
    // A card without a partner among the top cards cannot start a pair.
    ExpectRefused(3);
}

TEST_F(ThirlbyDiscard, APendingQueenBlocksTheStockUntilTheAceFollows) {
    StartWith({"QH", "AS", "2C", "5D", "6S"});
    Discard(0);
    const ThirlbyState before = game->state;
    const std::size_t sounds = services.sounds.size();
    // The refused deal shows only the pair-pending box: the state is unchanged and no sound plays.
    Deal();
    EXPECT_EQ(NewMessage(), kPairPending);
    EXPECT_EQ(services.messages.back().icon, BoxIcon::Information);
    EXPECT_EQ(services.messages.back().title, "Thirlby");
    EXPECT_EQ(game->state, before);
    EXPECT_EQ(services.sounds.size(), sounds);
    Discard(1);
    Deal();
    EXPECT_EQ(NewMessage(), "");
    EXPECT_EQ(game->state.DealsLeft, 9);
    EXPECT_EQ(SoundNames().back(), "DEALCARD");
}

TEST_F(ThirlbyDiscard, APendingQueenTakenBackLetsTheStockDeal) {
    StartWith({"QH", "AS", "2C", "5D", "6S"});
    Discard(0);
    // Undo takes the Queen back into slot 0 and clears its mates, so the stock deals again.
    Undo();
    EXPECT_FALSE(game->state.PairPending());
    EXPECT_EQ(Shown(0), "QH");
    Deal();
    EXPECT_EQ(NewMessage(), "");
    EXPECT_EQ(game->state.DealsLeft, 9);
}

// One row of the table that decides whether a Nine lying on a Four may start a pair, and which
// Four may finish it.
struct NineOnFourCase {
    const char* what;
    Rules rules;
    bool otherFour;           // a Four of Spades is the top card of pile 1
    bool nineAccepted;        // the Nine can start a pair
    Slots mates;              // its pending mates
    bool uncoveredFourPairs;  // the Four uncovered by the Nine completes the pair
};

// Names each instance after its description in test output.
void PrintTo(const NineOnFourCase& c, std::ostream* os) {
    *os << c.what;
}

class NineOnFour : public ThirlbyTest, public ::testing::WithParamInterface<NineOnFourCase> {};

// The Nine of Hearts lies on the Four of Clubs in pile 0.
TEST_P(NineOnFour, ThePairingRuleDecides) {
    const NineOnFourCase& c = GetParam();
    // The rules menu item picks the rule set before the first deal.
    Menu(c.rules == Rules::Ezr ? "oRules(1)" : "oRules(0)");
    // After the second deal, pile 0 has the Nine on top of the Four of Clubs, and pile 1 has
    // either the Four of Spades or a Two on top.
    StartWith({"4C", "2H", "3D", "5S", "6H",  //
               "9H", c.otherFour ? "4S" : "2S", "3H", "5H", "6D"});
    Deal();
    ASSERT_EQ(game->state.DealsLeft, 9);
    // With no Nine accepted, the only other top cards add up to 11, 12, 14 or 15, so the table
    // reports no move.
    EXPECT_EQ(game->state.NoMovesLeft(c.rules), !c.nineAccepted);
    if (!c.nineAccepted) {
        ExpectRefused(5);
        return;
    }
    Discard(5);
    // Under EZR the Four beneath the Nine counts as a mate, and it comes before slot 6 in the
    // list.
    EXPECT_EQ(game->state.PendingMates, c.mates);
    ASSERT_TRUE(game->state.IsTop(0));
    if (c.uncoveredFourPairs) {
        // Discarding the Nine leaves the Four of Clubs on top of pile 0, and only EZR lets it
        // complete the pair.
        Discard(0);
        EXPECT_FALSE(game->state.PairPending());
        EXPECT_EQ(Shown(kDiscardSlot), "4C");
    } else {
        ExpectRefused(0);
        Discard(6);
        EXPECT_FALSE(game->state.PairPending());
        EXPECT_EQ(Shown(kDiscardSlot), "4S");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Thirlby, NineOnFour,
    ::testing::Values(
        NineOnFourCase{"Standard, no other Four", Rules::Standard, false, false, {}, false},
        NineOnFourCase{"Standard, another Four on top", Rules::Standard, true, true, {6}, false},
        NineOnFourCase{"EZR, only the Four underneath", Rules::Ezr, false, true, {0}, true},
        NineOnFourCase{"EZR, both Fours", Rules::Ezr, true, true, {0, 6}, true}));

TEST_F(ThirlbyDiscard, FourMatesAreAllClearedWhenThePairIsCompleted) {
    StartWith({"4S", "4H", "4D", "4C", "9H"});
    // All four Fours complete the Nine, so all four slots are pending mates.
    Discard(4);
    EXPECT_EQ(game->state.PendingMates, (Slots{0, 1, 2, 3}));
    Discard(2);
    EXPECT_TRUE(game->state.PendingMates.empty());
    // The Fours left over from the list are top cards still, and none is a mate now.
    ExpectRefused(0);
    ExpectRefused(3);
    Deal();
    EXPECT_EQ(NewMessage(), "");
    EXPECT_EQ(game->state.DealsLeft, 9);
}

TEST_F(ThirlbyDiscard, FourMatesAreAllClearedWhenTheFirstCardIsTakenBack) {
    StartWith({"4S", "4H", "4D", "4C", "9H", "KS", "AD", "2D", "3D", "QD"});
    Discard(4);
    Undo();
    EXPECT_TRUE(game->state.PendingMates.empty());
    Deal();
    // After the undo, the second deal lays KS, AD, 2D, 3D and QD in slots 5 to 9.
    ASSERT_EQ(game->state.DealsLeft, 9);
    // The next first card accepts its own mate only.
    Discard(9);
    EXPECT_EQ(game->state.PendingMates, Slots{6});
    ExpectRefused(5);
    Discard(6);
    EXPECT_FALSE(game->state.PairPending());
}

TEST_F(ThirlbyDiscard, AnEmptiedPileTakesTheNextDealInItsLowestSlot) {
    StartWith({"KS", "2H", "3D", "5S", "6H", "7C"});
    // The emptied pile 0 keeps its picture, with a single border as an outline of the empty place.
    Discard(0);
    EXPECT_TRUE(game->table[SlotPicture(0)].visible);
    EXPECT_EQ(game->table[SlotPicture(0)].border, Border::FixedSingle);
    // The next deal puts pile 0's card into its lowest slot instead of slot 5, and the outline
    // goes.
    Deal();
    EXPECT_EQ(Shown(0), "7C");
    EXPECT_FALSE(game->table[SlotPicture(5)].visible);
    EXPECT_EQ(game->table[SlotPicture(0)].border, Border::None);
    EXPECT_EQ(game->state.NextSlot[0], 5);
}

TEST_F(ThirlbyDiscard, OnlyTopCardsCanBePlayed) {
    StartWith({"KS", "2H", "3D", "5S", "6H", "KH", "JC", "JD", "8C", "7D"});
    Deal();
    for (int slot = 0; slot < kTableauPiles; ++slot) {
        EXPECT_FALSE(game->table[SlotPicture(slot)].draggable) << slot;
        EXPECT_FALSE(game->MayDrop(SlotPicture(slot), "lblDropArea")) << slot;
    }
    const ThirlbyState before = game->state;
    // A covered card is ignored silently rather than refused with a message.
    Discard(0);  // the King of Spades lies under the King of Hearts
    EXPECT_EQ(game->state, before);
    EXPECT_EQ(NewMessage(), "");
    // The discard pile's own picture takes a drop as the drop area does.
    Drop(SlotPicture(5), SlotPicture(kDiscardSlot));
    EXPECT_EQ(Shown(kDiscardSlot), "KH");
    EXPECT_EQ(game->state.IsTop(0), true);
}

TEST_F(ThirlbyDiscard, ADoubleClickDiscardsThroughTheDropArea) {
    StartWith({"KS", "2H", "3D", "5S", "6H"});
    game->DoubleClick(SlotPicture(0));
    EXPECT_EQ(Shown(kDiscardSlot), "KS");
    // A double click on a card that cannot go is ignored without the invalid-move box.
    game->DoubleClick(SlotPicture(1));
    EXPECT_EQ(Shown(kDiscardSlot), "KS");
    EXPECT_EQ(NewMessage(), "");
}

TEST_F(ThirlbyDiscard, InvalidMoveMessagesCanBeSwitchedOff) {
    StartWith({"2S", "2H", "3D", "5S", "6H"});
    // The menu item switches off the invalid-move box, so the refused pair leaves no message.
    Menu("oIMmsg");
    const ThirlbyState before = game->state;
    Discard(0);
    EXPECT_EQ(game->state, before);
    EXPECT_EQ(NewMessage(), "");
}

// With 11 deals left nothing has been dealt, so taking back and discarding change nothing and say
// nothing.
TEST_F(ThirlbyDiscard, BeforeTheFirstDealNothingCanBePlayed) {
    EXPECT_EQ(game->state.DealsLeft, 11);
    Undo();
    Discard(0);
    EXPECT_EQ(NewMessage(), "");
    EXPECT_EQ(game->state, ThirlbyState{});
}

}  // namespace
}  // namespace vantrell::thirlby
