/*
 * Builds the Vexmoor rules text from three fixed sections: Overview, Card Movement Rules and End
 * of Game. VexmoorHelp passes them to ProseHelp together with a title and the caller's
 * contribution. VexmoorHelpLines runs that same result through HelpLines to get plain lines. The
 * sections live in one function-local static that is built on the first call and shared by every
 * later one.
 */
#include "VexmoorHelp.h"

#include "HelpProse.h"

namespace vantrell {
namespace {

// The redeal paragraph describes the order that TableauPickUp and TableauDeal follow, so it must
// change with them if either changes.
const std::vector<HelpProse>& RuleSections() {
    // A function-local static is constructed once, on the first call; the language makes that
    // construction thread-safe. Every later call gets the same vector without building it again.
    static const std::vector<HelpProse> sections = {
        {"Overview",
         {{"Vexmoor is a patience for one player, played with one standard pack of 52 cards. "
           "The stock lies at the upper left of the table. To its right are the four "
           "foundations, one for each suit: Spades, Hearts, Diamonds and Clubs, from left to "
           "right. Below them lie the twelve tableau piles, in two rows of six."},
          {""},
          {"Start a game by clicking on the deck. The whole pack is dealt at once: the four "
           "aces go to their foundations, and the other 48 cards form the twelve piles, four "
           "cards to a pile. Only the top card of each pile is shown, and only it can be "
           "played; point at a pile to see how many cards it holds."},
          {""},
          {"The object of the game is to build every foundation up in its suit from the Ace to "
           "the King. A foundation that holds all thirteen cards of its suit is turned face "
           "down."}}},
        {"Card Movement Rules",
         {{"Cards are moved one at a time, by dragging the top card of a pile onto its new "
           "place. Double-clicking a card sends it to its foundation when it can go there."},
          {""},
          {"1. A card may go onto the foundation of its suit when it is the next card up: the "
           "Two on the Ace, the Three on the Two, and so on up to the King.",
           true},
          {"2. A card may go onto the top card of another pile when that card is of the same "
           "suit and one rank higher: the Jack of Clubs on the Queen of Clubs.",
           true},
          {"3. No card may be moved onto an empty pile, and cards on the foundations stay "
           "there.",
           true},
          {""},
          {"Example: the Three of Hearts lies on the Hearts foundation. The Four of Hearts may "
           "go there at once, or onto the Five of Hearts on another pile; it may not go onto "
           "the Five of Spades or the Six of Hearts. Moving the Four of Hearts off a pile "
           "shows the card that was under it, which may open a new move in turn."},
          {""},
          {"Whenever you like, click on the empty stock (the circle) to deal the piles again. "
           "The cards are picked up in order, without shuffling: each pile from its top card "
           "down, the top row from left to right, then the second row from left to right. They "
           "are dealt out again in the same order, four to a pile, the first card of each four "
           "on top. A pile that still holds exactly four cards comes back as it was; the "
           "cards only move between piles where some pile holds more or fewer than four, and "
           "once cards have gone to the foundations the last piles stay empty."}}},
        {"End of Game",
         {{"Right after each deal, the first one or a new one, the game looks for a card that "
           "can be moved. When there is none, the game is over. If you run out of moves while "
           "playing, click on the empty stock to deal again; you may deal again as often as you "
           "like."},
          {""},
          {"Your score is the number of cards left in the piles: 48 after the first deal, one "
           "less for every card played to a foundation. Lower is better. Moving all the cards "
           "to the foundations, a score of 0, wins the game."}}},
    };
    // The reference stays valid until the program exits, because the static outlives every caller.
    return sections;
}

}  // namespace

// The contribution is passed through unchanged and is not checked here.
HelpText VexmoorHelp(const std::string& contribution) {
    // The title, the shared sections and the contribution all go to ProseHelp, which assembles the
    // HelpText.
    return ProseHelp(" Rules for Vexmoor Solitaire", RuleSections(), contribution);
}

// Calls VexmoorHelp again, so the HelpText is built anew on each call; only the sections are
// reused.
std::vector<std::string> VexmoorHelpLines(const std::string& contribution) {
    // Flattens the assembled help into lines through HelpLines.
    return HelpLines(VexmoorHelp(contribution));
}

}  // namespace vantrell
