#include "Random.h"

#include <chrono>

namespace vantrell {

void RandomGenerator::SeedFromClock() {
    const auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    engine_.seed(static_cast<std::uint64_t>(now));
}

float RandomGenerator::NextSingle() {
    // 24 random bits give every float in [0, 1) at the single-precision spacing near 1.
    const std::uint64_t bits = engine_() >> 40;
    return static_cast<float>(bits) / 16777216.0f;
}

int RandomGenerator::NextInt(int low, int high) {
    std::uniform_int_distribution<int> pick(low, high);
    return pick(engine_);
}

}  // namespace vantrell
