#pragma once

#include <array>
#include <string>

namespace vantrell::quintel {

// The grid's size: five rows and five columns, cell = 5 * row + column.
constexpr int kSide = 5;
constexpr int kCells = kSide * kSide;
// The ten lines: columns 0..4 first, then rows 0..4 (line 5 + row).
constexpr int kLines = 2 * kSide;

// Five card numbers (1..52) in any order.
using Hand = std::array<int, kSide>;
// How many cards of each pip a hand holds; index 1 (ace) .. 13 (king), index 0 unused.
using PipCounts = std::array<int, 14>;

// The classes of a hand as EvalPokerHand gives them (1 to 3 never occur).
enum PokerClass : int {
    kRoyalFlush = 0,
    kStraightFlush = 4,
    kFourOfAKind = 5,
    kFullHouse = 6,
    kFlush = 7,
    kStraight = 8,
    kThreeOfAKind = 9,
    kTwoPair = 10,
    kOnePair = 11,
    kNothing = 99,
};

// One line of the scoring table, best hand first.
struct ScoringLine {
    PokerClass hand;
    const char* name;  // "Royal Flush"
    int points;
    const char* note;  // what makes the hand, for the rules; empty for the plain ones
};
// The nine scoring hands from Royal Flush (100 points) down to One Pair (2 points).
const std::array<ScoringLine, 9>& ScoringTable();

// A finished game scoring this much or more counts as won.
constexpr int kWinningScore = 120;

PipCounts CountPips(const Hand& hand);
// Whether the five cards share one suit.
bool IsFlush(const Hand& hand);
// Whether five different pips make a sequence; aceHigh tells whether it is 10-J-Q-K-A.
// Aces are low (A-2-3-4-5) except in that one sequence; a sequence never wraps round.
bool IsStraight(const PipCounts& counts, bool& aceHigh);
// The hand's class.
int EvalPokerHand(const Hand& hand);
// The points of the hand's class as text: "100" .. "2", "0" for nothing.
std::string HandPoints(const Hand& hand);

// The captions of the ten line labels: "" or " " while a line is not scored, else the
// points of its hand.
using LineCaptions = std::array<std::string, kLines>;

// After cell was filled: each of its row and column that is now full gets its points.
// Cards are card numbers, 0 for a free cell.
void ScoreLines(const std::array<int, kCells>& grid, int cell, LineCaptions& captions);
// The sum of the numeric values of the captions, leaving out the empty ones.
int LinesTotal(const LineCaptions& captions);

}  // namespace vantrell::quintel
