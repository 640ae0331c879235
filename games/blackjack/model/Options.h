#pragma once

#include <string>

#include "BlackjackRules.h"
#include "GameProfile.h"
#include "ScrollRange.h"

namespace vantrell::blackjack {

// The "Casino Rules" dialog (Options) without its window: what its controls show and what
// their events do. It opens with the current rules; "&Apply then exit" takes every control
// into the rules and writes positions 3 to 15 of the rules string, "&Cancel" changes
// nothing.
class Options {
  public:
    static constexpr ScrollRange kMaxBetRange{kMinBet, kMaxBetLimit, 2, 2};
    static constexpr ScrollRange kNumDecksRange{1, kMaxDecks, 1, 1};
    static constexpr ScrollRange kShuffleRange{kMinReshufflePct, kMaxReshufflePct, 10, 10};
    // The option buttons optDD(0) to (2).
    enum DoubleDown { kAnyTotal = 0, k9to11 = 1, k10or11 = 2 };

    Options(GameProfile& profile, BlackjackRules& rules);

    int MaxBet() const { return maxBet_; }
    int NumDecks() const { return numDecks_; }
    int Shuffle() const { return shuffle_; }
    // lblCurMax "$20", lblNumDecks "1", lblShuffle "80%".
    std::string MaxBetLabel() const;
    std::string NumDecksLabel() const;
    std::string ShuffleLabel() const;
    bool HitSoft17() const { return hitSoft17_; }
    int DoubleDownChoice() const { return doubleDown_; }
    bool DDRepeatable() const { return ddRepeatable_; }
    bool DDOnSplits() const { return ddOnSplits_; }
    bool AceSplitting() const { return aceSplitting_; }
    bool SurrenderOK() const { return surrenderOK_; }
    bool IsOpen() const { return open_; }

    // The scroll bars moved; a value outside the range is held at its end, and the
    // maximum bet moves in steps of 2 (an odd value goes up to the next even one).
    void SetMaxBet(int value);
    void SetNumDecks(int value);
    void SetShuffle(int value);
    void SetHitSoft17(bool ticked) { hitSoft17_ = ticked; }
    void ChooseDoubleDown(int option);
    void SetDDRepeatable(bool ticked) { ddRepeatable_ = ticked; }
    void SetDDOnSplits(bool ticked) { ddOnSplits_ = ticked; }
    void SetAceSplitting(bool ticked) { aceSplitting_ = ticked; }
    void SetSurrenderOK(bool ticked) { surrenderOK_ = ticked; }

    // cmdExit: the controls become the rules, written to the rules string; closes.
    void ClickApply();
    // cmdCancel, the Escape key or the close box: closes without a change.
    void ClickCancel() { open_ = false; }

  private:
    GameProfile& profile_;
    BlackjackRules& rules_;
    int maxBet_;
    int numDecks_;
    int shuffle_;
    bool hitSoft17_;
    int doubleDown_;
    bool ddRepeatable_;
    bool ddOnSplits_;
    bool aceSplitting_;
    bool surrenderOK_;
    bool open_ = true;
};

}  // namespace vantrell::blackjack
