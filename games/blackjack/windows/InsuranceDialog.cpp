/*
 * Builds the insurance question dialog on a twip canvas and keeps it as a view of the Insurance
 * model. Each control event goes to the model first, and the dialog then redraws from the model's
 * state. Build creates the controls, Connect wires them and Render copies the model into them. The
 * constructor must run them in that order, because Connect and Render use the pointers that Build
 * fills. Render sets the scroll bar and check box quietly, so a redraw does not echo a change back
 * into the model.
 */
#include "InsuranceDialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

#include "Insurance.h"
#include "TwipCanvas.h"
#include "TwipDialogParts.h"

namespace vantrell::blackjack {

namespace {

// Design size of the window in twips; SetUpTwipDialog turns it into the dialog's fixed pixel size
// at the window scale.
constexpr int kWidth = 5730;
constexpr int kHeight = 4665;
// The frame's rectangle on the canvas. The question, options and amount controls are given from
// its corner through InFrame, so moving the frame moves them all.
const QRect kFrame(720, 120, 4575, 2715);
const QRect kScrollBar(1320, 2220, 1755, 255);

}  // namespace

InsuranceDialog::InsuranceDialog(Insurance& model, QWidget* parent)
    : QDialog(parent), model_(model) {
    Build();
    Connect();
    Render();
}

void InsuranceDialog::Build() {
    TwipCanvas& canvas = SetUpTwipDialog(*this, "Insurance", "Insurance?", kWidth, kHeight);
    AddFrame(canvas, "fraInsurance", {}, kFrame);
    AddLabel(canvas, "lblQuestion", "Do you want insurance?",
             InFrame(kFrame, {240, 240, 4095, 375}), kValueFont, Qt::AlignHCenter);
    // The dialog owns the group. The option ids are the model's kNo and kYes, so idClicked hands
    // the model its own values.
    optIns_ = new QButtonGroup(this);
    AddOption(canvas, *optIns_, Insurance::kNo, "optIns0", "No",
              InFrame(kFrame, {1140, 720, 1095, 375}), kCaptionFont);
    AddOption(canvas, *optIns_, Insurance::kYes, "optIns1", "Yes",
              InFrame(kFrame, {2640, 720, 1095, 375}), kCaptionFont);
    lblAmountCaption_ =
        AddLabel(canvas, "lblAmountCaption", "Insurance Amount",
                 InFrame(kFrame, {240, 1260, 4095, 285}), kCaptionFont, Qt::AlignHCenter);
    lblInsAmount_ = AddLabel(canvas, "lblInsAmount", {}, InFrame(kFrame, {1320, 1680, 1755, 375}),
                             kValueFont, Qt::AlignHCenter);
    // The bar's range is read from the model only here; Render later sets just its value.
    hsbInsAmount_ =
        AddScrollBar(canvas, "hsbInsAmount", InFrame(kFrame, kScrollBar), model_.AmountRange());

    chkInsurance_ =
        AddCheckBox(canvas, "chkInsurance", "I never will want insurance so don't ask me anymore.",
                    QRect(840, 2940, 4455, 285));
    AddLabel(canvas, "lblReset",
             "(This can be reset by means of the \"Set Game Controls\" menu item)",
             QRect(360, 3300, 5010, 285), kDialogFont, Qt::AlignHCenter);
    // The caption starts empty; Render fills it from the model's ButtonCaption.
    cmdOK_ = AddButton(canvas, "cmdOK", {}, QRect(2340, 3960, 1155, 495), kCaptionFont);
    cmdOK_->setDefault(true);
}

void InsuranceDialog::Connect() {
    // A choice can change whether the amount controls are enabled, hence the Render after the
    // model call.
    connect(optIns_, &QButtonGroup::idClicked, this, [this](int option) {
        model_.Choose(option);
        Render();
    });
    connect(hsbInsAmount_, &QScrollBar::valueChanged, this, [this](int value) {
        model_.SetAmount(value);
        Render();
    });
    // Only the model is told; no redraw follows, and the box already shows its new state.
    connect(chkInsurance_, &QCheckBox::toggled, this,
            [this](bool ticked) { model_.SetNeverAsk(ticked); });
    // The model hears of the click before accept closes the dialog and ends exec.
    connect(cmdOK_, &QPushButton::clicked, this, [this] {
        model_.ClickOk();
        accept();
    });
}

void InsuranceDialog::Render() {
    // CheckOption unchecks both options when the model's choice matches neither id.
    CheckOption(*optIns_, model_.ChoiceMade());
    const bool amount = model_.AmountEnabled();
    lblAmountCaption_->setEnabled(amount);
    lblInsAmount_->setEnabled(amount);
    hsbInsAmount_->setEnabled(amount);
    // Set without signals: a valueChanged here would call SetAmount and Render again.
    SetQuietly(*hsbInsAmount_, model_.Amount());
    lblInsAmount_->setText(QString::fromStdString(model_.AmountLabel()));
    cmdOK_->setText(QString::fromStdString(model_.ButtonCaption()));
    SetQuietly(*chkInsurance_, model_.NeverAsk());
}

// The model is told before the base class ends the dialog as rejected.
void InsuranceDialog::reject() {
    model_.WindowClosed();
    QDialog::reject();
}

}  // namespace vantrell::blackjack
