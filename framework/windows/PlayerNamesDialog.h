#pragma once

#include <array>

#include "PlayerNames.h"
#include "TwipDialog.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace vantrell {

class Framework;

// The player-names dialog: renders the PlayerNames model and forwards its controls'
// events to it. Controls carry their names as object names ("optnumPlayers0", "txtName1").
class PlayerNamesDialog : public TwipDialog {
    Q_OBJECT
  public:
    explicit PlayerNamesDialog(Framework& framework, QWidget* parent = nullptr);

    const PlayerNames& Model() const { return model_; }
    // Design pixels (15 twips) to widget pixels.
    double Scale() const { return scale_; }

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    void BuildControls();
    void PlaceControls();
    void ConnectControls();
    void Render();
    QWidget* NameBox(int box) const;
    // Keyboard focus to a name box, its text selected; a disabled box does not take it.
    void FocusNameBox(int box);

    PlayerNames model_;
    double scale_ = 1.0;
    QLabel* Label1_ = nullptr;
    QGroupBox* franumPlayers_ = nullptr;
    std::array<QRadioButton*, 3> optnumPlayers_{};
    QGroupBox* fraNames_ = nullptr;
    std::array<QLabel*, 2> lblName_{};
    std::array<QLineEdit*, 2> txtName_{};
    std::array<QComboBox*, 2> cboName_{};
    QCheckBox* chkNoShow_ = nullptr;
    QPushButton* cmdOK_ = nullptr;
    QPushButton* cmdCancel_ = nullptr;
};

// Shows the player-names dialog modally and returns when the user has closed it.
void RunPlayerNamesDialog(Framework& framework);

}  // namespace vantrell
