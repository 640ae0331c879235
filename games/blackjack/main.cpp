#include "BlackjackConstants.h"
#include "EmptyGame.h"
#include "RunGame.h"

int main(int argc, char** argv) {
    return vantrell::RunGame(argc, argv, vantrell::BlackjackConstants(),
                             [](vantrell::Framework& framework) {
                                 return std::make_unique<vantrell::EmptyGame>(framework);
                             });
}
