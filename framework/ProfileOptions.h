#pragma once

#include <string>

#include "GameProfile.h"

namespace vantrell {

// Character n (from 1) of the game attribute string, upper-cased; empty past the end.
std::string GameAttr(const GameProfile& profile, int n);
// Character n (from 1) of the settings string, upper-cased; empty past the end.
std::string GetOption(const GameProfile& profile, int n);
// Overwrites the settings string from position n; it never grows.
void SetOption(GameProfile& profile, const std::string& value, int n);
std::string GetGameOption(const GameProfile& profile, int n);
// Overwrites the game string from position n, appending when it is shorter than n.
void SetGameOption(GameProfile& profile, const std::string& value, int n);

// The stored string brought to the default's length: a short one completed from the
// default's tail, a long settings string cut (a long game string is kept whole).
std::string RepairedSettings(const std::string& stored, const std::string& defaults);
std::string RepairedGameString(const std::string& stored, const std::string& defaults);

// The player attributes (characters 5 to 7 of the attribute string).
std::string PlayerAttributes(const GameProfile& profile);

}  // namespace vantrell
