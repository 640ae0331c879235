#pragma once

#include <QDialog>

class QButtonGroup;
class QCheckBox;
class QLabel;
class QPushButton;
class QScrollBar;

namespace vantrell::blackjack {

class Insurance;

// The "Insurance?" dialog: renders the Insurance model and forwards its controls' events
// to it.
class InsuranceDialog : public QDialog {
    Q_OBJECT
  public:
    explicit InsuranceDialog(Insurance& model, QWidget* parent = nullptr);

    // The Escape key and the close box answer "No".
    void reject() override;

  private:
    void Build();
    void Connect();
    void Render();

    Insurance& model_;
    QButtonGroup* optIns_ = nullptr;
    QLabel* lblAmountCaption_ = nullptr;
    QLabel* lblInsAmount_ = nullptr;
    QScrollBar* hsbInsAmount_ = nullptr;
    QCheckBox* chkInsurance_ = nullptr;
    QPushButton* cmdOK_ = nullptr;
};

}  // namespace vantrell::blackjack
