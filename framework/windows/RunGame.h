#pragma once

#include <functional>
#include <memory>
#include <string>

#include "GameConstants.h"

namespace vantrell {

class Framework;
class GameShell;
class GameWindow;

using GameFactory = std::function<std::unique_ptr<GameShell>(Framework&)>;
using GameWindowFactory = std::function<std::unique_ptr<GameWindow>(Framework&)>;

// The entry routine shared by the six programs: fills the profile with the game's
// constants, starts the framework, then makes the main window, loads it and runs until it
// closes. A game whose window is the common one hands in its model; a game with windows
// of its own hands in a factory of its GameWindow subclass.
int RunGame(int argc, char** argv, const GameConstants& game, const GameFactory& makeGame);
int RunGameWindow(int argc, char** argv, const GameConstants& game,
                  const GameWindowFactory& makeWindow);

}  // namespace vantrell
