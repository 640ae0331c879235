#include "GameCore.h"

#include "Framework.h"

namespace vantrell {

void SearchLauncher(Framework& framework) {
    framework.profile.LauncherDir.clear();
    framework.profile.LauncherPresent = false;
}

int JoinLauncherFiles(Framework&) { return 0; }

void AskNamesAtStart(Framework&) {}

}  // namespace vantrell
