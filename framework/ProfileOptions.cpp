/*
 * Reads and writes single-character options in a game profile's strings using positions counted
 * from 1. Settings are overwritten in place and never grow, while the game string may be appended
 * to. Values are upper-cased both when read and when written. The repair functions bring a stored
 * string to its default's length, and the three player attribute characters form the code that the
 * names dialog looks up.
 */
#include "ProfileOptions.h"

#include "Text.h"

namespace vantrell {
namespace {

// An empty result for n outside 1 to size lets callers compare with a letter without checking the
// length first.
std::string CharAt(const std::string& text, int n) {
    if (n < 1 || static_cast<std::size_t>(n) > text.size()) {
        return {};
    }
    return UpperCase(text.substr(static_cast<std::size_t>(n - 1), 1));
}

// Stops at the end of text, so the string never grows. For example, "ABC" with value "xy" at n = 2
// gives "AXY", and at n = 3 gives "ABX".
void Overwrite(std::string& text, const std::string& value, int n) {
    if (n < 1) {
        return;
    }
    const std::string upper = UpperCase(value);
    for (std::size_t i = 0; i < upper.size(); ++i) {
        const std::size_t at = static_cast<std::size_t>(n - 1) + i;
        if (at >= text.size()) {
            break;
        }
        text[at] = upper[i];
    }
}

// A short string takes the rest from the default: "AB" with defaults "NNNN" gives "ABNN".
std::string CompletedFromDefault(const std::string& stored, const std::string& defaults) {
    if (stored.size() >= defaults.size()) {
        return stored;
    }
    return stored + defaults.substr(stored.size());
}

}  // namespace

std::string GameAttr(const GameProfile& profile, int n) {
    if (n < 1 || static_cast<std::size_t>(n) > profile.Attributes.size()) {
        return {};
    }
    return UpperCase(profile.Attributes.substr(static_cast<std::size_t>(n - 1), 1));
}

std::string GetOption(const GameProfile& profile, int n) {
    return CharAt(profile.Settings, n);
}

void SetOption(GameProfile& profile, const std::string& value, int n) {
    Overwrite(profile.Settings, value, n);
}

std::string GetGameOption(const GameProfile& profile, int n) {
    return CharAt(profile.GameString, n);
}

void SetGameOption(GameProfile& profile, const std::string& value, int n) {
    // When the string has fewer than n characters, the value is added at its end, not at position
    // n: "AB" with n = 5 and value "x" gives "ABX".
    if (profile.GameString.size() < static_cast<std::size_t>(n)) {
        profile.GameString += UpperCase(value);
        return;
    }
    Overwrite(profile.GameString, value, n);
}

std::string RepairedSettings(const std::string& stored, const std::string& defaults) {
    // A longer settings string is cut to the default's length, so "ABCDE" with a four-character
    // default gives "ABCD".
    if (stored.size() > defaults.size()) {
        return stored.substr(0, defaults.size());
    }
    return CompletedFromDefault(stored, defaults);
}

std::string RepairedGameString(const std::string& stored, const std::string& defaults) {
    return CompletedFromDefault(stored, defaults);
}

std::string PlayerAttributes(const GameProfile& profile) {
    std::string code;
    // Characters 5 to 7; a short attribute string gives a shorter code, which matches no option
    // rule.
    for (int n = 5; n <= 7; ++n) {
        code += CharAt(profile.Attributes, n);
    }
    return code;
}

}  // namespace vantrell
