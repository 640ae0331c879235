#include "MainWindow.h"
#include "RunGame.h"

int main(int argc, char** argv) {
    return vantrell::RunGame(argc, argv, "Lanwick", [](vantrell::Framework& framework) {
        return std::make_unique<vantrell::MainWindow>(framework);
    });
}
