/*
 * Holds Thirlby's rules as prose sections and turns them into the help that the game shows.
 * RuleSections builds the three sections once, on the first call, and returns the same vector
 * after that. ThirlbyHelp hands them to ProseHelp with the title and the contribution text, and
 * ThirlbyHelpLines flattens that help into lines, which ThirlbyGame::HelpLines passes on with the
 * profile's contribution. The text describes what ThirlbyState enforces: the eleven deals match
 * kDeals and PilesOfNextDeal, the total of 13 matches kPairTotal, and the take-back limit matches
 * FirstDiscardOfDeal.
 */
#include "ThirlbyHelp.h"

#include "HelpProse.h"

namespace vantrell {
namespace {

const std::vector<HelpProse>& RuleSections() {
    // Each section pairs a heading with its paragraphs; an entry holding only an empty string sets
    // a blank line between paragraphs. The Nine-on-Four example is the case that Mates adds only
    // under Rules::Ezr, and the score of the cards remaining equals CardsLeft once the whole stock
    // has been dealt.
    static const std::vector<HelpProse> sections = {
        {"Overview",
         {{"Thirlby is a patience for one player, played with one standard pack of 52 cards. "
           "The stock lies at the upper left of the table, a tableau of five piles lies to its "
           "right, and one discard pile lies to the right of the tableau."},
          {""},
          {"Start a game by clicking on the stock: five cards are dealt face up, one onto each "
           "pile. Play what you can, then click on the stock again to deal the next five cards "
           "onto the piles, covering the cards already there (and filling any emptied pile). "
           "Go on playing and dealing until the stock is used up. There are eleven deals: ten "
           "of five cards, and a last one of the two remaining cards. The box under the stock "
           "shows how many deals are left."},
          {""},
          {"The object of the game is to leave as few cards in the tableau as possible. "
           "Discarding every card wins the game."}}},
        {"Card Movement Rules",
         {{"Only the top card of each pile may be played, by dragging it onto the discard pile "
           "(or by double-clicking it). A card that may be played lights up the discard pile "
           "while you drag it."},
          {""},
          {"1. A King may be discarded alone, at any time except in the middle of a pair.", true},
          {"2. Every other card is discarded in pairs whose pips add up to exactly 13: Ace "
           "(1) and Queen (12), Two and Jack (11), Three and Ten, Four and Nine, Five and "
           "Eight, Six and Seven. Discard the first card of the pair, then its partner. The "
           "first card may be discarded only when a partner for it is there to follow.",
           true},
          {"3. Once the first card of a pair is discarded, the pair must be finished before "
           "anything else: only a partner of that card is accepted (not even a King), and the "
           "stock deals no more cards until the pair is finished or its first card is taken "
           "back.",
           true},
          {""},
          {"Two games are offered in the Options menu, and a change takes effect at once, "
           "even in the middle of a game:"},
          {"The Standard game: the partner must be a card that was already a top card when the "
           "first card was discarded. The card uncovered by discarding the first card never "
           "completes its pair."},
          {"The EZR game: as the Standard game, and in addition the card lying directly under "
           "the first card may complete the pair."},
          {""},
          {"Example: a pile shows the Nine of Hearts lying on the Four of Clubs, and no other "
           "Four is a top card. In the Standard game the Nine cannot be played, because the "
           "Four under it is not a top card. In the EZR game you may discard the Nine and then "
           "the Four it uncovered. Had the Four of Spades been the top card of another pile, "
           "both games would let the Nine go with it."},
          {""},
          {"On the last deal the two remaining cards form two extra piles of one card each, "
           "below the tableau; they are played like any other top card."},
          {""},
          {"Taking back: click on the discard pile to return its top card to the place it "
           "came from. You may take back, one at a time, every card discarded since the latest "
           "deal, but no card discarded before it. Taking back the second card of a pair "
           "leaves its first card waiting for a partner again."}}},
        {"End of Game",
         {{"The game ends when the entire stock has been dealt and no King and no pair can be "
           "discarded any more."},
          {""},
          {"Your score is the number of cards remaining in the tableau. The best score is 0, "
           "which wins the game; the worst is 52."}}},
    };
    // A function-local static, so the sections are built once and the reference stays valid for
    // the whole run.
    return sections;
}

}  // namespace

HelpText ThirlbyHelp(const std::string& contribution) {
    // The leading space of the title is part of the string that ProseHelp receives.
    return ProseHelp(" Rules for Thirlby Solitaire", RuleSections(), contribution);
}

std::vector<std::string> ThirlbyHelpLines(const std::string& contribution) {
    // The same help as ThirlbyHelp, split into lines for the help and about windows.
    return HelpLines(ThirlbyHelp(contribution));
}

}  // namespace vantrell
