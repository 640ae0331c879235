#pragma once

#include "GameConstants.h"

namespace vantrell {

class Framework;

// Steps 1 and 2 of every entry routine: the game's constants into the profile.
void FillProfile(Framework& framework, const GameConstants& game);
// Step 3: the game's sounds, each handle kept in the profile.
void LoadGameSounds(Framework& framework, const GameConstants& game);
// The run-time options derived from the settings string (steps 7 to 11).
void DeriveOptions(Framework& framework, const GameConstants& game);
// Every step before the main window is shown. Returns StartFramework's status: not 0
// means the program must end without showing a window.
int PrepareGame(Framework& framework, const GameConstants& game);

}  // namespace vantrell
