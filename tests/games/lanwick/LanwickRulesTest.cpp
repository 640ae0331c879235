/*
 * Tests the pure rules of LanwickState and SortCards without a table. They cover legal placement
 * on a foundation row, whether a card can play anywhere, whether the game is stuck, and the order
 * cmdSort would produce. WithRows builds each state from card names, and each parameterised suite
 * prints its case's description as the parameter name.
 */
#include <gtest/gtest.h>

#include "LanwickHarness.h"
#include "LanwickState.h"

namespace vantrell::lanwick {
namespace {

// A state whose foundation rows hold the named cards, top row first.
LanwickState WithRows(const std::vector<std::vector<std::string>>& rows) {
    // LayoutPending is cleared so the state counts as dealt. Each card is appended to its row and
    // sets that row's suit. BaseRank comes from the first card of the top row, so every case lists
    // the base card first.
    LanwickState state;
    state.LayoutPending = false;
    for (std::size_t row = 0; row < rows.size(); ++row) {
        for (const std::string& name : rows[row]) {
            const CardCode card = Card(name);
            state.FoundationCards[row][state.FoundationCount[row]++] = card;
            state.FoundationSuit[row] = SuitOf(card);
        }
    }
    state.BaseRank = PipOf(state.FoundationCards[0][0]);
    return state;
}

struct MoveCase {
    const char* what;
    std::vector<std::vector<std::string>> rows;
    const char* card;
    int row;
    bool legal;
};

// gtest calls this to print a parameter, so a failure names the case by its description.
void PrintTo(const MoveCase& c, std::ostream* os) {
    *os << c.what;
}

class LegalMoveTest : public ::testing::TestWithParam<MoveCase> {};

TEST_P(LegalMoveTest, Answers) {
    const MoveCase& c = GetParam();
    const LanwickState state = WithRows(c.rows);
    const CardCode card = Card(c.card);
    // LegalMove takes the target row together with the card's suit and pip, not the card code.
    EXPECT_EQ(state.LegalMove(c.row, SuitOf(card), PipOf(card)), c.legal) << c.what;
}

// The cases spell out the rules. Clubs, the base suit, take row 0 in any rank order, and a nine of
// another suit opens only the next unused row. A card for any row r above 0 needs the same rank
// somewhere in row r - 1. So KS on row 2 is refused while row 1 holds only 9H, and 2H on row 1 is
// allowed because 2C is in row 0, even though 7C is its last card.
INSTANTIATE_TEST_SUITE_P(
    Lanwick, LegalMoveTest,
    ::testing::Values(
        MoveCase{"a club on the Nine of Clubs row", {{"9C"}}, "AC", 0, true},
        MoveCase{"any club rank, any order", {{"9C", "KC", "2C"}}, "5C", 0, true},
        MoveCase{"a club belongs to the top row only", {{"9C"}, {"9H"}}, "5C", 1, false},
        MoveCase{"the nine of hearts cannot skip the second row", {{"9C"}}, "9H", 2, false},
        MoveCase{"the nine of hearts starts the second row", {{"9C"}}, "9H", 1, true},
        MoveCase{"a nine cannot go to the top row", {{"9C"}}, "9H", 0, false},
        MoveCase{"a heart without a row", {{"9C", "4C"}}, "4H", 1, false},
        MoveCase{"four of hearts before the four of clubs", {{"9C", "3C"}, {"9H"}}, "4H", 1, false},
        MoveCase{
            "four of hearts after the four of clubs", {{"9C", "3C", "4C"}, {"9H"}}, "4H", 1, true},
        MoveCase{"the third row starts only after the second", {{"9C"}, {"9H"}}, "9S", 2, true},
        MoveCase{
            "a second nine cannot start the used second row", {{"9C"}, {"9H"}}, "9S", 1, false},
        MoveCase{"third row needs the rank in the second",
                 {{"9C", "KC"}, {"9H"}, {"9S"}},
                 "KS",
                 2,
                 false},
        MoveCase{"third row with the rank in the second",
                 {{"9C", "KC"}, {"9H", "KH"}, {"9S"}},
                 "KS",
                 2,
                 true},
        MoveCase{"the fourth row", {{"9C"}, {"9H"}, {"9S"}}, "9D", 3, true},
        MoveCase{"the rank above need not be the last card",
                 {{"9C", "2C", "7C"}, {"9H"}},
                 "2H",
                 1,
                 true}));

// QC plays to the club row, and 4H follows 4C into row 1. 5H has no 5C above it, 9D opens row 2,
// and 4D has no diamond row and is not a nine.
TEST(CanPlay, LooksForTheRowOfTheSuitOrTheNextUnusedOne) {
    const LanwickState state = WithRows({{"9C", "4C"}, {"9H"}});
    EXPECT_TRUE(state.CanPlay(Card("QC")));
    EXPECT_TRUE(state.CanPlay(Card("4H")));
    EXPECT_FALSE(state.CanPlay(Card("5H")));
    EXPECT_TRUE(state.CanPlay(Card("9D")));
    EXPECT_FALSE(state.CanPlay(Card("4D")));
}

struct NoMovesCase {
    const char* what;
    int stockLeft;
    // Waste cards are listed bottom first, so the last name is the top card.
    std::vector<std::string> waste;
    std::vector<std::string> exposed;  // pile 0, 1, ...; "" for an empty pile
    bool noMoves;
};

void PrintTo(const NoMovesCase& c, std::ostream* os) {
    *os << c.what;
}

class NoMovesTest : public ::testing::TestWithParam<NoMovesCase> {};

TEST_P(NoMovesTest, Answers) {
    const NoMovesCase& c = GetParam();
    LanwickState state = WithRows({{"9C"}});
    state.StockLeft = c.stockLeft;
    for (const std::string& name : c.waste) {
        state.Waste[state.WasteCount++] = Card(name);
    }
    // Every pile is first set to depth kPileCards, which these cases use for a played-out pile. A
    // named card is placed at depth 2, in Tableau row 2 under its pile.
    state.PileDepth.fill(kPileCards);
    for (std::size_t pile = 0; pile < c.exposed.size(); ++pile) {
        if (!c.exposed[pile].empty()) {
            state.PileDepth[pile] = 2;
            state.Tableau[2][pile] = Card(c.exposed[pile]);
        }
    }
    EXPECT_EQ(state.NoMoves(), c.noMoves) << c.what;
}

// With cards left in the stock, the game is never stuck. With the stock empty, the waste would be
// reformed and dealt again in threes. Only the cards at waste positions 2, 5, 8 and so on, plus
// the last card, ever come to the top. So 4C at index 2 and 7C at index 5 can play, while 3C at
// index 1 never can.
INSTANTIATE_TEST_SUITE_P(
    Lanwick, NoMovesTest,
    ::testing::Values(
        NoMovesCase{"cards left to deal", 1, {}, {}, false},
        NoMovesCase{"nothing anywhere", 0, {}, {}, true},
        NoMovesCase{"a club third in the waste", 0, {"2H", "3H", "4C", "5H"}, {}, false},
        NoMovesCase{
            "a club sixth in the waste", 0, {"2H", "3H", "4H", "5H", "6H", "7C", "8H"}, {}, false},
        NoMovesCase{
            "a club second in the waste is never exposed", 0, {"2H", "3C", "4H", "5H"}, {}, true},
        NoMovesCase{"the last waste card", 0, {"2H", "3H", "4H", "5H", "6C"}, {}, false},
        NoMovesCase{"a playable pile card", 0, {"2H", "3H", "4H"}, {"", "", "KC"}, false},
        NoMovesCase{"only blocked cards", 0, {"2H", "3H", "4H", "5D"}, {"KH", "", "2S"}, true}));

struct SortCase {
    std::vector<std::string> row;
    std::vector<std::string> sorted;
};

void PrintTo(const SortCase& c, std::ostream* os) {
    for (const std::string& name : c.row) {
        *os << name << ' ';
    }
}

class SortCardsTest : public ::testing::TestWithParam<SortCase> {};

TEST_P(SortCardsTest, SortsAllButTheFirstCard) {
    const SortCase& c = GetParam();
    LanwickState state = WithRows({c.row});
    // The first argument is the number of cards after the first. A four-card row passes 3, so the
    // leading card stays in place.
    SortCards(state.FoundationCount[0] - 1, state.FoundationCards, 0);
    std::vector<std::string> names;
    for (int k = 0; k < state.FoundationCount[0]; ++k) {
        names.push_back(CardName(state.FoundationCards[0][k]));
    }
    EXPECT_EQ(names, c.sorted);
}

// Aces sort low and 10 falls between 9 and J. The first card, 5S or 7D, keeps its place even
// though it is not the lowest.
INSTANTIATE_TEST_SUITE_P(
    Lanwick, SortCardsTest,
    ::testing::Values(
        SortCase{{"9H", "4H", "KH", "2H"}, {"9H", "2H", "4H", "KH"}}, SortCase{{"9H"}, {"9H"}},
        SortCase{{"9H", "2H"}, {"9H", "2H"}},
        SortCase{{"5S", "KS", "QS", "JS", "10S", "9S", "8S", "7S", "6S", "4S", "3S", "2S", "AS"},
                 {"5S", "AS", "2S", "3S", "4S", "6S", "7S", "8S", "9S", "10S", "JS", "QS", "KS"}},
        SortCase{{"7D", "3D", "JD", "AD", "9D", "2D", "KD"},
                 {"7D", "AD", "2D", "3D", "9D", "JD", "KD"}}));

}  // namespace
}  // namespace vantrell::lanwick
