/*
 * Plays whole drag-and-drop moves through the LanwickTest harness. A DealSpec fixes the pile
 * cards, stock and base card, StartWith makes the first deal, and Drop lifts one named control
 * onto another. Legal plays are checked through the pictures on the foundation rows, the score and
 * the last sound played. Refused plays go through ExpectRefused, which requires that neither the
 * state nor any visible control changes and that exactly one information box appears.
 */
#include <gtest/gtest.h>

#include "LanwickHarness.h"

namespace vantrell::lanwick {
namespace {

const char kInvalidMove[] =
    "Invalid Move!\r\n\n(You may use the options menu to suppress this message in the future.)";

class LanwickMoves : public LanwickTest {
  protected:
    // Reads a row back from the table rather than from the state. Row r's cards are shown on the
    // imgCard controls starting at index kRowCards * r, one control per card the row holds.
    std::vector<std::string> Row(int row) const {
        std::vector<std::string> names;
        for (int k = 0; k < game->state.FoundationCount[row]; ++k) {
            names.push_back(Shown(Indexed("imgCard", kRowCards * row + k)));
        }
        return names;
    }
    void ExpectRefused(const std::string& source, const std::string& target) {
        const LanwickState before = game->state;
        const std::vector<Control> seen = Seen();
        const std::size_t messages = services.messages.size();
        Drop(source, target);
        EXPECT_EQ(game->state, before) << source << " on " << target;
        EXPECT_EQ(Seen(), seen) << source << " on " << target;
        // ASSERT is used so that back() is read only once the new message is known to exist.
        ASSERT_EQ(services.messages.size(), messages + 1) << source << " on " << target;
        EXPECT_EQ(services.messages.back().text, kInvalidMove);
        EXPECT_EQ(services.messages.back().title, "Lanwick");
        EXPECT_EQ(services.messages.back().icon, BoxIcon::Information);
    }
};

// With the Nine of Clubs as base, clubs play to row 0 in whatever rank order they arrive, and pile
// 0 gives KC and then 2C. Row 0 keeps the order of play, 9C 7C KC AC 2C, whichever of its controls
// took the drop. The score falls by one per card played: it reads 51 after the first deal and 47
// after four clubs.
TEST_F(LanwickMoves, WithTheNineOfClubsEveryClubGoesToTheTopRowInAnyOrder) {
    DealSpec deal;
    deal.piles[0] = {"KC", "2C", "", ""};
    deal.piles[1] = {"7C", "", "", ""};
    deal.piles[2] = {"AC", "", "", ""};
    deal.piles[3] = {"5H", "", "", ""};
    deal.base = "9C";
    StartWith(deal);
    // Row 1 is not the club row, so the Seven of Clubs is refused there.
    ExpectRefused("imgPileCard(1)", "lblFound(1)");
    Drop("imgPileCard(1)", "lblFound(0)");
    Drop("imgPileCard(0)", "imgCard(1)");  // the row's cards take drops for their row
    Drop("imgPileCard(2)", "imgCard(0)");
    Drop("imgPileCard(0)", "lblFound(0)");
    EXPECT_EQ(Row(0), (std::vector<std::string>{"9C", "7C", "KC", "AC", "2C"}));
    EXPECT_EQ(game->profile.Current().Score, 47);
    EXPECT_EQ(game->table["lblScoreSoFar"].text, "47");
    EXPECT_EQ(SoundNames().back(), "DROPCARD");
    EXPECT_TRUE(game->state.PlayedSincePass);
}

// A nine of another suit opens the next unused row. A card in row 1 needs the same rank already in
// row 0.
TEST_F(LanwickMoves, TheNineOfHeartsStartsTheSecondRowAndTheFourFollowsTheFourOfClubs) {
    DealSpec deal;
    deal.piles[0] = {"9H", "", "", ""};
    deal.piles[1] = {"4H", "", "", ""};
    deal.piles[2] = {"4C", "", "", ""};
    deal.base = "9C";
    StartWith(deal);
    // The Nine of Hearts can neither skip ahead to row 2 nor join the club row.
    ExpectRefused("imgPileCard(0)", "lblFound(2)");
    ExpectRefused("imgPileCard(0)", "lblFound(0)");
    Drop("imgPileCard(0)", "lblFound(1)");
    EXPECT_EQ(game->state.FoundationSuit[1], 2);
    // The Four of Hearts is refused until the Four of Clubs reaches row 0 on the next play.
    ExpectRefused("imgPileCard(1)", "lblFound(1)");
    Drop("imgPileCard(2)", "lblFound(0)");
    // imgCard(13) is the first control of row 1, so dropping on it plays to row 1.
    Drop("imgPileCard(1)", "imgCard(13)");
    EXPECT_EQ(Row(1), (std::vector<std::string>{"9H", "4H"}));
}

// With ShowInvalidMove off, a refused drop shows no message and still changes nothing.
TEST_F(LanwickMoves, InvalidMoveMessagesCanBeSwitchedOff) {
    DealSpec deal;
    deal.piles[0] = {"5H", "", "", ""};
    deal.base = "9C";
    StartWith(deal);
    game->ShowInvalidMove = false;
    const LanwickState before = game->state;
    Drop("imgPileCard(0)", "lblFound(0)");
    EXPECT_TRUE(services.messages.empty());
    EXPECT_EQ(game->state, before);
}

// Only the top waste picture can be lifted, and after the first deal that is imgStockUp(2).
// imgDeck is not a card and lblUndo takes no drops, so none of these three drops moves anything.
TEST_F(LanwickMoves, APictureThatCannotBeLiftedPlaysNothing) {
    DealSpec deal;
    deal.stock = {"AC", "2C", "3C"};
    deal.base = "9C";
    StartWith(deal);
    const LanwickState before = game->state;
    Drop("imgStockUp(1)", "lblFound(0)");
    Drop("imgDeck", "lblFound(0)");
    Drop("imgStockUp(2)", "lblUndo");
    EXPECT_EQ(game->state, before);
}

TEST_F(LanwickMoves, PlayingDownAPileHidesItsStripThenLeavesAnEmptySlot) {
    DealSpec deal;
    deal.piles[0] = {"AC", "2C", "3C", "4C"};
    deal.base = "9C";
    StartWith(deal);
    // The strip behind a pile stays visible while a card remains under the exposed one. After
    // plays 1 and 2, three and two cards remain; after play 3 only one is left, and after play 4
    // none.
    const bool stripAfter[] = {true, true, false, false};
    for (int played = 1; played <= 4; ++played) {
        Drop("imgPileCard(0)", "lblFound(0)");
        EXPECT_EQ(game->table["imgPile(0)"].visible, stripAfter[played - 1]) << played;
    }
    // An emptied pile keeps a visible, bordered slot that has no picture and cannot be dragged.
    const Control& slot = game->table["imgPileCard(0)"];
    EXPECT_EQ(slot.picture, Picture::Nothing());
    EXPECT_EQ(slot.border, Border::FixedSingle);
    EXPECT_FALSE(slot.draggable);
    EXPECT_TRUE(slot.visible);
}

TEST_F(LanwickMoves, PlayingTheWholeLastDealFromTheWasteShowsTheCardBeneath) {
    DealSpec deal;
    // Twelve stock cards with clubs at positions 9, 10 and 11. The first deal plus three clicks
    // makes four deals of three, which puts the clubs in the last deal, on top of a twelve-card
    // waste.
    deal.stock.assign(12, "");
    deal.stock[9] = "AC";
    deal.stock[10] = "2C";
    deal.stock[11] = "3C";
    deal.base = "9C";
    const std::vector<std::string> order = DealingOrder(deal);
    StartWith(deal);
    for (int deal = 0; deal < 3; ++deal) {
        Click("imgBack");
    }
    Drop("imgStockUp(2)", "lblFound(0)");
    // Once the top card is gone, the card below it becomes the one that can be lifted, and it is
    // drawn above slot 0.
    EXPECT_TRUE(game->table["imgStockUp(1)"].draggable);
    EXPECT_GT(game->table["imgStockUp(1)"].zOrder, game->table["imgStockUp(0)"].zOrder);
    Drop("imgStockUp(1)", "lblFound(0)");
    // Twelve waste cards less the two clubs played leaves ten.
    EXPECT_EQ(game->state.WasteCount, 10);
    Drop("imgStockUp(0)", "lblFound(0)");
    EXPECT_EQ(game->state.WasteCount, 9);
    // With the whole last deal played, slot 0 shows waste card 8, the newest card of the deal
    // before. That card is stock card 8, which is order[17 + 8], just as stock card i is order[17
    // + i] elsewhere.
    EXPECT_EQ(Shown("imgStockUp(0)"), order[17 + 8]);
    EXPECT_TRUE(game->table["imgStockUp(0)"].draggable);
    EXPECT_EQ(Shown("imgStockUp(1)"), "");
    EXPECT_EQ(Shown("imgStockUp(2)"), "");
}

TEST_F(LanwickMoves, PlayingTheOnlyWasteCardLeavesTheWasteEmpty) {
    DealSpec deal;
    deal.stock = {"AC", "2C", "3C"};
    deal.base = "9C";
    StartWith(deal);
    // Plays the waste from the top down, slot 2 first, because only the top slot can be lifted.
    for (int i = 2; i >= 0; --i) {
        Drop(Indexed("imgStockUp", i), "lblFound(0)");
    }
    EXPECT_EQ(game->state.WasteCount, 0);
    for (int i = 0; i < kDealSize; ++i) {
        EXPECT_FALSE(game->table[Indexed("imgStockUp", i)].draggable);
    }
}

// Playing 4C, KC and 2C puts row 0 in that order, and the hearts follow their club ranks into row
// 1. cmdSort reorders every card after the first in each row by rank, with the ace low.
TEST_F(LanwickMoves, SortOrdersEachRowBehindItsFirstCard) {
    DealSpec deal;
    deal.piles[0] = {"4H", "KH", "2H", ""};
    deal.piles[1] = {"9H", "", "", ""};
    deal.piles[2] = {"4C", "KC", "2C", ""};
    deal.base = "9C";
    StartWith(deal);
    for (int i = 0; i < 3; ++i) {
        Drop("imgPileCard(2)", "lblFound(0)");
    }
    Drop("imgPileCard(1)", "lblFound(1)");
    for (int i = 0; i < 3; ++i) {
        Drop("imgPileCard(0)", "lblFound(1)");
    }
    ASSERT_EQ(Row(1), (std::vector<std::string>{"9H", "4H", "KH", "2H"}));
    Click("cmdSort");
    EXPECT_EQ(Row(0), (std::vector<std::string>{"9C", "2C", "4C", "KC"}));
    EXPECT_EQ(Row(1), (std::vector<std::string>{"9H", "2H", "4H", "KH"}));
    // Cards still follow the rows above after a sort.
    Click("cmdSort");
    EXPECT_EQ(Row(1), (std::vector<std::string>{"9H", "2H", "4H", "KH"}));
}

TEST_F(LanwickMoves, SortBeforeTheLayoutChangesNothing) {
    const std::vector<Control> seen = Seen();
    game->Click("cmdSort");
    EXPECT_EQ(Seen(), seen);
}

}  // namespace
}  // namespace vantrell::lanwick
