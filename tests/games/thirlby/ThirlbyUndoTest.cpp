/*
 * Tests taking back discards in Thirlby through the ThirlbyTest harness. Each test lays out cards
 * with StartWith, discards by slot and then calls Undo. It then checks the shown cards, the
 * pending pair's mates, the score and the messages. Together the tests cover taking back one or
 * both cards of a pair, a king, the card underneath in the EZR game, and the rule that only the
 * current deal's discards can be taken back.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "ThirlbyHarness.h"

namespace vantrell::thirlby {
namespace {

using Slots = std::vector<int>;

class ThirlbyUndo : public ThirlbyTest {
  protected:
    // Asks the game state whether the card in this slot may complete the pending pair.
    bool AmongMates(int slot) const { return game->state.ValidMate(slot); }
};

TEST_F(ThirlbyUndo, TakingBackTheSecondCardLeavesTheFirstPendingWithItAmongTheMates) {
    StartWith({"QH", "AS", "AD", "5C", "6C"});
    Discard(0);
    Discard(2);
    // Two discards take the score from 52 to 50, and each Undo gives one point back.
    EXPECT_EQ(game->profile.Current().Score, 50);

    Undo();
    EXPECT_EQ(Shown(2), "AD");
    EXPECT_TRUE(game->state.IsTop(2));
    EXPECT_EQ(Shown(kDiscardSlot), "QH");
    // Both slots are listed as mates again: slot 1, which was never moved, and slot 2, which was
    // just put back.
    EXPECT_EQ(game->state.PendingMates, (Slots{1, 2}));
    EXPECT_EQ(game->profile.Current().Score, 51);
    EXPECT_EQ(game->table["lblScoreSoFar"].text, "51");
    // The queen's pair is pending again: the stock refuses, the other ace completes it.
    Deal();
    EXPECT_EQ(NewMessage(), kPairPending);
    ExpectRefused(3);
    Discard(1);
    EXPECT_FALSE(game->state.PairPending());
}

TEST_F(ThirlbyUndo, TakingBackBothCardsOfAPairClearsThePendingPair) {
    StartWith({"QH", "AS", "AD", "5C", "6C"});
    Discard(0);
    Discard(1);
    Undo();
    Undo();
    EXPECT_FALSE(game->state.PairPending());
    EXPECT_EQ(Shown(0), "QH");
    EXPECT_EQ(Shown(1), "AS");
    EXPECT_EQ(Shown(kDiscardSlot), "");
    // Once the discard pile is empty again, its picture returns to the single frame.
    EXPECT_EQ(game->table[SlotPicture(kDiscardSlot)].border, Border::FixedSingle);
    EXPECT_EQ(game->profile.Current().Score, 52);
    Deal();
    EXPECT_EQ(game->state.DealsLeft, 9);
}

// In the EZR game the second card may be the one that lay under the first: taken back, it
// lies under the first card's place again and is still its mate.
TEST_F(ThirlbyUndo, InTheEzrGameTheCardUnderneathTakenBackIsAMateAgain) {
    Menu("oRules(1)");
    StartWith({"4C", "2H", "3D", "5S", "6H", "9H", "2S", "3H", "5H", "6D"});
    Deal();
    Discard(5);
    Discard(0);
    Undo();
    EXPECT_EQ(Shown(0), "4C");
    EXPECT_EQ(game->state.PendingMates, Slots{0});
    // NextSlot[0] pointing at 5 is what puts the 9H back under slot 0's place.
    EXPECT_EQ(game->state.NextSlot[0], 5);
    EXPECT_EQ(Shown(kDiscardSlot), "9H");
    Undo();
    EXPECT_EQ(Shown(5), "9H");
    EXPECT_FALSE(game->state.PairPending());
}

TEST_F(ThirlbyUndo, AKingTakenBackLeavesNothingPending) {
    StartWith({"QH", "AS", "KD", "5C", "6C"});
    Discard(0);
    Discard(1);
    Discard(2);
    Undo();
    EXPECT_EQ(Shown(2), "KD");
    EXPECT_FALSE(game->state.PairPending());
    Undo();
    EXPECT_EQ(game->state.PendingMates, Slots{1});
}

TEST_F(ThirlbyUndo, OnlyTheDiscardsOfTheCurrentDealCanBeTakenBack) {
    StartWith({"KH", "2H", "3D", "5S", "6H", "KS", "AS", "3C", "QC", "6D"});
    Undo();  // nothing discarded yet: nothing happens, nothing is said
    EXPECT_EQ(NewMessage(), "");
    Discard(0);
    Deal();
    // The state is copied after the deal so the refused Undo can be checked through ThirlbyState's
    // equality to change nothing at all.
    const ThirlbyState before = game->state;
    Undo();
    EXPECT_EQ(NewMessage(), kNothingToTakeBack);
    EXPECT_EQ(services.messages.back().icon, BoxIcon::Information);
    EXPECT_EQ(services.messages.back().title, "Thirlby");
    EXPECT_EQ(game->state, before);

    Discard(5);
    Discard(8);
    Discard(6);
    // The earlier deal made discard 1, so this deal's discards start at 2. Undo stops there and
    // leaves DiscardCount at 1.
    EXPECT_EQ(game->state.FirstDiscardOfDeal, 2);
    Undo();
    Undo();
    Undo();
    EXPECT_EQ(game->state.DiscardCount, 1);
    EXPECT_EQ(Shown(kDiscardSlot), "KH");  // the earlier deal's discard shows again
    Undo();
    EXPECT_EQ(NewMessage(), kNothingToTakeBack);
    EXPECT_EQ(game->state.DiscardCount, 1);
}

TEST_F(ThirlbyUndo, APendingPairDoesNotBlockTheUndo) {
    StartWith({"QH", "AS", "2C", "5D", "6S"});
    Discard(0);
    // Undo works even with only the first card of a pair discarded, and DiscardCount returns to 0.
    Undo();
    EXPECT_EQ(game->state.DiscardCount, 0);
    EXPECT_EQ(Shown(0), "QH");
}

}  // namespace
}  // namespace vantrell::thirlby
