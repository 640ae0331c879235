/*
 * Implements the number streams: a seeded Mersenne twister that builds floats from its top bits, a
 * variant seeded from the clock, and a scripted source that turns its listed values into integers.
 */
#include "Random.h"

#include <algorithm>
#include <chrono>

namespace vantrell {

float SeededRandom::NextSingle() {
    // 24 random bits give every float in [0, 1) at the single-precision spacing near 1.
    const std::uint64_t bits = engine_() >> 40;
    // Dividing by 2^24 keeps the largest result, (2^24 - 1) / 2^24, below 1.
    return static_cast<float>(bits) / 16777216.0f;
}

int SeededRandom::NextInt(int low, int high) {
    std::uniform_int_distribution<int> pick(low, high);
    return pick(engine_);
}

void RandomGenerator::SeedFromClock() {
    const auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    Seed(static_cast<std::uint64_t>(now));
}

void ScriptedRandom::Add(const std::vector<float>& values) {
    values_.insert(values_.end(), values.begin(), values.end());
}

float ScriptedRandom::NextSingle() {
    return next_ < values_.size() ? values_[next_++] : 0.0f;
}

int ScriptedRandom::NextInt(int low, int high) {
    // The span is computed in double so that high - low + 1 cannot overflow int, even for the full
    // int range.
    const double span = static_cast<double>(high) - low + 1;
    const auto offset = static_cast<long long>(static_cast<double>(NextSingle()) * span);
    // Clamping covers script values outside [0, 1). For example, 0.5 with low 1 and high 6 gives
    // span 6, offset 3, result 4.
    return static_cast<int>(std::clamp<long long>(low + offset, low, high));
}

}  // namespace vantrell
