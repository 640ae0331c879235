/*
 * Turns cards to and from text. Parse reads short names such as "10H", while ShortName, Name,
 * PipName and SuitName look names up in the tables below. Every table is indexed by the value
 * minus one, so its order must match the constants in Card.h: position 0 of kSuitLetters is kSpade
 * and position 0 of kPipLetters is kAce. Reordering a table breaks the round trip between
 * ShortName and Parse.
 */
#include "Card.h"

#include <array>

#include "Text.h"

namespace vantrell {
namespace {

constexpr std::array<std::string_view, kSuitCards> kPipNames{
    "Ace",   "Two",  "Three", "Four", "Five",  "Six", "Seven",
    "Eight", "Nine", "Ten",   "Jack", "Queen", "King"};
constexpr std::array<std::string_view, kSuitCards> kPipLetters{"A", "2", "3",  "4", "5", "6", "7",
                                                               "8", "9", "10", "J", "Q", "K"};
constexpr std::array<std::string_view, 4> kSuitNames{"Spade", "Heart", "Diamond", "Club"};
constexpr std::string_view kSuitLetters = "SHDC";

}  // namespace

std::optional<Card> Card::Parse(std::string_view name) {
    if (name.size() < 2) {
        return std::nullopt;
    }
    // Upper-casing first lets "as" parse like "AS". The last character is always read as the suit
    // letter.
    const std::string upper = UpperCase(name);
    const std::size_t suit = kSuitLetters.find(upper.back());
    if (suit == std::string_view::npos) {
        return std::nullopt;
    }
    // The pip is everything before the suit letter: "10H" gives "10". "1H" and "TD" match no pip
    // and fall through to nullopt. A lone letter never gets here, because of the size check above.
    const std::string_view pipText = std::string_view(upper).substr(0, upper.size() - 1);
    for (std::size_t pip = 0; pip < kPipLetters.size(); ++pip) {
        if (pipText == kPipLetters[pip]) {
            // The table positions are zero-based, so one is added to each. For "10H", 'H' is at
            // position 1, giving kHeart (2), and "10" is at position 9, giving pip 10.
            return Card{static_cast<int>(suit) + 1, static_cast<int>(pip) + 1};
        }
    }
    return std::nullopt;
}

std::string Card::ShortName() const {
    if (!IsCard()) {
        return {};
    }
    return std::string(kPipLetters[static_cast<std::size_t>(pip - 1)]) +
           kSuitLetters[static_cast<std::size_t>(suit - 1)];
}

std::string Card::Name() const {
    if (!IsCard()) {
        return {};
    }
    // The plural comes from the appended "s": suit 2 with pip 10 gives "Ten of Hearts".
    return std::string(PipName(pip)) + " of " + std::string(SuitName(suit)) + "s";
}

std::string_view PipName(int pip) {
    // An out-of-range pip or suit yields an empty view instead of indexing past the table.
    return pip >= kAce && pip <= kKing ? kPipNames[static_cast<std::size_t>(pip - 1)]
                                       : std::string_view();
}

std::string_view SuitName(int suit) {
    return suit >= kSpade && suit <= kClub ? kSuitNames[static_cast<std::size_t>(suit - 1)]
                                           : std::string_view();
}

}  // namespace vantrell
