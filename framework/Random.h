#pragma once

#include <cstdint>
#include <random>
#include <utility>
#include <vector>

namespace vantrell {

// Where the deck and the rules draw their chances from.
class RandomSource {
  public:
    virtual ~RandomSource() = default;
    // Uniform in [0, 1), single precision.
    virtual float NextSingle() = 0;
    // Uniform whole number from low to high inclusive.
    virtual int NextInt(int low, int high) = 0;
    // Starts a fresh stream from the clock; a source that replays a known stream keeps it.
    virtual void Reseed() {}
};

// A Mersenne twister stream from a given seed; it stays on that stream when asked to
// reseed, so a deal can be replayed.
class SeededRandom : public RandomSource {
  public:
    explicit SeededRandom(std::uint64_t seed = 0x5eed) : engine_(seed) {}
    void Seed(std::uint64_t seed) { engine_.seed(seed); }
    float NextSingle() override;
    int NextInt(int low, int high) override;

  private:
    std::mt19937_64 engine_;
};

// The generator of play: like SeededRandom, but Reseed seeds it from the clock.
class RandomGenerator : public SeededRandom {
  public:
    void SeedFromClock();
    void Reseed() override { SeedFromClock(); }
};

// A fixed list of values in [0, 1), returned in order; once they are used up every
// value is 0 (the deck then deals its first undealt card). Reseed changes nothing.
class ScriptedRandom : public RandomSource {
  public:
    explicit ScriptedRandom(std::vector<float> values = {}) : values_(std::move(values)) {}
    // Appends values to the script.
    void Add(const std::vector<float>& values);
    float NextSingle() override;
    // The next value scaled onto low .. high.
    int NextInt(int low, int high) override;
    // How many values of the script have been drawn.
    std::size_t Used() const { return next_; }

  private:
    std::vector<float> values_;
    std::size_t next_ = 0;
};

// The program's one generator, as every deal and rule sees it: the clock-seeded
// generator of play unless a test has handed in a source of its own. A deck created
// before the hand-over draws from the new source too.
class SharedRandom : public RandomSource {
  public:
    // Draws from `source` from now on; it must outlive its use.
    void Use(RandomSource& source) { source_ = &source; }
    // Back to the clock-seeded generator.
    void UseClock() { source_ = &clock_; }
    float NextSingle() override { return source_->NextSingle(); }
    int NextInt(int low, int high) override { return source_->NextInt(low, high); }
    void Reseed() override { source_->Reseed(); }

  private:
    RandomGenerator clock_;
    RandomSource* source_ = &clock_;
};

}  // namespace vantrell
