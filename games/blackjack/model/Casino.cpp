/*
 * Keeps the players' bankrolls as a fixed table of name and bankroll texts and moves that table to
 * and from the casino data file. LocateCasinoFile fixes the path before any read or write, and an
 * empty path makes both do nothing. Read replaces the table; GetBankroll and SaveBankroll then
 * work on it in memory only, until Write puts it back. Every file step goes through the shared
 * gate.
 */
#include "Casino.h"

#include <algorithm>
#include <cstdio>
#include <limits>

#include "Files.h"
#include "GameCore.h"
#include "Text.h"

namespace vantrell::blackjack {

void Casino::LocateCasinoFile(const std::string& programDir) {
    std::string folder = FindFileUpward(programDir, kCasinoFileName);
    if (folder.empty()) {
        folder = WithSeparator(programDir);
    }
    // The existing entry's own spelling is kept when its name differs only in case, so a
    // case-sensitive file system still finds it.
    path_ = folder + EntryIgnoringCase(folder, kCasinoFileName).value_or(kCasinoFileName);
}

void Casino::CasinoFile(const std::string& verb) {
    if (EqualsIgnoringCase(verb, "Read")) {
        Read();
    } else if (EqualsIgnoringCase(verb, "Write")) {
        Write();
    }
}

void Casino::Read() {
    // The count is cleared before opening, so a missing or unreadable file leaves an empty table.
    count_ = 0;
    LineReader reader(gate_);
    if (path_.empty() || !reader.Open(path_)) {
        return;
    }
    // A name line without a bankroll line after it leaves the bankroll empty.
    std::string line;
    // Reading stops after 21 players, and any lines after them are ignored.
    while (count_ < kSlots && reader.Next(line)) {
        const auto slot = static_cast<std::size_t>(count_);
        names_[slot] = line;
        bankrolls_[slot] = reader.Next(line) ? line : std::string();
        ++count_;
    }
}

void Casino::Write() {
    if (path_.empty()) {
        return;
    }
    const std::size_t slash = path_.rfind(kPathSeparator);
    // With no separator in the path, rfind gives npos, and npos + 1 wraps to 0. The temp name then
    // stands alone.
    const std::string temp = path_.substr(0, slash + 1) + kCasinoTempName;
    // A copy left by a program stopped in the middle of a write is of no use.
    std::remove(temp.c_str());
    LineWriter writer(gate_);
    bool written = writer.Create(temp);
    for (int slot = 0; written && slot < count_; ++slot) {
        written = writer.WriteLine(Name(slot)) && writer.WriteLine(BankrollText(slot));
    }
    written = written && writer.Finish() && ReplaceFile(temp, path_, gate_);
    if (!written) {
        writer.Abandon();
        std::remove(temp.c_str());
    }
}

int Casino::Find(const std::string& player) const {
    for (int slot = 0; slot < count_; ++slot) {
        if (EqualsIgnoringCase(Name(slot), player)) {
            return slot;
        }
    }
    return -1;
}

std::int32_t Casino::GetBankroll(const std::string& player) const {
    const int slot = Find(player);
    if (slot < 0) {
        return kNewBankroll;
    }
    const long long value = NumericValue(BankrollText(slot));
    using Limits = std::numeric_limits<std::int32_t>;
    // A stored value outside the 32-bit range is clamped to its nearest end and not wrapped.
    return static_cast<std::int32_t>(std::clamp<long long>(value, Limits::min(), Limits::max()));
}

void Casino::SaveBankroll(const std::string& player, std::int32_t bankroll) {
    const std::string text = std::to_string(bankroll);
    bool matched = false;
    // Names that repeat in the file all take the new bankroll, not only the first match.
    for (int slot = 0; slot < count_; ++slot) {
        if (EqualsIgnoringCase(Name(slot), player)) {
            bankrolls_[static_cast<std::size_t>(slot)] = text;
            matched = true;
        }
    }
    // A table read full with 21 entries already exceeds 20, so it never grows.
    if (!matched && count_ < kMaxAdded) {
        names_[static_cast<std::size_t>(count_)] = player;
        bankrolls_[static_cast<std::size_t>(count_)] = text;
        ++count_;
    }
}

}  // namespace vantrell::blackjack
