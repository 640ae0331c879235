#pragma once

#include <QFont>
#include <QPointer>
#include <QWidget>
#include <optional>
#include <vector>

#include "Table.h"
#include "TwipRect.h"

namespace vantrell {

// The scale at which a framework window first opens: as large beside the screen as the
// main windows are, in quarter steps from 1 (design size) to 3.
double WindowScale(const QWidget* parent);

// A font of the design at that scale, in the family DesignFamily maps it to. Sizes follow
// the twips: 1 point = 20 twips.
QFont ScaledFont(const FontSpec& design, double scale);

// A length in twips as pixels at that scale.
int TwipsToPixels(int twips, double scale);

// A surface whose children are laid out in twips (15 twips = 1 pixel at scale 1). The
// design area is scaled to the largest size that fits the surface, centred, and the
// children's rectangles and fonts follow it on every resize, so the window stays in
// proportion and sharp at any size.
class TwipCanvas : public QWidget {
    Q_OBJECT
  public:
    TwipCanvas(int designWidth, int designHeight, QWidget* parent = nullptr);

    // Places a child at a rectangle in twips; with a font, the font scales too.
    template <typename W>
    W* Place(W* child, int left, int top, int width, int height) {
        AddItem(child, QRect(left, top, width, height), nullptr, nullptr);
        return child;
    }
    template <typename W>
    W* Place(W* child, int left, int top, int width, int height, const FontSpec& font) {
        AddItem(child, QRect(left, top, width, height), &font, nullptr);
        return child;
    }

    template <typename W>
    W* Place(W* child, const TwipRect& place) {
        AddItem(child, ToQRect(place), nullptr, nullptr);
        return child;
    }
    template <typename W>
    W* Place(W* child, const TwipRect& place, const FontSpec& font) {
        AddItem(child, ToQRect(place), &font, nullptr);
        return child;
    }
    // Places a child inside a container (a frame placed on this canvas): the rectangle
    // is in twips from the container's corner, and the child is the container's child.
    template <typename W>
    W* PlaceIn(QWidget* container, W* child, const TwipRect& place) {
        AddItem(child, ToQRect(place), nullptr, container);
        return child;
    }
    template <typename W>
    W* PlaceIn(QWidget* container, W* child, const TwipRect& place, const FontSpec& font) {
        AddItem(child, ToQRect(place), &font, container);
        return child;
    }

    // A new design size; the children keep their twips.
    void SetDesignSize(int designWidth, int designHeight);
    // Lays the children out at this scale whatever the surface's size (a dialog of a
    // fixed size).
    void SetFixedScale(double scale);
    double Scale() const { return scale_; }
    QSize DesignPixels(double scale) const;
    // A rectangle in twips as pixels of this surface.
    QRect ToPixels(const QRect& twips) const;

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    struct Item {
        QPointer<QWidget> widget;
        QRect twips;  // from the corner of the canvas, or of the container
        bool hasFont = false;
        FontSpec font;
        QPointer<QWidget> container;
    };
    static QRect ToQRect(const TwipRect& place) {
        return QRect(place.left, place.top, place.width, place.height);
    }
    void AddItem(QWidget* child, const QRect& twips, const FontSpec* font, QWidget* container);
    void Relayout();
    void LayOut(Item& item);

    int designWidth_;
    int designHeight_;
    double scale_ = 1.0;
    std::optional<double> fixedScale_;
    QPoint origin_;
    std::vector<Item> items_;
};

}  // namespace vantrell
