#pragma once

#include <string>

#include "BlackjackRules.h"
#include "GameProfile.h"
#include "ScrollRange.h"

namespace vantrell::blackjack {

// The "Game Controls" dialog without its window: dealing speed, sound, when to ask for
// names and the two "don't ask me" switches. "&Apply then exit" writes them to the
// settings and rules strings; "&Cancel", the Escape key and the close box change nothing.
class GameControls {
  public:
    static constexpr ScrollRange kDelayRange{0, kMaxDealDelay, 1, 2};
    // The option buttons optSound(0) "On" and (1) "Off".
    enum SoundOption { kSoundOn = 0, kSoundOff = 1 };
    // The option buttons optAsk(0) to (2) for "N", "D" and "A"; none for another letter.
    enum AskOption { kAskNone = -1, kAskNever = 0, kAskDaily = 1, kAskAlways = 2 };

    GameControls(GameProfile& profile, BlackjackRules& rules);

    int Delay() const { return delay_; }
    // lblCurDelay: the delay in seconds as "0.7 seconds".
    std::string DelayLabel() const;
    int SoundChoice() const { return sound_; }
    int AskChoice() const { return ask_; }
    // chkInsurance: never ask about insurance; chkShuffleMsg: no reshuffle notice.
    bool NoInsuranceQuestion() const { return noInsurance_; }
    bool NoShuffleNotice() const { return noShuffleNotice_; }
    bool IsOpen() const { return open_; }

    void SetDelay(int value) { delay_ = Clamped(value, kDelayRange); }
    void ChooseSound(int option);
    void ChooseAsk(int option);
    void SetNoInsuranceQuestion(bool ticked) { noInsurance_ = ticked; }
    void SetNoShuffleNotice(bool ticked) { noShuffleNotice_ = ticked; }

    // cmdExit: writes every control; with no policy chosen the policy becomes "D".
    void ClickApply();
    void ClickCancel() { open_ = false; }

  private:
    GameProfile& profile_;
    BlackjackRules& rules_;
    int delay_;
    int sound_;
    int ask_;
    bool noInsurance_;
    bool noShuffleNotice_;
    bool open_ = true;
};

}  // namespace vantrell::blackjack
