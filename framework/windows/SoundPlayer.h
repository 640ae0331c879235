#pragma once

#include <cstdint>
#include <vector>

namespace vantrell {

// Plays WAV images from memory through Qt Multimedia, one at a time.
class SoundPlayer {
public:
    SoundPlayer();
    ~SoundPlayer();
    void Play(const std::vector<std::uint8_t>& wavImage, bool wait);
};

}  // namespace vantrell
