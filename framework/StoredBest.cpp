#include "StoredBest.h"

#include "ProfileOptions.h"
#include "Text.h"

namespace vantrell {
namespace {

// A score as the files keep it: digits, with a minus sign before them for a loss.
bool IsWholeNumber(const std::string& text) {
    const std::size_t digits = !text.empty() && text.front() == '-' ? 1 : 0;
    return text.size() > digits &&
           text.find_first_not_of("0123456789", digits) == std::string::npos;
}

}  // namespace

bool IsNewBest(const GameProfile& profile, long long score) {
    if (profile.BestScore == "-") {
        return true;
    }
    const long long best = NumericValue(profile.BestScore);
    const std::string order = GameAttr(profile, 4);
    if (order == "L") {
        return score < best;
    }
    if (order == "H") {
        return score > best;
    }
    return false;
}

void TakeStoredBest(Framework& framework, IniFile& file) {
    GameProfile& profile = framework.profile;
    const bool gamesFile = &file == &framework.gamesFile;
    // The games file holds the best in entries 1 to 3 of the game's section, the game INI
    // file in entries 6 to 8 of its one section.
    const std::size_t first = gamesFile ? 1 : 6;
    int count = 0;
    std::vector<std::string> entries(first + 3);
    if (gamesFile) {
        file.SetSecName(profile.GameName);
        file.ReadSection(count, entries);
    } else {
        file.ReadFirst(count, entries);
    }
    if (file.ErrorState() != 0 || count < static_cast<int>(first) + 2) {
        return;
    }
    const std::string& stored = entries[first];
    if (IsWholeNumber(stored) &&
        (profile.BestScore == "-" || IsNewBest(profile, NumericValue(stored)))) {
        profile.BestScore = stored;
        profile.BestPlayer = entries[first + 1];
        profile.BestDate = entries[first + 2];
    }
}

}  // namespace vantrell
