#pragma once

#include <string>
#include <vector>

#include "TwipDialog.h"

class QPlainTextEdit;

namespace vantrell {

class Framework;

// The rules window: the game's rules in a blue text box, a button that prints them and
// one that closes the window.
class HelpWindow : public TwipDialog {
    Q_OBJECT
  public:
    HelpWindow(Framework& framework, std::vector<std::string> lines, bool maximised,
               QWidget* parent = nullptr);

    QPlainTextEdit* TextBox() const { return txtHelp_; }
    // Prints the text, unchanged, at 10 points.
    void PrintClicked();

  private:
    Framework& framework_;
    std::vector<std::string> lines_;
    QPlainTextEdit* txtHelp_ = nullptr;
};

// Shows the rules window modally, captioned with the game's name + " Help", with these
// lines of text (HelpLines of the game's HelpText). Lanwick, Topsuit and Vexmoor open it
// maximised, Thirlby at its normal size.
void ShowHelpWindow(Framework& framework, QWidget* parent, const std::vector<std::string>& lines,
                    bool maximised = true);

}  // namespace vantrell
