/*
 * Maps a design laid out in twips onto pixels, at 15 twips per pixel times a scale. WindowScale
 * chooses a scale in quarter steps from 1 to 3 so that the main design window fits in 80% of the
 * screen. TwipCanvas keeps child widgets together with their twip rectangles and optional design
 * fonts. On every resize, and on any change of design size or fixed scale, it recomputes the scale
 * and centres the design area. It then places every child again and gives it a font at the new
 * scale. AddItem places a child at once, and later relayouts keep it in step.
 */
#include "TwipCanvas.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <cmath>

#include "DesignFonts.h"

namespace vantrell {

namespace {

constexpr double kTwipsPerPixel = 15.0;
// The design size of a main window, which the scale keeps in proportion with the screen.
constexpr double kMainDesignWidth = 9480 / kTwipsPerPixel;
constexpr double kMainDesignHeight = 6510 / kTwipsPerPixel;

}  // namespace

double WindowScale(const QWidget* parent) {
    const QScreen* screen = parent != nullptr ? parent->screen() : QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        return 1.0;
    }
    const QRect area = screen->availableGeometry();
    const double fit =
        0.8 * std::min(area.width() / kMainDesignWidth, area.height() / kMainDesignHeight);
    // Example: an available area of 1920x1040 gives 0.8 x min(3.04, 2.40) = 1.92, which is rounded
    // down to the quarter 1.75. Without a screen the scale is 1.
    return std::clamp(std::floor(fit * 4) / 4, 1.0, 3.0);
}

QFont ScaledFont(const FontSpec& design, double scale) {
    QFont font;
    font.setStyleHint(QFont::SansSerif);
    font.setFamily(DesignFamily(design.family));
    // A point is 20 twips, a pixel 15: points x 4/3 pixels at scale 1.
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(design.points * 4 / 3 * scale))));
    font.setBold(design.bold);
    font.setItalic(design.italic);
    font.setUnderline(design.underline);
    return font;
}

int TwipsToPixels(int twips, double scale) {
    // Example: 150 twips at scale 1.5 gives 10 x 1.5 = 15 pixels. Halves round away from zero.
    return static_cast<int>(std::lround(twips / kTwipsPerPixel * scale));
}

TwipCanvas::TwipCanvas(int designWidth, int designHeight, QWidget* parent)
    : QWidget(parent), designWidth_(designWidth), designHeight_(designHeight) {}

QSize TwipCanvas::DesignPixels(double scale) const {
    return QSize(TwipsToPixels(designWidth_, scale), TwipsToPixels(designHeight_, scale));
}

QRect TwipCanvas::ToPixels(const QRect& twips) const {
    const auto px = [this](int t) { return TwipsToPixels(t, scale_); };
    const int left = px(twips.left());
    const int top = px(twips.top());
    // Right and bottom edges are rounded from their own twip positions, and the size is the
    // difference. This keeps items that share an edge touching. Example: left 20 and width 20 at
    // scale 1 gives left 1 and end 3, so width 2, where rounding the width alone would give 1.
    return QRect(origin_.x() + left, origin_.y() + top, px(twips.left() + twips.width()) - left,
                 px(twips.top() + twips.height()) - top);
}

void TwipCanvas::SetDesignSize(int designWidth, int designHeight) {
    designWidth_ = designWidth;
    designHeight_ = designHeight;
    Relayout();
}

void TwipCanvas::SetFixedScale(double scale) {
    fixedScale_ = scale;
    Relayout();
}

void TwipCanvas::AddItem(QWidget* child, const QRect& twips, const FontSpec* font,
                         QWidget* container) {
    // The font is copied into the item only when one is given. Without one, the child keeps the
    // font it already has.
    Item item{child, twips, font != nullptr, font != nullptr ? *font : FontSpec{}, container};
    // A child inside a container is parented to it. Any other child is parented to the canvas.
    child->setParent(container != nullptr ? container : this);
    LayOut(item);
    items_.push_back(std::move(item));
}

void TwipCanvas::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Relayout();
}

void TwipCanvas::Relayout() {
    const double unscaledWidth = designWidth_ / kTwipsPerPixel;
    const double unscaledHeight = designHeight_ / kTwipsPerPixel;
    // A fixed scale overrides fitting. Otherwise the design fits the widget in both directions,
    // and the scale is never below 0.1.
    scale_ = fixedScale_.value_or(
        std::max(0.1, std::min(width() / unscaledWidth, height() / unscaledHeight)));
    const QSize used = DesignPixels(scale_);
    // The design area is centred. When the widget is smaller than the design, the area starts at
    // the corner and runs past the right or bottom.
    origin_ = QPoint(std::max(0, (width() - used.width()) / 2),
                     std::max(0, (height() - used.height()) / 2));
    for (Item& item : items_) {
        LayOut(item);
    }
}

void TwipCanvas::LayOut(Item& item) {
    // An item whose widget pointer is null is skipped and kept in items_.
    if (item.widget.isNull()) {
        return;
    }
    // A container's children are rounded from the container's corner, as the container
    // lays them out.
    item.widget->setGeometry(item.container.isNull() ? ToPixels(item.twips)
                                                     : ToPixels(item.twips).translated(-origin_));
    if (item.hasFont) {
        item.widget->setFont(ScaledFont(item.font, scale_));
    }
}

}  // namespace vantrell
