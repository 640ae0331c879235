/*
 * Shows a dialog of card-back designs six to a row, lets the user pick one with the mouse or the
 * arrow keys, and returns the pick as text. Each DeckPicture renders one back through CardArt and
 * passes hover and clicks to the chooser. Behind each picture sit a DeckBorder label, whose frame
 * marks the highlighted design, and a black strip as a shadow. highlighted_ is the one shared
 * state: PictureMouseMove moves the frame, and PictureClick stores the index in tag_, sets chosen_
 * and accepts.
 */
#include "DeckChooser.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>

#include "CardArt.h"
#include "DesignColors.h"

namespace vantrell {

namespace {

constexpr int kDesignWidth = 9180;
constexpr int kDesignHeight = 6600;
// Design i goes in column i % 6 at 420 + 1452 × column and in row i / 6 at the row's top. For
// example, i = 7 gives left 1872 and top 2940.
constexpr int kPerRow = 6;
constexpr int kRowTops[] = {1080, 2940, 4800};
constexpr int kFirstLeft = 420;
constexpr int kColumnStep = 1452;
constexpr int kCardWidth = 1080;
constexpr int kCardHeight = 1500;
// The border is 315 larger than the card both ways and centred on it, starting 157 in each
// direction before the card.
constexpr int kBorderWidth = 1395;
constexpr int kBorderHeight = 1815;
constexpr int kShadowWidth = 150;  // a 10-pixel line at design size
constexpr Rgb kTableGreen = 0x008000;

}  // namespace

// The label behind a card back; its border, when on, thickens with the window's scale.
class DeckBorder : public QLabel {
  public:
    using QLabel::QLabel;

  protected:
    void resizeEvent(QResizeEvent* event) override {
        QLabel::resizeEvent(event);
        // The line width is width / 93 rounded, at least 1; a label 186 pixels wide gets 2.
        setLineWidth(std::max(1, static_cast<int>(std::lround(width() / 93.0))));
    }
};

// One card back of the chooser; tells the chooser where the mouse is and what it clicks.
class DeckPicture : public QWidget {
  public:
    DeckPicture(DeckChooser& chooser, int index) : chooser_(chooser), index_(index) {
        // Mouse tracking lets moves without a pressed button reach mouseMoveEvent, so hovering
        // alone moves the highlight.
        setMouseTracking(true);
        setCursor(Qt::PointingHandCursor);
        setAccessibleName(QString("Card back %1").arg(index + 1));
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.drawPixmap(
            0, 0, CardArt::Render(Picture::CardBack(index_ + 1), size(), devicePixelRatioF()));
    }
    void mouseMoveEvent(QMouseEvent* event) override {
        chooser_.PictureMouseMove(index_);
        event->accept();
    }
    void mousePressEvent(QMouseEvent* event) override {
        chooser_.PictureMouseMove(index_);
        event->accept();
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        // A click counts only if the left button is released inside the picture, so pressing and
        // dragging off it picks nothing.
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
            chooser_.PictureClick(index_);
        }
        event->accept();
    }

  private:
    DeckChooser& chooser_;
    int index_;
};

DeckChooser::DeckChooser(QWidget* parent)
    : TwipDialog("Decks", "Card Decks", kDesignWidth, kDesignHeight, parent) {
    SetBackground(kTableGreen, false);
    QLabel* heading = AddLabel("Label1", "Click on the deck you prefer",
                               {(kDesignWidth - 8595) / 2, 120, 8595, 495},
                               FontSpec{"MS Sans Serif", 18, true}, Align::Center);
    SetTextColor(*heading, 0xFFC080);

    for (int i = 0; i < kDesigns; ++i) {
        const int left = kFirstLeft + (i % kPerRow) * kColumnStep;
        const int top = kRowTops[i / kPerRow];
        auto* border =
            Canvas().Place(new DeckBorder, left - (kBorderWidth - kCardWidth) / 2,
                           top - (kBorderHeight - kCardHeight) / 2, kBorderWidth, kBorderHeight);
        border->setObjectName(QString::fromStdString(Indexed("lblDeck", i)));
        lblDeck_.push_back(border);
        // The shadow strip straddles the card's right edge by half its width and starts half its
        // width below the card's top.
        auto* shadow = Canvas().Place(new QFrame, left + kCardWidth - kShadowWidth / 2,
                                      top + kShadowWidth / 2, kShadowWidth, kCardHeight);
        shadow->setObjectName(QString::fromStdString(Indexed("linSide", i)));
        ApplyBackground(*shadow, 0x000000, false);
        Canvas()
            .Place(new DeckPicture(*this, i), left, top, kCardWidth, kCardHeight)
            ->setObjectName(QString::fromStdString(Indexed("imgDeck", i)));
        SetBorder(i, false);
    }
    // A fresh chooser marks the design of its Tag, design 1.
    highlighted_ = std::stoi(tag_);
    SetBorder(highlighted_, true);
    OpenMaximised();
}

void DeckChooser::SetBorder(int index, bool on) {
    // Off removes the frame; on shows a plain box, whose width DeckBorder keeps in step with its
    // size.
    lblDeck_[static_cast<std::size_t>(index)]->setFrameStyle(on ? (QFrame::Box | QFrame::Plain)
                                                                : QFrame::NoFrame);
}

void DeckChooser::PictureMouseMove(int index) {
    // Repeats and out-of-range indices are ignored. The old frame is cleared before the new one is
    // set, so only one frame shows.
    if (index == highlighted_ || index < 0 || index >= kDesigns) {
        return;
    }
    SetBorder(highlighted_, false);
    highlighted_ = index;
    SetBorder(highlighted_, true);
}

void DeckChooser::PictureClick(int index) {
    PictureMouseMove(index);
    // The tag holds the 0-based index of the chosen picture.
    tag_ = std::to_string(highlighted_);
    chosen_ = true;
    accept();
}

void DeckChooser::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    int next = highlighted_;
    // The arrow keys stop at the row ends and at the top and bottom without wrapping. For example,
    // Right from 5 does nothing, since 5 % 6 = 5. Down moves only when a design exists six places
    // on.
    if (key == Qt::Key_Left && next % kPerRow > 0) {
        --next;
    } else if (key == Qt::Key_Right && next % kPerRow < kPerRow - 1) {
        ++next;
    } else if (key == Qt::Key_Up && next >= kPerRow) {
        next -= kPerRow;
    } else if (key == Qt::Key_Down && next + kPerRow < kDesigns) {
        next += kPerRow;
    } else if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
        PictureClick(highlighted_);
        return;
    } else {
        // Every other key goes to the base dialog.
        TwipDialog::keyPressEvent(event);
        return;
    }
    PictureMouseMove(next);
}

std::string ShowDeckChooser(QWidget* parent) {
    // exec() runs the dialog modally. An empty string means nothing was chosen.
    DeckChooser chooser(parent);
    chooser.exec();
    return chooser.Chosen() ? chooser.Tag() : std::string();
}

}  // namespace vantrell
