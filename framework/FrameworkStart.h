#pragma once

#include "Framework.h"

namespace vantrell {

// The run's first steps: finds the launcher, loads the welcome and goodbye sounds, sets
// the default players and best score, reads the game INI file (or writes it when there is
// none) and joins the launcher's files. Returns 0, or the status that ends the program.
int StartFramework(Framework& framework, bool playWelcome);
// The run's last steps: the goodbye sound and the game INI file when its settings changed.
void EndFramework(Framework& framework, bool goodbye);

}  // namespace vantrell
