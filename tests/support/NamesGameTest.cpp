/*
 * Sets up the player-names tests. It builds a framework on the temporary folder and fake services,
 * fills it with Quintel's profile, and wraps the given code into the attributes string. It then
 * starts the framework and only afterwards writes the settings and the two names.
 */
#include "NamesGameTest.h"
#include "FrameworkStart.h"
#include "GameFixtures.h"

#include "EntryRoutine.h"
#include "GameConstants.h"

namespace vantrell {

void NamesGameTest::Start(const std::string& code, const std::string& settings,
                          const std::string& name1, const std::string& name2) {
    framework = std::make_unique<Framework>(services, folder.Path());
    FillProfile(*framework, GameConstantsFor("Quintel"));
    framework->profile.Attributes = "SAPH" + code + "XMCWE0000";
    // ASSERT leaves Start at once if the start does not return 0. In that case the settings and
    // names below are never written.
    ASSERT_EQ(StartFramework(*framework, false), 0);
    framework->profile.Settings = settings;
    framework->profile.Player(1).Name = name1;
    framework->profile.Player(2).Name = name2;
}

}  // namespace vantrell
