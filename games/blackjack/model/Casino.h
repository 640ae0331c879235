#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "LineFiles.h"

namespace vantrell::blackjack {

constexpr const char* kCasinoFileName = "VANTRELL_CASINO.DAT";
constexpr const char* kCasinoTempName = "VANTRELL_Casino.tmp";
constexpr std::int32_t kNewBankroll = 100000;

// The players' bankrolls, kept from one run to the next in the casino data file: two
// lines per player, the name as typed and the bankroll as a decimal integer.
class Casino {
  public:
    // Slots 0 to 20; a file may fill all 21, but at most 20 players are ever added.
    static constexpr int kSlots = 21;
    static constexpr int kMaxAdded = 20;

    // Fixes the data file's path: the first of the program's folder and the folders above
    // it that holds the file (its name matched without regard to case), else the
    // program's folder.
    void LocateCasinoFile(const std::string& programDir);
    const std::string& FilePath() const { return path_; }

    // "Read" or "Write", compared without regard to case; another verb does nothing.
    // Reading fills the table from the file (an empty table when there is none); writing
    // puts the table in place of the file through "VANTRELL_Casino.tmp" beside it, so a
    // failed write leaves the previous file as it was. Neither reports an error.
    void CasinoFile(const std::string& verb);

    // The bankroll of the first entry whose name equals the player's without regard to
    // case; 100000 when there is none.
    std::int32_t GetBankroll(const std::string& player) const;
    // Every entry of that name takes the bankroll; an unknown player is added while fewer
    // than 20 entries are in use.
    void SaveBankroll(const std::string& player, std::int32_t bankroll);

    int Count() const { return count_; }
    const std::string& Name(int slot) const { return names_.at(static_cast<std::size_t>(slot)); }
    const std::string& BankrollText(int slot) const {
        return bankrolls_.at(static_cast<std::size_t>(slot));
    }
    // Every file step of a read or write passes here; a test makes one fail.
    FileStepGate& Gate() { return gate_; }

  private:
    void Read();
    void Write();
    // The entry of that name, or -1.
    int Find(const std::string& player) const;

    std::string path_;
    std::array<std::string, kSlots> names_;
    std::array<std::string, kSlots> bankrolls_;
    int count_ = 0;
    FileStepGate gate_;
};

}  // namespace vantrell::blackjack
