#pragma once

#include "GameProfile.h"

namespace vantrell::blackjack {

// Positions of the rules string (the profile's game string), counted from 1.
inline constexpr int kPosCurrentBet = 1;  // two digits
inline constexpr int kPosMaxBet = 3;      // two digits
inline constexpr int kPosNumDecks = 5;
inline constexpr int kPosReshufflePct = 6;  // two digits
inline constexpr int kPosHitSoft17 = 8;
inline constexpr int kPosDDAnyTotal = 9;
inline constexpr int kPosDD9to11 = 10;
inline constexpr int kPosDD10or11 = 11;
inline constexpr int kPosDDRepeat = 12;
inline constexpr int kPosDDOnSplits = 13;
inline constexpr int kPosAceSplitting = 14;
inline constexpr int kPosSurrenderOK = 15;
inline constexpr int kPosDealDelay = 19;  // two digits
inline constexpr int kPosShowShuffleMsg = 21;
inline constexpr int kPosOfferInsurance = 22;

inline constexpr int kMinBet = 2;
inline constexpr int kMaxBetLimit = 20;
inline constexpr int kMaxDecks = 6;
inline constexpr int kMinReshufflePct = 20;
inline constexpr int kMaxReshufflePct = 80;
inline constexpr int kMaxDealDelay = 20;  // tenths of a second

// The table rules as the game plays them, read from the rules string.
struct BlackjackRules {
    int CurrentBet = 10;  // dollars, even, 2 to MaxBet
    int MaxBet = 20;      // dollars, even, 2 to 20
    int NumDecks = 1;
    int ReshufflePct = 80;  // share of the shoe dealt before a reshuffle
    bool HitSoft17 = false;
    // The double-down choice: exactly one of the three is on once read.
    bool DDAnyTotal = true;
    bool DD9to11 = false;
    bool DD10or11 = false;
    bool DDRepeat = true;
    bool DDOnSplits = true;
    bool AceSplitting = true;
    bool SurrenderOK = true;
    int DealDelay = 0;  // tenths of a second
    bool ShowShuffleMsg = true;
    bool OfferInsurance = true;
};

// Reads the rules string at start-up. An odd or out-of-range maximum bet becomes 20 and a
// bet that is odd, below 2 or above the maximum becomes the maximum: both are written
// back. A deck count outside 1 to 6, a reshuffle share outside 20 to 80 and a delay
// outside 0 to 20 play as 1, 80 and 0; of these only the delay is written back. The three
// double-down switches are made one choice in the values, not in the string.
BlackjackRules ReadRules(GameProfile& profile);

// Any total wins over the two narrower choices; otherwise 10 or 11 holds unless 9 to 11
// does.
void MakeDoubleDownSingle(BlackjackRules& rules);

// Each writes its positions of the rules string, one character at a time.
void WriteCurrentBet(GameProfile& profile, int bet);
// Positions 3 to 15: the maximum bet, the shoe and the casino switches.
void WriteCasinoRules(GameProfile& profile, const BlackjackRules& rules);
void WriteDealDelay(GameProfile& profile, int delay);
void WriteShowShuffleMsg(GameProfile& profile, bool show);
void WriteOfferInsurance(GameProfile& profile, bool offer);

}  // namespace vantrell::blackjack
