#include "GameWindow.h"
#include "LanwickGame.h"
#include "RunGame.h"

int main(int argc, char** argv) {
    return vantrell::RunGame(argc, argv, "Lanwick", [](vantrell::Framework& framework) {
        return std::make_unique<vantrell::GameWindow>(
            framework, std::make_unique<vantrell::LanwickGame>(framework));
    });
}
