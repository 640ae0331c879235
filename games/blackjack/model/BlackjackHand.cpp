/*
 * Scores hands from card values: CardValue turns a card into 1 to 10, EvalBJhand sums the values
 * and marks a natural or soft hand, HandTotal applies that to a stored hand, and HandResult turns
 * a settled status into money won or lost.
 */
#include "BlackjackHand.h"

#include <algorithm>

#include "Text.h"

namespace vantrell::blackjack {

int CardValue(CardCode card) {
    return std::min(PipOf(card), 10);
}

HandValue EvalBJhand(const std::vector<int>& values, int count) {
    HandValue value;
    bool ace = false;
    const int cards = std::min(count, static_cast<int>(values.size()));
    for (int i = 0; i < cards; ++i) {
        value.sum += values[static_cast<std::size_t>(i)];
        ace = ace || values[static_cast<std::size_t>(i)] == 1;
    }
    // Ace and king give 1 + 10 = 11 in two cards, a natural at 21. Ace, 5, 3 sums 9 and is soft,
    // playing at 19; ace, 5, king sums 16 and stays plain.
    if (ace && cards == 2 && value.sum == 11) {
        value.modifier = kNatural;
        value.sum = 21;
    } else if (ace && value.sum < 12) {
        value.modifier = kSoft;
    }
    return value;
}

HandValue HandTotal(const HandRecord& hand) {
    return EvalBJhand(hand.Values, hand.CardCount());
}

double HandResult(const HandRecord& hand, const std::string& kind) {
    if (EqualsIgnoringCase(kind, "Insurance")) {
        if (hand.InsBet == 0) {
            return 0;
        }
        if (hand.InsStatus == kInsuranceWon) {
            return 2.0 * hand.InsBet;
        }
        return hand.InsStatus == kInsuranceLost ? -hand.InsBet : 0;
    }
    switch (hand.Status) {
        case kSurrendered:
            // Halving is integer division: a bet of 15 surrenders 7, and a blackjack on 15 pays 15
            // + 7 = 22.
            return -(hand.Bet / 2);
        case kLost:
        case kLostToBlackjack:
        case kBust:
            return -hand.Bet;
        case kWon:
            return hand.Bet;
        case kBlackjack:
            return hand.Bet + hand.Bet / 2;
        default:
            return 0;
    }
}

}  // namespace vantrell::blackjack
