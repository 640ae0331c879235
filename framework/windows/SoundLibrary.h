#pragma once

#include <QLibrary>
#include <QObject>
#include <QStringList>
#include <cstdint>
#include <vector>

namespace vantrell {

// The sound library (framework/sound), loaded at the first sound from the first of the
// folders that holds it: the program's own folder, then lib/vantrell-games beside the
// installed program's bin. Until then a program starts without Qt Multimedia and the sound
// system. A sound asked for before the event loop runs (the welcome) plays once it runs, so
// that the window shows first. Without the library nothing plays.
class SoundLibrary {
  public:
    SoundLibrary();
    explicit SoundLibrary(QStringList folders);
    ~SoundLibrary();
    SoundLibrary(const SoundLibrary&) = delete;
    SoundLibrary& operator=(const SoundLibrary&) = delete;

    void Play(const std::vector<std::uint8_t>& wavImage, bool wait);
    // Whether the library has been found and opened.
    bool Loaded() const { return player_ != nullptr; }

  private:
    using Open = void* (*)();
    using PlayImage = void (*)(void*, const std::uint8_t*, std::size_t, bool);
    using Close = void (*)(void*);

    void Load();
    void PlayLoaded(const std::vector<std::uint8_t>& wavImage, bool wait);

    // The context of a sound put off until the event loop runs: gone with the library.
    QObject deferred_;
    QStringList folders_;
    bool tried_ = false;
    QLibrary library_;
    void* player_ = nullptr;
    PlayImage play_ = nullptr;
    Close close_ = nullptr;
};

}  // namespace vantrell
