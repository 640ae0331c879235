#pragma once

#include <string>

#include "GameProfile.h"

namespace vantrell {

// The author who signs the About window and the rules' fee requests.
inline constexpr const char* kAuthor = "Dorvik";

// "Lanwick (version v1.1R)".
std::string AboutProgramLine(const GameProfile& profile);
// "If you find Lanwick useful , a $5 contribution would be sincerely appreciated."
std::string ContributionRequest(const std::string& gameName, const std::string& contribution);
// "Thank you.  -  Dorvik"
std::string ContributionThanks();
// The About window's request: the two above, two blanks apart.
std::string AboutContributionText(const GameProfile& profile);

}  // namespace vantrell
