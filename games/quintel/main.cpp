#include "MainWindow.h"
#include "RunGame.h"

int main(int argc, char** argv) {
    return vantrell::RunGame(argc, argv, "Quintel", [](vantrell::Framework& framework) {
        return std::make_unique<vantrell::MainWindow>(framework);
    });
}
