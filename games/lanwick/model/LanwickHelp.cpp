/*
 * Builds the Lanwick rules help as structured text. A fixed table of sections, each a heading with
 * paragraphs, is walked in order, and each paragraph is word-wrapped into its section's body
 * lines; numbered items get a continuation prefix and a narrower width. A fee section built from
 * the contribution string always comes last. LanwickHelpLines then flattens the whole into the
 * help window's list of lines through HelpLines.
 */
#include "LanwickHelp.h"

#include "WordWrap.h"

namespace vantrell {
namespace {

// AddWrapped is given the line width less the indent HelpLines adds: 96 - 3 = 93 for plain
// paragraphs and 96 - 5 = 91 for numbered items.
constexpr std::size_t kLineWidth = 96;
constexpr std::size_t kBodyIndent = 3;
constexpr std::size_t kItemIndent = 5;
// Added to an item's later lines so that they line up with the text after "1. ".
const std::string kItemContinuation(5, ' ');

// A numbered paragraph's text already begins with its own number, such as "1. ". The flag only
// selects the continuation prefix and the narrower wrap width.
struct Paragraph {
    const char* text;
    bool numbered = false;
};

// Paragraphs are kept in display order, and each becomes one or more wrapped body lines under the
// heading.
struct Section {
    const char* heading;
    std::vector<Paragraph> paragraphs;
};

// The function-local static is built on the first call and reused after that. It is returned by
// const reference, so callers read the table without copying it.
const std::vector<Section>& RuleSections() {
    static const std::vector<Section> sections = {
        {"Overview",
         {{"Lanwick is a patience for one player, played with one standard pack of 52 cards. "
           "The stock lies at the upper left of the table, the four tableau piles lie to its "
           "right and the four foundation areas lie to the right of the piles."},
          {"Start a game by clicking on the deck. Sixteen cards are dealt to the tableau: each "
           "of the four piles gets three cards face down under one face-up top card. The next "
           "card is dealt face up as the base card and starts the top foundation. The "
           "remaining 35 cards form the stock, and the first three of them are turned face up."},
          {"Click on the stock to deal three more cards face up onto the ones showing (the "
           "last deal of the stock may have fewer). When the stock is used up, click on the "
           "empty stock to form it again from the cards that were not played, in unchanged "
           "order. The stock may be formed again as often as you like."},
          {"The object of the game is to leave as few cards in the stock and the tableau as "
           "possible. Moving every card to the foundations wins the game."}}},
        {"Card Movement Rules",
         {{"Only the top face-up card of the stock and the top card of each tableau pile may be "
           "moved; drag a card onto a foundation to move it there. When the top card of a pile "
           "is moved, the card under it is turned face up."},
          {"1. Every card of the base card's suit goes to the top foundation, in any order of "
           "rank.",
           true},
          {"2. A card of the base card's rank starts the next unused foundation, from the top "
           "down; that foundation then takes the cards of its suit.",
           true},
          {"3. A card may go to a lower foundation only when the card of the same rank is "
           "already on the foundation above it.",
           true},
          {"Example: the base card is the Nine of Clubs, so any club may go to the top "
           "foundation at once. The first other nine to come free, say the Nine of Hearts, "
           "starts the second foundation. The Four of Hearts may then go there only after the "
           "Four of Clubs is on the top foundation; and once the Nine of Spades has started "
           "the third foundation, the Four of Spades may follow only after the Four of Hearts "
           "is on the second."},
          {"The Sort button puts each foundation in order of rank, Ace low, leaving the card "
           "that started it in place."}}},
        {"End of Game",
         {{"The game ends when none of the exposed cards can be moved, even after dealing "
           "through the stock once more, or when all the cards are on the foundations."},
          {"Your score is the number of cards left in the stock plus those left in the "
           "tableau. The best score is 0 and the worst is 51. A score of 0 wins the game."}}},
        {"Undo feature",
         {{"Deals from the stock can be undone one at a time, in reverse order, back to but not "
           "including the last deal in which a card was played. When a deal can be undone, the "
           "box below the stock reads \"Click here to UNDO the last deal\"; click on it to take "
           "the deal back."}}},
    };
    return sections;
}

}  // namespace

// The reference returned by emplace_back is used only while that section is filled. A later
// emplace_back may reallocate text.sections, so the reference must not be held past the loop body.
HelpText LanwickHelp(const std::string& contribution) {
    HelpText text;
    text.title = " Rules for Lanwick Solitaire";
    for (const Section& section : RuleSections()) {
        HelpText::Section& lines = text.sections.emplace_back();
        lines.heading = section.heading;
        for (const Paragraph& paragraph : section.paragraphs) {
            // HelpLines indents body lines by three blanks and list items by five; the
            // continuation of an item lines up with the item's text.
            if (paragraph.numbered) {
                AddWrapped(lines.body, paragraph.text, kItemContinuation, kLineWidth - kItemIndent);
            } else {
                // Plain paragraphs get no continuation prefix, so every wrapped line starts at the
                // body indent.
                AddWrapped(lines.body, paragraph.text, "", kLineWidth - kBodyIndent);
            }
        }
    }
    // The contribution string is passed through unchanged. The fee section is pushed after all the
    // rule sections, so it is always last.
    text.sections.push_back(FeeSection(contribution));
    return text;
}

std::vector<std::string> LanwickHelpLines(const std::string& contribution) {
    // Converts the structured help into one string per line.
    return HelpLines(LanwickHelp(contribution));
}

}  // namespace vantrell
