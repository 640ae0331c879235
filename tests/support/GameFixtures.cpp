#include "GameFixtures.h"
#include <stdexcept>

#include "BlackjackConstants.h"
#include "LanwickConstants.h"
#include "QuintelConstants.h"
#include "ThirlbyConstants.h"
#include "TopsuitConstants.h"
#include "VexmoorConstants.h"

namespace vantrell {

const GameConstants& GameConstantsFor(std::string_view gameName) {
    for (const GameConstants* game :
         {&LanwickConstants(), &QuintelConstants(), &ThirlbyConstants(), &TopsuitConstants(),
          &VexmoorConstants(), &BlackjackConstants()}) {
        if (game->GameName == gameName) {
            return *game;
        }
    }
    throw std::out_of_range("unknown game");
}

}  // namespace vantrell
