/*
 * Reads and writes the table rules as single characters at fixed positions of the profile's game
 * string. Two-digit fields are read by joining two positions into one number and written digit by
 * digit; switches are "T" for on and anything else for off. ReadRules checks each field, falls
 * back to a default when it is out of range, and writes some of those defaults back into the
 * string.
 */
#include "BlackjackRules.h"

#include <string>

#include "GameIntf.h"
#include "Text.h"

namespace vantrell::blackjack {

namespace {

// The numeric value of positions n and n + 1; a missing position reads as empty.
long long TwoPositions(const GameProfile& profile, int n) {
    // Characters "1" and "6" at the two positions read as 16.
    return NumericValue(GetGameOption(profile, n) + GetGameOption(profile, n + 1));
}

bool Switch(const GameProfile& profile, int n) {
    // Only an exact "T" is on; "t", "F" or a blank all read as off.
    return GetGameOption(profile, n) == "T";
}

// A number below 100 as two digits ("08"), the first digit to position n.
void WriteTwoDigits(GameProfile& profile, int value, int n) {
    // For 8 this writes "0" then "8"; only the tens and units digits are kept.
    SetGameOption(profile, std::string(1, static_cast<char>('0' + value / 10 % 10)), n);
    SetGameOption(profile, std::string(1, static_cast<char>('0' + value % 10)), n + 1);
}

void WriteSwitch(GameProfile& profile, bool on, int n) {
    SetGameOption(profile, on ? "T" : "F", n);
}

bool IsEvenBetween(long long value, int low, int high) {
    // For a maximum bet, 16 passes while 15 (odd), 0 and 22 fail.
    return value % 2 == 0 && value >= low && value <= high;
}

}  // namespace

void MakeDoubleDownSingle(BlackjackRules& rules) {
    // With any total off: 9 to 11 and 10 or 11 both on turns 10 or 11 off, and both off turns 10
    // or 11 on.
    if (rules.DDAnyTotal) {
        rules.DD9to11 = false;
        rules.DD10or11 = false;
    } else {
        rules.DD10or11 = !rules.DD9to11;
    }
}

BlackjackRules ReadRules(GameProfile& profile) {
    BlackjackRules rules;

    // The maximum is settled first because the current bet is checked against it: a stored maximum
    // of 15 becomes 20, and a stored bet of 18 then stays.
    const long long maxBet = TwoPositions(profile, kPosMaxBet);
    if (IsEvenBetween(maxBet, kMinBet, kMaxBetLimit)) {
        rules.MaxBet = static_cast<int>(maxBet);
    } else {
        rules.MaxBet = kMaxBetLimit;
        WriteTwoDigits(profile, rules.MaxBet, kPosMaxBet);
    }
    const long long bet = TwoPositions(profile, kPosCurrentBet);
    if (IsEvenBetween(bet, kMinBet, rules.MaxBet)) {
        rules.CurrentBet = static_cast<int>(bet);
    } else {
        rules.CurrentBet = rules.MaxBet;
        WriteCurrentBet(profile, rules.CurrentBet);
    }

    const long long decks = NumericValue(GetGameOption(profile, kPosNumDecks));
    // A single position, so one digit at most; an out-of-range count plays as 1 without being
    // written back.
    rules.NumDecks = decks >= 1 && decks <= kMaxDecks ? static_cast<int>(decks) : 1;
    const long long share = TwoPositions(profile, kPosReshufflePct);
    rules.ReshufflePct = share >= kMinReshufflePct && share <= kMaxReshufflePct
                             ? static_cast<int>(share)
                             : kMaxReshufflePct;

    rules.HitSoft17 = Switch(profile, kPosHitSoft17);
    rules.DDAnyTotal = Switch(profile, kPosDDAnyTotal);
    rules.DD9to11 = Switch(profile, kPosDD9to11);
    rules.DD10or11 = Switch(profile, kPosDD10or11);
    rules.DDRepeat = Switch(profile, kPosDDRepeat);
    rules.DDOnSplits = Switch(profile, kPosDDOnSplits);
    rules.AceSplitting = Switch(profile, kPosAceSplitting);
    rules.SurrenderOK = Switch(profile, kPosSurrenderOK);
    // Settles the three double-down switches only in the values; the string may still hold more
    // than one on.
    MakeDoubleDownSingle(rules);

    const long long delay = TwoPositions(profile, kPosDealDelay);
    if (delay >= 0 && delay <= kMaxDealDelay) {
        rules.DealDelay = static_cast<int>(delay);
    } else {
        rules.DealDelay = 0;
        WriteDealDelay(profile, 0);
    }
    rules.ShowShuffleMsg = Switch(profile, kPosShowShuffleMsg);
    rules.OfferInsurance = Switch(profile, kPosOfferInsurance);
    return rules;
}

void WriteCurrentBet(GameProfile& profile, int bet) {
    WriteTwoDigits(profile, bet, kPosCurrentBet);
}

void WriteCasinoRules(GameProfile& profile, const BlackjackRules& rules) {
    WriteTwoDigits(profile, rules.MaxBet, kPosMaxBet);
    // The deck count takes one position, written as its value modulo 10.
    SetGameOption(profile, std::string(1, static_cast<char>('0' + rules.NumDecks % 10)),
                  kPosNumDecks);
    WriteTwoDigits(profile, rules.ReshufflePct, kPosReshufflePct);
    WriteSwitch(profile, rules.HitSoft17, kPosHitSoft17);
    WriteSwitch(profile, rules.DDAnyTotal, kPosDDAnyTotal);
    WriteSwitch(profile, rules.DD9to11, kPosDD9to11);
    WriteSwitch(profile, rules.DD10or11, kPosDD10or11);
    WriteSwitch(profile, rules.DDRepeat, kPosDDRepeat);
    WriteSwitch(profile, rules.DDOnSplits, kPosDDOnSplits);
    WriteSwitch(profile, rules.AceSplitting, kPosAceSplitting);
    WriteSwitch(profile, rules.SurrenderOK, kPosSurrenderOK);
}

void WriteDealDelay(GameProfile& profile, int delay) {
    WriteTwoDigits(profile, delay, kPosDealDelay);
}

void WriteShowShuffleMsg(GameProfile& profile, bool show) {
    WriteSwitch(profile, show, kPosShowShuffleMsg);
}

void WriteOfferInsurance(GameProfile& profile, bool offer) {
    WriteSwitch(profile, offer, kPosOfferInsurance);
}

}  // namespace vantrell::blackjack
