/*
 * Starts Thirlby by running the common game window with Thirlby's constants and window factory.
 */
#include "RunGame.h"
#include "ThirlbyConstants.h"
#include "ThirlbyWindow.h"

int main(int argc, char** argv) {
    return vantrell::RunGameWindow(argc, argv, vantrell::ThirlbyConstants(),
                                   vantrell::MakeThirlbyWindow);
}
