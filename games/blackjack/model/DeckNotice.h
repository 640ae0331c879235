#pragma once

#include "BlackjackRules.h"
#include "GameProfile.h"

namespace vantrell::blackjack {

// The reshuffle notice without its window: "O.K." with the box ticked turns the notice off
// for good (rules position 21 "F"); closing it otherwise changes nothing.
class DeckNotice {
  public:
    DeckNotice(GameProfile& profile, BlackjackRules& rules) : profile_(profile), rules_(rules) {}

    // chkShuffleMsg: "Do not tell me anymore when the deck is being reshuffled".
    bool DoNotTell() const { return doNotTell_; }
    bool IsOpen() const { return open_; }

    void SetDoNotTell(bool ticked) { doNotTell_ = ticked; }
    void ClickOk();
    void WindowClosed() { open_ = false; }

  private:
    GameProfile& profile_;
    BlackjackRules& rules_;
    bool doNotTell_ = false;
    bool open_ = true;
};

}  // namespace vantrell::blackjack
