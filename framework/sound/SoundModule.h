#pragma once

#include <cstddef>
#include <cstdint>

// The functions the sound library offers to the programs that load it at their first sound
// (framework/windows/SoundLibrary.h). A player plays one sound at a time.
extern "C" {
void* vantrell_sound_open();
void vantrell_sound_play(void* player, const std::uint8_t* image, std::size_t size, bool wait);
void vantrell_sound_close(void* player);
}
