#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>

#include "IconMotif.h"

namespace vantrell {

struct PlayerRecord {
    std::string Name;
    double Colour = 0;  // blue-green-red number form
    std::int32_t Reserved1 = 0;
    std::int32_t Reserved2 = 0;
    std::int32_t Score = 0;
    std::int32_t Reserved3 = 0;
    std::int16_t Reserved4 = 0;
};

constexpr double kPlayer1Colour = 16776960;  // cyan
constexpr double kPlayer2Colour = 65535;     // yellow

// The handles into the sound table of the sounds loaded so far, by resource name matched
// without regard to case; 0 means not loaded.
class SoundHandles {
  public:
    void Set(const std::string& name, int handle) { handles_[Key(name)] = handle; }
    int operator()(const std::string& name) const {
        const auto found = handles_.find(Key(name));
        return found == handles_.end() ? 0 : found->second;
    }

  private:
    static std::string Key(std::string name) {
        for (char& c : name) {
            if (c >= 'a' && c <= 'z') {
                c = static_cast<char>(c - 'a' + 'A');
            }
        }
        return name;
    }
    std::map<std::string, int> handles_;
};

struct GameProfile {
    std::string GameName;
    IconMotif Icon;  // the program icon's picture
    std::string Version;
    std::string ProductCode;
    std::string NoticeLine;
    std::string Contribution;
    std::string Attributes;
    std::string ProgramDir;  // always ends with the path separator
    std::string ExeName;
    std::string TextName;
    std::string GameIniName;
    std::string Settings;
    std::string GameString;
    std::string LauncherDir;  // ends with the separator; empty without the launcher
    bool LauncherPresent = false;
    std::string BestScore = "-";
    std::string BestPlayer = "(nobody)";
    std::string BestDate = "(mm/dd/yy)";
    std::array<PlayerRecord, 2> PlayerSlots;  // slot 1 is PlayerSlots[0]
    int NumPlayers = 1;
    int CurrentPlayer = 1;
    int FirstPlayer = 1;
    bool SoundOn = true;
    char ColorScheme = '1';
    int DeckNumber = 1;
    std::string DataFileName;
    SoundHandles Sounds;

    PlayerRecord& Player(int slot) { return PlayerSlots.at(static_cast<std::size_t>(slot - 1)); }
    const PlayerRecord& Player(int slot) const {
        return PlayerSlots.at(static_cast<std::size_t>(slot - 1));
    }
    PlayerRecord& Current() { return Player(CurrentPlayer); }
    const PlayerRecord& Current() const { return Player(CurrentPlayer); }
};

}  // namespace vantrell
