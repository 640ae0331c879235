/*
 * Builds the text lines of Quintel's rules window. The prose is split into sections, each a
 * heading and paragraphs that are wrapped to kHelpLineWidth and indented by two blanks, and each
 * section ends with a blank line. The scoring table is generated from ScoringTable and the winning
 * line from kWinningScore, so the rules show the same points the game scores. The lines end with
 * the contribution request and thanks.
 */
#include "QuintelHelp.h"

#include "AboutText.h"
#include "HelpProse.h"
#include "QuintelScoring.h"
#include "WordWrap.h"

namespace vantrell {

namespace {

// Its width is taken off the wrap width, so indented lines still fit within kHelpLineWidth.
const std::string kIndent = "  ";
// Deeper than kIndent so that the scoring table stands out beneath the SCORING paragraph.
const std::string kScoringIndent = "        ";

// A heading and its paragraphs, each wrapped and indented by two blanks; an empty
// paragraph is an empty line.
void AddSection(std::vector<std::string>& lines, const std::string& heading,
                const std::vector<std::string>& paragraphs) {
    // An empty heading adds no heading line; it lets paragraphs continue the section above.
    if (!heading.empty()) {
        lines.push_back(kIndent + heading);
    }
    for (const std::string& paragraph : paragraphs) {
        if (paragraph.empty()) {
            lines.emplace_back();
            continue;
        }
        std::vector<std::string> wrapped;
        // Wrapping is done without a prefix, at the width left after the indent; the indent is
        // added per line below.
        AddWrapped(wrapped, paragraph, "", kHelpLineWidth - kIndent.size());
        for (const std::string& line : wrapped) {
            lines.push_back(kIndent + line);
        }
    }
    // Every section, including one with no heading, ends with one blank line.
    lines.emplace_back();
}

// "100 points  -  Royal Flush   (A,K,Q,J,10,  same suit)". A digit is as wide as two
// blanks in the rules window's font, so two blanks for each missing digit line the points
// up.
std::string ScoringTableLine(const quintel::ScoringLine& hand) {
    // Padding is two blanks per digit short of three. "100" gets none, while "5" gets four, giving
    // the eight-blank indent, four blanks, then "5 points  -  Two Pair".
    const std::string points = std::to_string(hand.points);
    std::string line = kScoringIndent + std::string(2 * (3 - points.size()), ' ') + points +
                       " points  -  " + hand.name;
    // Hands with an empty note, such as Four of a Kind, end at the name.
    if (*hand.note != '\0') {
        line += std::string("   ") + hand.note;
    }
    return line;
}

}  // namespace

std::vector<std::string> QuintelHelpLines(const std::string& contribution) {
    // The 70 leading blanks move the title toward the middle of the window.
    std::vector<std::string> lines = {"", std::string(70, ' ') + "Rules to Quintel", ""};
    AddSection(lines, "OBJECT OF GAME:",
               {"Place 25 randomly dealt cards on a 5x5 grid so as to make 10 high-scoring poker "
                "hands: each of the five rows and each of the five columns of the grid makes one "
                "hand of five cards."});
    AddSection(lines, "PLAY:",
               {"A 52-card deck is shuffled for each game. The first 25 cards of it are turned "
                "one at a time, and each card may be placed on any cell of the grid that is not "
                "already occupied. A card stays where it was placed once the next card is "
                "turned."});
    AddSection(lines, "SCORING:",
               {"When the board is full the game is over. Your score is the sum of the 10 hands "
                "made by the five rows and the five columns, according to the American system as "
                "follows:"});
    // One line per hand, best first, as ScoringTable orders them.
    for (const quintel::ScoringLine& hand : quintel::ScoringTable()) {
        lines.push_back(ScoringTableLine(hand));
    }
    // The table lines bypass AddSection, so its closing blank line is added here.
    lines.emplace_back();
    // The empty heading makes these paragraphs continue the SCORING section below the table.
    AddSection(
        lines, "",
        {"A hand with none of these scores nothing. The points of a row or a column appear "
         "beside it as soon as its fifth card is placed, and the total shows under \"Your "
         "Score\". An Ace counts high in the straight 10-J-Q-K-A (in one suit, the Royal Flush) "
         "and low in A-2-3-4-5, but a straight never wraps around the Ace: Q-K-A-2-3 is no "
         "straight.",
         "",
         "Example: the top row holds the 7 of Hearts, 7 of Clubs, 7 of Spades, Queen of Diamonds "
         "and Queen of Hearts: a Full House, worth 25 points. The left column shares the 7 of "
         "Hearts in the top left corner and holds below it the 8 of Spades, 9 of Clubs, 10 of "
         "Diamonds and Jack of Spades: a Straight (7-8-9-10-J), worth 15 points. These two hands "
         "add 40 points to your score, and the other eight rows and columns are added in the "
         "same way."});
    // The winning line is added outside AddSection, so it is not wrapped; the blank line after it
    // is added by hand.
    lines.push_back(kIndent + "WINNING:  If you score " + std::to_string(quintel::kWinningScore) +
                    " points or greater you may consider yourself a winner.");
    lines.emplace_back();
    AddSection(lines, "MECHANICS:",
               {"Click the deck in the upper right corner to deal a card; it appears face up "
                "beside the deck. Drag the card to a free cell of the grid. If you change your "
                "mind, choose \"Undo\" from the \"Game\" menu, or click the area marked \"Undo\" "
                "where the card was, to take the card back and place it again. This works only "
                "for the card just placed, and only until the next card is dealt."});
    AddSection(lines, "TOP SCORES LIST:",
               {"The 10 highest-scoring previous games are shown with their players and dates. "
                "At the start of any game, one of them may be replayed with the same cards in "
                "the same order instead of a new game, but only if you have not played it in the "
                "previous 6 months. After all, anybody can get a high score if they know what "
                "cards are coming. A game on the list can also be shown as it was played, card "
                "by card. The list can be deleted and a new one started through the \"Options\" "
                "menu."});
    AddSection(lines, "TWO PLAYER GAME:",
               {"After one player completes a game, the second player may click the \"Repeat\" "
                "button (instead of \"New Game\") to play exactly the same cards in the same "
                "order. \"Repeat\" is only available when two are playing, and statistics are "
                "not kept when two are playing."});
    // The About window's request, as it reads there.
    lines.push_back(kIndent + "FEE:");
    // The request and the thanks are single lines, neither of them wrapped.
    lines.push_back(kIndent + ContributionRequest("Quintel", contribution));
    lines.push_back(kIndent + ContributionThanks());
    return lines;
}

}  // namespace vantrell
