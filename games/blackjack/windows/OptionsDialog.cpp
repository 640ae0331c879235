/*
 * Builds the casino rules dialog from twip rectangles: three value-and-bar frames across the top,
 * with rule check boxes and double-down options in a frame below. Like the other dialogs, it is a
 * view of its model. Build makes the controls, Connect sends each change to the Options model, and
 * Render copies the model's values back quietly so no signal loops back. The model decides what
 * Cancel and Apply mean; the dialog only tells it which button ended it.
 */
#include "OptionsDialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <functional>
#include <utility>

#include "Options.h"
#include "TwipCanvas.h"
#include "TwipDialogParts.h"

namespace vantrell::blackjack {

namespace {

// Design size of the window in twips, fixed at the window scale by SetUpTwipDialog.
constexpr int kWidth = 7590;
constexpr int kHeight = 5895;
// The three frames of the top row, each with its value label above its scroll bar.
constexpr int kTopFrameWidth = 2175;
constexpr int kTopFrameHeight = 1455;
// Every top frame places its value label and scroll bar at these offsets from its corner. The
// frames differ only in their left edges, 240, 2520 and 4800, each 2175 wide with gaps of 105.
const QRect kValueInFrame(240, 330, 1695, 375);
const QRect kBarInFrame(240, 900, 1695, 255);
const QRect kMaxBetFrame(240, 180, kTopFrameWidth, kTopFrameHeight);
const QRect kDecksFrame(2520, 180, kTopFrameWidth, kTopFrameHeight);
const QRect kShuffleFrame(4800, 180, kTopFrameWidth, kTopFrameHeight);
// The options frame's corner is the origin for Row and for the double-down options.
const QRect kOptionsFrame(240, 1800, 6735, 3135);
// The rows of "Casino Options", from its corner.
constexpr int kRowLeft = 240;
constexpr int kRowWidth = 6375;
constexpr int kRowHeight = 285;

// Example: Row(330) lands at 480, 2130 on the canvas, which is the row's left 240 and top 330 plus
// the frame's corner at 240, 1800.
QRect Row(int top) {
    return InFrame(kOptionsFrame, QRect(kRowLeft, top, kRowWidth, kRowHeight));
}

}  // namespace

OptionsDialog::OptionsDialog(Options& model, QWidget* parent) : QDialog(parent), model_(model) {
    Build();
    Connect();
    Render();
}

void OptionsDialog::Build() {
    TwipCanvas& canvas = SetUpTwipDialog(*this, "Options", "Casino Rules", kWidth, kHeight);
    AddFrame(canvas, "fraMaxBet", "Maximum Bet Allowed", kMaxBetFrame);
    lblCurMax_ = AddValueLabel(canvas, "lblCurMax", InFrame(kMaxBetFrame, kValueInFrame));
    hsbMaxBet_ = AddScrollBar(canvas, "hsbMaxBet", InFrame(kMaxBetFrame, kBarInFrame),
                              Options::kMaxBetRange);
    AddFrame(canvas, "fraNumDecks", "Number of Decks", kDecksFrame);
    lblNumDecks_ = AddValueLabel(canvas, "lblNumDecks", InFrame(kDecksFrame, kValueInFrame));
    hsbNumDecks_ = AddScrollBar(canvas, "hsbNumDecks", InFrame(kDecksFrame, kBarInFrame),
                                Options::kNumDecksRange);
    AddFrame(canvas, "fraShuffle", "Reshuffle Deck %", kShuffleFrame);
    lblShuffle_ = AddValueLabel(canvas, "lblShuffle", InFrame(kShuffleFrame, kValueInFrame));
    hsbShuffle_ = AddScrollBar(canvas, "hsbShuffle", InFrame(kShuffleFrame, kBarInFrame),
                               Options::kShuffleRange);

    AddFrame(canvas, "fraOptions", "Casino Options", kOptionsFrame);
    chkHitSoft17_ = AddCheckBox(
        canvas, "chkHitSoft17",
        "Dealer must hit on a soft 17    (a soft 17 is 17 with an Ace counted as an 11)", Row(330));
    AddLabel(canvas, "lblDoubling", "Doubling down allowed on pairs totaling:", Row(750));
    // The dialog owns the group.
    optDD_ = new QButtonGroup(this);
    const char* const kDDCaptions[] = {"Any total", "9, 10, or 11  only", "10 or 11 only"};
    const int kDDLefts[] = {600, 2520, 4440};
    // The ids 0, 1 and 2 follow the caption order. ChooseDoubleDown receives them, and
    // DoubleDownChoice must return one of them to check an option.
    for (int i = 0; i < 3; ++i) {
        AddOption(canvas, *optDD_, i, QString("optDD%1").arg(i), kDDCaptions[i],
                  InFrame(kOptionsFrame, QRect(kDDLefts[i], 1050, 1815, kRowHeight)));
    }
    chkDDrepeatable_ = AddCheckBox(
        canvas, "chkDDrepeatable",
        "Double down can be repeated if a duece is drawn to a double downed 9-total", Row(1500));
    chkDDonSplits_ =
        AddCheckBox(canvas, "chkDDonSplits", "Double down on split hands is allowed", Row(1920));
    chkAceSplitting_ =
        AddCheckBox(canvas, "chkAceSplitting", "Splitting of aces is allowed", Row(2340));
    chkSurrenderOK_ = AddCheckBox(
        canvas, "chkSurrenderOK",
        "Surrender is allowed (provided dealer does not have an Ace showing)", Row(2760));

    cmdCancel_ = AddButton(canvas, "cmdCancel", "&Cancel", QRect(2520, 5160, 1335, 555));
    cmdExit_ = AddButton(canvas, "cmdExit", "&Apply then exit", QRect(4320, 5160, 1335, 555));
    // AddButton turns auto-default off for every button, so Enter goes to this default button
    // alone, whatever has focus.
    cmdExit_->setDefault(true);
}

void OptionsDialog::Connect() {
    // The setter is copied into the slot lambda, so the temporary functions passed below may end
    // once onBar returns. Render follows because each bar's label text comes from the model.
    const auto onBar = [this](QScrollBar* bar, const std::function<void(int)>& set) {
        connect(bar, &QScrollBar::valueChanged, this, [this, set](int value) {
            set(value);
            Render();
        });
    };
    onBar(hsbMaxBet_, [this](int value) { model_.SetMaxBet(value); });
    onBar(hsbNumDecks_, [this](int value) { model_.SetNumDecks(value); });
    onBar(hsbShuffle_, [this](int value) { model_.SetShuffle(value); });
    // Check box slots call the model only, with no redraw after.
    const std::pair<QCheckBox*, std::function<void(bool)>> boxes[] = {
        {chkHitSoft17_, [this](bool ticked) { model_.SetHitSoft17(ticked); }},
        {chkDDrepeatable_, [this](bool ticked) { model_.SetDDRepeatable(ticked); }},
        {chkDDonSplits_, [this](bool ticked) { model_.SetDDOnSplits(ticked); }},
        {chkAceSplitting_, [this](bool ticked) { model_.SetAceSplitting(ticked); }},
        {chkSurrenderOK_, [this](bool ticked) { model_.SetSurrenderOK(ticked); }},
    };
    // Each std::function is copied into its connection, so the array may go out of scope when
    // Connect returns.
    for (const auto& [box, set] : boxes) {
        connect(box, &QCheckBox::toggled, this, set);
    }
    // Like the check boxes, an option click goes to the model with no Render after it.
    connect(optDD_, &QButtonGroup::idClicked, this,
            [this](int option) { model_.ChooseDoubleDown(option); });
    // Cancel goes through reject, the same path as Escape and the close box, so the model hears
    // ClickCancel for all three.
    connect(cmdCancel_, &QPushButton::clicked, this, &OptionsDialog::reject);
    // accept does not pass through reject, so Apply reaches the model as ClickApply alone.
    connect(cmdExit_, &QPushButton::clicked, this, [this] {
        model_.ClickApply();
        accept();
    });
}

void OptionsDialog::Render() {
    // Each bar is set quietly before its label: a valueChanged here would call the setter and
    // Render again.
    SetQuietly(*hsbMaxBet_, model_.MaxBet());
    lblCurMax_->setText(QString::fromStdString(model_.MaxBetLabel()));
    SetQuietly(*hsbNumDecks_, model_.NumDecks());
    lblNumDecks_->setText(QString::fromStdString(model_.NumDecksLabel()));
    SetQuietly(*hsbShuffle_, model_.Shuffle());
    lblShuffle_->setText(QString::fromStdString(model_.ShuffleLabel()));
    SetQuietly(*chkHitSoft17_, model_.HitSoft17());
    // If the model's choice is outside 0..2, every option is unchecked.
    CheckOption(*optDD_, model_.DoubleDownChoice());
    SetQuietly(*chkDDrepeatable_, model_.DDRepeatable());
    SetQuietly(*chkDDonSplits_, model_.DDOnSplits());
    SetQuietly(*chkAceSplitting_, model_.AceSplitting());
    SetQuietly(*chkSurrenderOK_, model_.SurrenderOK());
}

void OptionsDialog::reject() {
    model_.ClickCancel();
    QDialog::reject();
}

}  // namespace vantrell::blackjack
