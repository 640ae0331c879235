#include "EmptyGame.h"
#include "QuintelConstants.h"
#include "RunGame.h"

int main(int argc, char** argv) {
    return vantrell::RunGame(argc, argv, vantrell::QuintelConstants(),
                             [](vantrell::Framework& framework) {
                                 return std::make_unique<vantrell::EmptyGame>(framework);
                             });
}
