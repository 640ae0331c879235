#pragma once

#include <QPixmap>
#include <QSize>

#include "Picture.h"

namespace vantrell {

// The card pictures, drawn as vectors at the size they are shown and cached per size.
// The design size of a card is 72 x 100 pixels (Quintel's small cards 49 x 65).
class CardArt {
public:
    // The picture at that size in device-independent pixels; devicePixelRatio sets the
    // pixmap's real resolution. An empty pixmap for Picture::Kind::None.
    static QPixmap Render(const Picture& picture, QSize size, qreal devicePixelRatio = 1.0);
    // A drawn image for a picture button ("ok", "help", "print", "newgame", "exit",
    // "sort" and the like) at that size; an empty pixmap for an unknown name.
    static QPixmap ButtonImage(const QString& name, QSize size, qreal devicePixelRatio = 1.0);
};

}  // namespace vantrell
