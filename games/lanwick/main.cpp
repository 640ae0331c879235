/*
 * Starts Lanwick through the shared RunGame runner, passing its constants and a factory that
 * builds the game on the framework.
 */
#include "LanwickConstants.h"
#include "LanwickGame.h"
#include "RunGame.h"

int main(int argc, char** argv) {
    return vantrell::RunGame(argc, argv, vantrell::LanwickConstants(),
                             [](vantrell::Framework& framework) {
                                 return std::make_unique<vantrell::LanwickGame>(framework);
                             });
}
