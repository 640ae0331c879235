#pragma once

#include <QDialog>
#include <string>
#include <vector>

class QPlainTextEdit;
class QPushButton;

namespace vantrell {

// Quintel's rules window: the rules in a blue text box on a grey window and a button that
// closes it; it has nothing to print.
class QuintelHelpWindow : public QDialog {
    Q_OBJECT
  public:
    QuintelHelpWindow(const std::vector<std::string>& lines, QWidget* parent = nullptr);

    QPlainTextEdit* TextBox() const { return txtHelp_; }
    QPushButton* DoneButton() const { return cmdDone_; }

  private:
    QPlainTextEdit* txtHelp_ = nullptr;
    QPushButton* cmdDone_ = nullptr;
};

// Shows the rules window modally, maximised.
void ShowQuintelHelp(QWidget* parent, const std::vector<std::string>& lines);

}  // namespace vantrell
