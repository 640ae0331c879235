/*
 * Builds the About window's text from a game profile: the program line joins the name and the
 * version, and the contribution text joins the request and the thanks with two blanks between
 * them.
 */
#include "AboutText.h"

namespace vantrell {

std::string AboutProgramLine(const GameProfile& profile) {
    return profile.GameName + " (version " + profile.Version + ")";
}

std::string ContributionRequest(const std::string& gameName, const std::string& contribution) {
    return "If you find " + gameName + " useful , a " + contribution +
           " contribution would be sincerely appreciated.";
}

std::string ContributionThanks() {
    return std::string("Thank you.  -  ") + kAuthor;
}

std::string AboutContributionText(const GameProfile& profile) {
    return ContributionRequest(profile.GameName, profile.Contribution) + "  " +
           ContributionThanks();
}

}  // namespace vantrell
