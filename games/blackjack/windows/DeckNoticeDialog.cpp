/*
 * Draws the reshuffle notice for a DeckNotice model on a frameless teal dialog laid out in twips.
 * Ticking the box passes the new state to the model. O.K. calls ClickOk and then accepts, and
 * Escape reaches WindowClosed through reject. The model keeps the state; the dialog only shows it
 * and reports events.
 */
#include "DeckNoticeDialog.h"

#include <QCheckBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include "DeckNotice.h"
#include "DesignColors.h"
#include "TwipCanvas.h"
#include "TwipDialogParts.h"

namespace vantrell::blackjack {

namespace {

constexpr int kWidth = 5820;
constexpr int kHeight = 3210;
constexpr Rgb kBackground = 0x008080;
constexpr Rgb kText = 0x00FFFF;

}  // namespace

DeckNoticeDialog::DeckNoticeDialog(DeckNotice& model, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), model_(model) {
    TwipCanvas& canvas = SetUpTwipDialog(*this, "DeckNotice", "Reshuffle", kWidth, kHeight);
    QPalette teal = palette();
    teal.setColor(QPalette::Window, ToColor(kBackground));
    teal.setColor(QPalette::WindowText, ToColor(kText));
    setPalette(teal);
    // Auto-fill paints the palette's teal Window colour behind the labels.
    setAutoFillBackground(true);

    // Each rectangle is in twips on the kWidth by kHeight canvas.
    AddLabel(canvas, "lblShuffled", "New decks have been shuffled  and cut.",
             QRect(120, 300, 5580, 375), kValueFont, Qt::AlignHCenter);
    AddLabel(canvas, "lblBurned", "The top card is burned.", QRect(120, 720, 5580, 375), kValueFont,
             Qt::AlignHCenter);
    chkShuffleMsg_ = AddCheckBox(canvas, "chkShuffleMsg",
                                 "Do not tell me anymore when the deck is being reshuffled",
                                 QRect(480, 1440, 4980, 285));
    AddLabel(canvas, "lblReset",
             "(This can be reset by means of the \"Set Game Controls\" menu item)",
             QRect(120, 1860, 5580, 285), kDialogFont, Qt::AlignHCenter);
    // The button keeps the system's colours on the teal window.
    cmdOK_ = AddButton(canvas, "cmdOK", "O.K.", QRect(2040, 2460, 1155, 495), kBoldDialogFont);
    cmdOK_->setPalette(QGuiApplication::palette());
    cmdOK_->setDefault(true);
    // With focus on O.K., Enter or Space dismisses the notice at once.
    cmdOK_->setFocus();

    connect(chkShuffleMsg_, &QCheckBox::toggled, this,
            [this](bool ticked) { model_.SetDoNotTell(ticked); });
    connect(cmdOK_, &QPushButton::clicked, this, [this] {
        // ClickOk runs before accept, so the model has its result before the dialog closes.
        model_.ClickOk();
        accept();
    });
}

void DeckNoticeDialog::reject() {
    // The model learns of the close first, then the base class hides the dialog.
    model_.WindowClosed();
    QDialog::reject();
}

void DeckNoticeDialog::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    // Without a window frame, a thin edge keeps the notice apart from the table below it.
    QPainter painter(this);
    painter.setPen(ToColor(kText));
    // Shrinking by one pixel keeps the right and bottom edges inside the widget.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

}  // namespace vantrell::blackjack
