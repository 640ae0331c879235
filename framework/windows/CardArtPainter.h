#pragma once

// The drawing routines behind CardArt, shared by its source files. Every routine draws
// into the rectangle (0, 0, size) of the painter's current coordinates.

#include <QColor>
#include <QPainterPath>
#include <QSizeF>
#include <QString>

#include "IconMotif.h"

class QPainter;

namespace vantrell::art {

// Suits in the deck's order: 1 spade, 2 heart, 3 diamond, 4 club.
constexpr int kSpade = 1;
constexpr int kHeart = 2;
constexpr int kDiamond = 3;
constexpr int kClub = 4;

// The design width of a card; its height follows the shown size's proportions.
constexpr qreal kCardWidth = 72.0;

inline const QColor kRed{0xC0, 0x18, 0x2C};
inline const QColor kBlack{0x17, 0x17, 0x1C};
inline const QColor kGold{0xE2, 0xB0, 0x3A};
inline const QColor kBlue{0x25, 0x45, 0x9A};
inline const QColor kSkin{0xF7, 0xD9, 0xB5};
inline const QColor kInk{0x2A, 0x1E, 0x18};
inline const QColor kFelt{0x1B, 0x6E, 0x35};

// A suit symbol filling the unit square (0, 0)-(1, 1), point or stem downwards.
const QPainterPath& SuitPath(int suit);
QColor SuitColour(int suit);
// The rank's index text ("A", "2" .. "10", "J", "Q", "K") as an outline whose capital
// height is 1, left edge at x = 0 and baseline at y = 1.
const QPainterPath& RankPath(int pip);
// Draws a suit symbol of that width centred on centre; upsideDown turns it half round.
void DrawSuit(QPainter& painter, int suit, QPointF centre, qreal width, bool upsideDown = false,
              const QColor& colour = QColor());

// Sets the painter to design units (the card kCardWidth wide) and draws the card's
// rounded edge filled with fill; returns the card's height in design units.
qreal BeginCard(QPainter& painter, QSizeF size, const QColor& fill = Qt::white);
// The rounded outline of a card of that design height.
QPainterPath CardOutline(qreal height);

void PaintFace(QPainter& painter, int cardNumber, QSizeF size);
void PaintJoker(QPainter& painter, QSizeF size);
// The court figure (pip 11..13) inside the frame (x, y, width, height) in design units.
void PaintCourt(QPainter& painter, int suit, int pip, const QRectF& frame);
// One jester's bust, drawn in a box 46 wide and 39 high.
void PaintJester(QPainter& painter);

constexpr int kBackDesigns = 18;
void PaintBack(QPainter& painter, int design, QSizeF size);
void PaintEmptyStock(QPainter& painter, QSizeF size);
void PaintStackedDeck(QPainter& painter, QSizeF size);

bool HasButton(const QString& name);
void PaintButton(QPainter& painter, const QString& name, QSizeF size);
// A card's place drawn as the spot to click to take the card back: the undo arrow over
// the word "Undo" on a faint card outline.
void PaintUndoMark(QPainter& painter, QSizeF size);
void PaintBanner(QPainter& painter, QSizeF size);
void PaintProgramIcon(QPainter& painter, const IconMotif& motif, QSizeF size);

}  // namespace vantrell::art
