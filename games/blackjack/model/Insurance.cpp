#include "Insurance.h"

#include <algorithm>

#include "Format.h"

namespace vantrell::blackjack {

namespace {

constexpr int kMinInsurance = 1;

}  // namespace

Insurance::Insurance(GameProfile& profile, BlackjackRules& rules, int insuranceMax)
    // A bet of at least 2 always allows 1; the range never turns over for a smaller one.
    : profile_(profile),
      rules_(rules),
      range_{kMinInsurance, std::max(kMinInsurance, insuranceMax), 1, 1},
      amount_(range_.maximum) {}

std::string Insurance::AmountLabel() const {
    return FormatNumber(amount_, "$##");
}

void Insurance::Choose(int option) {
    if (option == kNo || option == kYes) {
        choice_ = option;
    }
}

void Insurance::ClickOk() {
    insuranceChoice_ = choice_ == kYes ? amount_ : 0;
    rules_.OfferInsurance = !neverAsk_;
    WriteOfferInsurance(profile_, rules_.OfferInsurance);
    open_ = false;
}

void Insurance::WindowClosed() {
    insuranceChoice_ = 0;
    open_ = false;
}

}  // namespace vantrell::blackjack
