#pragma once

#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QString>

#include "IconMotif.h"
#include "Picture.h"

class QPainter;
class QRectF;

namespace vantrell {

// The game's pictures, drawn as vectors at the size they are shown and cached per
// (picture, size, device-pixel ratio). The design size of a card is 72 x 100 pixels;
// Quintel's small cards (49 x 65) and every other size are the same art.
class CardArt {
  public:
    // The picture at that size in device-independent pixels; devicePixelRatio sets the
    // pixmap's real resolution. An empty pixmap for Picture::Kind::None or an unknown card.
    static QPixmap Render(const Picture& picture, QSize size, qreal devicePixelRatio = 1.0);
    // Render without the cache: always draws a new pixmap.
    static QPixmap RenderUncached(const Picture& picture, QSize size, qreal devicePixelRatio = 1.0);
    // Draws the picture into rect on any painter (a printer, a widget); false when the
    // picture has nothing to draw.
    static bool Paint(QPainter& painter, const Picture& picture, const QRectF& rect);

    // A drawn image for a picture button: an icon and its caption ("ok", "help", "print",
    // "newgame", "exit", "sort", "undo", "repeat"); wide images put the caption beside the
    // icon, tall ones below it. Transparent where the button's face shows through; an
    // empty pixmap for an unknown name.
    static QPixmap ButtonImage(const QString& name, QSize size, qreal devicePixelRatio = 1.0);
    static bool HasButtonImage(const QString& name);

    // The About window's banner: the family name "Vantrell" over a fan of cards.
    static QPixmap Banner(QSize size, qreal devicePixelRatio = 1.0);

    // A game's program icon: its motif on the family's tile (a motif without cards is the
    // family's own). The game's name, without regard to case, keys the drawn icons.
    static QPixmap ProgramIcon(const QString& gameName, const IconMotif& motif, QSize size,
                               qreal devicePixelRatio = 1.0);
    // The same icon at the usual icon sizes, for a window or an application.
    static QIcon ProgramIcon(const QString& gameName, const IconMotif& motif);
};

}  // namespace vantrell
