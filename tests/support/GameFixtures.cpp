/*
 * Looks up a game's constants by name for tests. A failed lookup becomes std::out_of_range instead
 * of a null pointer.
 */
#include "GameFixtures.h"

#include <stdexcept>

#include "GameList.h"

namespace vantrell {

const GameConstants& GameConstantsFor(std::string_view gameName) {
    if (const GameConstants* game = FindGameConstants(gameName)) {
        return *game;
    }
    throw std::out_of_range("unknown game");
}

}  // namespace vantrell
