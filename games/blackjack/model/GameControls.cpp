/*
 * Holds the options window's choices, taken from the profile and rules when it is built.
 * ClickApply writes every choice back to both and closes the window. Nothing reaches the profile
 * or rules before ClickApply.
 */
#include "GameControls.h"

#include "Format.h"
#include "GameIntf.h"

namespace vantrell::blackjack {

namespace {

constexpr int kPosSound = 2;
constexpr int kPosAskNames = 3;

int AskOptionFor(const std::string& letter) {
    if (letter == "N") {
        return GameControls::kAskNever;
    }
    if (letter == "D") {
        return GameControls::kAskDaily;
    }
    if (letter == "A") {
        return GameControls::kAskAlways;
    }
    // An unknown letter, including an empty option, gives kAskNone.
    return GameControls::kAskNone;
}

const char* AskLetterFor(int option) {
    switch (option) {
        case GameControls::kAskNever:
            return "N";
        case GameControls::kAskAlways:
            return "A";
        default:
            // Any option other than never or always, kAskNone included, is written as "D".
            return "D";
    }
}

}  // namespace

GameControls::GameControls(GameProfile& profile, BlackjackRules& rules)
    : profile_(profile),
      rules_(rules),
      delay_(Clamped(rules.DealDelay, kDelayRange)),
      sound_(profile.SoundOn ? kSoundOn : kSoundOff),
      ask_(AskOptionFor(GetOption(profile, kPosAskNames))),
      noInsurance_(!rules.OfferInsurance),
      noShuffleNotice_(!rules.ShowShuffleMsg) {}

std::string GameControls::DelayLabel() const {
    // The delay counts tenths of a second, so 25 shows as "2.5 seconds".
    return FormatNumber(delay_ / 10.0, "0.0") + " seconds";
}

void GameControls::ChooseSound(int option) {
    // An option outside the two sound choices leaves the choice unchanged; ChooseAsk below does
    // the same outside its range.
    if (option == kSoundOn || option == kSoundOff) {
        sound_ = option;
    }
}

void GameControls::ChooseAsk(int option) {
    if (option >= kAskNever && option <= kAskAlways) {
        ask_ = option;
    }
}

void GameControls::ClickApply() {
    rules_.DealDelay = delay_;
    WriteDealDelay(profile_, delay_);
    profile_.SoundOn = sound_ == kSoundOn;
    // Profile option 2 holds "S" for sound on and "F" for off.
    SetOption(profile_, profile_.SoundOn ? "S" : "F", kPosSound);
    SetOption(profile_, AskLetterFor(ask_), kPosAskNames);
    rules_.OfferInsurance = !noInsurance_;
    WriteOfferInsurance(profile_, rules_.OfferInsurance);
    rules_.ShowShuffleMsg = !noShuffleNotice_;
    WriteShowShuffleMsg(profile_, rules_.ShowShuffleMsg);
    open_ = false;
}

}  // namespace vantrell::blackjack
