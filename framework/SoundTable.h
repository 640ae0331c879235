#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vantrell {

class Services;

// WAV images loaded once at start; a sound's number is its handle (from 1).
class SoundTable {
  public:
    // Loads the resource into a new slot; returns its number, or 0 when it cannot be
    // loaded (the empty slot stays, so handles are never reused).
    int LoadSound(Services& services, const std::string& name, const std::string& type);
    // Plays slot number from memory; nothing happens outside 1..size or for an empty slot.
    void PlaySound(Services& services, int number, bool wait = false) const;
    std::size_t Size() const { return slots_.size(); }
    const std::vector<std::uint8_t>& Image(int number) const;

  private:
    std::vector<std::vector<std::uint8_t>> slots_;
};

}  // namespace vantrell
