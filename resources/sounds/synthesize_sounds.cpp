// Writes the game sounds as RIFF WAVE files (PCM, one channel) into the folder given.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

struct SoundFormat {
    const char* name;
    int rate;
    int bits;
};

constexpr double kPi = 3.14159265358979323846;

void WriteWav(const std::string& path, const SoundFormat& format, const std::vector<double>& wave) {
    const int bytesPerSample = format.bits / 8;
    const std::uint32_t dataSize = static_cast<std::uint32_t>(wave.size() * bytesPerSample);
    std::ofstream out(path, std::ios::binary);
    auto u32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) out.put(static_cast<char>((v >> (8 * i)) & 0xFF));
    };
    auto u16 = [&](std::uint16_t v) {
        out.put(static_cast<char>(v & 0xFF));
        out.put(static_cast<char>(v >> 8));
    };
    out.write("RIFF", 4);
    u32(36 + dataSize);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(1);
    u32(static_cast<std::uint32_t>(format.rate));
    u32(static_cast<std::uint32_t>(format.rate * bytesPerSample));
    u16(static_cast<std::uint16_t>(bytesPerSample));
    u16(static_cast<std::uint16_t>(format.bits));
    out.write("data", 4);
    u32(dataSize);
    for (double s : wave) {
        const double clipped = std::fmax(-1.0, std::fmin(1.0, s));
        if (format.bits == 8) {
            out.put(static_cast<char>(static_cast<std::uint8_t>(std::lround(128 + clipped * 127))));
        } else {
            u16(static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(clipped * 32767))));
        }
    }
}

std::vector<double> Tone(int rate, double seconds, double frequency, double volume) {
    std::vector<double> wave(static_cast<std::size_t>(rate * seconds));
    for (std::size_t i = 0; i < wave.size(); ++i) {
        const double t = static_cast<double>(i) / rate;
        const double envelope = std::exp(-4.0 * t / seconds) * std::fmin(1.0, t * 200);
        wave[i] = volume * envelope * std::sin(2 * kPi * frequency * t);
    }
    return wave;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s output-folder\n", argv[0]);
        return 2;
    }
    const std::string folder = std::string(argv[1]) + "/";
    const SoundFormat formats[] = {
        {"WELCOME", 11025, 16}, {"GOODBYE", 11025, 16},  {"DEALCARD", 22050, 8},
        {"DROPCARD", 11025, 8}, {"GAMEOVER", 22050, 8},  {"WINNER", 11025, 8},
        {"BLACKJACK", 7330, 8}, {"BUST", 7330, 8},       {"SPLIT", 22050, 8},
        {"SHUFFLE", 22254, 8},
    };
    for (const SoundFormat& format : formats) {
        WriteWav(folder + format.name, format, Tone(format.rate, 0.2, 660, 0.5));
    }
    return 0;
}
