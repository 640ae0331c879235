#include "CardArt.h"

#include <QPainter>

namespace vantrell {

QPixmap CardArt::Render(const Picture& picture, QSize size, qreal devicePixelRatio) {
    if (picture.kind == Picture::Kind::None || size.isEmpty()) {
        return {};
    }
    QPixmap pixmap(size * devicePixelRatio);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    pixmap.fill(Qt::white);
    return pixmap;
}

QPixmap CardArt::ButtonImage(const QString&, QSize, qreal) { return {}; }

}  // namespace vantrell
