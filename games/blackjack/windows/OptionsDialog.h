#pragma once

#include <QDialog>
#include <array>

class QButtonGroup;
class QCheckBox;
class QLabel;
class QPushButton;
class QScrollBar;

namespace vantrell::blackjack {

class Options;

// The "Casino Rules" dialog: renders the Options model and forwards its controls' events
// to it.
class OptionsDialog : public QDialog {
    Q_OBJECT
  public:
    explicit OptionsDialog(Options& model, QWidget* parent = nullptr);

    // The Escape key and the close box cancel.
    void reject() override;

  private:
    void Build();
    void Connect();
    void Render();

    Options& model_;
    QScrollBar* hsbMaxBet_ = nullptr;
    QLabel* lblCurMax_ = nullptr;
    QScrollBar* hsbNumDecks_ = nullptr;
    QLabel* lblNumDecks_ = nullptr;
    QScrollBar* hsbShuffle_ = nullptr;
    QLabel* lblShuffle_ = nullptr;
    QCheckBox* chkHitSoft17_ = nullptr;
    QButtonGroup* optDD_ = nullptr;
    QCheckBox* chkDDrepeatable_ = nullptr;
    QCheckBox* chkDDonSplits_ = nullptr;
    QCheckBox* chkAceSplitting_ = nullptr;
    QCheckBox* chkSurrenderOK_ = nullptr;
    QPushButton* cmdCancel_ = nullptr;
    QPushButton* cmdExit_ = nullptr;
};

}  // namespace vantrell::blackjack
