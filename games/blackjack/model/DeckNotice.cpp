/*
 * Closes the reshuffle notice and, when the box is ticked, turns the message off in both the rules
 * and the profile.
 */
#include "DeckNotice.h"

namespace vantrell::blackjack {

void DeckNotice::ClickOk() {
    if (doNotTell_) {
        rules_.ShowShuffleMsg = false;
        WriteShowShuffleMsg(profile_, false);
    }
    open_ = false;
}

}  // namespace vantrell::blackjack
