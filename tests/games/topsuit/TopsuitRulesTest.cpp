/*
 * Checks the rule methods of TopsuitState directly, without a window: which top cards may be
 * discarded, when no move is left, how a deal fills the piles and how a discard or a move changes
 * the state. WithTops builds a bare state that has only top cards, so each rule check reads
 * nothing but the per-pile arrays it sets. The legal-move cases run as a parameter table, and the
 * deal, discard and move tests trace one short game through the state's own calls.
 */
#include <gtest/gtest.h>

#include "TopsuitHarness.h"

namespace vantrell::topsuit {
namespace {

// A state whose piles hold just these top cards ("" an empty pile).
TopsuitState WithTops(const std::array<std::string, kPiles>& tops) {
    // Piles whose entry is empty keep the default state, so LegalMove and NoMoves see them as
    // empty piles.
    TopsuitState state;
    for (int pile = 0; pile < kPiles; ++pile) {
        if (!tops[pile].empty()) {
            state.SlotCard[pile] = Card(tops[pile]);
            state.TopSuit[pile] = SuitOf(Card(tops[pile]));
            state.TopPip[pile] = PipOf(Card(tops[pile]));
            // The card sits in the pile's first-row slot, so the pile's next free slot is one row
            // further on. For pile 2 that is slot 2 + kPiles, which is 6 with four piles.
            state.NextSlot[pile] = pile + kPiles;
        }
    }
    return state;
}

// One row of the table: a label for the failure output, the four tops, and the expected answer for
// each pile.
struct LegalCase {
    const char* what;
    std::array<std::string, kPiles> tops;
    // Whether each pile's top may be discarded.
    std::array<bool, kPiles> legal;
};

// This lets gtest name a failing case by its label instead of dumping the whole struct.
void PrintTo(const LegalCase& c, std::ostream* os) {
    *os << c.what;
}

class LegalMoveTest : public ::testing::TestWithParam<LegalCase> {};

TEST_P(LegalMoveTest, Answers) {
    const LegalCase& c = GetParam();
    const TopsuitState state = WithTops(c.tops);
    for (int pile = 0; pile < kPiles; ++pile) {
        EXPECT_EQ(state.LegalMove(pile), c.legal[pile]) << "pile " << pile;
        // Any slot of the pile asks about the pile's top card.
        EXPECT_EQ(state.LegalMove(pile + 8 * kPiles), c.legal[pile]) << "pile " << pile;
    }
}

// A top card may go when another top of its suit outranks it, and aces rank highest. With 4D, JD
// and 9D on the table, the four and the nine are below the jack and may go, but the jack has
// nothing above it.
INSTANTIATE_TEST_SUITE_P(
    Topsuit, LegalMoveTest,
    ::testing::Values(LegalCase{"the five of hearts under the nine, not the nine",
                                {"5H", "9H", "KS", "2C"},
                                {true, false, false, false}},
                      LegalCase{"a king over the ace of its suit",
                                {"KS", "AS", "3D", "QH"},
                                {true, false, false, false}},
                      LegalCase{"an ace is never discarded, not even beside another",
                                {"AS", "KS", "AH", "2H"},
                                {false, true, false, true}},
                      LegalCase{"three of a suit: all but the highest",
                                {"4D", "JD", "9D", "2C"},
                                {true, false, true, false}},
                      LegalCase{"other suits never count",
                                {"2S", "KH", "QD", "JC"},
                                {false, false, false, false}},
                      LegalCase{"empty piles never match each other or a card",
                                {"", "", "3C", "7S"},
                                {false, false, false, false}},
                      LegalCase{"a lone pair of a suit with empty piles",
                                {"", "6C", "10C", ""},
                                {false, true, false, false}}));

// Going by these cases, no move is left only when all four piles hold a card and the four suits
// differ. An empty pile keeps the game going, because a top card can still be moved into it.
TEST(TopsuitRules, NoMovesOnlyWithFourPilesOfFourSuits) {
    EXPECT_TRUE(WithTops({"2S", "KH", "QD", "JC"}).NoMoves());
    EXPECT_TRUE(WithTops({"AS", "AH", "AD", "AC"}).NoMoves());
    EXPECT_FALSE(WithTops({"2S", "KH", "QD", ""}).NoMoves());
    EXPECT_FALSE(WithTops({"", "", "", ""}).NoMoves());
    EXPECT_FALSE(WithTops({"2S", "KS", "QD", "JC"}).NoMoves());
    // Two aces of two suits and two cards of one other: a discard is left.
    EXPECT_FALSE(WithTops({"AS", "AH", "3D", "9D"}).NoMoves());
}

// A discard lowers its pile's next slot by one row. Pile 0 falls back to slot 0, so the second
// deal puts 2D there and its next slot is 4 again. Pile 1 still holds 9H, so 3D lands in slot 5.
// DealMark is the discard count at the deal plus one, 3 after two discards, and it marks where the
// take-backs of this deal begin. Eight cards were dealt and two discarded, which leaves 6.
TEST(TopsuitRules, ADealPutsOneCardOnEachPileAndMarksTheDiscardsBeforeIt) {
    TopsuitState state;
    state.Deal({Card("5H"), Card("9H"), Card("KS"), Card("AS")});
    EXPECT_EQ(state.DealsLeft, 12);
    EXPECT_EQ(state.NextSlot, (std::array<int, kPiles>{4, 5, 6, 7}));
    EXPECT_EQ(state.DealMark, 1);
    ASSERT_TRUE(state.Discard(0));
    ASSERT_TRUE(state.Discard(2));
    state.Deal({Card("2D"), Card("3D"), Card("4D"), Card("5D")});
    EXPECT_EQ(state.DealMark, 3);
    EXPECT_EQ(state.NextSlot, (std::array<int, kPiles>{4, 9, 6, 11}));
    EXPECT_EQ(state.SlotCard[0], Card("2D"));
    EXPECT_EQ(state.SlotCard[5], Card("3D"));
    EXPECT_EQ(state.TopSuit, (std::array<int, kPiles>{kDiamond, kDiamond, kDiamond, kDiamond}));
    EXPECT_EQ(state.TopPip, (std::array<int, kPiles>{2, 3, 4, 5}));
    EXPECT_EQ(state.CardsOnTableau(), 6);
}

// The fourteenth deal does nothing. The next slots stop one row past the thirteenth row, at 52 to
// 55.
TEST(TopsuitRules, ThirteenDealsAndNoMore) {
    TopsuitState state;
    for (int d = 0; d < 14; ++d) {
        state.Deal({Card("2S"), Card("3H"), Card("4D"), Card("5C")});
    }
    EXPECT_EQ(state.DealsLeft, 0);
    EXPECT_EQ(state.NextSlot, (std::array<int, kPiles>{52, 53, 54, 55}));
}

TEST(TopsuitRules, DiscardAndMoveTakeOnlyTopCards) {
    TopsuitState state;
    state.Deal({Card("5H"), Card("QC"), Card("KS"), Card("AS")});
    state.Deal({Card("9H"), Card("2H"), Card("3S"), Card("JC")});
    const TopsuitState before = state;
    // The five of hearts lies under the nine.
    EXPECT_FALSE(state.Discard(0));
    // Slot 52 is the discard pile and -1 is out of range, so neither names a tableau card.
    EXPECT_FALSE(state.Discard(52));
    EXPECT_FALSE(state.Discard(-1));
    // The two of hearts is on top and the nine above it in rank.
    EXPECT_FALSE(state.MoveToEmptyPile(5, 1));
    EXPECT_EQ(state, before);
    // The discard records are indexed by discard number, counting from 1. They keep the card, the
    // slot it came from and the card that lay under it, which is what a later take-back is checked
    // against.
    ASSERT_TRUE(state.Discard(5));
    EXPECT_EQ(state.TopSuit[1], kClub);
    EXPECT_EQ(state.TopPip[1], kQueen);
    EXPECT_EQ(state.DiscardCard[1], Card("2H"));
    EXPECT_EQ(state.DiscardSlot[1], 5);
    EXPECT_EQ(state.DiscardUnder[1], Card("QC"));
}

}  // namespace
}  // namespace vantrell::topsuit
