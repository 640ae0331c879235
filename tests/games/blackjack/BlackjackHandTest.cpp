/*
 * Unit tests of HandTotal and HandResult on hands built from card names, with no game or framework
 * involved. They check how aces make a total soft, plain or natural, how each hand status pays on
 * even and odd bets, and how insurance pays.
 */
#include <gtest/gtest.h>

#include "BlackjackHand.h"

namespace vantrell::blackjack {
namespace {

HandRecord HandOf(const std::vector<std::string>& cards) {
    HandRecord hand;
    for (const std::string& name : cards) {
        // Parse's result is dereferenced without a check, so every name in these cases must be
        // valid.
        hand.Add(Card::Parse(name)->Code());
    }
    return hand;
}

struct ValueCase {
    std::vector<std::string> cards;
    int sum;
    int modifier;
    int total;
};

TEST(BlackjackHandTest, ValuesHandsWithAcesSoftOrHard) {
    // For example, AS 5H 5D sums to 11 with the ace as 1 and is soft, so the ace adds 10 more for
    // 21. AS AH KD cannot take the extra 10 without passing 21, so it stays plain at 12.
    const ValueCase cases[] = {
        {{"AS", "KH"}, 21, kNatural, 21},     {{"AS", "5H", "5D"}, 11, kSoft, 21},
        {{"AS", "AH"}, 2, kSoft, 12},         {{"AS", "AH", "KD"}, 12, kPlain, 12},
        {{"10S", "QH"}, 20, kPlain, 20},      {{"AS", "6H"}, 7, kSoft, 17},
        {{"9S", "7H", "6C"}, 22, kPlain, 22},
    };
    for (const ValueCase& c : cases) {
        const HandValue value = HandTotal(HandOf(c.cards));
        // Only the first two names label a failure, so every case needs at least two cards.
        EXPECT_EQ(value.sum, c.sum) << c.cards[0] << c.cards[1];
        EXPECT_EQ(value.modifier, c.modifier) << c.cards[0] << c.cards[1];
        EXPECT_EQ(value.Total(), c.total) << c.cards[0] << c.cards[1];
    }
}

TEST(BlackjackHandTest, PaysEachResultOnOddAndEvenBets) {
    struct PayCase {
        int bet;
        int status;
        double pays;
    };
    // The odd bets show how halves are dropped: a blackjack on 7 pays 10 rather than 10.5, and a
    // surrender on 7 loses 3 rather than 3.5.
    const PayCase cases[] = {
        {10, kBlackjack, 15},
        {7, kBlackjack, 10},
        {10, kSurrendered, -5},
        {7, kSurrendered, -3},
        {10, kPush, 0},
        {20, kLost, -20},
        {20, kLostToBlackjack, -20},
        {40, kBust, -40},
        {40, kWon, 40},
        {10, kOpen, 0},
    };
    for (const PayCase& c : cases) {
        HandRecord hand;
        hand.Bet = c.bet;
        hand.Status = c.status;
        EXPECT_EQ(HandResult(hand, "Hand"), c.pays) << c.bet << " " << c.status;
    }
}

TEST(BlackjackHandTest, InsurancePaysTwiceItsBetOrLosesIt) {
    HandRecord hand;
    hand.InsBet = 5;
    // Before InsStatus is set, the insurance pays nothing.
    EXPECT_EQ(HandResult(hand, "insurance"), 0);
    hand.InsStatus = kInsuranceWon;
    EXPECT_EQ(HandResult(hand, "Insurance"), 10);
    hand.InsStatus = kInsuranceLost;
    EXPECT_EQ(HandResult(hand, "Insurance"), -5);
    hand.InsBet = 0;
    // With no insurance bet, a lost status costs nothing.
    EXPECT_EQ(HandResult(hand, "Insurance"), 0);
}

}  // namespace
}  // namespace vantrell::blackjack
