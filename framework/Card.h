#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "Picture.h"

namespace vantrell {

// A card as the games hold it in their state: suit * 100 + pip in 16 bits, 0 meaning
// no card (the King of Clubs is 413).
using CardCode = std::int16_t;
inline constexpr CardCode kNoCard = 0;

inline constexpr int kSpade = 1;
inline constexpr int kHeart = 2;
inline constexpr int kDiamond = 3;
inline constexpr int kClub = 4;
inline constexpr int kAce = 1;
inline constexpr int kJack = 11;
inline constexpr int kQueen = 12;
inline constexpr int kKing = 13;
inline constexpr int kSuitCards = 13;
inline constexpr int kPackCards = 52;

// One card of a standard pack. The deck numbers its cards 1 to 52 suit by suit (Spades,
// Hearts, Diamonds, Clubs), Ace to King within a suit; the card faces are drawn in the
// same order. A value outside the pack (suit or pip out of range, Card{} included) is
// "no card": number -1, code 0, no face and no names.
struct Card {
    int suit = 0;  // kSpade .. kClub
    int pip = 0;   // kAce, 2 .. 10, kJack, kQueen, kKing

    // The card with deck number 1..52; no card for any other number.
    static constexpr Card FromNumber(int number) {
        if (number < 1 || number > kPackCards) {
            return {};
        }
        return {(number - 1) / kSuitCards + 1, (number - 1) % kSuitCards + 1};
    }
    // The card with code suit * 100 + pip; no card for 0 or any other code.
    static constexpr Card FromCode(CardCode code) {
        const Card card{code / 100, code % 100};
        return card.IsCard() ? card : Card{};
    }
    // "9C", "10H", "KH", "as", "10s": the pip A, 2 .. 10, J, Q or K, then the suit letter
    // S, H, D or C, in either case. Anything else (a joker, "1H", "TD", blanks) is none.
    static std::optional<Card> Parse(std::string_view name);

    constexpr bool IsCard() const {
        return suit >= kSpade && suit <= kClub && pip >= kAce && pip <= kKing;
    }
    // The deck number 1..52, -1 for no card.
    constexpr int Number() const { return IsCard() ? (suit - 1) * kSuitCards + pip : -1; }
    constexpr CardCode Code() const {
        return IsCard() ? static_cast<CardCode>(suit * 100 + pip) : kNoCard;
    }
    // The card-face picture; nothing for no card.
    Picture Face() const { return IsCard() ? Picture::CardFace(Number()) : Picture::Nothing(); }
    // "AS", "10H", "KC": the form Parse reads; empty for no card.
    std::string ShortName() const;
    // "Ace of Spades", "Ten of Hearts"; empty for no card.
    std::string Name() const;

    constexpr bool operator==(const Card&) const = default;
};

// Suit and pip straight from a code, as the games' rules read them.
constexpr int SuitOf(CardCode code) {
    return code / 100;
}
constexpr int PipOf(CardCode code) {
    return code % 100;
}

// "Ace", "Two" .. "King"; empty outside 1..13.
std::string_view PipName(int pip);
// "Spade", "Heart", "Diamond", "Club"; empty outside 1..4.
std::string_view SuitName(int suit);

}  // namespace vantrell
