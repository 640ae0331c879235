// Built with -ffp-contract=off (framework/CMakeLists.txt): a fused multiply-add rounds
// once where the formula rounds the product and the sum apart, and moves bucket edges.
#include <algorithm>

#include "CardDeck.h"

namespace vantrell {

int CardDeck::DealPosition(int deckCount, float r) {
    // For r just below 1 and a count that is a power of two the sum rounds up to
    // deckCount + 1, so the result is kept inside the deck.
    const float scaled = static_cast<float>(deckCount) * r;
    const float position = scaled + 1.0f;
    return std::max(std::min(static_cast<int>(position), deckCount), 1);
}

float CardDeck::DealValue(int deckCount, int position) {
    const int place = std::clamp(position, 1, std::max(deckCount, 1));
    // A bucket is 1 / deckCount wide, far wider than the rounding of its middle.
    return static_cast<float>((place - 0.5) / std::max(deckCount, 1));
}

}  // namespace vantrell
