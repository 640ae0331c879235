#pragma once

#include <string>

namespace vantrell {

// The windows that the main-window shell opens; the Qt main window implements them,
// tests use a fake.
class ShellWindows {
  public:
    virtual ~ShellWindows() = default;
    // The card-back chooser, modal; returns its Tag text (the picture index 0..17).
    virtual std::string ShowDeckChooser() = 0;
    virtual void ShowStatistics() = 0;
    virtual void ShowHelp() = 0;
    virtual void ShowAbout() = 0;
    // Unloads every other window, then the main window (which runs the close steps),
    // and ends the program.
    virtual void ExitProgram() = 0;
};

}  // namespace vantrell
