/*
 * Scores Quintel's ten lines. A five-card hand is classed from its pip counts and suits, and the
 * class is turned into points through ScoringTable. When a placement fills a row or column, that
 * line's caption gets those points as text, and the total is the sum of the captions. Cards are
 * numbered 1 to 52, thirteen per suit, ace first.
 */
#include "QuintelScoring.h"

#include <algorithm>

#include "Text.h"

namespace vantrell::quintel {

namespace {

constexpr int kAce = 1;
constexpr int kTen = 10;
constexpr int kKing = 13;

// Card 27 gives (26 % 13) + 1 = 1, an ace; SuitOf gives 26 / 13 + 1 = 3.
int PipOf(int card) {
    return (card - 1) % 13 + 1;
}

int SuitOf(int card) {
    return (card - 1) / 13 + 1;
}

// A row uses first = 5 * row and step 1; a column uses first = column and step 5. Column 2 reads
// cells 2, 7, 12, 17 and 22.
Hand LineHand(const std::array<int, kCells>& grid, int first, int step) {
    Hand hand{};
    for (int k = 0; k < kSide; ++k) {
        hand[static_cast<std::size_t>(k)] = grid[static_cast<std::size_t>(first + k * step)];
    }
    return hand;
}

// A free cell holds 0, so a line is full only when all five cells hold cards.
bool Full(const Hand& hand) {
    for (const int card : hand) {
        if (card < 1 || card > 52) {
            return false;
        }
    }
    return true;
}

}  // namespace

// Built once; the order is best first. kNothing has no line, which is why HandPoints falls back to
// "0".
const std::array<ScoringLine, 9>& ScoringTable() {
    static const std::array<ScoringLine, 9> table = {{
        {kRoyalFlush, "Royal Flush", 100, "(A,K,Q,J,10,  same suit)"},
        {kStraightFlush, "Straight Flush", 75, "(card sequence, same suit)"},
        {kFourOfAKind, "Four of a Kind", 50, ""},
        {kFullHouse, "Full House", 25, "(3 of a kind + 2 of a kind)"},
        {kFlush, "Flush", 20, "(all same suit, any sequence)"},
        {kStraight, "Straight", 15, "(card sequence, any suits)"},
        {kThreeOfAKind, "Three of a Kind", 10, ""},
        {kTwoPair, "Two Pair", 5, ""},
        {kOnePair, "One Pair", 2, ""},
    }};
    return table;
}

// Values outside 1 to 52 are skipped, so they add to no pip.
PipCounts CountPips(const Hand& hand) {
    PipCounts counts{};
    for (const int card : hand) {
        if (card >= 1 && card <= 52) {
            ++counts[static_cast<std::size_t>(PipOf(card))];
        }
    }
    return counts;
}

bool IsFlush(const Hand& hand) {
    for (std::size_t i = 1; i < hand.size(); ++i) {
        if (SuitOf(hand[i]) != SuitOf(hand[0])) {
            return false;
        }
    }
    return true;
}

// low is the lowest pip held exactly once. From a low above ace, or from ace with a two, the next
// four pips must each appear once. J-Q-K-A-2 starts at ace with a two, finds no three, and fails,
// so no sequence wraps.
bool IsStraight(const PipCounts& counts, bool& aceHigh) {
    aceHigh = false;
    int low = 0;
    for (int pip = kAce; pip <= kKing && low == 0; ++pip) {
        if (counts[static_cast<std::size_t>(pip)] == 1) {
            low = pip;
        }
    }
    if (low == 0) {
        return false;
    }
    // Pips above king count as absent, so a run from jack upward fails at 14.
    const auto present = [&counts](int pip) {
        return pip <= kKing && counts[static_cast<std::size_t>(pip)] == 1;
    };
    if (low > kAce || present(2)) {
        for (int pip = low + 1; pip <= low + 4; ++pip) {
            if (!present(pip)) {
                return false;
            }
        }
        return true;
    }
    // An ace without a two can only top a sequence from the ten.
    for (int pip = kTen; pip <= kKing; ++pip) {
        if (!present(pip)) {
            return false;
        }
    }
    aceHigh = true;
    return true;
}

// The two largest pip counts decide the repeated hands. For 7-7-7-Q-Q, the sevens set largest to 3
// and the queens set second to 2, giving a Full House. Only hands with five different pips reach
// the straight and flush tests.
int EvalPokerHand(const Hand& hand) {
    const PipCounts counts = CountPips(hand);
    int largest = 0;
    int second = 0;
    for (int pip = kAce; pip <= kKing; ++pip) {
        const int count = counts[static_cast<std::size_t>(pip)];
        if (count > largest) {
            // A new largest count pushes the old largest down as a candidate for second.
            second = std::max(second, largest);
            largest = count;
        } else if (count > second) {
            second = count;
        }
    }
    switch (largest) {
        case 2:
            return second == 2 ? kTwoPair : kOnePair;
        case 3:
            return second == 2 ? kFullHouse : kThreeOfAKind;
        case 4:
            return kFourOfAKind;
        default:
            break;
    }
    bool aceHigh = false;
    const bool straight = IsStraight(counts, aceHigh);
    if (IsFlush(hand)) {
        if (!straight) {
            return kFlush;
        }
        return aceHigh ? kRoyalFlush : kStraightFlush;
    }
    return straight ? kStraight : kNothing;
}

// Returns "0" when the class has no line in the table, that is, for kNothing.
std::string HandPoints(const Hand& hand) {
    const int handClass = EvalPokerHand(hand);
    for (const ScoringLine& line : ScoringTable()) {
        if (line.hand == handClass) {
            return std::to_string(line.points);
        }
    }
    return "0";
}

// Only the row and column through cell can have changed. Cell 13 is row 2 and column 3, so only
// captions 7 and 3 are looked at. A line that is still not full keeps its caption.
void ScoreLines(const std::array<int, kCells>& grid, int cell, LineCaptions& captions) {
    if (cell < 0 || cell >= kCells) {
        return;
    }
    const int row = cell / kSide;
    const int column = cell % kSide;
    if (const Hand hand = LineHand(grid, kSide * row, 1); Full(hand)) {
        captions[static_cast<std::size_t>(kSide + row)] = HandPoints(hand);
    }
    if (const Hand hand = LineHand(grid, column, kSide); Full(hand)) {
        captions[static_cast<std::size_t>(column)] = HandPoints(hand);
    }
}

// The sum is kept in a long long and cast back to int at the end.
int LinesTotal(const LineCaptions& captions) {
    long long total = 0;
    for (const std::string& caption : captions) {
        if (!caption.empty()) {
            total += NumericValue(caption);
        }
    }
    return static_cast<int>(total);
}

}  // namespace vantrell::quintel
