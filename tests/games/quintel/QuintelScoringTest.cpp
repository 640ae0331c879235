#include <gtest/gtest.h>

#include <sstream>

#include "Card.h"
#include "QuintelScoring.h"

namespace vantrell::quintel {
namespace {

// "10H JH QH KH AH" as card numbers.
Hand HandOf(const std::string& names) {
    std::istringstream words(names);
    Hand hand{};
    for (int& card : hand) {
        std::string name;
        words >> name;
        const std::optional<Card> parsed = Card::Parse(name);
        EXPECT_TRUE(parsed.has_value()) << name;
        card = parsed ? parsed->Number() : 0;
    }
    return hand;
}

struct HandCase {
    const char* cards;
    int handClass;
    const char* points;
};

class PokerHands : public ::testing::TestWithParam<HandCase> {};

TEST_P(PokerHands, ClassAndPoints) {
    const HandCase& c = GetParam();
    const Hand hand = HandOf(c.cards);
    EXPECT_EQ(EvalPokerHand(hand), c.handClass) << c.cards;
    EXPECT_EQ(HandPoints(hand), c.points) << c.cards;
}

INSTANTIATE_TEST_SUITE_P(
    Quintel, PokerHands,
    ::testing::Values(
        // Royal and straight flushes: the ace is high only in 10-J-Q-K-A.
        HandCase{"10H JH QH KH AH", kRoyalFlush, "100"},
        HandCase{"AH KH 10H QH JH", kRoyalFlush, "100"},
        HandCase{"AC 2C 3C 4C 5C", kStraightFlush, "75"},
        HandCase{"9S 10S JS QS KS", kStraightFlush, "75"},
        HandCase{"5D 3D 6D 4D 7D", kStraightFlush, "75"},
        // Straights of mixed suits, the wheel and broadway included; nothing wraps.
        HandCase{"AD 10C JH QS KD", kStraight, "15"}, HandCase{"AS 2H 3D 4C 5S", kStraight, "15"},
        HandCase{"9C 10D 8H JS 7C", kStraight, "15"}, HandCase{"QS KH AD 2C 3H", kNothing, "0"},
        HandCase{"JS QH KD AC 2S", kNothing, "0"}, HandCase{"KS AH 2D 3C 4H", kNothing, "0"},
        HandCase{"AS 2H 3D 4C 6S", kNothing, "0"}, HandCase{"10S JH QD KC 2H", kNothing, "0"},
        // An ace with a two but a gap above, and a run of four with an ace.
        HandCase{"AS 2H 4D 5C 6S", kNothing, "0"}, HandCase{"AS JH QD KC 9H", kNothing, "0"},
        // Flushes that are not sequences.
        HandCase{"2S 5S 9S JS KS", kFlush, "20"}, HandCase{"AH 2H 3H 4H 6H", kFlush, "20"},
        HandCase{"AD JD QD KD 9D", kFlush, "20"},
        // Sets: the full house whichever of its pips comes first.
        HandCase{"2S 2H 2D KC KS", kFullHouse, "25"}, HandCase{"2S 2H KD KC KS", kFullHouse, "25"},
        HandCase{"7S 7H 7D 7C 2S", kFourOfAKind, "50"},
        HandCase{"AS AH AD AC KS", kFourOfAKind, "50"},
        HandCase{"9S 9H 9D 2C KS", kThreeOfAKind, "10"},
        HandCase{"2S KH 9D 9C 9H", kThreeOfAKind, "10"},
        // Pairs: any pips, a flush suit does not matter.
        HandCase{"AS AH 3D 4C 5S", kOnePair, "2"}, HandCase{"2S 2H 3D 4C 5S", kOnePair, "2"},
        HandCase{"AS AH 2D 2C 5S", kTwoPair, "5"}, HandCase{"KS KH QD QC 5S", kTwoPair, "5"},
        HandCase{"3S 4H 3D 5C 4S", kTwoPair, "5"}));

TEST(QuintelScoring, IsFlushComparesEverySuitWithTheFirst) {
    EXPECT_TRUE(IsFlush(HandOf("2C 9C KC AC 5C")));
    EXPECT_FALSE(IsFlush(HandOf("2C 9C KC AC 5S")));
    EXPECT_FALSE(IsFlush(HandOf("2D 9C KC AC 5C")));
}

TEST(QuintelScoring, IsStraightTellsTheAceHighSequence) {
    bool aceHigh = true;
    EXPECT_TRUE(IsStraight(CountPips(HandOf("AS 2H 3D 4C 5S")), aceHigh));
    EXPECT_FALSE(aceHigh);
    EXPECT_TRUE(IsStraight(CountPips(HandOf("KS AH QD JC 10S")), aceHigh));
    EXPECT_TRUE(aceHigh);
    EXPECT_FALSE(IsStraight(CountPips(HandOf("QS KH AD 2C 3H")), aceHigh));
    EXPECT_FALSE(aceHigh);
    // A run that would pass the king is no sequence.
    EXPECT_FALSE(IsStraight(CountPips(HandOf("JS QH KD 2C 3H")), aceHigh));
}

TEST(QuintelScoring, TheScoringTableRunsFromRoyalFlushToOnePair) {
    const auto& table = ScoringTable();
    ASSERT_EQ(table.size(), 9U);
    const int points[] = {100, 75, 50, 25, 20, 15, 10, 5, 2};
    for (std::size_t i = 0; i < table.size(); ++i) {
        EXPECT_EQ(table[i].points, points[i]) << table[i].name;
    }
    EXPECT_STREQ(table.front().name, "Royal Flush");
    EXPECT_STREQ(table.back().name, "One Pair");
}

// Cards in the cells named; the rest free.
std::array<int, kCells> GridWith(const std::vector<std::pair<int, std::string>>& cells) {
    std::array<int, kCells> grid{};
    for (const auto& [cell, name] : cells) {
        grid[static_cast<std::size_t>(cell)] = Card::Parse(name)->Number();
    }
    return grid;
}

TEST(QuintelScoring, ScoreLinesWritesOnlyTheFullRowAndColumnThroughTheCell) {
    // Row 0 full with a royal flush; column 0 holds four cards only.
    auto grid = GridWith({{0, "10H"},
                          {1, "JH"},
                          {2, "QH"},
                          {3, "KH"},
                          {4, "AH"},
                          {5, "10S"},
                          {10, "10D"},
                          {15, "10C"}});
    LineCaptions captions;
    captions.fill(" ");
    ScoreLines(grid, 4, captions);
    EXPECT_EQ(captions[5], "100");
    EXPECT_EQ(captions[0], " ");
    EXPECT_EQ(captions[4], " ");
    // The twentieth cell completes column 0 (four tens) but not row 4.
    grid[20] = Card::Parse("2C")->Number();
    ScoreLines(grid, 20, captions);
    EXPECT_EQ(captions[0], "50");
    EXPECT_EQ(captions[9], " ");
    EXPECT_EQ(LinesTotal(captions), 150);
}

TEST(QuintelScoring, ACellCompletingItsRowAndColumnScoresBoth) {
    auto grid = GridWith({{6, "2S"},
                          {7, "2H"},
                          {8, "9D"},
                          {9, "9C"},
                          {0, "AS"},
                          {10, "AH"},
                          {15, "AD"},
                          {20, "3C"}});
    LineCaptions captions;
    captions.fill(" ");
    grid[5] = Card::Parse("AC")->Number();
    ScoreLines(grid, 5, captions);
    EXPECT_EQ(captions[6], "5");  // row 1: the ace, two twos and two nines
    EXPECT_EQ(captions[0], "50");
}

TEST(QuintelScoring, TheTotalLeavesOutEmptyCaptionsAndCountsBlanksAsNothing) {
    LineCaptions captions;
    captions.fill(" ");
    EXPECT_EQ(LinesTotal(captions), 0);
    captions[0] = "25";
    captions[7] = "";
    captions[9] = "100";
    EXPECT_EQ(LinesTotal(captions), 125);
    captions.fill("");
    EXPECT_EQ(LinesTotal(captions), 0);
}

}  // namespace
}  // namespace vantrell::quintel
