/*
 * Exposes the sound player through C functions with default visibility: open returns a new
 * SoundPlayer as an opaque pointer, play copies the caller's bytes into a vector and passes them
 * on with the wait flag, and close deletes the player.
 */
#include "SoundModule.h"

#include <vector>

#include "SoundPlayer.h"

extern "C" {

__attribute__((visibility("default"))) void* vantrell_sound_open() {
    return new vantrell::SoundPlayer();
}

__attribute__((visibility("default"))) void vantrell_sound_play(void* player,
                                                                const std::uint8_t* image,
                                                                std::size_t size, bool wait) {
    // The vector is built from the range [image, image + size), so the caller's buffer is read
    // only during this call.
    static_cast<vantrell::SoundPlayer*>(player)->Play(
        std::vector<std::uint8_t>(image, image + size), wait);
}

__attribute__((visibility("default"))) void vantrell_sound_close(void* player) {
    delete static_cast<vantrell::SoundPlayer*>(player);
}
}
