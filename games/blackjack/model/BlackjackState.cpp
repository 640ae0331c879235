/*
 * Holds the table's three hands and decides what the rules allow: placing bets, splitting a pair,
 * whether the dealer draws, which action buttons are live, and how open hands settle against the
 * dealer. The queries look at the current hand, and SetButtons works from Mode, which must be set
 * before it runs. Card values here count an ace as 1.
 */
#include "BlackjackState.h"

#include <stdexcept>

#include "Text.h"

namespace vantrell::blackjack {

namespace {

// The values of the hand's first two cards added.
int PairSum(const HandRecord& hand) {
    return hand.CardCount() < 2 ? 0 : hand.Values[0] + hand.Values[1];
}

bool IsAce(CardCode card) {
    return PipOf(card) == 1;
}

}  // namespace

void BlackjackState::ClearTable() {
    Hands = {};
    HoleShown = false;
    InsuranceShown = false;
    InsMsg.clear();
    Playing = {};
    BetShown = {};
    BetTotal = 0;
}

void BlackjackState::PlaceBet(int amount, int hand, const std::string& kind) {
    if (EqualsIgnoringCase(kind, "Hand")) {
        Hand(hand).Bet = amount;
    } else if (EqualsIgnoringCase(kind, "+Hand")) {
        Hand(hand).Bet += amount;
    } else if (EqualsIgnoringCase(kind, "Ins")) {
        Hand(kFirstHand).InsBet = amount;
    }
    // Recomputed on every call, so an unknown kind still refreshes the total: "Hand" 10, "+Hand"
    // 10 and "Ins" 5 give 25.
    BetTotal = Hand(kFirstHand).InsBet + Hand(kFirstHand).Bet + Hand(kSplitHand).Bet;
}

void BlackjackState::SplitPair() {
    HandRecord& first = Hand(kFirstHand);
    HandRecord& split = Hand(kSplitHand);
    // The first hand must hold at least two cards: its second card moves to the split hand, and
    // each total becomes its one card's value.
    split.Cards = {first.Cards[1]};
    split.Values = {first.Values[1]};
    split.Total = split.Values[0];
    first.Cards.resize(1);
    first.Values.resize(1);
    first.Total = first.Values[0];
}

bool BlackjackState::DealerMustDraw(const BlackjackRules& rules) const {
    const int split = Hand(kSplitHand).Total;
    // With the first hand bust and no live split hand the dealer stands; a split total of 0 counts
    // as no split.
    if (Hand(kFirstHand).Total >= 22 && (split < 1 || split > 21)) {
        return false;
    }
    const HandValue dealer = HandTotal(Hand(kDealer));
    if (dealer.modifier != kSoft) {
        return dealer.sum <= 16;
    }
    const int soft = dealer.Total();
    // Ace and 6 sums 7, soft, total 17: the dealer draws only when HitSoft17 is on.
    return soft <= 16 || (soft == 17 && rules.HitSoft17);
}

bool BlackjackState::HandQuery(const std::string& name, const BlackjackRules& rules) const {
    const HandRecord& hand = Current();
    if (EqualsIgnoringCase(name, "LastHand")) {
        // True on the split hand, or on the first hand when nothing was split.
        return CurrentHand != kFirstHand || !IsSplit();
    }
    if (EqualsIgnoringCase(name, "IsHandSplit")) {
        return IsSplit();
    }
    if (EqualsIgnoringCase(name, "IsDoubleDownOK")) {
        if (hand.CardCount() != 2) {
            return HandQuery("IsDoubleDownRepeatOK", rules);
        }
        const int sum = PairSum(hand);
        if (IsSplit() && !rules.DDOnSplits) {
            return false;
        }
        // An ace counts 1, so ace and 8 sums 9: with DD10or11 that is refused, with DD9to11
        // allowed.
        if ((sum < 9 || sum > 11) && !rules.DDAnyTotal) {
            return false;
        }
        return !(sum == 9 && rules.DD10or11);
    }
    if (EqualsIgnoringCase(name, "IsDoubleDownRepeatOK")) {
        // Only a third card of 2 on a pair summing 9, with the bet already changed from the
        // current bet, allows doubling again.
        return rules.DDRepeat && hand.CardCount() == 3 && hand.Bet != rules.CurrentBet &&
               PairSum(hand) == 9 && hand.Values[2] == 2;
    }
    if (EqualsIgnoringCase(name, "IsSplittingOK")) {
        const HandRecord& first = Hand(kFirstHand);
        if (CurrentHand != kFirstHand || first.CardCount() != 2 || IsSplit() ||
            first.Values[0] != first.Values[1]) {
            return false;
        }
        return !IsAce(first.Cards[0]) || rules.AceSplitting;
    }
    if (EqualsIgnoringCase(name, "IsSurrenderOK")) {
        const HandRecord& dealer = Hand(kDealer);
        return rules.SurrenderOK && dealer.CardCount() > 0 && !IsAce(dealer.Cards[0]) &&
               CurrentHand == kFirstHand && Hand(kFirstHand).CardCount() == 2 && !IsSplit();
    }
    // An unknown name throws invalid_argument instead of answering false.
    throw std::invalid_argument("no hand query named " + name);
}

void BlackjackState::SettleAgainstDealer(int dealerTotal) {
    for (const int index : {kFirstHand, kSplitHand}) {
        HandRecord& hand = Hand(index);
        if (hand.Status != kOpen || (index == kSplitHand && !IsSplit())) {
            continue;
        }
        // Closed hands and an unused split hand were skipped; a dealer bust wins every open hand,
        // otherwise the stored totals are compared and equal totals push.
        if (dealerTotal >= 22 || hand.Total > dealerTotal) {
            hand.Status = kWon;
        } else if (hand.Total < dealerTotal) {
            hand.Status = kLost;
        } else {
            hand.Status = kPush;
        }
    }
}

void BlackjackState::SetButtons(const BlackjackRules& rules) {
    switch (Mode) {
        case kModeOver:
            // Game over resets every button to the TableButtons defaults.
            Buttons = TableButtons{};
            break;
        case kModeAwait: {
            Buttons.bet = false;
            Buttons.deal = false;
            const bool again = HandQuery("IsDoubleDownRepeatOK", rules);
            Buttons.stand = true;
            // While a repeat double is allowed, only stand and double down are offered.
            Buttons.hit = !again;
            Buttons.doubleDown = again || HandQuery("IsDoubleDownOK", rules);
            Buttons.split = !again && HandQuery("IsSplittingOK", rules);
            Buttons.surrender = !again && HandQuery("IsSurrenderOK", rules);
            break;
        }
        case kModeHit:
        case kModeStand:
        case kModeDouble:
        case kModeSplit:
        case kModeSurrender:
            Buttons.stand = Buttons.hit = Buttons.doubleDown = false;
            Buttons.split = Buttons.surrender = false;
            break;
        default:
            break;
    }
}

}  // namespace vantrell::blackjack
