/*
 * Checks the random sources: a scripted one that replays fixed values, a seeded one that repeats
 * its stream, and a shared generator that forwards to the source it was last handed. The shared
 * generator also serves a CardDeck built before the hand-over.
 */
#include <gtest/gtest.h>

#include <vector>

#include "CardDeck.h"
#include "Random.h"

namespace vantrell {
namespace {

std::vector<float> Singles(RandomSource& source, int count) {
    std::vector<float> values;
    for (int i = 0; i < count; ++i) {
        values.push_back(source.NextSingle());
    }
    return values;
}

// Reseed does not rewind the script, and Used counts only the scripted values, not the zeros after
// them.
TEST(RandomSource, ScriptGivesItsValuesThenZero) {
    ScriptedRandom script({0.25f, 0.75f});
    script.Reseed();
    EXPECT_EQ(Singles(script, 4), (std::vector<float>{0.25f, 0.75f, 0.0f, 0.0f}));
    EXPECT_EQ(script.Used(), 2u);
    script.Add({0.5f});
    EXPECT_EQ(script.NextSingle(), 0.5f);
}

struct ScriptedIntCase {
    float value;
    int low;
    int high;
    int expected;
};

// Traced as low plus the value times the range size, rounded down: 0.3 over -3..3 gives -3 + 2 =
// -1.
TEST(RandomSource, ScriptedWholeNumbersSplitTheRangeEvenly) {
    const ScriptedIntCase cases[] = {
        {0.0f, 1, 2, 1}, {0.49f, 1, 2, 1}, {0.5f, 1, 2, 2},   {0.99f, 1, 2, 2},
        {0.0f, 1, 1, 1}, {0.99f, 1, 1, 1}, {0.3f, -3, 3, -1}, {0.999999f, 0, 9, 9},
    };
    for (const ScriptedIntCase& c : cases) {
        ScriptedRandom script({c.value});
        EXPECT_EQ(script.NextInt(c.low, c.high), c.expected) << c.value;
    }
}

TEST(RandomSource, SeededSourceKeepsItsStreamWhenAskedToReseed) {
    SeededRandom a(11);
    SeededRandom b(11);
    a.Reseed();
    EXPECT_EQ(Singles(a, 20), Singles(b, 20));
    EXPECT_EQ(a.NextInt(1, 1000), b.NextInt(1, 1000));
    for (float value : Singles(a, 1000)) {
        ASSERT_GE(value, 0.0f);
        ASSERT_LT(value, 1.0f);
    }
}

// After UseClock, drawing from the shared generator no longer advances the seeded source, which
// stays level with its twin.
TEST(RandomSource, SharedGeneratorDrawsFromTheSourceHandedIn) {
    SharedRandom shared;
    // A deck made before the hand-over follows it.
    CardDeck deck(shared);
    ScriptedRandom script({CardDeck::DealValue(52, 52), 0.5f});
    shared.Use(script);
    shared.Reseed();
    EXPECT_EQ(deck.Deal(), 52);
    EXPECT_EQ(shared.NextInt(1, 2), 2);
    EXPECT_EQ(script.Used(), 2u);

    SeededRandom seeded(3);
    SeededRandom twin(3);
    shared.Use(seeded);
    EXPECT_EQ(Singles(shared, 5), Singles(twin, 5));

    shared.UseClock();
    shared.NextSingle();
    EXPECT_EQ(Singles(seeded, 1), Singles(twin, 1));
}

}  // namespace
}  // namespace vantrell
