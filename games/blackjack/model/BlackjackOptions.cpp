/*
 * Ties the rules read from the profile to the shoe and to the dialogs that change them. Load reads
 * the rules that NewShoe sizes the shoe from, so it must run before any deal. DealOneCard
 * reshuffles at the moment the held-back cards are reached, and SetCasinoRules rebuilds the shoe
 * only when the pack count or the reshuffle share changed.
 */
#include "BlackjackOptions.h"

#include <algorithm>

#include "DeckNotice.h"
#include "Framework.h"
#include "GameControls.h"
#include "Insurance.h"
#include "Options.h"

namespace vantrell::blackjack {

BlackjackOptions::BlackjackOptions(Framework& framework, BlackjackDialogs& dialogs)
    : framework_(framework), dialogs_(dialogs), shoe_(framework.random) {}

void BlackjackOptions::Load() {
    rules_ = ReadRules(framework_.profile);
    NewShoe();
}

void BlackjackOptions::NewShoe() {
    shoe_.NewShoe(rules_.NumDecks, rules_.ReshufflePct);
}

int BlackjackOptions::DealOneCard() {
    // The reshuffle comes before the card is taken, so the card comes from the reshuffled shoe.
    if (shoe_.NeedsReshuffle()) {
        shoe_.Reshuffle();
        if (rules_.ShowShuffleMsg) {
            ShowDeckNotice();
        }
    }
    return shoe_.Deal();
}

void BlackjackOptions::SetCurrentBet(int bet) {
    rules_.CurrentBet = bet;
    WriteCurrentBet(framework_.profile, bet);
}

void BlackjackOptions::SetCasinoRules() {
    // Kept before the dialog so the rebuild can be skipped when neither changed.
    const int numDecks = rules_.NumDecks;
    const int reshufflePct = rules_.ReshufflePct;
    Options options(framework_.profile, rules_);
    dialogs_.ShowOptions(options);
    // Lowering the maximum pulls the bet down with it: a bet of 20 under a new maximum of 10
    // becomes 10.
    SetCurrentBet(std::min(rules_.CurrentBet, rules_.MaxBet));
    if (rules_.NumDecks != numDecks || rules_.ReshufflePct != reshufflePct) {
        NewShoe();
        if (rules_.ShowShuffleMsg) {
            ShowDeckNotice();
        }
    }
}

void BlackjackOptions::SetGameControls() {
    GameControls controls(framework_.profile, rules_);
    dialogs_.ShowGameControls(controls);
}

int BlackjackOptions::AskInsurance(int firstHandBet) {
    // Half the bet is offered: a bet of 10 offers 5.
    Insurance insurance(framework_.profile, rules_, firstHandBet / 2);
    dialogs_.ShowInsurance(insurance);
    return insurance.InsuranceChoice();
}

void BlackjackOptions::ShowDeckNotice() {
    framework_.PlayIfSoundOn("Shuffle");
    DeckNotice notice(framework_.profile, rules_);
    dialogs_.ShowDeckNotice(notice);
}

}  // namespace vantrell::blackjack
