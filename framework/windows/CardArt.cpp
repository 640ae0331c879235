/*
 * Turns Picture values, button names, the banner and program icons into pixmaps drawn by the art::
 * painters. Drawable decides which pictures have anything to draw. Paint draws straight onto any
 * painter. RenderUncached draws into a new pixmap through Paint. Render, ButtonImage, Banner and
 * ProgramIcon go through Cached, keyed by what is drawn, its size and its pixel ratio, so repeated
 * requests reuse one pixmap from the process-wide pixmap cache. The QIcon overload gathers the
 * pixmap ProgramIcon at several square sizes.
 */
#include "CardArt.h"

#include <QPainter>
#include <QPixmapCache>

#include "CardArtPainter.h"

namespace vantrell {

namespace {

// Room for a few full sets of faces and backs at a large scale and a high pixel ratio.
constexpr int kCacheLimitKb = 96 * 1024;

QSize DeviceSize(QSize size, qreal devicePixelRatio) {
    return {qMax(1, qRound(size.width() * devicePixelRatio)),
            qMax(1, qRound(size.height() * devicePixelRatio))};
}

// A transparent pixmap of that size on which painter draws in device-independent pixels.
QPixmap NewCanvas(QSize size, qreal devicePixelRatio) {
    QPixmap pixmap(DeviceSize(size, devicePixelRatio));
    // With the ratio set, a painter on this pixmap works in device-independent units, so art drawn
    // for `size` fills it at any ratio.
    pixmap.setDevicePixelRatio(devicePixelRatio);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

void PrepareArtPainter(QPainter& painter) {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
}

// Faces are numbered 1 to 52 and backs 1 to kBackDesigns; numbers outside those ranges and
// Kind::None draw nothing.
bool Drawable(const Picture& picture) {
    switch (picture.kind) {
        case Picture::Kind::Face:
            return picture.number >= 1 && picture.number <= 52;
        case Picture::Kind::Back:
            return picture.number >= 1 && picture.number <= art::kBackDesigns;
        case Picture::Kind::Joker:
        case Picture::Kind::EmptyStock:
        case Picture::Kind::StackedDeck:
        case Picture::Kind::UndoMark:
            return true;
        case Picture::Kind::None:
            break;
    }
    return false;
}

// The ratio is part of the key, so the same size on screens with different pixel ratios is cached
// separately. For example, a banner at 200 by 100 on a ratio-2 screen gets the key
// "vantrell-art/banner/200x100@2".
QString CacheKey(const QString& what, QSize size, qreal devicePixelRatio) {
    return QStringLiteral("vantrell-art/%1/%2x%3@%4")
        .arg(what)
        .arg(size.width())
        .arg(size.height())
        .arg(devicePixelRatio);
}

// Looks the pixmap up in the process's pixmap cache, drawing and storing it when missing.
template <typename Draw>
QPixmap Cached(const QString& key, Draw draw) {
    // Raises the global limit on every call when it is below kCacheLimitKb, and never lowers a
    // larger one.
    if (QPixmapCache::cacheLimit() < kCacheLimitKb) {
        QPixmapCache::setCacheLimit(kCacheLimitKb);
    }
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap)) {
        return pixmap;
    }
    pixmap = draw();
    // A null result is not stored, so a failed draw is tried again on the next request.
    if (!pixmap.isNull()) {
        QPixmapCache::insert(key, pixmap);
    }
    return pixmap;
}

}  // namespace

bool CardArt::Paint(QPainter& painter, const Picture& picture, const QRectF& rect) {
    // Returns before touching the painter for an undrawable picture or an empty rect.
    if (!Drawable(picture) || rect.isEmpty()) {
        return false;
    }
    // save and restore bracket the render hints and the translate, so the caller's painter is left
    // as it was.
    painter.save();
    PrepareArtPainter(painter);
    painter.translate(rect.topLeft());
    const QSizeF size = rect.size();
    switch (picture.kind) {
        case Picture::Kind::Face:
            art::PaintFace(painter, picture.number, size);
            break;
        case Picture::Kind::Joker:
            art::PaintJoker(painter, size);
            break;
        case Picture::Kind::Back:
            art::PaintBack(painter, picture.number, size);
            break;
        case Picture::Kind::EmptyStock:
            art::PaintEmptyStock(painter, size);
            break;
        case Picture::Kind::StackedDeck:
            art::PaintStackedDeck(painter, size);
            break;
        case Picture::Kind::UndoMark:
            art::PaintUndoMark(painter, size);
            break;
        case Picture::Kind::None:
            break;
    }
    painter.restore();
    return true;
}

// Repeats Render's checks, because it can also be called directly.
QPixmap CardArt::RenderUncached(const Picture& picture, QSize size, qreal devicePixelRatio) {
    if (!Drawable(picture) || size.isEmpty() || devicePixelRatio <= 0) {
        return {};
    }
    QPixmap pixmap = NewCanvas(size, devicePixelRatio);
    QPainter painter(&pixmap);
    Paint(painter, picture, QRectF(QPointF(0, 0), QSizeF(size)));
    return pixmap;
}

QPixmap CardArt::Render(const Picture& picture, QSize size, qreal devicePixelRatio) {
    if (!Drawable(picture) || size.isEmpty() || devicePixelRatio <= 0) {
        return {};
    }
    // The key is the kind as an integer plus the number, so each card and each back design gets
    // its own entry.
    const QString what =
        QStringLiteral("card/%1/%2").arg(static_cast<int>(picture.kind)).arg(picture.number);
    return Cached(CacheKey(what, size, devicePixelRatio),
                  [&] { return RenderUncached(picture, size, devicePixelRatio); });
}

bool CardArt::HasButtonImage(const QString& name) {
    return art::HasButton(name.toLower());
}

QPixmap CardArt::ButtonImage(const QString& name, QSize size, qreal devicePixelRatio) {
    // Lower-casing makes "OK" and "ok" find the same art and the same cache entry.
    const QString key = name.toLower();
    if (!art::HasButton(key) || size.isEmpty() || devicePixelRatio <= 0) {
        return {};
    }
    return Cached(CacheKey("button/" + key, size, devicePixelRatio), [&] {
        QPixmap pixmap = NewCanvas(size, devicePixelRatio);
        QPainter painter(&pixmap);
        PrepareArtPainter(painter);
        art::PaintButton(painter, key, QSizeF(size));
        return pixmap;
    });
}

QPixmap CardArt::Banner(QSize size, qreal devicePixelRatio) {
    if (size.isEmpty() || devicePixelRatio <= 0) {
        return {};
    }
    return Cached(CacheKey("banner", size, devicePixelRatio), [&] {
        QPixmap pixmap = NewCanvas(size, devicePixelRatio);
        QPainter painter(&pixmap);
        PrepareArtPainter(painter);
        art::PaintBanner(painter, QSizeF(size));
        return pixmap;
    });
}

QPixmap CardArt::ProgramIcon(const QString& gameName, const IconMotif& motif, QSize size,
                             qreal devicePixelRatio) {
    if (size.isEmpty() || devicePixelRatio <= 0) {
        return {};
    }
    // Only the name goes into the key, so the motif given the first time at a size and ratio is
    // the one later calls get back.
    const QString key = gameName.toLower();
    return Cached(CacheKey("icon/" + key, size, devicePixelRatio), [&] {
        QPixmap pixmap = NewCanvas(size, devicePixelRatio);
        QPainter painter(&pixmap);
        PrepareArtPainter(painter);
        art::PaintProgramIcon(painter, motif, QSizeF(size));
        return pixmap;
    });
}

QIcon CardArt::ProgramIcon(const QString& gameName, const IconMotif& motif) {
    QIcon icon;
    // Each size is drawn at the default ratio of 1.0 and cached like any other request.
    for (const int side : {16, 24, 32, 48, 64, 128, 256}) {
        icon.addPixmap(ProgramIcon(gameName, motif, QSize(side, side)));
    }
    return icon;
}

}  // namespace vantrell
