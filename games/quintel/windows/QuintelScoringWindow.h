#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace vantrell {

// "Quintel Scoring": the scoring hands with dot leaders and their points, best first, and
// an OK button.
class QuintelScoringWindow : public QDialog {
    Q_OBJECT
  public:
    explicit QuintelScoringWindow(QWidget* parent = nullptr);

    QLabel* HandNames() const { return lblHands_; }
    QLabel* HandPoints() const { return lblPoints_; }
    QPushButton* OkButton() const { return cmdOK_; }

  private:
    QLabel* lblHands_ = nullptr;
    QLabel* lblPoints_ = nullptr;
    QPushButton* cmdOK_ = nullptr;
};

// Shows the scoring window modally, centred on the screen.
void ShowQuintelScoring(QWidget* parent);

}  // namespace vantrell
