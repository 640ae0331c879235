#pragma once

#include <QDialog>

class QButtonGroup;
class QCheckBox;
class QLabel;
class QPushButton;
class QScrollBar;

namespace vantrell::blackjack {

class GameControls;

// The "Game Controls" dialog: renders the GameControls model and forwards its controls'
// events to it.
class GameControlsDialog : public QDialog {
    Q_OBJECT
  public:
    explicit GameControlsDialog(GameControls& model, QWidget* parent = nullptr);

    // The Escape key and the close box cancel.
    void reject() override;

  private:
    void Build();
    void Connect();
    void Render();

    GameControls& model_;
    QLabel* lblCurDelay_ = nullptr;
    QScrollBar* hsbDelay_ = nullptr;
    QButtonGroup* optAsk_ = nullptr;
    QButtonGroup* optSound_ = nullptr;
    QCheckBox* chkInsurance_ = nullptr;
    QCheckBox* chkShuffleMsg_ = nullptr;
    QPushButton* cmdCancel_ = nullptr;
    QPushButton* cmdExit_ = nullptr;
};

}  // namespace vantrell::blackjack
