#pragma once

#include <string>

namespace vantrell {

class Framework;

// True for the results of reading the game INI file that come from what the file holds
// (nothing at all, or no section at its start) rather than from the system.
bool IsDamagedGameIni(int iniResult);

// The game INI file could not be read because it is damaged. Shows the error box of that
// failure (source, errorNumber, detail) without ending, then offers to start from the
// default settings, keeping the damaged file beside it under a name the question gives.
// Returns once the file has been set aside; ends the program when the player declines or
// the file cannot be set aside.
void OfferDefaultSettings(Framework& framework, const std::string& source, int errorNumber,
                          const std::string& detail);

// The name the damaged file is kept under: "Lanwick (damaged).ini", or with a number
// ("Lanwick (damaged 2).ini") when the folder already holds that one.
std::string DamagedCopyName(const std::string& folder, const std::string& fileName);

}  // namespace vantrell
