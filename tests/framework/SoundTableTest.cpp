/*
 * Checks SoundTable handles against FakeServices, which records each played sound's image and wait
 * flag and can report named resources as missing.
 */
#include <gtest/gtest.h>

#include "FakeServices.h"
#include "SoundTable.h"

namespace vantrell {
namespace {

// The fake hands out the bytes of "TYPE/NAME" as a sound's image.
std::vector<std::uint8_t> ImageOf(const std::string& key) {
    return {key.begin(), key.end()};
}

// Name and type are upper-cased into the TYPE/NAME key. Handles are positions from 1, and the
// missing sound returns 0 but still takes position 2, so WINNER gets 3.
TEST(SoundTable, HandlesCountFromOneAndAMissingSoundKeepsItsSlot) {
    FakeServices services;
    services.missingResources = {"WAVS/DROPCARD"};
    SoundTable table;
    EXPECT_EQ(table.LoadSound(services, "Welcome", "wavs"), 1);
    EXPECT_EQ(table.LoadSound(services, "DROPCARD", "WAVS"), 0);
    EXPECT_EQ(table.LoadSound(services, "WINNER", "WAVS"), 3);
    EXPECT_EQ(table.Size(), 3u);

    table.PlaySound(services, 3);
    table.PlaySound(services, 1, true);
    ASSERT_EQ(services.sounds.size(), 2u);
    EXPECT_EQ(services.sounds[0].image, ImageOf("WAVS/WINNER"));
    EXPECT_FALSE(services.sounds[0].wait);
    EXPECT_EQ(services.sounds[1].image, ImageOf("WAVS/WELCOME"));
    EXPECT_TRUE(services.sounds[1].wait);
}

// Earlier loads are not looked up; each call appends a new slot.
TEST(SoundTable, LoadingTheSameSoundAgainGivesANewHandle) {
    FakeServices services;
    SoundTable table;
    const int first = table.LoadSound(services, "DEALCARD", "WAVS");
    const int second = table.LoadSound(services, "DEALCARD", "WAVS");
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 2);
}

// Zero, negative and past-the-end numbers, and the missing sound's empty slot, all play nothing.
TEST(SoundTable, PlaysNothingOutsideTheTableOrForAnEmptySlot) {
    FakeServices services;
    services.missingResources = {"WAVS/BUST"};
    SoundTable table;
    table.PlaySound(services, 1);  // nothing loaded yet
    table.LoadSound(services, "BLACKJACK", "WAVS");
    table.LoadSound(services, "BUST", "WAVS");
    for (int number : {0, -1, 2, 3, 1000}) {
        table.PlaySound(services, number, true);
    }
    EXPECT_TRUE(services.sounds.empty());
    table.PlaySound(services, 1);
    EXPECT_EQ(services.sounds.size(), 1u);
}

}  // namespace
}  // namespace vantrell
