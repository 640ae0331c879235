/*
 * Tests how Vexmoor judges drops and double-clicks on a fixed first deal. A parameterised suite
 * drops the Four of Hearts on each candidate pile and checks that MayDrop and Drop agree. A legal
 * move changes the piles, score, picture and sound; an illegal one changes nothing and raises the
 * Invalid Move box. Other tests cover double-clicks to a foundation, a drop on its own pile, empty
 * piles, switching the message off, play before the first deal, and a finished foundation turning
 * face down.
 */
#include <gtest/gtest.h>

#include "VexmoorHarness.h"
#include "VexmoorTable.h"

namespace vantrell::vexmoor {
namespace {

using Cards = std::vector<std::string>;

// The text of the box that an illegal drop raises while messages are switched on.
const char kInvalidMove[] =
    "Invalid Move!\r\n\n(You may use the options menu to suppress this message in the future.)";

// The Four of Hearts on pile 5 and the cards it might go on; the Two and Three of Hearts
// ready for their foundation.
Layout FourOfHearts() {
    // Pile n is imgCard(n - 1). The 4H tops pile 5; 5H, 5S and 6H top piles 6 to 8; and 2H and 3H
    // top piles 9 and 10.
    return Layout()
        .Pile(5, {"4H", "10D", "8C", "QS"})
        .Pile(6, {"5H", "9C", "QD", "4S"})
        .Pile(7, {"5S", "6C", "8D", "10H"})
        .Pile(8, {"6H", "JH", "QC", "10C"})
        .Pile(9, {"2H", "6D", "8S", "2C"})
        .Pile(10, {"3H", "9D", "4C", "10S"});
}

// what names the case, and target is the control dropped on. heartsUpToThree first sends 2H and 3H
// to the hearts foundation, and legal is the expected verdict.
struct FourCase {
    const char* what;
    const char* target;
    bool heartsUpToThree;
    bool legal;
};

// Lets a failing case print as its description.
void PrintTo(const FourCase& c, std::ostream* os) {
    *os << c.what;
}

class FourOfHeartsTest : public VexmoorTest, public ::testing::WithParamInterface<FourCase> {};

TEST_P(FourOfHeartsTest, GoesOnlyWhereItFollowsInSuit) {
    const FourCase& c = GetParam();
    StartWith(FourOfHearts());
    // Piles 9 and 10 give their 2H and 3H to foundation 2, which then reads 3H, 2H, AH from the
    // top.
    if (c.heartsUpToThree) {
        DoubleClick("imgCard(8)");
        DoubleClick("imgCard(9)");
        ASSERT_EQ(PileCards(2), (Cards{"3H", "2H", "AH"}));
    }
    const VexmoorState before = game->state;
    const int score = game->profile.Current().Score;
    const std::size_t sounds = services.sounds.size();
    // MayDrop must give the same verdict that Drop then acts on.
    EXPECT_EQ(game->MayDrop("imgCard(4)", c.target), c.legal);

    Drop("imgCard(4)", c.target);
    const int target = *PileOf(c.target);
    if (c.legal) {
        EXPECT_EQ(CardName(game->state.Top(target)), "4H");
        EXPECT_EQ(game->state.CardsIn(target), before.CardsIn(target) + 1);
        EXPECT_EQ(PileCards(5), (Cards{"10D", "8C", "QS"}));
        EXPECT_EQ(game->table["imgCard(4)"].picture, vantrell::Card::Parse("10D")->Face());
        // Only a move to a foundation lowers the score, by one; a move between tableau piles
        // leaves it as it was.
        EXPECT_EQ(game->profile.Current().Score, IsFoundation(target) ? score - 1 : score);
        EXPECT_EQ(services.SoundNames().back(), "DROPCARD");
        EXPECT_TRUE(services.messages.empty());
    } else {
        // A refused drop leaves the state alone, plays no sound and raises one information box
        // titled Vexmoor.
        EXPECT_EQ(game->state, before);
        EXPECT_EQ(services.sounds.size(), sounds);
        ASSERT_EQ(services.messages.size(), 1u);
        EXPECT_EQ(services.messages[0].text, kInvalidMove);
        EXPECT_EQ(services.messages[0].title, "Vexmoor");
        EXPECT_EQ(services.messages[0].icon, BoxIcon::Information);
    }
    EXPECT_FALSE(game->GameEnded);
}

INSTANTIATE_TEST_SUITE_P(
    Vexmoor, FourOfHeartsTest,
    ::testing::Values(FourCase{"on the Five of Hearts", "imgCard(5)", false, true},
                      FourCase{"on the Five of Spades", "imgCard(6)", false, false},
                      FourCase{"on the Six of Hearts", "imgCard(7)", false, false},
                      FourCase{"on the Three of Hearts foundation", "imgCard(1)", true, true},
                      FourCase{"on the Ace of Hearts foundation", "imgCard(1)", false, false},
                      FourCase{"on the Spades foundation", "imgCard(0)", true, false}));

TEST_F(VexmoorTest, ADoubleClickSendsACardToItsFoundationOnlyWhenItFollows) {
    StartWith(FourOfHearts());
    // With only AH on the hearts foundation the 4H cannot go up, and the double-click leaves it in
    // place without a message.
    DoubleClick("imgCard(4)");
    EXPECT_EQ(CardName(game->state.Top(5)), "4H");
    EXPECT_TRUE(services.messages.empty());
    DoubleClick("imgCard(8)");
    DoubleClick("imgCard(9)");
    DoubleClick("imgCard(4)");
    EXPECT_EQ(PileCards(2), (Cards{"4H", "3H", "2H", "AH"}));
    // 48 tableau cards after the deal, less the three hearts sent up.
    EXPECT_EQ(game->profile.Current().Score, 45);
    // A foundation's card stays where it is.
    DoubleClick("imgCard(1)");
    EXPECT_EQ(game->state.CardsIn(2), 4);
    EXPECT_TRUE(services.messages.empty());
}

TEST_F(VexmoorTest, ADropOnItsOwnPileChangesNothingAndSaysNothing) {
    StartWith(FourOfHearts());
    const VexmoorState before = game->state;
    EXPECT_FALSE(game->MayDrop("imgCard(4)", "imgCard(4)"));
    Drop("imgCard(4)", "imgCard(4)");
    EXPECT_EQ(game->state, before);
    EXPECT_TRUE(services.messages.empty());
    EXPECT_EQ(services.SoundNames(), Cards{"DEALCARD"});
}

TEST_F(VexmoorTest, NothingGoesOnAnEmptyPileAndAnEmptyPileGivesNothing) {
    // Pile 11 holds four diamonds, and the four double-clicks send them up onto AD, which leaves
    // the pile empty.
    StartWith(FourOfHearts().Pile(11, {"2D", "3D", "4D", "5D"}));
    for (int card = 0; card < 4; ++card) {
        DoubleClick("imgCard(10)");
    }
    ASSERT_EQ(game->state.CardsIn(11), 0);
    const VexmoorState before = game->state;
    EXPECT_EQ(game->table["imgCard(10)"].border, Border::FixedSingle);
    EXPECT_FALSE(game->table["imgCard(10)"].draggable);

    // A drop onto the empty pile and a lift from it are both refused, and each raises its own box.
    EXPECT_FALSE(game->MayDrop("imgCard(11)", "imgCard(10)"));
    Drop("imgCard(11)", "imgCard(10)");
    EXPECT_FALSE(game->MayDrop("imgCard(10)", "imgCard(5)"));
    Drop("imgCard(10)", "imgCard(5)");
    EXPECT_EQ(game->state, before);
    ASSERT_EQ(services.messages.size(), 2u);
    EXPECT_EQ(services.messages[0].text, kInvalidMove);
    EXPECT_EQ(services.messages[1].text, kInvalidMove);

    // With the messages switched off, a wrong move only stays undone.
    game->MenuCommand("oIMmsg");
    Drop("imgCard(11)", "imgCard(10)");
    EXPECT_EQ(services.messages.size(), 2u);
    EXPECT_EQ(game->state, before);
}

TEST_F(VexmoorTest, BeforeTheFirstDealADropIsAnInvalidMove) {
    // Before the deal no drop is legal, and the box is still shown.
    Drop("imgCard(4)", "imgCard(5)");
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].text, kInvalidMove);
    EXPECT_FALSE(game->GameInProgress);
    // A foundation is never a card to lift.
    Drop("imgCard(0)", "imgCard(5)");
    EXPECT_EQ(services.messages.size(), 1u);
}

TEST_F(VexmoorTest, TheKingTurnsItsFoundationFaceDown) {
    StartWith(Layout()
                  .Pile(5, {"2S", "3S", "4S", "5S"})
                  .Pile(6, {"6S", "7S", "8S", "9S"})
                  .Pile(7, {"10S", "JS", "QS", "KS"}));
    // Each double-click sends the next spade up; before each one, even the last, the foundation
    // still shows a face.
    for (const char* pile : {"imgCard(4)", "imgCard(5)", "imgCard(6)"}) {
        for (int card = 0; card < 4; ++card) {
            EXPECT_EQ(game->table["imgCard(0)"].picture.kind, Picture::Kind::Face);
            DoubleClick(pile);
        }
    }
    EXPECT_EQ(game->state.CardsIn(1), 13);
    EXPECT_EQ(CardName(game->state.Top(1)), "KS");
    // Once KS completes the spades, foundation 1 shows the card back of the player's deck.
    EXPECT_EQ(game->table["imgCard(0)"].picture, Picture::CardBack(game->profile.DeckNumber));
    EXPECT_EQ(game->table["imgCard(1)"].picture, vantrell::Card::Parse("AH")->Face());
    // Twelve spades went up: 48 - 12.
    EXPECT_EQ(game->profile.Current().Score, 36);
    // The emptied pile 5 has no tooltip; the untouched pile 8 reports its four cards.
    EXPECT_EQ(game->table["imgCard(4)"].toolTip, "");
    EXPECT_EQ(game->table["imgCard(7)"].toolTip, "4 cards in this pile");
}

}  // namespace
}  // namespace vantrell::vexmoor
