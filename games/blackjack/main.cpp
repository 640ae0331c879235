/*
 * Starts the Blackjack program by handing its constants and its window factory to the shared game
 * runner.
 */
#include "BlackjackConstants.h"
#include "BlackjackWindow.h"
#include "RunGame.h"

int main(int argc, char** argv) {
    return vantrell::RunGameWindow(argc, argv, vantrell::BlackjackConstants(),
                                   vantrell::MakeBlackjackWindow);
}
