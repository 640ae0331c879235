/*
 * Starts the shared game runner with Vexmoor's constants and a factory that builds the Vexmoor
 * game on the framework.
 */
#include "RunGame.h"
#include "VexmoorConstants.h"
#include "VexmoorGame.h"

int main(int argc, char** argv) {
    return vantrell::RunGame(argc, argv, vantrell::VexmoorConstants(),
                             [](vantrell::Framework& framework) {
                                 return std::make_unique<vantrell::VexmoorGame>(framework);
                             });
}
