#pragma once

#include "BlackjackDialogs.h"
#include "BlackjackRules.h"
#include "BlackjackShoe.h"

namespace vantrell {
class Framework;
}

namespace vantrell::blackjack {

// The table rules of the rules string, the shoe built from them, and the commands and
// dialogs that change them: the casino rules, the game controls, the reshuffle notice
// and the insurance question.
class BlackjackOptions {
  public:
    BlackjackOptions(Framework& framework, BlackjackDialogs& dialogs);

    // Start-up: reads and repairs the rules string, then builds the shoe.
    void Load();
    void NewShoe();

    const BlackjackRules& Rules() const { return rules_; }
    const BlackjackShoe& Shoe() const { return shoe_; }
    BlackjackShoe& Shoe() { return shoe_; }

    // The next card of the deal (a card number, 1 to 52). At the reshuffle point every
    // card returns to the shoe first, the notice showing when it is on.
    int DealOneCard();
    // The bet scroll bar: the bet for the next deal, written to the rules string.
    void SetCurrentBet(int bet);

    // Menu "Set Casino &Rules": the rules dialog, then the bet kept within the maximum
    // and, when the packs or the reshuffle share changed, a new shoe and the notice.
    void SetCasinoRules();
    // Menu "Set Game &Controls".
    void SetGameControls();
    // The insurance question for a first hand's bet; the amount insured, 0 for none.
    int AskInsurance(int firstHandBet);
    // The reshuffle notice, with the "Shuffle" sound when sound is on.
    void ShowDeckNotice();

  private:
    Framework& framework_;
    BlackjackDialogs& dialogs_;
    BlackjackRules rules_;
    BlackjackShoe shoe_;
};

}  // namespace vantrell::blackjack
