/*
 * Starts Quintel by handing the command line, Quintel's constants and a factory for its game
 * window to the shared window runner.
 */
#include "QuintelConstants.h"
#include "QuintelWindow.h"
#include "RunGame.h"

int main(int argc, char** argv) {
    return vantrell::RunGameWindow(argc, argv, vantrell::QuintelConstants(),
                                   [](vantrell::Framework& framework) {
                                       return std::make_unique<vantrell::QuintelWindow>(framework);
                                   });
}
