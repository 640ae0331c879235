/*
 * Starts the shared game runner with Topsuit's constants and a factory that builds the Topsuit
 * game on the framework.
 */
#include "RunGame.h"
#include "TopsuitConstants.h"
#include "TopsuitGame.h"

int main(int argc, char** argv) {
    return vantrell::RunGame(argc, argv, vantrell::TopsuitConstants(),
                             [](vantrell::Framework& framework) {
                                 return std::make_unique<vantrell::TopsuitGame>(framework);
                             });
}
