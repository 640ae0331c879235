#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Card.h"

namespace vantrell::blackjack {

// A hand's result code.
enum HandStatus : int {
    kOpen = -1,
    kSurrendered = 0,
    kPush = 1,
    kLost = 2,             // on totals
    kLostToBlackjack = 3,  // the dealer had a natural
    kBust = 4,
    kWon = 5,
    kBlackjack = 6,
};

// The insurance bet's result code.
enum InsuranceStatus : int { kNoInsurance = -1, kInsuranceWon = 20, kInsuranceLost = 21 };

// What EvalBJhand says besides the sum.
enum HandModifier : int { kPlain = 0, kNatural = 1, kSoft = 2 };

struct HandValue {
    int sum = 0;
    int modifier = kPlain;
    // The total the hand plays at: the sum, plus 10 while an ace may count 11.
    int Total() const { return modifier == kSoft ? sum + 10 : sum; }
};

// The value a card adds: its pip, 10 for the court cards, 1 for an ace.
int CardValue(CardCode card);

// Sums the first count values; a two-card 21 is a natural, and a hand holding an ace
// whose sum is below 12 is soft.
HandValue EvalBJhand(const std::vector<int>& values, int count);

// One of the table's three hands: 0 the dealer, 1 the first player hand, 2 the split hand.
// A hand keeps every card it is dealt; a multi-pack shoe can give one twenty of them.
struct HandRecord {
    int Bet = 0;
    int Status = kOpen;
    std::vector<CardCode> Cards;
    std::vector<int> Values;
    int Total = 0;
    int Amount = 0;  // won (+) or lost (-), filled at the end of the deal
    int InsBet = 0;
    int InsStatus = kNoInsurance;
    double InsResult = 0;
    // The hand's message under its row.
    std::string Message;

    int CardCount() const { return static_cast<int>(Cards.size()); }
    void Add(CardCode card) {
        Cards.push_back(card);
        Values.push_back(CardValue(card));
    }
};

HandValue HandTotal(const HandRecord& hand);

// "Hand": what the hand's status pays on its bet. "Insurance": what the insurance bet
// pays, 0 without one. Halves are taken toward zero.
double HandResult(const HandRecord& hand, const std::string& kind);

}  // namespace vantrell::blackjack
