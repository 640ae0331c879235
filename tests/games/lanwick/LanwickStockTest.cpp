/*
 * Exercises the stock, waste and undo through the LanwickStock fixture. Start records the dealing
 * order before StartWith deals, so StockCard can name the cards the waste should show. Clicking
 * imgBack deals three cards from the stock. imgDone turns the waste back into the stock once the
 * stock is empty. lblUndo takes back deals made since the last play, one at a time.
 */
#include <gtest/gtest.h>

#include "LanwickHarness.h"

namespace vantrell::lanwick {
namespace {

// Base Nine of Clubs; the King of Clubs on pile 0 keeps a card playable, so no pass ends
// the game.
DealSpec KeptOpen() {
    // Only the piles and the base are fixed, and the stock is left to DealingOrder. The first name
    // in each pile is its exposed card.
    DealSpec deal;
    deal.piles[0] = {"KC", "2H", "3H", "4H"};
    deal.piles[1] = {"5S", "6S", "7S", "8S"};
    deal.piles[2] = {"JD", "QD", "KD", "AD"};
    deal.piles[3] = {"JH", "QH", "KH", "AH"};
    deal.base = "9C";
    return deal;
}

class LanwickStock : public LanwickTest {
  protected:
    // Filled by Start before the first deal, so every dealt card can be named by position.
    std::vector<std::string> order;

    void Start(const DealSpec& deal) {
        order = DealingOrder(deal);
        StartWith(deal);
    }
    // Card i of the stock as dealt.
    std::string StockCard(int i) const { return order[17 + i]; }
    std::vector<std::string> WastePictures() const {
        return {Shown("imgStockUp(0)"), Shown("imgStockUp(1)"), Shown("imgStockUp(2)")};
    }
    void DealTimes(int times) {
        for (int i = 0; i < times; ++i) {
            Click("imgBack");
        }
    }
};

// Before the first click the layout is pending, the labels show their waiting texts, and the score
// still reads 52.
TEST_F(LanwickStock, BeforeTheFirstClickTheTableWaits) {
    EXPECT_TRUE(game->state.LayoutPending);
    EXPECT_FALSE(game->GameInProgress);
    EXPECT_EQ(game->table["lblFound(0)"].text, "Foundation For Suit 1");
    EXPECT_EQ(game->table["lblFound(3)"].text, "Foundation For Suit 4");
    EXPECT_TRUE(game->table["lblStart"].visible);
    EXPECT_EQ(game->table["lblNowPlaying"].text, "*** You ***");
    EXPECT_EQ(game->table["lblScoreSoFar"].text, "52");
    EXPECT_EQ(game->table["lblStatus"].text, "Now Playing");
    EXPECT_FALSE(game->table["lblYouWin"].visible);
    EXPECT_LANWICK_INVARIANTS(*game);
}

// The first click deals the layout and the first three stock cards. The score then reads 51 with
// the base on row 0, and StockLeft is 32: 35 stock cards less the 3 dealt.
TEST_F(LanwickStock, FirstClickDealsTheLayoutAndThreeCards) {
    const DealSpec deal = KeptOpen();
    Start(deal);
    for (int pile = 0; pile < kPiles; ++pile) {
        EXPECT_EQ(Shown(Indexed("imgPileCard", pile)), deal.piles[pile][0]);
        EXPECT_TRUE(game->table[Indexed("imgPileCard", pile)].draggable);
        EXPECT_TRUE(game->table[Indexed("imgPile", pile)].visible);
    }
    EXPECT_EQ(Shown("imgCard(0)"), "9C");
    EXPECT_EQ(game->state.BaseRank, 9);
    EXPECT_EQ(WastePictures(),
              (std::vector<std::string>{StockCard(0), StockCard(1), StockCard(2)}));
    // Only the top waste card, in slot 2, can be lifted.
    EXPECT_TRUE(game->table["imgStockUp(2)"].draggable);
    EXPECT_FALSE(game->table["imgStockUp(1)"].draggable);
    EXPECT_EQ(game->profile.Current().Score, 51);
    EXPECT_EQ(game->table["lblScoreSoFar"].text, "51");
    EXPECT_EQ(game->state.StockLeft, 32);
    EXPECT_TRUE(game->GameInProgress);
    EXPECT_FALSE(game->table["lblStart"].visible);
    EXPECT_FALSE(game->table["lblNowPlaying"].visible);
    EXPECT_EQ(game->table["lblFound(0)"].text, "");
    EXPECT_EQ(game->table["lblUndo"].text, "");
    EXPECT_EQ(SoundNames().back(), "DEALCARD");
}

// Ten more clicks after the first deal make eleven deals of three, 33 cards. The twelfth click
// deals the last two, stock cards 33 and 34, into slots 0 and 1, so slot 1 becomes the top.
// imgDone then replaces imgBack and imgDeck.
TEST_F(LanwickStock, TwelfthDealShowsTheLastTwoCardsAndTheEmptyStock) {
    Start(KeptOpen());
    DealTimes(10);
    EXPECT_TRUE(game->table["imgBack"].visible);
    Click("imgBack");
    EXPECT_EQ(WastePictures(), (std::vector<std::string>{StockCard(33), StockCard(34), ""}));
    EXPECT_TRUE(game->table["imgStockUp(1)"].draggable);
    EXPECT_FALSE(game->table["imgStockUp(2)"].draggable);
    EXPECT_TRUE(game->table["imgDone"].visible);
    EXPECT_FALSE(game->table["imgBack"].visible);
    EXPECT_FALSE(game->table["imgDeck"].visible);
    EXPECT_EQ(game->state.WasteCount, 35);
    // KC on pile 0 is still playable, so the empty stock does not end the game.
    EXPECT_FALSE(game->GameEnded);
}

// Deals of three whose two top cards are played: clubs in positions 1, 2, 4, 5, ... 17,
// then the Nine of Spades under the Nine of Hearts, then the Nine of Diamonds on top.
DealSpec FifteenPlays() {
    DealSpec deal;
    deal.base = "9C";
    // Only 24 positions are fixed; the other 11 of the 35 stock cards come from DealingOrder.
    deal.stock.assign(24, "");
    const char* clubs[] = {"AC", "2C", "3C", "4C", "5C", "6C", "7C", "8C", "10C", "JC", "QC", "KC"};
    for (int k = 0; k < 6; ++k) {
        deal.stock[3 * k + 1] = clubs[2 * k];
        deal.stock[3 * k + 2] = clubs[2 * k + 1];
    }
    deal.stock[19] = "9S";
    deal.stock[20] = "9H";
    deal.stock[23] = "9D";
    return deal;
}

TEST_F(LanwickStock, ReformingAWasteOfTwentyDealsItAgainInTheSameOrder) {
    Start(FifteenPlays());
    // Deal 0 is the one StartWith made, so the loop clicks only from deal 1 on. Fifteen cards are
    // played in all, leaving 35 - 15 = 20 in the waste after twelve deals.
    for (int deal = 0; deal < 12; ++deal) {
        if (deal > 0) {
            Click("imgBack");
        }
        if (deal < 6) {
            Drop("imgStockUp(2)", "lblFound(0)");
            Drop("imgStockUp(1)", "lblFound(0)");
        } else if (deal == 6) {
            Drop("imgStockUp(2)", "lblFound(1)");
            Drop("imgStockUp(1)", "lblFound(2)");
        } else if (deal == 7) {
            Drop("imgStockUp(2)", "lblFound(3)");
        }
    }
    ASSERT_EQ(game->state.WasteCount, 20);
    ASSERT_FALSE(game->GameEnded);
    // The waste, bottom first, as it stood before the reform.
    std::vector<CardCode> waste(game->state.Waste.begin(), game->state.Waste.begin() + 20);

    // Reforming moves the waste into the stock in the same order and clears PlayedSincePass for
    // the new pass.
    Click("imgDone");
    EXPECT_EQ(game->state.StockLeft, 20);
    EXPECT_EQ(game->state.WasteCount, 0);
    EXPECT_EQ(std::vector<CardCode>(game->state.Stock.begin(), game->state.Stock.begin() + 20),
              waste);
    EXPECT_EQ(WastePictures(), (std::vector<std::string>{"", "", ""}));
    EXPECT_FALSE(game->state.PlayedSincePass);

    Click("imgBack");
    EXPECT_EQ(WastePictures(), (std::vector<std::string>{CardName(waste[0]), CardName(waste[1]),
                                                         CardName(waste[2])}));
    EXPECT_EQ(CardName(waste[0]), StockCard(0));
    // Stock cards 1, 2, 4 and 5 were played, so the waste began with stock cards 0, 3 and 6.
    EXPECT_EQ(CardName(waste[2]), StockCard(6));
}

// The stock plays itself out: twelve clubs, the three other nines, twelve hearts and eight
// spades, each card playable when it comes to the top. The piles keep playable spades.
DealSpec StockPlaysOut() {
    DealSpec deal;
    deal.base = "9C";
    deal.stock = {"AC", "2C", "3C", "4C", "5C", "6C", "7C", "8C", "10C", "JC", "QC", "KC",
                  "9D", "9S", "9H", "AH", "2H", "3H", "4H", "5H", "6H",  "7H", "8H", "10H",
                  "JH", "QH", "KH", "AS", "2S", "3S", "4S", "5S", "6S",  "7S", "8S"};
    deal.piles[0] = {"10S", "AD", "2D", "3D"};
    deal.piles[1] = {"JS", "4D", "5D", "6D"};
    deal.piles[2] = {"QS", "7D", "8D", "10D"};
    deal.piles[3] = {"KS", "JD", "QD", "KD"};
    return deal;
}

TEST_F(LanwickStock, ClickingTheEmptyStockWithAnEmptyWasteChangesNothing) {
    Start(StockPlaysOut());
    // Deals until the stock is empty, calling PlayAll after each deal. The waste ends empty, so
    // imgDone has nothing to reform: it must change no state or control and play no sound.
    PlayAll(false);
    while (game->state.StockLeft > 0) {
        Click("imgBack");
        PlayAll(false);
    }
    ASSERT_EQ(game->state.WasteCount, 0);
    ASSERT_FALSE(game->GameEnded);
    const LanwickState before = game->state;
    const std::vector<Control> seen = Seen();
    const std::size_t sounds = services.sounds.size();
    Click("imgDone");
    EXPECT_EQ(game->state, before);
    EXPECT_EQ(Seen(), seen);
    EXPECT_EQ(services.sounds.size(), sounds);
}

// A play resets DealsSincePlay to 0. The first deal after the play is not offered for undo, but
// the second is. Undoing it restores the state and table as they were after the first deal, and
// the repeated click then finds nothing to take back.
TEST_F(LanwickStock, UndoIsOfferedAfterTheSecondDealFollowingAPlay) {
    Start(KeptOpen());
    Drop("imgPileCard(0)", "lblFound(0)");
    EXPECT_EQ(game->state.DealsSincePlay, 0);
    Click("imgBack");
    EXPECT_EQ(game->table["lblUndo"].text, "");
    const LanwickState afterFirst = game->state;
    const std::vector<Control> seenAfterFirst = Seen();
    Click("imgBack");
    EXPECT_EQ(game->table["lblUndo"].text, "Click here to UNDO the last deal");

    Click("lblUndo");
    EXPECT_EQ(game->state, afterFirst);
    EXPECT_EQ(Seen(), seenAfterFirst);
    EXPECT_EQ(game->table["lblUndo"].text, "");
    // Nothing more to take back.
    Click("lblUndo");
    EXPECT_EQ(game->state, afterFirst);
}

// Without any play, the StartWith deal counts too, so it plus three clicks makes DealsSincePlay 4.
// Three undos walk back to the state right after that first deal, which itself cannot be undone.
TEST_F(LanwickStock, UndoGoesBackOneDealAtATime) {
    Start(KeptOpen());
    std::vector<LanwickState> states{game->state};
    std::vector<std::vector<Control>> seen{Seen()};
    for (int deal = 0; deal < 3; ++deal) {
        Click("imgBack");
        states.push_back(game->state);
        seen.push_back(Seen());
    }
    ASSERT_EQ(game->state.DealsSincePlay, 4);
    for (int back = 3; back >= 1; --back) {
        Click("lblUndo");
        EXPECT_EQ(game->state, states[back - 1]) << back;
        EXPECT_EQ(Seen(), seen[back - 1]) << back;
    }
    EXPECT_EQ(game->table["lblUndo"].text, "");
}

TEST_F(LanwickStock, DealsBeforeAPlayCannotBeUndone) {
    DealSpec deal = KeptOpen();
    // Six stock cards with 5C last put the Five of Clubs on top of the second deal. Undo is
    // offered before that card is played and withdrawn by the play.
    deal.stock.assign(6, "");
    deal.stock[5] = "5C";
    Start(deal);
    Click("imgBack");
    ASSERT_EQ(game->table["lblUndo"].text, "Click here to UNDO the last deal");
    Drop("imgStockUp(2)", "lblFound(0)");
    EXPECT_EQ(game->table["lblUndo"].text, "");
    const LanwickState afterPlay = game->state;
    Click("lblUndo");
    EXPECT_EQ(game->state, afterPlay);
    // The first deal after a play cannot be undone either.
    Click("imgBack");
    const LanwickState afterDeal = game->state;
    Click("lblUndo");
    EXPECT_EQ(game->state, afterDeal);
}

// Undoing the twelfth deal brings back imgBack and hides imgDone. Dealing again then shows the
// same two cards.
TEST_F(LanwickStock, UndoingTheDealThatEmptiedTheStockShowsTheStockAgain) {
    Start(KeptOpen());
    DealTimes(10);
    const LanwickState beforeLast = game->state;
    const std::vector<Control> seenBeforeLast = Seen();
    Click("imgBack");
    ASSERT_TRUE(game->table["imgDone"].visible);
    Click("lblUndo");
    EXPECT_EQ(game->state, beforeLast);
    EXPECT_EQ(Seen(), seenBeforeLast);
    EXPECT_TRUE(game->table["imgBack"].visible);
    EXPECT_FALSE(game->table["imgDone"].visible);
    Click("imgBack");
    EXPECT_EQ(WastePictures(), (std::vector<std::string>{StockCard(33), StockCard(34), ""}));
}

// DealTimes(11) empties the stock, and two deals follow the reform. Undo goes back only to the
// first deal of the new pass. Its waste shows stock cards 0, 1 and 2 again, because nothing was
// played.
TEST_F(LanwickStock, UndoAfterAReformStopsAtTheFirstDealOfThePass) {
    Start(KeptOpen());
    DealTimes(11);
    Click("imgDone");
    Click("imgBack");
    const LanwickState afterFirst = game->state;
    Click("imgBack");
    Click("lblUndo");
    EXPECT_EQ(game->state, afterFirst);
    EXPECT_EQ(WastePictures(),
              (std::vector<std::string>{StockCard(0), StockCard(1), StockCard(2)}));
}

}  // namespace
}  // namespace vantrell::lanwick
