// Writes the game sounds as RIFF WAVE files (uncompressed PCM, one channel) into the
// folder given. Every sound is built from a few small instruments (a bell, a soft horn,
// a card flick, a thud, a buzz) so that the files come out the same on every build.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr double kPi = 3.14159265358979323846;

// Samples in -1..1 at one rate; instruments add themselves in at a start time.
class Track {
  public:
    Track(int rate, double seconds)
        : rate_(rate), samples_(static_cast<std::size_t>(std::lround(rate * seconds)), 0.0) {}

    int Rate() const { return rate_; }
    double Nyquist() const { return rate_ / 2.0; }
    std::size_t Size() const { return samples_.size(); }
    std::size_t IndexAt(double seconds) const {
        return std::min(Size(), static_cast<std::size_t>(std::max(0.0, seconds * rate_)));
    }
    double& operator[](std::size_t i) { return samples_[i]; }
    const std::vector<double>& Samples() const { return samples_; }

  private:
    int rate_;
    std::vector<double> samples_;
};

// A fixed-seed generator, so that the noise of the card sounds is the same on every build.
class Noise {
  public:
    explicit Noise(std::uint32_t seed) : state_(seed) {}
    // Uniform in -1..1.
    double Next() {
        state_ = state_ * 1664525u + 1013904223u;
        return static_cast<double>(state_ >> 8) / static_cast<double>(1u << 23) - 1.0;
    }
    // Uniform in low..high.
    double Between(double low, double high) { return low + (high - low) * (Next() + 1.0) / 2.0; }

  private:
    std::uint32_t state_;
};

// Two-pole band-pass filter (constant peak gain), used to colour noise.
class BandPass {
  public:
    BandPass(int rate, double centre, double q) {
        const double w = 2 * kPi * std::min(centre, 0.45 * rate) / rate;
        const double alpha = std::sin(w) / (2 * q);
        const double a0 = 1 + alpha;
        b0_ = alpha / a0;
        a1_ = -2 * std::cos(w) / a0;
        a2_ = (1 - alpha) / a0;
    }
    double operator()(double x) {
        const double y = b0_ * x - b0_ * x2_ - a1_ * y1_ - a2_ * y2_;
        x2_ = x1_;
        x1_ = x;
        y2_ = y1_;
        y1_ = y;
        return y;
    }

  private:
    double b0_, a1_, a2_;
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// Rises from 0 to 1 over attack seconds with a half cosine, so that no note starts with a click.
double Attack(double t, double attack) {
    return t >= attack ? 1.0 : 0.5 - 0.5 * std::cos(kPi * t / attack);
}

struct Partial {
    double ratio;      // of the note's frequency
    double amplitude;  // relative to the fundamental
    double decay;      // seconds for the partial to fall to 1/e
};

// One note made of partials; those at or above the track's Nyquist frequency are left out.
void AddNote(Track& track, double start, double length, double frequency, double volume,
             double attack, const std::vector<Partial>& partials) {
    const std::size_t first = track.IndexAt(start);
    const std::size_t last = track.IndexAt(start + length);
    for (const Partial& partial : partials) {
        const double f = frequency * partial.ratio;
        if (f >= 0.9 * track.Nyquist()) {
            continue;
        }
        for (std::size_t i = first; i < last; ++i) {
            const double t = static_cast<double>(i - first) / track.Rate();
            const double release = Attack(length - t, 0.03);
            track[i] += volume * partial.amplitude * Attack(t, attack) * release *
                        std::exp(-t / partial.decay) * std::sin(2 * kPi * f * t);
        }
    }
}

// A card's edge snapping against the others: a short burst of band-passed noise.
void AddFlick(Track& track, Noise& noise, double start, double centre, double volume,
              double decay) {
    BandPass filter(track.Rate(), centre, 1.2);
    const std::size_t first = track.IndexAt(start);
    const std::size_t last = track.IndexAt(start + 8 * decay);
    for (std::size_t i = first; i < last; ++i) {
        const double t = static_cast<double>(i - first) / track.Rate();
        track[i] += volume * Attack(t, 0.0008) * std::exp(-t / decay) * filter(noise.Next());
    }
}

// A soft low bump whose pitch falls from high to low.
void AddThud(Track& track, double start, double high, double low, double volume, double decay) {
    const std::size_t first = track.IndexAt(start);
    const std::size_t last = track.IndexAt(start + 6 * decay);
    double phase = 0;
    for (std::size_t i = first; i < last; ++i) {
        const double t = static_cast<double>(i - first) / track.Rate();
        phase += 2 * kPi * (low + (high - low) * std::exp(-t / decay)) / track.Rate();
        track[i] += volume * Attack(t, 0.002) * std::exp(-t / decay) * std::sin(phase);
    }
}

// A dull buzz sliding down from high to low: a saw wave kept to its first few harmonics.
void AddBuzz(Track& track, double start, double length, double high, double low, double volume) {
    const std::size_t first = track.IndexAt(start);
    const std::size_t last = track.IndexAt(start + length);
    constexpr int kHarmonics = 6;
    double phase = 0;
    for (std::size_t i = first; i < last; ++i) {
        const double t = static_cast<double>(i - first) / track.Rate();
        const double frequency = high * std::pow(low / high, t / length);
        phase += 2 * kPi * frequency / track.Rate();
        double wave = 0;
        for (int k = 1; k <= kHarmonics && k * high < 0.9 * track.Nyquist(); ++k) {
            wave += std::sin(k * phase) / (k * k);
        }
        const double envelope = Attack(t, 0.01) * std::pow(1 - t / length, 1.5);
        track[i] += volume * envelope * wave;
    }
}

// A riffle: flicks at the given times, each a little different.
void AddRiffle(Track& track, Noise& noise, const std::vector<double>& times, double volume) {
    for (std::size_t n = 0; n < times.size(); ++n) {
        const double swell = std::sin(kPi * (n + 0.5) / times.size());
        AddFlick(track, noise, times[n], noise.Between(2200, 3800),
                 volume * (0.55 + 0.45 * swell) * noise.Between(0.8, 1.0),
                 noise.Between(0.002, 0.004));
    }
}

// Scales the track to the wanted peak and fades its last few milliseconds, so that no
// sample clips and the sound never ends with a click.
std::vector<double> Finish(Track track, double peak) {
    double loudest = 0;
    for (double s : track.Samples()) {
        loudest = std::max(loudest, std::fabs(s));
    }
    const double gain = loudest > 0 ? peak / loudest : 0;
    const std::size_t fade = std::min(track.Size(), track.IndexAt(0.008));
    for (std::size_t i = 0; i < track.Size(); ++i) {
        const std::size_t left = track.Size() - i;
        const double tail =
            left < fade ? Attack(static_cast<double>(left) / track.Rate(), 0.008) : 1.0;
        track[i] *= gain * tail;
    }
    return track.Samples();
}

// A bell: a strong fundamental with a few slightly stretched overtones.
const std::vector<Partial> kBell = {
    {1.0, 1.0, 0.45}, {2.0, 0.30, 0.25}, {3.01, 0.12, 0.15}, {4.17, 0.06, 0.08}};
// A soft mallet: round and short.
const std::vector<Partial> kMallet = {{1.0, 1.0, 0.30}, {2.0, 0.20, 0.12}, {4.0, 0.05, 0.05}};
// A soft horn: fundamental and a few odd-leaning harmonics that hold.
const std::vector<Partial> kHorn = {
    {1.0, 1.0, 1.2}, {2.0, 0.45, 0.9}, {3.0, 0.30, 0.7}, {4.0, 0.15, 0.5}, {5.0, 0.08, 0.4}};
// A mellow pipe for the game-over figure.
const std::vector<Partial> kPipe = {{1.0, 1.0, 0.6}, {2.0, 0.18, 0.4}, {3.0, 0.06, 0.3}};

// Note frequencies (equal temperament, A4 = 440 Hz).
constexpr double C4 = 261.63, Eb4 = 311.13, G4 = 392.00;
constexpr double C5 = 523.25, E5 = 659.26, G5 = 783.99, C6 = 1046.50;

std::vector<double> Welcome(int rate) {
    Track track(rate, 1.1);
    AddNote(track, 0.00, 1.1, E5, 0.8, 0.004, kBell);
    AddNote(track, 0.13, 0.97, G5, 0.8, 0.004, kBell);
    AddNote(track, 0.26, 0.84, C6, 0.9, 0.004, kBell);
    return Finish(track, 0.6);
}

std::vector<double> Goodbye(int rate) {
    Track track(rate, 1.1);
    AddNote(track, 0.00, 1.1, C6, 0.8, 0.004, kBell);
    AddNote(track, 0.15, 0.95, G5, 0.8, 0.004, kBell);
    AddNote(track, 0.30, 0.80, C5, 1.0, 0.004, kBell);
    return Finish(track, 0.6);
}

std::vector<double> DealCard(int rate) {
    Track track(rate, 0.12);
    Noise noise(7);
    AddRiffle(track, noise, {0.004, 0.022, 0.038, 0.052, 0.064, 0.075}, 1.0);
    AddThud(track, 0.075, 260, 160, 0.25, 0.010);
    return Finish(track, 0.7);
}

std::vector<double> DropCard(int rate) {
    Track track(rate, 0.09);
    Noise noise(11);
    AddFlick(track, noise, 0.002, 1600, 1.0, 0.006);
    AddThud(track, 0.002, 180, 110, 0.6, 0.012);
    return Finish(track, 0.6);
}

std::vector<double> GameOver(int rate) {
    Track track(rate, 1.3);
    AddNote(track, 0.00, 0.36, G4, 0.8, 0.015, kPipe);
    AddNote(track, 0.30, 0.36, Eb4, 0.8, 0.015, kPipe);
    AddNote(track, 0.60, 0.70, C4, 0.9, 0.015, kPipe);
    return Finish(track, 0.65);
}

std::vector<double> Winner(int rate) {
    Track track(rate, 1.2);
    AddNote(track, 0.00, 1.2, C5, 0.8, 0.003, kMallet);
    AddNote(track, 0.11, 1.09, E5, 0.8, 0.003, kMallet);
    AddNote(track, 0.22, 0.98, G5, 0.8, 0.003, kMallet);
    AddNote(track, 0.33, 0.87, C6, 1.0, 0.003, kBell);
    return Finish(track, 0.7);
}

std::vector<double> Blackjack(int rate) {
    Track track(rate, 0.95);
    AddNote(track, 0.00, 0.12, G4, 0.7, 0.012, kHorn);
    AddNote(track, 0.10, 0.12, C5, 0.7, 0.012, kHorn);
    AddNote(track, 0.20, 0.12, E5, 0.7, 0.012, kHorn);
    AddNote(track, 0.30, 0.65, G5, 0.9, 0.015, kHorn);
    AddNote(track, 0.30, 0.65, C5, 0.4, 0.015, kHorn);
    return Finish(track, 0.7);
}

std::vector<double> Bust(int rate) {
    Track track(rate, 0.6);
    AddThud(track, 0.0, 120, 55, 1.0, 0.05);
    AddBuzz(track, 0.02, 0.56, 175, 82, 0.7);
    return Finish(track, 0.7);
}

std::vector<double> Split(int rate) {
    Track track(rate, 0.15);
    Noise noise(23);
    for (double start : {0.003, 0.075}) {
        AddFlick(track, noise, start, 3200, 1.0, 0.0025);
        AddFlick(track, noise, start + 0.001, 1200, 0.6, 0.004);
        AddThud(track, start, 420, 300, 0.3, 0.006);
    }
    return Finish(track, 0.7);
}

std::vector<double> Shuffle(int rate) {
    Track track(rate, 0.8);
    Noise noise(31);
    // The cards fall quicker in the middle of the riffle than at its ends.
    std::vector<double> times;
    for (double t = 0.01; t < 0.66;) {
        times.push_back(t);
        t += 0.022 - 0.010 * std::sin(kPi * t / 0.66) + noise.Between(-0.002, 0.002);
    }
    AddRiffle(track, noise, times, 1.0);
    // The bridge: the halves squared up with a soft knock.
    AddThud(track, 0.70, 240, 150, 0.5, 0.012);
    AddFlick(track, noise, 0.70, 1800, 0.5, 0.006);
    return Finish(track, 0.7);
}

struct Sound {
    const char* name;
    int rate;
    int bits;
    std::vector<double> (*make)(int rate);
};

const Sound kSounds[] = {
    {"WELCOME", 11025, 16, Welcome},   {"GOODBYE", 11025, 16, Goodbye},
    {"DEALCARD", 22050, 8, DealCard},  {"DROPCARD", 11025, 8, DropCard},
    {"GAMEOVER", 22050, 8, GameOver},  {"WINNER", 11025, 8, Winner},
    {"BLACKJACK", 7330, 8, Blackjack}, {"BUST", 7330, 8, Bust},
    {"SPLIT", 22050, 8, Split},        {"SHUFFLE", 22254, 8, Shuffle},
};

// The canonical 44-byte header, the samples (8-bit unsigned or 16-bit signed, little
// endian) and the pad byte that keeps an odd-sized data chunk word-aligned.
bool WriteWav(const std::string& path, int rate, int bits, const std::vector<double>& wave) {
    const std::uint32_t bytesPerSample = static_cast<std::uint32_t>(bits / 8);
    const std::uint32_t dataSize = static_cast<std::uint32_t>(wave.size()) * bytesPerSample;
    const std::uint32_t pad = dataSize % 2;
    std::vector<std::uint8_t> bytes;
    auto text = [&](const char* four) { bytes.insert(bytes.end(), four, four + 4); };
    auto u32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            bytes.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    };
    auto u16 = [&](std::uint32_t v) {
        bytes.push_back(static_cast<std::uint8_t>(v));
        bytes.push_back(static_cast<std::uint8_t>(v >> 8));
    };
    text("RIFF");
    u32(36 + dataSize + pad);
    text("WAVE");
    text("fmt ");
    u32(16);
    u16(1);  // PCM
    u16(1);  // one channel
    u32(static_cast<std::uint32_t>(rate));
    u32(static_cast<std::uint32_t>(rate) * bytesPerSample);
    u16(bytesPerSample);
    u16(static_cast<std::uint32_t>(bits));
    text("data");
    u32(dataSize);
    for (double s : wave) {
        const double level = std::clamp(s, -1.0, 1.0);
        if (bits == 8) {
            bytes.push_back(static_cast<std::uint8_t>(std::lround(128 + level * 127)));
        } else {
            u16(static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(level * 32767))));
        }
    }
    if (pad != 0) {
        bytes.push_back(0);
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out.flush());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s output-folder\n", argv[0]);
        return 2;
    }
    const std::string folder = std::string(argv[1]) + "/";
    for (const Sound& sound : kSounds) {
        if (!WriteWav(folder + sound.name, sound.rate, sound.bits, sound.make(sound.rate))) {
            std::fprintf(stderr, "cannot write %s%s\n", folder.c_str(), sound.name);
            return 1;
        }
    }
    return 0;
}
