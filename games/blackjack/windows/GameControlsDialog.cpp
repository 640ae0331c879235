/*
 * Shows a GameControls model as the Game Controls dialog. Build lays out the frames and controls
 * in twips, and Connect sends each control's events into the model. Render copies the model's
 * values back into the controls, so it has to run after Build has created them. Apply calls
 * ClickApply and then accepts. Cancel, Escape and the close box all end in reject, which calls
 * ClickCancel.
 */
#include "GameControlsDialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

#include "GameControls.h"
#include "TwipCanvas.h"
#include "TwipDialogParts.h"

namespace vantrell::blackjack {

namespace {

constexpr int kWidth = 7500;
constexpr int kHeight = 4125;
const QRect kSpeedFrame(300, 240, 2175, 1635);
const QRect kNamesFrame(2760, 240, 4275, 1635);
const QRect kSoundFrame(300, 2040, 2175, 1035);
const QRect kPlayerFrame(2820, 2040, 4215, 1035);
constexpr int kLineHeight = 285;

}  // namespace

GameControlsDialog::GameControlsDialog(GameControls& model, QWidget* parent)
    : QDialog(parent), model_(model) {
    Build();
    Connect();
    // Render sets the controls from the model's values as it was handed over.
    Render();
}

void GameControlsDialog::Build() {
    TwipCanvas& canvas = SetUpTwipDialog(*this, "GameControls", "Game Controls", kWidth, kHeight);

    AddFrame(canvas, "fraSpeed", "Dealing Speed", kSpeedFrame, kBoldDialogFont);
    lblCurDelay_ =
        AddValueLabel(canvas, "lblCurDelay", InFrame(kSpeedFrame, {120, 330, 1935, 375}));
    hsbDelay_ = AddScrollBar(canvas, "hsbDelay", InFrame(kSpeedFrame, {180, 840, 1815, 255}),
                             GameControls::kDelayRange);
    AddLabel(canvas, "lblFastSlow", "Fast <--------------> Slow",
             InFrame(kSpeedFrame, {120, 1140, 1935, kLineHeight}), kDialogFont, Qt::AlignHCenter);

    AddFrame(canvas, "fraNames", "Player Names", kNamesFrame, kBoldDialogFont);
    optAsk_ = new QButtonGroup(this);
    const char* const kAskCaptions[] = {"Never ask for player's name unless requested.",
                                        "Ask for player's name once per day only.",
                                        "Ask for player's name each time Blackjack is started."};
    // Button ids 0 to 2 match the model's AskOption values, so idClicked passes the option
    // straight through.
    for (int i = 0; i < 3; ++i) {
        AddOption(canvas, *optAsk_, i, QString("optAsk%1").arg(i), kAskCaptions[i],
                  InFrame(kNamesFrame, {120, 390 + 390 * i, 4095, kLineHeight}));
    }

    AddFrame(canvas, "fraSound", "Sound", kSoundFrame, kBoldDialogFont);
    optSound_ = new QButtonGroup(this);
    // The ids are the model's SoundOption values, kSoundOn and kSoundOff.
    AddOption(canvas, *optSound_, GameControls::kSoundOn, "optSound0", "On",
              InFrame(kSoundFrame, {480, 330, 1455, kLineHeight}));
    AddOption(canvas, *optSound_, GameControls::kSoundOff, "optSound1", "Off",
              InFrame(kSoundFrame, {480, 660, 1455, kLineHeight}));

    AddFrame(canvas, "fraPlayer", "Player Options", kPlayerFrame, kBoldDialogFont);
    chkInsurance_ =
        AddCheckBox(canvas, "chkInsurance", "Assume I will always refuse insurance so don't ask",
                    InFrame(kPlayerFrame, {120, 330, 4035, kLineHeight}));
    chkShuffleMsg_ =
        AddCheckBox(canvas, "chkShuffleMsg", "Do not tell me when the cards are reshuffled",
                    InFrame(kPlayerFrame, {120, 660, 4035, kLineHeight}));

    cmdCancel_ = AddButton(canvas, "cmdCancel", "&Cancel", QRect(4020, 3420, 1335, 555));
    cmdExit_ = AddButton(canvas, "cmdExit", "&Apply then exit", QRect(5700, 3420, 1335, 555));
    // As the default button, Apply responds to Enter.
    cmdExit_->setDefault(true);
}

void GameControlsDialog::Connect() {
    connect(hsbDelay_, &QScrollBar::valueChanged, this, [this](int value) {
        model_.SetDelay(value);
        // Only the delay re-renders, because its label shows the value in seconds. Every other
        // control already shows what it reports.
        Render();
    });
    connect(optAsk_, &QButtonGroup::idClicked, this,
            [this](int option) { model_.ChooseAsk(option); });
    connect(optSound_, &QButtonGroup::idClicked, this,
            [this](int option) { model_.ChooseSound(option); });
    connect(chkInsurance_, &QCheckBox::toggled, this,
            [this](bool ticked) { model_.SetNoInsuranceQuestion(ticked); });
    connect(chkShuffleMsg_, &QCheckBox::toggled, this,
            [this](bool ticked) { model_.SetNoShuffleNotice(ticked); });
    // Cancel goes through reject, the same path as Escape and the close box.
    connect(cmdCancel_, &QPushButton::clicked, this, &GameControlsDialog::reject);
    connect(cmdExit_, &QPushButton::clicked, this, [this] {
        // ClickApply writes the settings before accept closes the dialog.
        model_.ClickApply();
        accept();
    });
}

void GameControlsDialog::Render() {
    SetQuietly(*hsbDelay_, model_.Delay());
    lblCurDelay_->setText(QString::fromStdString(model_.DelayLabel()));
    // AskChoice can be kAskNone for a policy letter with no matching button.
    CheckOption(*optAsk_, model_.AskChoice());
    CheckOption(*optSound_, model_.SoundChoice());
    SetQuietly(*chkInsurance_, model_.NoInsuranceQuestion());
    SetQuietly(*chkShuffleMsg_, model_.NoShuffleNotice());
}

void GameControlsDialog::reject() {
    // The model is closed first, with no change, and then the dialog is hidden.
    model_.ClickCancel();
    QDialog::reject();
}

}  // namespace vantrell::blackjack
