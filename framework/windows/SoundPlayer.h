#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class QAudioSink;
class QBuffer;

namespace vantrell {

// What the header of a RIFF WAVE image says about its samples.
struct WavFormat {
    int sampleRate = 0;
    int bitsPerSample = 0;
    int channels = 0;
    std::size_t dataOffset = 0;  // where the samples start in the image
    std::size_t dataSize = 0;    // bytes of whole frames that the image really holds

    int DurationMs() const;
};

// Reads the "fmt " and "data" chunks of an uncompressed PCM image (8-bit unsigned or
// 16-bit signed samples). Returns nothing for any image that cannot be played as such:
// wrong magic, a missing or short chunk, a zero rate, no samples.
std::optional<WavFormat> ReadWavFormat(const std::vector<std::uint8_t>& image);

// Plays WAV images from memory through Qt Multimedia, one at a time: a new sound stops
// the one playing. The audio device is looked up on each play, never before the first,
// so a program starts without waiting for the sound system. Without a device, or for a
// format the device cannot take, nothing plays.
class SoundPlayer {
  public:
    SoundPlayer();
    ~SoundPlayer();
    SoundPlayer(const SoundPlayer&) = delete;
    SoundPlayer& operator=(const SoundPlayer&) = delete;

    // With wait, returns when the sound has ended, and at the latest a little after its
    // length: a sound system that never reports the end cannot hold the program.
    void Play(const std::vector<std::uint8_t>& wavImage, bool wait);

  private:
    void Stop();
    void WaitForEnd(int durationMs);

    std::unique_ptr<QAudioSink> sink_;
    std::unique_ptr<QBuffer> samples_;
};

}  // namespace vantrell
