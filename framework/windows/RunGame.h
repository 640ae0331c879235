#pragma once

#include <QWidget>
#include <functional>
#include <memory>
#include <string>

namespace vantrell {

class Framework;

using MainWindowFactory = std::function<std::unique_ptr<QWidget>(Framework&)>;

// The entry routine shared by the six programs: fills the profile for the named game,
// starts the framework, shows the window the factory makes and runs until it closes.
int RunGame(int argc, char** argv, const std::string& gameName,
            const MainWindowFactory& makeWindow);

}  // namespace vantrell
