#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vantrell {

// A player's name is an entry line of the players file and a section name of the
// statistics file: false for a name that holds a line break or another control
// character, or that is enclosed in square brackets like a section header.
bool IsStorablePlayerName(std::string_view name);
// The first limit characters of a UTF-8 text.
std::string FirstCharacters(std::string_view utf8, std::size_t limit);
// The text with its first letter in upper case (Latin, Greek and Cyrillic letters).
std::string WithCapitalFirstLetter(std::string_view utf8);

}  // namespace vantrell
