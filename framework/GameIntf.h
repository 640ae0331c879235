/*
 * Declares the routines that read, write and check the game's INI entries and player-count option.
 */
#pragma once

#include <string>

#include "GameProfile.h"
#include "ProfileOptions.h"

namespace vantrell {

class Framework;

void ReadGameIni(Framework& framework);
void WriteGameIni(Framework& framework);
void CheckAttrs(Framework& framework);
void FixPlayerCount(Framework& framework);

}  // namespace vantrell
