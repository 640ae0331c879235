#pragma once

#include <string>

#include "BlackjackRules.h"
#include "GameProfile.h"
#include "ScrollRange.h"

namespace vantrell::blackjack {

// The "Insurance?" dialog without its window. It opens with "No" chosen and the amount,
// its caption and its scroll bar disabled; the amount runs from 1 to InsuranceMax and
// starts at InsuranceMax. The button leaves InsuranceChoice (0 for no insurance, else the
// amount) and takes the "don't ask me anymore" box into OfferInsurance; closing the
// window counts as "No" and changes nothing else.
class Insurance {
  public:
    // The option buttons optIns(0) "No" and (1) "Yes".
    enum Choice { kNo = 0, kYes = 1 };

    // insuranceMax: half the first hand's bet, toward zero.
    Insurance(GameProfile& profile, BlackjackRules& rules, int insuranceMax);

    const ScrollRange& AmountRange() const { return range_; }
    int Amount() const { return amount_; }
    // lblInsAmount: "$3".
    std::string AmountLabel() const;
    int ChoiceMade() const { return choice_; }
    // The amount, its caption "Insurance Amount" and the scroll bar.
    bool AmountEnabled() const { return choice_ == kYes; }
    // cmdOK: "NO" or "YES".
    std::string ButtonCaption() const { return choice_ == kYes ? "YES" : "NO"; }
    bool NeverAsk() const { return neverAsk_; }
    int InsuranceChoice() const { return insuranceChoice_; }
    bool IsOpen() const { return open_; }

    void Choose(int option);
    void SetAmount(int value) { amount_ = Clamped(value, range_); }
    void SetNeverAsk(bool ticked) { neverAsk_ = ticked; }
    void ClickOk();
    void WindowClosed();

  private:
    GameProfile& profile_;
    BlackjackRules& rules_;
    ScrollRange range_;
    int amount_;
    int choice_ = kNo;
    bool neverAsk_ = false;
    int insuranceChoice_ = 0;
    bool open_ = true;
};

}  // namespace vantrell::blackjack
