#pragma once

#include "Framework.h"

namespace vantrell {

// Whether score beats the best score in memory, by the game's order (attribute 4: "L" the
// lower wins, "H" the higher); any score beats none ("-").
bool IsNewBest(const GameProfile& profile, long long score);
// Takes the best score, its player and date from file (the games file, or the game INI
// file) when the one stored there beats the one in memory.
void TakeStoredBest(Framework& framework, IniFile& file);

}  // namespace vantrell
