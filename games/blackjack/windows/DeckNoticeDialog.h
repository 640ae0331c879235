#pragma once

#include <QDialog>

class QCheckBox;
class QPushButton;

namespace vantrell::blackjack {

class DeckNotice;

// The reshuffle notice: a borderless teal window with the news, the "don't tell me" box
// and "O.K."; renders the DeckNotice model and forwards its controls' events to it.
class DeckNoticeDialog : public QDialog {
    Q_OBJECT
  public:
    explicit DeckNoticeDialog(DeckNotice& model, QWidget* parent = nullptr);

    // The Escape key closes the notice without a change.
    void reject() override;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    DeckNotice& model_;
    QCheckBox* chkShuffleMsg_ = nullptr;
    QPushButton* cmdOK_ = nullptr;
};

}  // namespace vantrell::blackjack
