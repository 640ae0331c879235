/*
 * Holds Topsuit's rules as three prose sections, built once, and lays them out for the help window
 * under a padded title, with the contribution passed on to ProseHelp. The text states the same
 * rules the game and its state enforce, so a change to one should be matched in the other.
 */
#include "TopsuitHelp.h"

#include "HelpProse.h"

namespace vantrell {

namespace {

// Paragraphs are parted by an empty line; list items that follow each other are not.
const std::vector<HelpProse>& RuleSections() {
    // Built on first use and kept for the program's life. The rules match the code: rule 1 is
    // LegalMove, with an ace on top counting highest and never discarded; rule 2 is
    // MoveToEmptyPile, which leaves Discards and so the score untouched; the take-back limits are
    // CanTakeBack's DealMark, NextSlot and DiscardUnder checks; and the end of game is EndIfOver's
    // test of no deals left together with NoMoves, which stays false while a pile is empty. The
    // score text matches SetScore's 52 minus the discards.
    static const std::vector<HelpProse> sections = {
        {"Overview",
         {{"Topsuit is a patience for one player, played with one standard pack of 52 cards. The "
           "stock lies at the upper left of the table, the four tableau piles lie to its right "
           "and the discard pile lies at the right of the table."},
          {""},
          {"Start a game by clicking on the stock: one card is dealt face up onto each of the "
           "four piles. Each new card lies over the one before it, which still shows its top "
           "edge. The stock holds thirteen such deals; the number left is shown under the "
           "stock. Click on the stock again for the next deal whenever you like."},
          {""},
          {"Between the deals you discard cards from the tops of the piles. The object of the "
           "game is to discard every card except the four aces."}}},
        {"Card Movement Rules",
         {{"Only the top card of a pile may be moved. Drag it onto the discard pile to discard "
           "it (or double-click it), or onto an empty pile to move it there."},
          {""},
          {"1. A top card may be discarded when the top card of another pile is of the same "
           "suit and of higher rank. Aces rank highest: an ace on top lets any other card of "
           "its suit be discarded, and an ace itself is never discarded.",
           true},
          {"2. When a pile is empty, any top card may be moved into it. This uncovers the card "
           "under it. Such a move does not change the score and cannot be taken back.",
           true},
          {""},
          {"Example: the tops of the piles are the Five of Hearts, the Nine of Hearts, the King "
           "of Spades and the Ace of Spades. The Five of Hearts may be discarded, because the "
           "Nine of Hearts is higher; the Nine may not, as no higher heart shows. The King of "
           "Spades may be discarded too, because the Ace of Spades ranks above it. If the Five "
           "of Hearts was the only card of its pile, that pile is now empty and the place is "
           "framed: drag any top card into it, the Nine of Hearts for one, to uncover the card "
           "under that."},
          {""},
          {"Changed your mind? Click on the discard pile to take back the last card discarded; "
           "it goes back where it came from. Several discards can be taken back one after "
           "another, the latest first, but only those made since the last deal. A discard "
           "cannot be taken back once a card has been moved into the place it came from, or "
           "once the card it lay on has been moved away."}}},
        {"End of Game",
         {{"After the thirteenth deal, play goes on until no move is left: all four piles hold "
           "cards and their top cards are of four different suits. The game then ends by "
           "itself. While a pile is empty a card can still be moved into it, so the game goes "
           "on until you fill it."},
          {""},
          {"Your score is the number of cards left on the piles: it starts at 52 and falls by "
           "one with each discard. The lower the better: 4, only the four aces left, is the "
           "best score and wins the game. The score so far shows in green while it is below "
           "your lifetime average and in red otherwise."}}},
    };
    return sections;
}

}  // namespace

HelpText TopsuitHelp(const std::string& contribution) {
    // Centred over the text below it in the rules window, whose blanks are narrow.
    return ProseHelp(std::string(66, ' ') + "Rules for Topsuit", RuleSections(), contribution);
}

std::vector<std::string> TopsuitHelpLines(const std::string& contribution) {
    // Builds the whole help text afresh on each call and lets HelpLines lay it out line by line.
    return HelpLines(TopsuitHelp(contribution));
}

}  // namespace vantrell
