/*
 * Backs the Casino Rules dialog with a working copy of the rules for its controls to edit. The
 * constructor reads the current rules and holds each number inside its scroll range. ClickApply
 * writes every copied value back into the shared rules and saves them through WriteCasinoRules.
 * The setters never touch the rules themselves, so closing through ClickCancel leaves the rules as
 * they were.
 */
#include "Options.h"

#include "Format.h"

namespace vantrell::blackjack {

Options::Options(GameProfile& profile, BlackjackRules& rules)
    : profile_(profile),
      rules_(rules),
      maxBet_(Clamped(rules.MaxBet, kMaxBetRange)),
      numDecks_(Clamped(rules.NumDecks, kNumDecksRange)),
      shuffle_(Clamped(rules.ReshufflePct, kShuffleRange)),
      hitSoft17_(rules.HitSoft17),
      doubleDown_(rules.DDAnyTotal ? kAnyTotal
                  : rules.DD9to11  ? k9to11
                                   : k10or11),
      ddRepeatable_(rules.DDRepeat),
      ddOnSplits_(rules.DDOnSplits),
      aceSplitting_(rules.AceSplitting),
      surrenderOK_(rules.SurrenderOK) {}

std::string Options::MaxBetLabel() const {
    return FormatNumber(maxBet_, "$#");
}

std::string Options::NumDecksLabel() const {
    return FormatNumber(numDecks_, "#");
}

std::string Options::ShuffleLabel() const {
    return FormatNumber(shuffle_, "##") + "%";
}

void Options::SetMaxBet(int value) {
    // An odd value is raised by one before clamping, so 7 becomes 8.
    maxBet_ = Clamped(value % 2 == 0 ? value : value + 1, kMaxBetRange);
}

void Options::SetNumDecks(int value) {
    numDecks_ = Clamped(value, kNumDecksRange);
}

void Options::SetShuffle(int value) {
    shuffle_ = Clamped(value, kShuffleRange);
}

void Options::ChooseDoubleDown(int option) {
    // An option outside the three buttons leaves the choice unchanged.
    if (option >= kAnyTotal && option <= k10or11) {
        doubleDown_ = option;
    }
}

void Options::ClickApply() {
    rules_.MaxBet = maxBet_;
    rules_.NumDecks = numDecks_;
    rules_.ReshufflePct = shuffle_;
    rules_.HitSoft17 = hitSoft17_;
    // doubleDown_ only ever holds one of the three options, so exactly one of these flags ends up
    // true.
    rules_.DDAnyTotal = doubleDown_ == kAnyTotal;
    rules_.DD9to11 = doubleDown_ == k9to11;
    rules_.DD10or11 = doubleDown_ == k10or11;
    rules_.DDRepeat = ddRepeatable_;
    rules_.DDOnSplits = ddOnSplits_;
    rules_.AceSplitting = aceSplitting_;
    rules_.SurrenderOK = surrenderOK_;
    WriteCasinoRules(profile_, rules_);
    open_ = false;
}

}  // namespace vantrell::blackjack
