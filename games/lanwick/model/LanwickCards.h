#pragma once

#include <cstdint>

namespace vantrell::lanwick {

// A card inside Lanwick: suit * 100 + pip (suit 1 Spade, 2 Heart, 3 Diamond, 4 Club;
// pip 1 Ace to 13 King); 0 is no card.
using CardCode = std::int16_t;

constexpr CardCode kNoCard = 0;

constexpr CardCode MakeCard(int suit, int pip) {
    return static_cast<CardCode>(suit * 100 + pip);
}
constexpr int SuitOf(CardCode card) {
    return card / 100;
}
constexpr int PipOf(CardCode card) {
    return card % 100;
}

// The deck's card number 1..52 as a code.
constexpr CardCode CardFromNumber(int number) {
    return MakeCard((number - 1) / 13 + 1, (number - 1) % 13 + 1);
}
// The card-face picture number 1..52 of a code.
constexpr int FaceNumber(CardCode card) {
    return (SuitOf(card) - 1) * 13 + PipOf(card);
}

}  // namespace vantrell::lanwick
