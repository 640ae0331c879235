/*
 * Tests the stock. Each click on it deals one card to the next free slot of each of the five piles
 * and counts down the deals-left caption. The last deal instead lays two single cards as extra
 * piles and leaves the stock spent. Every step goes through the harness, which checks the game's
 * invariants after each event.
 */
#include <gtest/gtest.h>

#include "ThirlbyHarness.h"

namespace vantrell::thirlby {
namespace {

class ThirlbyDeal : public ThirlbyTest {};

TEST_F(ThirlbyDeal, EachDealCoversThePilesAndCountsDown) {
    EXPECT_TRUE(game->table["lblStart"].visible);
    EXPECT_TRUE(game->table["lblNowPlaying"].visible);
    EXPECT_EQ(game->table["lblNowPlaying"].text, "*** You ***");
    EXPECT_EQ(game->table["lblDealsleft"].text, "11");
    // This deck gives numbers 1 to 10 to these ten cards in order, so the first deal fills slots 0
    // to 4 and the next deal fills slots 5 to 9.
    StartWith({"AS", "2S", "3S", "4S", "5S", "6S", "7S", "8S", "9S", "10S"});
    EXPECT_FALSE(game->table["lblStart"].visible);
    EXPECT_FALSE(game->table["lblNowPlaying"].visible);
    EXPECT_TRUE(game->GameInProgress);
    EXPECT_EQ(game->table["lblDealsleft"].text, "10");
    Deal();
    for (int slot = 0; slot < 10; ++slot) {
        EXPECT_EQ(Shown(slot), std::string(Card::FromNumber(slot + 1).ShortName())) << slot;
        // Slots 0 to 4 now lie under slots 5 to 9, and only top cards may be dragged, so only the
        // second row is draggable.
        EXPECT_EQ(game->table[SlotPicture(slot)].draggable, slot >= 5) << slot;
    }
    // Each deal's row lies 360 units below the row before, so the cards beneath stay partly in
    // view.
    EXPECT_EQ(game->table[SlotPicture(5)].top - game->table[SlotPicture(0)].top, 360);
    EXPECT_EQ(SoundNames().back(), "DEALCARD");
}

TEST_F(ThirlbyDeal, TheLastDealMakesTwoExtraPilesOfOneCard) {
    std::vector<std::string> slots(52, "");
    // Dealt through without a discard; the last deal brings a Queen and an Ace.
    slots[50] = "QD";
    slots[51] = "AC";
    StartWith(slots);
    DealUntilLeft(1);
    // A snapshot taken before the last deal shows that it fills only the two extra slots and
    // leaves slots 0 to 49 as they were.
    const ThirlbyState before = game->state;
    Deal();
    EXPECT_EQ(game->state.DealsLeft, 0);
    EXPECT_EQ(game->table["lblDealsleft"].text, "0");
    for (int slot = 0; slot < 50; ++slot) {
        EXPECT_EQ(game->state.SlotCard[slot], before.SlotCard[slot]) << slot;
    }
    EXPECT_EQ(Shown(50), "QD");
    EXPECT_EQ(Shown(51), "AC");
    EXPECT_TRUE(game->table[SlotPicture(50)].draggable);
    EXPECT_TRUE(game->table["imgDone"].visible);
    EXPECT_FALSE(game->table["imgBack"].visible);
    EXPECT_FALSE(game->table["imgDeck"].visible);

    // The Queen and the Ace add up to 13. The Queen waits as the first card of a pair and the Ace
    // completes it, after which both single-card piles are empty and show no card.
    Discard(50);
    EXPECT_FALSE(game->table[SlotPicture(50)].visible);
    EXPECT_TRUE(game->table[SlotPicture(51)].visible);
    EXPECT_EQ(game->state.TopPip[5], 0);
    Discard(51);
    EXPECT_FALSE(game->table[SlotPicture(51)].visible);
    for (int slot = 0; slot < 50; ++slot) {
        EXPECT_EQ(game->state.SlotCard[slot], before.SlotCard[slot]) << slot;
    }
    // The stock is used up: a click where it lay does nothing.
    const ThirlbyState after = game->state;
    Click("imgDone");
    Deal();
    EXPECT_EQ(game->state, after);
}

}  // namespace
}  // namespace vantrell::thirlby
