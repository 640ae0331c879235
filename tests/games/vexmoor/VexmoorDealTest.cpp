#include <gtest/gtest.h>

#include "VexmoorHarness.h"

namespace vantrell::vexmoor {
namespace {

using Cards = std::vector<std::string>;

// Two plays to start with: the Two of Spades to its foundation and the Queen of Hearts
// onto the King of Hearts.
Layout TwoPlays() {
    return Layout()
        .Pile(5, {"2S", "QD", "8H", "4C"})
        .Pile(6, {"QH", "10S", "6D", "8C"})
        .Pile(9, {"KH", "JD", "6S", "10C"});
}

TEST_F(VexmoorTest, TheFirstDealSendsTheAcesHomeAndLaysTwelvePilesOfFour) {
    EXPECT_TRUE(game->table["lblStart"].visible);
    EXPECT_TRUE(game->table["lblNowPlaying"].visible);
    EXPECT_EQ(game->table["lblNowPlaying"].text, "*** You ***");
    EXPECT_EQ(game->table["lblScoreSoFar"].text, "52");

    const Layout layout = TwoPlays();
    StartWith(layout);
    for (int suit = kSpade; suit <= kClub; ++suit) {
        EXPECT_EQ(PileCards(suit), (Cards{vantrell::Card{suit, kAce}.ShortName()}));
        EXPECT_EQ(game->table[Indexed("imgCard", suit - 1)].border, Border::None);
    }
    // The pack's other cards, in dealing order, four to a pile with the first on top.
    Cards dealt = DealingOrder(layout);
    std::erase_if(dealt, [](const std::string& card) { return card[0] == 'A'; });
    ASSERT_EQ(dealt.size(), 48u);
    for (int k = 0; k < kDealCardCount; ++k) {
        EXPECT_EQ(CardName(game->state.DealCards[k]), dealt[k]) << k;
    }
    for (int pile = kFirstTableauPile; pile <= kPileCount; ++pile) {
        const auto first = dealt.begin() + (pile - kFirstTableauPile) * kCardsPerPile;
        EXPECT_EQ(PileCards(pile), Cards(first, first + kCardsPerPile)) << pile;
    }
    EXPECT_EQ(PileCards(5), (Cards{"2S", "QD", "8H", "4C"}));
    EXPECT_EQ(game->profile.Current().Score, 48);
    EXPECT_EQ(game->table["lblScoreSoFar"].text, "48");
    EXPECT_TRUE(game->GameInProgress);
    EXPECT_FALSE(game->GameEnded);
    EXPECT_FALSE(game->table["lblStart"].visible);
    EXPECT_FALSE(game->table["lblNowPlaying"].visible);
    EXPECT_EQ(services.SoundNames(), Cards{"DEALCARD"});
    EXPECT_TRUE(services.messages.empty());
}

TEST_F(VexmoorTest, ARedealWithoutAMoveLaysTheSamePiles) {
    StartWith(TwoPlays());
    const VexmoorState dealt = game->state;
    ClickStock();
    EXPECT_EQ(game->state.Piles, dealt.Piles);
    EXPECT_FALSE(game->GameEnded);
    EXPECT_EQ(game->profile.Current().Score, 48);
    EXPECT_EQ(services.SoundNames(), (Cards{"DEALCARD", "DEALCARD"}));
}

TEST_F(VexmoorTest, AFirstDealWithoutAMoveEndsTheGameAtOnce) {
    StartWith(Layout());
    EXPECT_TRUE(game->GameEnded);
    EXPECT_EQ(game->profile.Current().Score, 48);
    EXPECT_EQ(game->table["lblStatus"].text, "Game Over");
    EXPECT_EQ(game->table["lblPlScore"].text, "48");
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_TRUE(services.messages[0].text.starts_with("**  The Game is Over **"));
    EXPECT_EQ(services.SoundNames(), (Cards{"DEALCARD", "GAMEOVER"}));
    EXPECT_EQ(StatsFile(), "[You]\r\n1\r\n0\r\n48\r\n48\r\n48\r\n");
}

// After the piles lost a card each way, the pick-up keeps the order of what is left and the
// deal cuts it into fours again.
TEST_F(VexmoorTest, ARedealPicksThePilesUpInOrderAndShiftsThemIntoFours) {
    StartWith(TwoPlays());
    DoubleClick("imgCard(4)");
    Drop("imgCard(5)", "imgCard(8)");
    EXPECT_EQ(PileCards(5), (Cards{"QD", "8H", "4C"}));
    EXPECT_EQ(PileCards(6), (Cards{"10S", "6D", "8C"}));
    EXPECT_EQ(PileCards(9), (Cards{"QH", "KH", "JD", "6S", "10C"}));
    Cards order;
    for (int pile = kFirstTableauPile; pile <= kPileCount; ++pile) {
        const Cards cards = PileCards(pile);
        order.insert(order.end(), cards.begin(), cards.end());
    }
    ASSERT_EQ(order.size(), 47u);

    ClickStock();
    for (int k = 0; k < kDealCardCount; ++k) {
        EXPECT_EQ(CardName(game->state.DealCards[k]), k < 47 ? order[k] : "") << k;
    }
    EXPECT_EQ(PileCards(5), (Cards{"QD", "8H", "4C", "10S"}));
    EXPECT_EQ(PileCards(6), (Cards{"6D", "8C", order[6], order[7]}));
    EXPECT_EQ(PileCards(16), (Cards{order[44], order[45], order[46]}));
    EXPECT_EQ(game->profile.Current().Score, 47);
}

// Ten cards played: the Two to the Five of Spades and of Hearts from piles 5 and 6, and
// the Two and Three of Diamonds from pile 7.
TEST_F(VexmoorTest, ARedealOfThirtyEightCardsLeavesTwoPilesEmpty) {
    StartWith(Layout()
                  .Pile(5, {"2S", "3S", "4S", "5S"})
                  .Pile(6, {"2H", "3H", "4H", "5H"})
                  .Pile(7, {"2D", "3D", "QC", "JC"})
                  .Pile(8, {"KC", "8D", "4D", "9S"}));
    for (const char* pile : {"imgCard(4)", "imgCard(5)"}) {
        for (int card = 0; card < 4; ++card) {
            DoubleClick(pile);
        }
    }
    DoubleClick("imgCard(6)");
    DoubleClick("imgCard(6)");
    ASSERT_EQ(game->profile.Current().Score, 38);
    EXPECT_EQ(PileCards(7), (Cards{"QC", "JC"}));

    ClickStock();
    for (int pile = 5; pile <= 13; ++pile) {
        EXPECT_EQ(game->state.CardsIn(pile), 4) << pile;
    }
    EXPECT_EQ(game->state.CardsIn(14), 2);
    EXPECT_EQ(game->state.CardsIn(15), 0);
    EXPECT_EQ(game->state.CardsIn(16), 0);
    EXPECT_EQ(PileCards(5), (Cards{"QC", "JC", "KC", "8D"}));
    EXPECT_NE(game->state.DealCards[37], kNoCard);
    EXPECT_EQ(game->state.DealCards[38], kNoCard);
    EXPECT_EQ(game->table["imgCard(14)"].border, Border::FixedSingle);
    EXPECT_EQ(game->table["imgCard(15)"].picture, Picture::Nothing());
    // The Four of Diamonds came to the top of pile 6: a move the new deal opened.
    EXPECT_EQ(PileCards(6)[0], "4D");
    EXPECT_FALSE(game->GameEnded);
    EXPECT_EQ(game->profile.Current().Score, 38);
}

TEST(VexmoorState, TopCardAddAndRemoveShiftThePileByOneDepth) {
    VexmoorState state;
    for (const char* card : {"KS", "QS", "JS"}) {
        state.TopCardAdd(5, testcards::Card(card));
    }
    EXPECT_EQ(state.CardsIn(5), 3);
    EXPECT_EQ(state.Top(5), testcards::Card("JS"));
    EXPECT_EQ(state.At(5, 3), testcards::Card("KS"));
    state.TopCardRemove(5);
    EXPECT_EQ(state.Top(5), testcards::Card("QS"));
    EXPECT_EQ(state.At(5, 2), testcards::Card("KS"));
    EXPECT_EQ(state.At(5, 3), kNoCard);
    state.TopCardRemove(5);
    state.TopCardRemove(5);
    EXPECT_EQ(state.CardsIn(5), 0);
    // Taking from an empty pile leaves it empty.
    state.TopCardRemove(5);
    EXPECT_EQ(state, VexmoorState{});
}

// The deepest pile there can be: four dealt cards under a King that took the Queen down to
// the Two; one card more would push the bottom card out, which is refused.
TEST(VexmoorState, APileHoldsFifteenCards) {
    VexmoorState state;
    for (const char* card : {"9H", "8D", "7C", "KS"}) {
        state.TopCardAdd(16, testcards::Card(card));
    }
    for (int pip = kQueen; pip >= 2; --pip) {
        state.TopCardAdd(16, vantrell::Card{kSpade, pip}.Code());
    }
    EXPECT_EQ(state.CardsIn(16), kPileDepth);
    EXPECT_EQ(state.At(16, kPileDepth), testcards::Card("9H"));
    EXPECT_THROW(state.TopCardAdd(16, testcards::Card("2H")), std::logic_error);
    EXPECT_EQ(state.At(16, kPileDepth), testcards::Card("9H"));
}

}  // namespace
}  // namespace vantrell::vexmoor
