#pragma once

#include "GameTable.h"
#include "ProgramFolders.h"
#include "Services.h"

namespace vantrell {

// The running program's folders: its own, and for its files its own or, when that cannot
// be written, the per-user data folder shared by the games. When there is no folder for
// its files the player is told why, and data is empty.
ProgramFolders FindGameFolders(Services& services, const GameConstants& game);

}  // namespace vantrell
