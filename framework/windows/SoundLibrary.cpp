/*
 * Finds and opens the shared sound library the first time a sound is played, then hands it each
 * WAV image. It tries each candidate folder in order and keeps the first copy that exports all
 * three functions. Play defers the first non-waiting sound until the event loop runs. Load runs
 * once at most, because tried_ stays set.
 */
#include "SoundLibrary.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QThread>
#include <QTimer>

namespace vantrell {
namespace {

QStringList ProgramFolders() {
    const QString bin = QCoreApplication::applicationDirPath();
    // For a program in /opt/x/bin this gives /opt/x/bin and /opt/x/bin/../lib/vantrell-games, in
    // that order.
    return {bin, bin + QStringLiteral("/../lib/vantrell-games")};
}

}  // namespace

SoundLibrary::SoundLibrary() : SoundLibrary(ProgramFolders()) {}

SoundLibrary::SoundLibrary(QStringList folders) : folders_(std::move(folders)) {}

SoundLibrary::~SoundLibrary() {
    if (player_ != nullptr) {
        // Only a player that was opened is closed, and the function used is the one resolved with
        // it.
        close_(player_);
    }
}

void SoundLibrary::Load() {
    // Set first, so that a failed search is never repeated and later sounds stay silent.
    tried_ = true;
    for (const QString& folder : folders_) {
        const QString file = folder + QStringLiteral("/libvantrell_sound.so");
        if (!QFileInfo::exists(file)) {
            continue;
        }
        library_.setFileName(file);
        // resolve loads the library if needed, and gives null when the file fails to load or lacks
        // the symbol.
        const auto open = reinterpret_cast<Open>(library_.resolve("vantrell_sound_open"));
        play_ = reinterpret_cast<PlayImage>(library_.resolve("vantrell_sound_play"));
        close_ = reinterpret_cast<Close>(library_.resolve("vantrell_sound_close"));
        // All three functions are needed; a partial library is unloaded and the next folder is
        // tried.
        if (open != nullptr && play_ != nullptr && close_ != nullptr) {
            player_ = open();
            return;
        }
        library_.unload();
    }
}

void SoundLibrary::Play(const std::vector<std::uint8_t>& wavImage, bool wait) {
    // With no event loop running, the first sound is put off. The lambda holds its own copy of the
    // image, and deferred_ drops it if this object is gone first.
    if (!tried_ && !wait && QThread::currentThread()->loopLevel() == 0) {
        QTimer::singleShot(0, &deferred_, [this, wavImage] { PlayLoaded(wavImage, false); });
        return;
    }
    PlayLoaded(wavImage, wait);
}

void SoundLibrary::PlayLoaded(const std::vector<std::uint8_t>& wavImage, bool wait) {
    if (!tried_) {
        Load();
    }
    if (player_ != nullptr) {
        play_(player_, wavImage.data(), wavImage.size(), wait);
    }
}

}  // namespace vantrell
