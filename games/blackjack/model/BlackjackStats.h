#pragma once

#include <array>
#include <string>

#include "BlackjackHand.h"
#include "Stats.h"
#include "StatsLayout.h"

namespace vantrell::blackjack {

// The nineteen numbers of a player's record, numbered from 1.
enum StatsField : int {
    kHandsWon = 1,
    kHandsLost = 2,
    kHandsPushed = 3,
    kAmountWon = 4,
    kStands = 5,
    kBusts = 6,
    kPlayerBlackjacks = 7,
    kDealerBlackjacks = 8,
    kDoublesWon = 9,
    kDoublesLost = 10,
    kDoubleAmount = 11,
    kSplitsWon = 12,
    kSplitsLost = 13,
    kSplitAmount = 14,
    kInsuranceBetsWon = 15,
    kInsuranceBetsLost = 16,
    kInsuranceAmount = 17,
    kSurrenders = 18,
    kSurrenderAmount = 19,
};
inline constexpr int kStatsFields = 19;

// RecordRoundStats: adds a settled deal to the record. hands: the dealer, the first and
// the split hand; a hand still open (never dealt) counts for nothing. A hand whose bet is
// above the deal's bet was doubled.
void AddRoundToStats(StatsValues& record, const std::array<HandRecord, 3>& hands, int dealBet);

// The "Lifetime Statistics" window: the player's name, two columns of figures.
StatsLayout BlackjackStatsLayout();

// The top winner's amount: a best score formatted by the game's attribute (position 3):
// "$" money, "P" points, "C" a count; a text that is not a number shows unchanged.
std::string TopScoreText(const std::string& bestScore, const std::string& attribute);

}  // namespace vantrell::blackjack
