#pragma once

#include "GameConstants.h"
#include "ProgramFolders.h"
#include "Services.h"

namespace vantrell {

// The running program's folders: its own, and for its files its own or, when that cannot
// be written or the program is installed, the per-user data folder shared by the games. When there
// is no folder for its files the player is told why, and data is empty.
ProgramFolders FindGameFolders(Services& services, const GameConstants& game);

}  // namespace vantrell
