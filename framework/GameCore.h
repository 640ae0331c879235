#pragma once

namespace vantrell {

class Framework;

// Start-up steps that join the maker's launcher when it is installed above the game.
// Sets LauncherDir and LauncherPresent.
void SearchLauncher(Framework& framework);
// After the game's own INI file: registers the game and takes the current players from
// the launcher's files. Returns 0, or 1 when the start-up must end.
int JoinLauncherFiles(Framework& framework);
// The ask-for-names step of the entry routine (settings position 3).
void AskNamesAtStart(Framework& framework);

}  // namespace vantrell
