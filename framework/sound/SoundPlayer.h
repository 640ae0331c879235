#pragma once

#include <QAudioDevice>
#include <cstddef>
#include <cstdint>
#include <functional>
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

// Whether a sound sent to the output of this id can be heard: not when there is no output
// (an empty id), nor when it is the stand-in a sound server (PulseAudio, PipeWire) offers
// while it has no device, "auto_null", which plays into nothing.
bool IsAudibleOutput(const QByteArray& outputId);

// Plays WAV images from memory through Qt Multimedia, one at a time: a new sound stops
// the one playing. The audio output is looked up on each play, never before the first,
// so a program starts without waiting for the sound system. Without an audible output,
// or for a format the output cannot take, nothing plays and a waited sound returns at
// once.
class SoundPlayer {
  public:
    // Where sounds go; the system's default output unless a test says otherwise.
    using OutputFinder = std::function<QAudioDevice()>;
    explicit SoundPlayer(OutputFinder findOutput = DefaultOutput);
    ~SoundPlayer();
    SoundPlayer(const SoundPlayer&) = delete;
    SoundPlayer& operator=(const SoundPlayer&) = delete;

    // With wait, returns when the sound has ended, and at the latest a little after its
    // length: a sound system that never reports the end cannot hold the program.
    void Play(const std::vector<std::uint8_t>& wavImage, bool wait);

  private:
    static QAudioDevice DefaultOutput();
    void Stop();
    void WaitForEnd(int durationMs);

    OutputFinder findOutput_;
    std::unique_ptr<QAudioSink> sink_;
    std::unique_ptr<QBuffer> samples_;
};

}  // namespace vantrell
