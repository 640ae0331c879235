// The 18 back designs (each its own colours and pattern), the empty-stock mark and the
// stacked pack that lies under a stock.

#include <QPainter>
#include <array>
#include <cmath>

#include "CardArtPainter.h"

namespace vantrell::art {

namespace {

// Each of the 18 patterns is used by exactly one entry of the design table.
enum class Pattern {
    Lattice,
    Diamonds,
    Stripes,
    Rings,
    Scales,
    Dots,
    Gingham,
    Waves,
    Stars,
    Tartan,
    Chevrons,
    Honeycomb,
    Sunburst,
    Diagonals,
    Bricks,
    Rosettes,
    Suits,
    Frames,
};

// A design with medallion set also gets DrawMedallion's oval, drawn after the pattern's clip is
// lifted.
struct BackDesign {
    Pattern pattern;
    QColor ground;
    QColor ink;
    bool medallion;
};

// design is 1-based: design 1 is kDesigns[0]. Callers must pass 1 to kBackDesigns, which Drawable
// checks before Paint reaches PaintBack.
const BackDesign& Design(int design) {
    static const std::array<BackDesign, kBackDesigns> kDesigns = {{
        {Pattern::Lattice, QColor(0x1F, 0x3A, 0x8A), QColor(0xD6, 0xE2, 0xFF), true},
        {Pattern::Diamonds, QColor(0xA0, 0x16, 0x22), QColor(0xF0, 0x80, 0x88), false},
        {Pattern::Stripes, QColor(0x1E, 0x6B, 0x3A), QColor(0x8F, 0xCB, 0x9C), false},
        {Pattern::Rings, QColor(0x22, 0x2E, 0x62), QColor(0xE2, 0xB0, 0x3A), true},
        {Pattern::Scales, QColor(0x12, 0x6A, 0x73), QColor(0xA6, 0xE1, 0xE3), false},
        {Pattern::Dots, QColor(0x5B, 0x2A, 0x86), QColor(0xDA, 0xBE, 0xF2), false},
        {Pattern::Gingham, QColor(0xF4, 0xEE, 0xE2), QColor(0xC6, 0x28, 0x28), false},
        {Pattern::Waves, QColor(0x15, 0x65, 0xC0), QColor(0xC4, 0xE2, 0xFC), false},
        {Pattern::Stars, QColor(0x10, 0x18, 0x38), QColor(0xF2, 0xC9, 0x4C), false},
        {Pattern::Tartan, QColor(0x1B, 0x4D, 0x2E), QColor(0xA3, 0x26, 0x2A), true},
        {Pattern::Chevrons, QColor(0x6D, 0x4C, 0x41), QColor(0xE0, 0xC4, 0xA4), false},
        {Pattern::Honeycomb, QColor(0xE0, 0x98, 0x10), QColor(0x7A, 0x45, 0x00), false},
        {Pattern::Sunburst, QColor(0xE6, 0x51, 0x00), QColor(0xFF, 0xC0, 0x60), true},
        {Pattern::Diagonals, QColor(0x8E, 0x1B, 0x3A), QColor(0xF3, 0xE3, 0xC3), false},
        {Pattern::Bricks, QColor(0xB5, 0x53, 0x2E), QColor(0xF3, 0xD0, 0xB4), false},
        {Pattern::Rosettes, QColor(0xC2, 0x18, 0x5B), QColor(0xF8, 0xC4, 0xD8), false},
        {Pattern::Suits, QColor(0x0D, 0x47, 0xA1), QColor(0xFF, 0xFF, 0xFF), false},
        {Pattern::Frames, QColor(0x4E, 0x5A, 0x68), QColor(0xDD, 0xE3, 0xEA), true},
    }};
    return kDesigns[static_cast<size_t>(design - 1)];
}

// Ten points alternate between the outer and inner radius, 36° apart, starting at -90°. With y
// pointing down, i = 0 gives (0, -outer), the top tip.
QPainterPath Star(QPointF centre, qreal outer, qreal inner) {
    QPolygonF points;
    for (int i = 0; i < 10; ++i) {
        const qreal radius = i % 2 == 0 ? outer : inner;
        const qreal angle = M_PI * i / 5 - M_PI / 2;
        points << centre + QPointF(radius * std::cos(angle), radius * std::sin(angle));
    }
    QPainterPath path;
    path.addPolygon(points);
    path.closeSubpath();
    return path;
}

// Seven points where i = 6 repeats i = 0, so the outline closes without closeSubpath. Vertices lie
// at 0° and 180°, which gives flat top and bottom edges that match the Honeycomb spacing.
QPainterPath Hexagon(QPointF centre, qreal radius) {
    QPolygonF points;
    for (int i = 0; i <= 6; ++i) {
        const qreal angle = M_PI / 3 * i;
        points << centre + QPointF(radius * std::cos(angle), radius * std::sin(angle));
    }
    QPainterPath path;
    path.addPolygon(points);
    return path;
}

// Draws the pattern over the panel; the painter is clipped to it.
void DrawPattern(QPainter& painter, const BackDesign& design, const QRectF& panel) {
    const QColor ink = design.ink;
    const qreal left = panel.left();
    const qreal top = panel.top();
    const qreal right = panel.right();
    const qreal bottom = panel.bottom();
    const QPointF centre = panel.center();
    painter.setBrush(Qt::NoBrush);
    switch (design.pattern) {
        case Pattern::Lattice: {
            painter.setPen(QPen(ink, 0.7));
            // Each d gives a pair of 45° lines crossing as an X, 5 units apart. d starts at
            // -height, so lines that begin left of the panel still cover its lower-left corner.
            for (qreal d = -panel.height(); d < panel.width() + panel.height(); d += 5) {
                painter.drawLine(QPointF(left + d, top),
                                 QPointF(left + d + panel.height(), bottom));
                painter.drawLine(QPointF(left + d, bottom),
                                 QPointF(left + d + panel.height(), top));
            }
            painter.setPen(Qt::NoPen);
            painter.setBrush(ink);
            // Small dots every 5 units, offset by 2.5; like most loops here, they run a step past
            // the panel's edge and the clip trims the overhang.
            for (qreal y = top; y <= bottom + 5; y += 5) {
                for (qreal x = left + 2.5; x <= right + 5; x += 5) {
                    painter.drawEllipse(QPointF(x, y + 2.5), 0.7, 0.7);
                }
            }
            break;
        }
        case Pattern::Diamonds: {
            painter.setPen(Qt::NoPen);
            painter.setBrush(ink);
            int row = 0;
            // Rows are 4 apart and odd rows shift 4 to the right, so the 8-tall, 7.2-wide diamonds
            // interlock.
            for (qreal y = top; y <= bottom + 6; y += 4, ++row) {
                for (qreal x = left + (row % 2) * 4; x <= right + 8; x += 8) {
                    painter.drawPolygon(QPolygonF({QPointF(x, y - 4), QPointF(x + 3.6, y),
                                                   QPointF(x, y + 4), QPointF(x - 3.6, y)}));
                }
            }
            break;
        }
        case Pattern::Stripes: {
            painter.setPen(Qt::NoPen);
            painter.setBrush(ink);
            // Bands 2.6 wide every 6 units, each followed by a thin line that starts 1.4 units
            // after the band ends.
            for (qreal x = left + 1; x <= right; x += 6) {
                painter.drawRect(QRectF(x, top, 2.6, panel.height()));
            }
            painter.setPen(QPen(ink, 0.4));
            for (qreal x = left + 5; x <= right; x += 6) {
                painter.drawLine(QPointF(x, top), QPointF(x, bottom));
            }
            break;
        }
        case Pattern::Rings: {
            painter.setPen(QPen(ink, 0.7));
            int row = 0;
            // Rows are 7.5 apart and columns 9 apart, with odd rows shifted half a column; each
            // spot gets two concentric rings.
            for (qreal y = top; y <= bottom + 9; y += 7.5, ++row) {
                for (qreal x = left + (row % 2) * 4.5; x <= right + 9; x += 9) {
                    painter.drawEllipse(QPointF(x, y), 4.2, 4.2);
                    painter.drawEllipse(QPointF(x, y), 1.8, 1.8);
                }
            }
            break;
        }
        case Pattern::Scales: {
            painter.setPen(QPen(ink, 0.7));
            painter.setBrush(design.ground);
            int row = 0;
            // Rows are drawn from the bottom up and filled with the ground colour, so each higher
            // row covers the upper part of the row below and only arcs show.
            for (qreal y = bottom + 6; y >= top - 6; y -= 3.5, ++row) {
                for (qreal x = left + (row % 2) * 4; x <= right + 8; x += 8) {
                    painter.drawEllipse(QPointF(x, y), 4.3, 4.3);
                }
            }
            break;
        }
        case Pattern::Dots: {
            painter.setPen(Qt::NoPen);
            painter.setBrush(ink);
            int row = 0;
            // Rows are 4 apart and dots 6 apart, with odd rows shifted 3 so the dots fall in a
            // staggered grid.
            for (qreal y = top + 2; y <= bottom + 3; y += 4, ++row) {
                for (qreal x = left + 2 + (row % 2) * 3; x <= right + 3; x += 6) {
                    painter.drawEllipse(QPointF(x, y), 1.4, 1.4);
                }
            }
            break;
        }
        case Pattern::Gingham: {
            painter.setPen(Qt::NoPen);
            // Bands at alpha 120 run both ways; where two cross, the overlap shows darker and
            // forms the check.
            QColor band = ink;
            band.setAlpha(120);
            painter.setBrush(band);
            for (qreal x = left; x <= right; x += 6) {
                painter.drawRect(QRectF(x, top, 3, panel.height()));
            }
            for (qreal y = top; y <= bottom; y += 6) {
                painter.drawRect(QRectF(left, y, panel.width(), 3));
            }
            break;
        }
        case Pattern::Waves: {
            painter.setPen(QPen(ink, 1.0));
            for (qreal y = top; y <= bottom + 4; y += 4) {
                QPainterPath wave;
                wave.moveTo(left - 8, y);
                // Each 8-unit step draws two quadratic halves, 2.2 up then 2.2 down. The path
                // starts 8 units before the left edge so the wave enters already in phase.
                for (qreal x = left - 8; x <= right + 8; x += 8) {
                    wave.quadTo(QPointF(x + 2, y - 2.2), QPointF(x + 4, y));
                    wave.quadTo(QPointF(x + 6, y + 2.2), QPointF(x + 8, y));
                }
                painter.drawPath(wave);
            }
            break;
        }
        case Pattern::Stars: {
            painter.setPen(Qt::NoPen);
            painter.setBrush(ink);
            int row = 0;
            for (qreal y = top + 4; y <= bottom + 5; y += 8, ++row) {
                for (qreal x = left + 4 + (row % 2) * 5; x <= right + 5; x += 10) {
                    painter.drawPath(Star(QPointF(x, y), 2.8, 1.15));
                }
            }
            // A second pass of faint dots at alpha 140; it starts one row lower and shifts the
            // other way, so the dots fall between the stars.
            painter.setBrush(QColor(ink.red(), ink.green(), ink.blue(), 140));
            row = 0;
            for (qreal y = top + 8; y <= bottom + 5; y += 8, ++row) {
                for (qreal x = left + 9 - (row % 2) * 5; x <= right + 5; x += 10) {
                    painter.drawEllipse(QPointF(x, y), 0.6, 0.6);
                }
            }
            break;
        }
        case Pattern::Tartan: {
            painter.setPen(Qt::NoPen);
            QColor band = ink;
            band.setAlpha(170);
            painter.setBrush(band);
            for (qreal x = left + 2; x <= right; x += 12) {
                painter.drawRect(QRectF(x, top, 5, panel.height()));
            }
            for (qreal y = top + 2; y <= bottom; y += 12) {
                painter.drawRect(QRectF(left, y, panel.width(), 5));
            }
            // Gold lines at 9.5 units fall in the gaps between the 5-wide bands, which run from 2
            // to 7 in every 12.
            painter.setPen(QPen(kGold, 0.5));
            for (qreal x = left + 9.5; x <= right; x += 12) {
                painter.drawLine(QPointF(x, top), QPointF(x, bottom));
            }
            for (qreal y = top + 9.5; y <= bottom; y += 12) {
                painter.drawLine(QPointF(left, y), QPointF(right, y));
            }
            break;
        }
        case Pattern::Chevrons: {
            painter.setPen(QPen(ink, 1.6, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
            for (qreal y = top; y <= bottom + 6; y += 5) {
                QPainterPath zigzag;
                zigzag.moveTo(left - 6, y);
                int step = 0;
                // Each 4-unit step alternates between y - 3 and y, making a zigzag 3 units high;
                // rows repeat every 5 units.
                for (qreal x = left - 6; x <= right + 6; x += 4, ++step) {
                    zigzag.lineTo(x + 4, step % 2 == 0 ? y - 3 : y);
                }
                painter.drawPath(zigzag);
            }
            break;
        }
        case Pattern::Honeycomb: {
            painter.setPen(QPen(ink, 0.8));
            const qreal radius = 3.6;
            // For a radius of 3.6, rowHeight ≈ 3.118. Columns 5.4 apart, with odd columns shifted
            // down by one rowHeight, make the hexagons share edges.
            const qreal rowHeight = radius * std::sqrt(3.0) / 2;
            int column = 0;
            for (qreal x = left; x <= right + radius * 2; x += radius * 1.5, ++column) {
                for (qreal y = top + (column % 2) * rowHeight; y <= bottom + radius * 2;
                     y += rowHeight * 2) {
                    painter.drawPath(Hexagon(QPointF(x, y), radius));
                }
            }
            break;
        }
        case Pattern::Sunburst: {
            painter.setPen(Qt::NoPen);
            painter.setBrush(ink);
            // width + height is longer than the distance from the centre to any corner, so every
            // ray runs past the panel and the clip cuts it square.
            const qreal reach = panel.width() + panel.height();
            constexpr int kRays = 32;
            // The circle is split into 32 sectors and every other one is filled, giving 16 rays of
            // 11.25° each.
            for (int i = 0; i < kRays; i += 2) {
                const qreal a0 = 2 * M_PI * i / kRays;
                const qreal a1 = 2 * M_PI * (i + 1) / kRays;
                painter.drawPolygon(
                    QPolygonF({centre, centre + QPointF(reach * std::cos(a0), reach * std::sin(a0)),
                               centre + QPointF(reach * std::cos(a1), reach * std::sin(a1))}));
            }
            break;
        }
        case Pattern::Diagonals: {
            painter.setPen(QPen(ink, 2.2));
            // Lines in one direction only, 5.5 apart and 2.2 wide.
            for (qreal d = -panel.height(); d < panel.width(); d += 5.5) {
                painter.drawLine(QPointF(left + d, bottom),
                                 QPointF(left + d + panel.height(), top));
            }
            break;
        }
        case Pattern::Bricks: {
            painter.setPen(QPen(ink, 0.8));
            int row = 0;
            // Courses are 4 high with a vertical joint every 9 units; odd courses shift 4.5 so the
            // joints alternate like bricks.
            for (qreal y = top; y <= bottom; y += 4, ++row) {
                painter.drawLine(QPointF(left, y), QPointF(right, y));
                for (qreal x = left + (row % 2) * 4.5; x <= right; x += 9) {
                    painter.drawLine(QPointF(x, y), QPointF(x, y + 4));
                }
            }
            break;
        }
        case Pattern::Rosettes: {
            painter.setPen(Qt::NoPen);
            int row = 0;
            for (qreal y = top + 3; y <= bottom + 6; y += 9, ++row) {
                for (qreal x = left + 3 + (row % 2) * 5; x <= right + 6; x += 10) {
                    // The brush is set again for each rosette, because the centre dot switches it
                    // to the ground colour.
                    painter.setBrush(ink);
                    for (const QPointF petal :
                         {QPointF(0, -1.9), QPointF(1.9, 0), QPointF(0, 1.9), QPointF(-1.9, 0)}) {
                        painter.drawEllipse(QPointF(x, y) + petal, 1.6, 1.6);
                    }
                    painter.setBrush(design.ground);
                    painter.drawEllipse(QPointF(x, y), 0.9, 0.9);
                }
            }
            break;
        }
        case Pattern::Suits: {
            int row = 0;
            for (qreal y = top + 3; y <= bottom + 4; y += 7, ++row) {
                int column = 0;
                for (qreal x = left + 3 + (row % 2) * 4; x <= right + 4; x += 8, ++column) {
                    // (row + column) % 4 + 1 steps through suits 1 to 4 along a row, and each row
                    // starts one suit later.
                    DrawSuit(painter, (row + column) % 4 + 1, QPointF(x, y), 4.2, false, ink);
                }
            }
            break;
        }
        case Pattern::Frames: {
            painter.setPen(QPen(ink, 0.8));
            // Rounded rectangles each inset 3 more units than the last, until the inset reaches
            // half the panel's width.
            for (qreal inset = 2; inset < panel.width() / 2; inset += 3) {
                painter.drawRoundedRect(panel.adjusted(inset, inset, -inset, -inset), 2, 2);
            }
            break;
        }
    }
}

// An oval in the middle bearing the four suits, framed in the design's ink.
void DrawMedallion(QPainter& painter, const BackDesign& design, QPointF centre) {
    painter.setPen(QPen(design.ink, 1.2));
    painter.setBrush(design.ground);
    // The outer oval is 26 × 32 and filled with the ground colour to hide the pattern under it;
    // the inner ring is 22 × 28, and the suits sit 5.2 from the centre.
    painter.drawEllipse(centre, 13, 16);
    painter.setPen(QPen(design.ink, 0.5));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(centre, 11, 14);
    const qreal step = 5.2;
    DrawSuit(painter, kSpade, centre + QPointF(0, -step), 6.4, false, design.ink);
    DrawSuit(painter, kHeart, centre + QPointF(step, 0), 6.4, false, design.ink);
    DrawSuit(painter, kClub, centre + QPointF(-step, 0), 6.4, false, design.ink);
    DrawSuit(painter, kDiamond, centre + QPointF(0, step), 6.4, false, design.ink);
}

}  // namespace

void PaintBack(QPainter& painter, int design, QSizeF size) {
    const BackDesign& back = Design(design);
    // The returned height is in card units and sets the panel's height, which is inset by 4 on
    // every side.
    const qreal height = BeginCard(painter, size);
    const QRectF panel(4, 4, kCardWidth - 8, height - 8);
    QPainterPath panelPath;
    panelPath.addRoundedRect(panel, 2.5, 2.5);
    // The clip is saved and restored so that only the pattern is clipped; the medallion and the
    // outline stroke drawn afterwards are not cut.
    painter.save();
    painter.setClipPath(panelPath);
    painter.fillRect(panel, back.ground);
    DrawPattern(painter, back, panel);
    painter.restore();
    if (back.medallion) {
        DrawMedallion(painter, back, panel.center());
    }
    painter.setBrush(Qt::NoBrush);
    // darker(140) divides the ground colour's brightness by 1.4 for the outline.
    painter.setPen(QPen(back.ground.darker(140), 0.8));
    painter.drawPath(panelPath);
}

void PaintEmptyStock(QPainter& painter, QSizeF size) {
    // Scales by width and turns the height into card units. For example, 144 × 200 gives a scale
    // of 2 and a height of 100.
    const qreal scale = size.width() / kCardWidth;
    painter.scale(scale, scale);
    const qreal height = size.height() / scale;
    painter.setBrush(QColor(0, 0, 0, 28));
    painter.setPen(QPen(QColor(255, 255, 255, 110), 1.0));
    painter.drawRoundedRect(QRectF(1, 1, kCardWidth - 2, height - 2), 4.5, 4.5);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(0xB8, 0xF0, 0xB8, 220), 5.0));
    // The ring's radius is 27% of the smaller side: 19.44 for a 72 × 100 card.
    const qreal radius = qMin(kCardWidth, height) * 0.27;
    painter.drawEllipse(QPointF(kCardWidth / 2, height / 2), radius, radius);
}

void PaintStackedDeck(QPainter& painter, QSizeF size) {
    // Cards of a pack, each a little down and to the right of the one beneath, so that
    // their edges show at the top and left of the stock lying on them.
    constexpr int kLayers = 6;
    // The offset is 8% of the smaller side. For 72 × 100 this is 5.76, each card is 66.24 × 94.24,
    // and the six layers shift by 0, 1.152, and so on up to 5.76.
    const qreal offset = qMin(size.width(), size.height()) * 0.08;
    const QSizeF card(size.width() - offset, size.height() - offset);
    const qreal radius = card.width() * 4.5 / kCardWidth;
    // The pen is at least 0.6 wide. Each rect is inset by half the pen width so the stroke stays
    // inside the card's size.
    const qreal edge = qMax(0.6, card.width() / kCardWidth * 0.8);
    for (int layer = 0; layer < kLayers; ++layer) {
        const qreal shift = offset * layer / (kLayers - 1);
        const QRectF rect(QPointF(shift + edge / 2, shift + edge / 2), card - QSizeF(edge, edge));
        painter.setPen(QPen(QColor(0x70, 0x70, 0x70), edge));
        // Alternating shades make the edge of each card stand out from the one below it.
        painter.setBrush(layer % 2 == 0 ? QColor(0xF4, 0xF1, 0xE8) : QColor(0xFF, 0xFF, 0xFF));
        painter.drawRoundedRect(rect, radius, radius);
    }
}

}  // namespace vantrell::art
