#pragma once

// Lanwick's old names for the framework's card type (framework/Card.h). This header goes
// once the Lanwick files use the framework names directly.
#include "Card.h"

namespace vantrell::lanwick {

using vantrell::CardCode;
using vantrell::kNoCard;
using vantrell::PipOf;
using vantrell::SuitOf;

constexpr CardCode MakeCard(int suit, int pip) {
    return Card{suit, pip}.Code();
}
// The deck's card number 1..52 as a code.
constexpr CardCode CardFromNumber(int number) {
    return Card::FromNumber(number).Code();
}
// The card-face picture number 1..52 of a code.
constexpr int FaceNumber(CardCode card) {
    return Card::FromCode(card).Number();
}

}  // namespace vantrell::lanwick
