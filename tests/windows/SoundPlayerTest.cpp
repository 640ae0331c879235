/*
 * Tests the WAV header reader, the sound player, the sound library and the built-in sounds.
 * WavBuilder writes RIFF images one little-endian field at a time, so a test can declare one chunk
 * size and supply a different number of bytes; BadImages collects the images ReadWavFormat must
 * refuse. The SoundPlayer tests check timing only, with bounds that hold whether or not the
 * machine has an output device. The built-in sound tests load each resource through QtServices and
 * check its header fields, its length and its sample levels.
 */
#include <gtest/gtest.h>

#include <QAudioDevice>
#include <QElapsedTimer>
#include <QMediaDevices>
#include <QTest>
#include <cstring>
#include <string>
#include <utility>

#include "QtServices.h"
#include "SoundLibrary.h"
#include "SoundPlayer.h"
#include "TempFolder.h"

namespace vantrell {
namespace {

// Builds WAV images chunk by chunk, so that a test can bend any field.
class WavBuilder {
  public:
    // Appends exactly four characters with no terminator, such as a chunk id or "WAVE".
    WavBuilder& Text(const char* four) {
        bytes_.insert(bytes_.end(), four, four + 4);
        return *this;
    }
    // Little-endian, low byte first: 0x00002B11 becomes 11 2B 00 00.
    WavBuilder& U32(std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            bytes_.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
        return *this;
    }
    // Writes the low two bytes of v, little-endian; any higher bits are dropped.
    WavBuilder& U16(std::uint32_t v) {
        bytes_.push_back(static_cast<std::uint8_t>(v));
        bytes_.push_back(static_cast<std::uint8_t>(v >> 8));
        return *this;
    }
    // Writes a full "fmt " chunk: tag, channels, rate, byte rate (rate × channels × bits / 8) and
    // block align (channels × bits / 8). A size above 16 adds that many zero bytes, so Fmt(1, 2,
    // 11025, 16, 18) gives a chunk of 8 + 18 bytes with a byte rate of 44100.
    WavBuilder& Fmt(int tag, int channels, int rate, int bits, std::uint32_t size = 16) {
        Text("fmt ").U32(size).U16(tag).U16(channels).U32(rate);
        U32(static_cast<std::uint32_t>(rate) * channels * bits / 8)
            .U16(channels * bits / 8)
            .U16(bits);
        bytes_.resize(bytes_.size() + (size - 16), 0);
        return *this;
    }
    // size is the length the header claims and present the number of bytes actually written.
    // Giving them different values builds truncated chunks and chunks that claim to run past the
    // end.
    WavBuilder& Chunk(const char* id, std::uint32_t size, std::uint32_t present, int value = 0x80) {
        Text(id).U32(size);
        bytes_.resize(bytes_.size() + present, static_cast<std::uint8_t>(value));
        return *this;
    }
    // The RIFF size is everything after its own field: the four bytes of "WAVE" plus the chunks.
    std::vector<std::uint8_t> Image() const {
        std::vector<std::uint8_t> image = {'R', 'I', 'F', 'F'};
        const auto size = static_cast<std::uint32_t>(bytes_.size() + 4);
        for (int i = 0; i < 4; ++i)
            image.push_back(static_cast<std::uint8_t>(size >> (8 * i)));
        image.insert(image.end(), {'W', 'A', 'V', 'E'});
        image.insert(image.end(), bytes_.begin(), bytes_.end());
        return image;
    }

  private:
    std::vector<std::uint8_t> bytes_;
};

// Mono PCM: a 12-byte RIFF header, a 24-byte fmt chunk and an 8-byte data header, so the samples
// start at offset 44.
std::vector<std::uint8_t> PlainWav(int rate, int bits, std::uint32_t dataBytes) {
    return WavBuilder().Fmt(1, 1, rate, bits).Chunk("data", dataBytes, dataBytes).Image();
}

TEST(ReadWavFormat, ReadsThePlainHeader) {
    // 2205 one-byte mono samples at 22050 per second last 2205 / 22050 s, which is 100 ms.
    const auto format = ReadWavFormat(PlainWav(22050, 8, 2205));
    ASSERT_TRUE(format);
    EXPECT_EQ(format->sampleRate, 22050);
    EXPECT_EQ(format->bitsPerSample, 8);
    EXPECT_EQ(format->channels, 1);
    EXPECT_EQ(format->dataOffset, 44u);
    EXPECT_EQ(format->dataSize, 2205u);
    EXPECT_EQ(format->DurationMs(), 100);
}

TEST(ReadWavFormat, SkipsOtherChunksAndTheirPadByte) {
    // A long fmt chunk, then an odd-sized list chunk with its pad byte, then the samples.
    const auto image = WavBuilder()
                           .Fmt(1, 2, 11025, 16, 18)
                           .Chunk("LIST", 5, 6, 'x')
                           .Chunk("data", 44100, 44100, 0)
                           .Image();
    const auto format = ReadWavFormat(image);
    ASSERT_TRUE(format);
    EXPECT_EQ(format->channels, 2);
    EXPECT_EQ(format->bitsPerSample, 16);
    // 12 bytes of RIFF header, 8 + 18 for the long fmt chunk, 8 + 5 + 1 pad byte for the odd LIST
    // chunk and 8 for the data header put the samples at offset 60. 44100 bytes at 11025 frames ×
    // 4 bytes last one second.
    EXPECT_EQ(format->dataOffset, 12u + 26u + 14u + 8u);
    EXPECT_EQ(format->DurationMs(), 1000);
}

TEST(ReadWavFormat, ATruncatedDataChunkKeepsTheWholeFramesItHolds) {
    // The header claims 1000 bytes but only 301 follow. A 16-bit mono frame is 2 bytes, so 150
    // whole frames, 300 bytes, are kept and the odd byte is dropped.
    const auto image = WavBuilder().Fmt(1, 1, 11025, 16).Chunk("data", 1000, 301).Image();
    const auto format = ReadWavFormat(image);
    ASSERT_TRUE(format);
    EXPECT_EQ(format->dataSize, 300u);
}

// what names the case in a failure message.
struct BadImage {
    const char* what;
    std::vector<std::uint8_t> image;
};

std::vector<BadImage> BadImages() {
    std::vector<std::uint8_t> wrongMagic = PlainWav(11025, 8, 100);
    // Replaces the RIFF magic at offset 0.
    std::memcpy(wrongMagic.data(), "RIFX", 4);
    std::vector<std::uint8_t> notWave = PlainWav(11025, 8, 100);
    // Offset 8 holds the "WAVE" form type.
    std::memcpy(notWave.data() + 8, "AVI ", 4);
    const std::vector<std::uint8_t> plain = PlainWav(11025, 8, 100);
    // Cuts of the 44-byte plain image: 30 bytes ends inside the fmt chunk (offsets 12 to 35), 36
    // ends just before the data header, and 44 keeps the data header with no samples.
    return {
        {"empty", {}},
        {"wrong magic", wrongMagic},
        {"not a wave", notWave},
        {"cut inside the fmt chunk", {plain.begin(), plain.begin() + 30}},
        {"cut before the data chunk", {plain.begin(), plain.begin() + 36}},
        {"cut after the data chunk's header", {plain.begin(), plain.begin() + 44}},
        {"zero rate", PlainWav(0, 8, 100)},
        {"huge rate", PlainWav(2000000000, 8, 100)},
        {"24-bit samples", PlainWav(11025, 24, 99)},
        {"compressed", WavBuilder().Fmt(2, 1, 11025, 8).Chunk("data", 100, 100).Image()},
        {"no channels", WavBuilder().Fmt(1, 0, 11025, 8).Chunk("data", 100, 100).Image()},
        {"short fmt chunk", WavBuilder().Chunk("fmt ", 14, 14).Chunk("data", 100, 100).Image()},
        {"data before fmt", WavBuilder().Chunk("data", 100, 100).Fmt(1, 1, 11025, 8).Image()},
        {"no data chunk", WavBuilder().Fmt(1, 1, 11025, 8).Image()},
        {"empty data chunk", PlainWav(11025, 8, 0)},
        {"less than one frame", WavBuilder().Fmt(1, 1, 11025, 16).Chunk("data", 1, 1).Image()},
        {"chunk size past the end", WavBuilder()
                                        .Fmt(1, 1, 11025, 8)
                                        .Chunk("LIST", 0xFFFFFFF0u, 4)
                                        .Chunk("data", 8, 8)
                                        .Image()},
    };
}

// Every case must give an empty result. The what text tells which case failed.
TEST(ReadWavFormat, RefusesImagesThatCannotBePlayed) {
    for (const BadImage& bad : BadImages()) {
        EXPECT_FALSE(ReadWavFormat(bad.image)) << bad.what;
    }
}

// A null default output means the machine has no audio device.
bool HasAudioDevice() {
    return !QMediaDevices::defaultAudioOutput().isNull();
}

// Runs only on machines with no output device. Three sounds, two of them waited for and together
// about 1.5 s long, must all return within 200 ms.
TEST(SoundPlayer, WithoutAnAudioDeviceEvenAWaitedSoundReturnsAtOnce) {
    if (HasAudioDevice()) {
        GTEST_SKIP() << "this machine can play sounds";
    }
    SoundPlayer player;
    QElapsedTimer timer;
    timer.start();
    player.Play(PlainWav(11025, 8, 5512), true);  // half a second long
    player.Play(PlainWav(22050, 8, 2205), false);
    player.Play(PlainWav(11025, 16, 22050), true);
    EXPECT_LT(timer.elapsed(), 200);
}

// Whatever the machine has, a player that finds no output plays nothing and returns at
// once, and looks again at the next sound, so that a device plugged in later is used.
TEST(SoundPlayer, AWaitedSoundReturnsAtOnceWhenNoOutputIsFound) {
    // Counts the calls to the injected device lookup. It returns a null QAudioDevice, which stands
    // for no output.
    int lookups = 0;
    SoundPlayer player([&lookups] {
        ++lookups;
        return QAudioDevice();
    });
    QElapsedTimer timer;
    timer.start();
    // Both sounds last a second: 11025 one-byte frames, then 11025 two-byte frames, each at 11025
    // per second.
    player.Play(PlainWav(11025, 8, 11025), true);  // a second long
    player.Play(PlainWav(11025, 16, 22050), true);
    EXPECT_LT(timer.elapsed(), 200);
    // Two plays make two lookups, so a failed lookup is not remembered between sounds.
    EXPECT_EQ(lookups, 2);
}

TEST(IsAudibleOutput, NeitherNoOutputNorTheSoundServersStandInForNone) {
    // Both the empty id and "auto_null" count as no audible output. The two other ids name real
    // outputs.
    const std::pair<const char*, bool> cases[] = {
        {"", false},
        {"auto_null", false},
        {"alsa_output.pci-0000_00_1f.3.analog-stereo", true},
        {"bluez_output.00_1B_66_A1_B2_C3.1", true},
    };
    for (const auto& [id, audible] : cases) {
        EXPECT_EQ(IsAudibleOutput(QByteArray(id)), audible) << id;
    }
}

// On any machine a waited sound holds the program for its length and a little more at
// most, and a sound that is not waited for returns at once.
TEST(SoundPlayer, WaitingIsBoundedByTheSoundsLength) {
    SoundPlayer player;
    QElapsedTimer timer;
    timer.start();
    // 2205 bytes at 11025 one-byte frames per second is 200 ms. The bound adds 450 ms of slack to
    // that.
    player.Play(PlainWav(11025, 8, 2205), true);  // 200 ms
    EXPECT_LT(timer.elapsed(), 200 + 300 + 150);
    timer.restart();
    player.Play(PlainWav(11025, 8, 11025), false);  // a second
    EXPECT_LT(timer.elapsed(), 150);
}

// Each bad image is played both waited and unwaited. The one-second total shows that none of them
// holds the program for the length its header claims.
TEST(SoundPlayer, IgnoresBrokenImages) {
    SoundPlayer player;
    QElapsedTimer timer;
    timer.start();
    for (const BadImage& bad : BadImages()) {
        player.Play(bad.image, true);
        player.Play(bad.image, false);
    }
    EXPECT_LT(timer.elapsed(), 1000);
}

TEST(SoundPlayer, ServicesPlayTheBuiltInSoundsAndWaitWithABound) {
    QtServices services;
    QElapsedTimer timer;
    timer.start();
    // LoadResource returns an optional byte image, dereferenced here because the built-in
    // "goodbye" sound is expected to exist.
    services.PlaySound(*services.LoadResource("goodbye", "wavs"), true);  // 1.1 s
    EXPECT_LT(timer.elapsed(), 1100 + 300 + 150);
}

// The sound library is loaded at the first sound, from beside the program; a sound asked
// for before the event loop runs waits for it.
TEST(SoundLibrary, LoadsFromTheProgramsFolderAtTheFirstSound) {
    // 220 bytes at 22050 per second, a 10 ms sound.
    const std::vector<std::uint8_t> image = PlainWav(22050, 8, 220);
    SoundLibrary library;
    EXPECT_FALSE(library.Loaded());
    library.Play(image, false);
    EXPECT_FALSE(library.Loaded()) << "put off until the event loop runs";
    // qWait runs the event loop, which lets the put-off load happen.
    QTest::qWait(50);
    EXPECT_TRUE(library.Loaded());
    // A waited play after the load, on a sound short enough to keep the test fast.
    library.Play(image, true);
}

TEST(SoundLibrary, WithoutTheLibraryNothingPlays) {
    // The library looks only in the folders it is given. An empty temporary folder holds no
    // library, so nothing loads, even for a waited sound.
    TempFolder empty;
    SoundLibrary library(QStringList{QString::fromStdString(empty.Path())});
    library.Play(PlainWav(22050, 8, 220), true);
    EXPECT_FALSE(library.Loaded());
}

// Allows 5 ms below the asked 120 ms for timer coarseness, and a generous upper bound for a busy
// machine.
TEST(WaitWithEvents, WaitsAboutTheTimeAsked) {
    QtServices services;
    QElapsedTimer timer;
    timer.start();
    services.WaitWithEvents(120);
    EXPECT_GE(timer.elapsed(), 115);
    EXPECT_LT(timer.elapsed(), 600);
}

// The built-in sounds, each in the rate and sample size the games were made with.
struct BuiltInSound {
    const char* name;
    int rate;
    int bits;
    int minMs;
    int maxMs;
};

const BuiltInSound kBuiltInSounds[] = {
    {"WELCOME", 11025, 16, 300, 1200}, {"GOODBYE", 11025, 16, 300, 1200},
    {"DEALCARD", 22050, 8, 60, 150},   {"DROPCARD", 11025, 8, 60, 150},
    {"GAMEOVER", 22050, 8, 300, 1500}, {"WINNER", 11025, 8, 300, 1500},
    {"BLACKJACK", 7330, 8, 300, 1500}, {"BUST", 7330, 8, 200, 1500},
    {"SPLIT", 22050, 8, 60, 400},      {"SHUFFLE", 22254, 8, 200, 1500},
};

// Returns sample n of a mono image on a signed 16-bit scale. An unsigned 8-bit byte is centred on
// 128 and multiplied by 256, so 0x80 gives 0, 0xFF gives 32512 and 0x00 gives -32768. A 16-bit
// sample is read little-endian as signed.
int SampleAt(const std::vector<std::uint8_t>& image, const WavFormat& format, std::size_t n) {
    const std::size_t at =
        format.dataOffset + n * static_cast<std::size_t>(format.bitsPerSample / 8);
    if (format.bitsPerSample == 8) {
        return (image[at] - 128) * 256;
    }
    return static_cast<std::int16_t>(image[at] | image[at + 1] << 8);
}

// Also checks each header's stored fields against what the rate and sample size imply.
TEST(BuiltInSounds, HaveTheFormatsOfTheTable) {
    QtServices services;
    for (const BuiltInSound& sound : kBuiltInSounds) {
        SCOPED_TRACE(sound.name);
        // Names are matched without regard to case.
        const auto image =
            services.LoadResource(QString(sound.name).toLower().toStdString(), "Wavs");
        ASSERT_TRUE(image);
        const auto format = ReadWavFormat(*image);
        ASSERT_TRUE(format);
        EXPECT_EQ(format->sampleRate, sound.rate);
        EXPECT_EQ(format->bitsPerSample, sound.bits);
        EXPECT_EQ(format->channels, 1);
        EXPECT_GE(format->DurationMs(), sound.minMs);
        EXPECT_LE(format->DurationMs(), sound.maxMs);
        // The header's derived fields agree, and the RIFF size covers the whole image.
        const auto u32 = [&](std::size_t at) {
            return static_cast<std::uint32_t>((*image)[at] | (*image)[at + 1] << 8 |
                                              (*image)[at + 2] << 16 | (*image)[at + 3] << 24);
        };
        // The RIFF size field leaves out the 8 bytes of "RIFF" and the field itself.
        EXPECT_EQ(u32(4), image->size() - 8);
        // For mono, the byte rate is the rate × bits / 8: 22050 × 8 / 8 = 22050 for DEALCARD.
        EXPECT_EQ(u32(28), static_cast<std::uint32_t>(sound.rate * sound.bits / 8));  // byte rate
        // Offset 32 holds the block align in its low 16 bits and the bits per sample in its high
        // 16 bits, so only the low half is compared.
        EXPECT_EQ(u32(32) & 0xFFFF, static_cast<std::uint32_t>(sound.bits / 8));      // block align
    }
}

TEST(BuiltInSounds, AreNeitherClippedNorSilentAndStartAndEndQuietly) {
    QtServices services;
    for (const BuiltInSound& sound : kBuiltInSounds) {
        SCOPED_TRACE(sound.name);
        const auto image = services.LoadResource(sound.name, "WAVS");
        ASSERT_TRUE(image);
        const auto format = ReadWavFormat(*image);
        ASSERT_TRUE(format);
        // The number of samples, which is also the number of frames for a mono sound.
        const std::size_t count =
            format->dataSize / static_cast<std::size_t>(format->bitsPerSample / 8);
        int peak = 0;
        for (std::size_t n = 0; n < count; ++n) {
            peak = std::max(peak, std::abs(SampleAt(*image, *format, n)));
        }
        // The peak must rise above a quarter of full scale, 8192, and stay below 95 % of it,
        // 31129.
        EXPECT_GT(peak, 32768 / 4);
        EXPECT_LT(peak, 32768 * 95 / 100);
        // Within one step of 8-bit silence at both ends: no click on start or stop.
        EXPECT_LE(std::abs(SampleAt(*image, *format, 0)), 256);
        // count is at least 1 here, since ReadWavFormat refuses an empty data chunk.
        EXPECT_LE(std::abs(SampleAt(*image, *format, count - 1)), 256);
    }
}

TEST(BuiltInSounds, UnknownNamesAreNotFound) {
    QtServices services;
    // An unknown name fails, and so does a known name asked for in the wrong folder.
    EXPECT_FALSE(services.LoadResource("NOSUCHSOUND", "WAVS"));
    EXPECT_FALSE(services.LoadResource("WELCOME", "PICS"));
}

}  // namespace
}  // namespace vantrell
