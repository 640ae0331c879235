#pragma once

#include <cstdint>
#include <random>

namespace vantrell {

// The program's one random generator; every deal draws from it.
class RandomGenerator {
  public:
    RandomGenerator() : engine_(0x5eed) {}
    void Seed(std::uint64_t seed) { engine_.seed(seed); }
    void SeedFromClock();
    // Uniform in [0, 1), single precision.
    float NextSingle();
    // Uniform whole number from low to high inclusive.
    int NextInt(int low, int high);

  private:
    std::mt19937_64 engine_;
};

}  // namespace vantrell
