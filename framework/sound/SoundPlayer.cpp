#include "SoundPlayer.h"

#include <algorithm>
#include <cstring>

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMediaDevices>
#include <QPointer>
#include <QTimer>

namespace vantrell {

namespace {

// How long a waited sound may overrun its length before the wait gives up.
constexpr int kWaitSlackMs = 300;

std::uint32_t Little32(const std::vector<std::uint8_t>& bytes, std::size_t at) {
    return static_cast<std::uint32_t>(bytes[at]) | static_cast<std::uint32_t>(bytes[at + 1]) << 8 |
           static_cast<std::uint32_t>(bytes[at + 2]) << 16 |
           static_cast<std::uint32_t>(bytes[at + 3]) << 24;
}

std::uint16_t Little16(const std::vector<std::uint8_t>& bytes, std::size_t at) {
    return static_cast<std::uint16_t>(bytes[at] | bytes[at + 1] << 8);
}

bool IdAt(const std::vector<std::uint8_t>& bytes, std::size_t at, const char* id) {
    return std::memcmp(bytes.data() + at, id, 4) == 0;
}

}  // namespace

int WavFormat::DurationMs() const {
    const std::size_t bytesPerSecond = static_cast<std::size_t>(sampleRate) *
                                       static_cast<std::size_t>(channels * bitsPerSample / 8);
    return bytesPerSecond == 0 ? 0 : static_cast<int>(dataSize * 1000 / bytesPerSecond);
}

std::optional<WavFormat> ReadWavFormat(const std::vector<std::uint8_t>& image) {
    if (image.size() < 12 || !IdAt(image, 0, "RIFF") || !IdAt(image, 8, "WAVE")) {
        return std::nullopt;
    }
    WavFormat format;
    bool haveFormat = false;
    bool haveData = false;
    std::size_t at = 12;
    while (!haveData && at + 8 <= image.size()) {
        const std::size_t size = Little32(image, at + 4);
        const std::size_t body = at + 8;
        const std::size_t available = image.size() - body;
        if (IdAt(image, at, "fmt ")) {
            if (size < 16 || available < 16 || Little16(image, body) != 1 /* PCM */) {
                return std::nullopt;
            }
            format.channels = Little16(image, body + 2);
            format.sampleRate =
                static_cast<int>(std::min<std::uint32_t>(Little32(image, body + 4), 1u << 30));
            format.bitsPerSample = Little16(image, body + 14);
            haveFormat = true;
        } else if (IdAt(image, at, "data")) {
            if (!haveFormat) {
                return std::nullopt;
            }
            // A truncated image plays the samples it holds.
            format.dataOffset = body;
            format.dataSize = std::min(size, available);
            haveData = true;
        }
        at = body + size + size % 2;
    }
    const bool playable = haveData && (format.bitsPerSample == 8 || format.bitsPerSample == 16) &&
                          format.channels >= 1 && format.channels <= 8 &&
                          format.sampleRate >= 1000 && format.sampleRate <= 192000;
    if (!playable) {
        return std::nullopt;
    }
    const std::size_t frame = static_cast<std::size_t>(format.channels * format.bitsPerSample / 8);
    format.dataSize -= format.dataSize % frame;
    if (format.dataSize == 0) {
        return std::nullopt;
    }
    return format;
}

bool IsAudibleOutput(const QByteArray& outputId) {
    return !outputId.isEmpty() && outputId != "auto_null";
}

QAudioDevice SoundPlayer::DefaultOutput() {
    return QMediaDevices::defaultAudioOutput();
}

SoundPlayer::SoundPlayer(OutputFinder findOutput) : findOutput_(std::move(findOutput)) {}

SoundPlayer::~SoundPlayer() {
    Stop();
}

void SoundPlayer::Stop() {
    if (sink_) {
        sink_->reset();
        sink_->stop();
    }
    sink_.reset();
    samples_.reset();
}

void SoundPlayer::Play(const std::vector<std::uint8_t>& wavImage, bool wait) {
    Stop();
    const std::optional<WavFormat> wav = ReadWavFormat(wavImage);
    if (!wav) {
        return;
    }
    const QAudioDevice device = findOutput_();
    if (device.isNull() || !IsAudibleOutput(device.id())) {
        return;
    }
    QAudioFormat format;
    format.setSampleRate(wav->sampleRate);
    format.setChannelCount(wav->channels);
    format.setSampleFormat(wav->bitsPerSample == 8 ? QAudioFormat::UInt8 : QAudioFormat::Int16);
    if (!device.isFormatSupported(format)) {
        return;
    }
    // The player keeps its own copy of the samples, so the caller's image may go at once.
    samples_ = std::make_unique<QBuffer>();
    samples_->setData(reinterpret_cast<const char*>(wavImage.data() + wav->dataOffset),
                      static_cast<qsizetype>(wav->dataSize));
    samples_->open(QIODevice::ReadOnly);
    sink_ = std::make_unique<QAudioSink>(device, format);
    sink_->start(samples_.get());
    if (sink_->error() != QAudio::NoError || sink_->state() == QAudio::StoppedState) {
        Stop();
        return;
    }
    if (wait) {
        WaitForEnd(wav->DurationMs());
    }
}

// Runs events until the sound has played to its end, the sink has stopped (a lost
// device) or a newer sound has replaced it. The end is the later of the sound's length
// on the clock and the length the sink reports as played; since a sink on a missing or
// stalled device may never report it, the wait gives up a little after the length.
// Clicks and keys wait until after the sound, as they would behind a blocking call;
// painting and timers go on.
void SoundPlayer::WaitForEnd(int durationMs) {
    QEventLoop loop;
    const QPointer<QAudioSink> sink = sink_.get();
    const qint64 lengthUs = static_cast<qint64>(durationMs) * 1000;
    QElapsedTimer clock;
    clock.start();
    const auto check = [&] {
        const qint64 elapsedMs = clock.elapsed();
        const bool ended = !sink || sink->state() == QAudio::StoppedState ||
                           (elapsedMs >= durationMs && sink->processedUSecs() >= lengthUs) ||
                           elapsedMs >= durationMs + kWaitSlackMs;
        if (ended) {
            loop.quit();
        }
    };
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, &loop, check);
    QObject::connect(sink, &QAudioSink::stateChanged, &loop, check);
    QObject::connect(sink, &QObject::destroyed, &loop, &QEventLoop::quit);
    poll.start();
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace vantrell
