#include "EmptyGame.h"
#include "RunGame.h"
#include "ThirlbyConstants.h"

int main(int argc, char** argv) {
    return vantrell::RunGame(argc, argv, vantrell::ThirlbyConstants(),
                             [](vantrell::Framework& framework) {
                                 return std::make_unique<vantrell::EmptyGame>(framework);
                             });
}
