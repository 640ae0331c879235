#pragma once

#include <array>
#include <string>

#include "BlackjackHand.h"
#include "BlackjackRules.h"

namespace vantrell::blackjack {

// The step the table is in.
enum Mode : int {
    kModeDeal = 1,
    kModeAwait = 2,
    kModeHit = 3,
    kModeStand = 4,
    kModeDouble = 5,
    kModeSplit = 6,
    kModeSurrender = 7,
    kModeDealer = 8,
    kModeOver = 99,
};

inline constexpr int kDealer = 0;
inline constexpr int kFirstHand = 1;
inline constexpr int kSplitHand = 2;
inline constexpr int kHands = 3;

// Which of the table's controls take input; SetButtons changes them by mode.
struct TableButtons {
    bool stand = false;
    bool hit = false;
    bool doubleDown = false;
    bool split = false;
    bool surrender = false;
    bool bet = true;  // "Bet Amount", its label and the scroll bar
    bool deal = true;
};

// The table between and during deals, and the rules that read it. No window, no shoe:
// the game deals the cards into it and shows it.
struct BlackjackState {
    int Mode = kModeOver;
    int CurrentHand = kFirstHand;
    bool Idle = true;
    int BetTotal = 0;
    std::array<HandRecord, kHands> Hands;
    // The dealer's second card shows its face once turned; until then the back it was
    // dealt with, kept when the player picks another back meanwhile.
    bool HoleShown = false;
    int HoleBack = 1;
    bool InsuranceShown = false;  // "INS." and the insurance bet
    std::string InsMsg;
    std::array<bool, kHands> Playing{};   // the "<----- Play this hand" markers, 1 and 2
    std::array<bool, kHands> BetShown{};  // "BET" and the hand's bet, 1 and 2
    TableButtons Buttons;

    HandRecord& Hand(int hand) { return Hands.at(static_cast<std::size_t>(hand)); }
    const HandRecord& Hand(int hand) const { return Hands.at(static_cast<std::size_t>(hand)); }
    HandRecord& Current() { return Hand(CurrentHand); }
    const HandRecord& Current() const { return Hand(CurrentHand); }

    // A new deal's empty hands and table.
    void ClearTable();
    // kind "Hand" sets the hand's bet, "+Hand" adds to it, "Ins" sets the first hand's
    // insurance bet; the money on the table follows.
    void PlaceBet(int amount, int hand, const std::string& kind);
    bool IsSplit() const { return Hand(kSplitHand).CardCount() > 0; }
    // The split hand takes the first hand's second card.
    void SplitPair();

    // The dealer draws while a player hand stands and his total calls for a card.
    bool DealerMustDraw(const BlackjackRules& rules) const;
    // "LastHand", "IsHandSplit", "IsDoubleDownOK", "IsDoubleDownRepeatOK",
    // "IsSplittingOK", "IsSurrenderOK", compared without regard to case.
    bool HandQuery(const std::string& name, const BlackjackRules& rules) const;
    // The open player hands against the dealer's total.
    void SettleAgainstDealer(int dealerTotal);
    // SetButtons: the controls that take input in the current mode.
    void SetButtons(const BlackjackRules& rules);
};

}  // namespace vantrell::blackjack
