// The court figures: a double-ended bust for each jack, queen and king, each rank with its
// own headgear, attribute and collar, in the suit's colour with gold trim. Also the joker's
// jester. Figures are drawn in a box 46 wide and 39 high (the upper half of the frame).

#include <QPainter>
#include <array>
#include <cmath>

#include "CardArtPainter.h"

namespace vantrell::art {

namespace {

// Every figure is drawn in this 46 by 39 box, and PaintCourt scales it evenly so that it fits in
// half of the frame.
constexpr qreal kBoxWidth = 46;
constexpr qreal kBoxHeight = 39;
// This is the outline pen width, in box units, for every shape filled through Fill with outlining
// left on.
constexpr qreal kOutline = 0.45;

const QColor kSilver{0xDC, 0xDE, 0xE6};
const QColor kWood{0x7A, 0x4A, 0x22};
const QColor kCream{0xFF, 0xF9, 0xEC};

// Hair colour per suit so the four kings (and queens, jacks) differ at a glance.
QColor HairColour(int suit) {
    static const std::array<QColor, 4> kHair = {QColor(0x3B, 0x2A, 0x1E), QColor(0xD8, 0xA2, 0x3C),
                                                QColor(0x9A, 0x4A, 0x1E), QColor(0x8C, 0x8C, 0x94)};
    // suit must run from 1 to 4 and picks the matching entry, so suit 1 gets the first colour and
    // suit 4 the last.
    return kHair[static_cast<size_t>(suit - 1)];
}

// Fill sets both pen and brush, replacing whatever the caller set before. With outlined false the
// shape is filled with no edge.
void Fill(QPainter& painter, const QPainterPath& path, const QColor& colour, bool outlined = true) {
    painter.setPen(outlined ? QPen(kInk, kOutline) : QPen(Qt::NoPen));
    painter.setBrush(colour);
    painter.drawPath(path);
}

QPainterPath Ellipse(QPointF centre, qreal rx, qreal ry) {
    QPainterPath path;
    path.addEllipse(centre, rx, ry);
    return path;
}

QPainterPath Polygon(std::initializer_list<QPointF> points) {
    QPainterPath path;
    path.addPolygon(QPolygonF(QList<QPointF>(points)));
    // Closing the subpath makes the outline also stroke the last edge back to the first point.
    path.closeSubpath();
    return path;
}

// The shoulders meet at y 26 between x 15 and 31, and the sides curve out to the box corners. Both
// lower corners sit one unit below the box, so the clip at the card's middle, not the path's end,
// is what cuts off the robe.
QPainterPath Robe() {
    QPainterPath path;
    path.moveTo(1, kBoxHeight + 1);
    path.cubicTo(1, 31, 7, 27.2, 15, 26);
    path.lineTo(31, 26);
    path.cubicTo(39, 27.2, 45, 31, 45, kBoxHeight + 1);
    path.closeSubpath();
    return path;
}

// The robe in the suit's colour over a tunic of the other court colour, with gold trim.
void DrawRobe(QPainter& painter, int suit) {
    const QColor robe = SuitColour(suit);
    // The tunic takes the other court colour: red under any robe that isn't red, and blue under a
    // red robe.
    const QColor tunic = robe == kRed ? kBlue : kRed;
    Fill(painter, Robe(), robe);
    // The tunic is a trapezoid that widens from x 16–30 at the shoulder line to x 12.5–33.5 at the
    // bottom. The two gold lines below trim its slanted edges.
    Fill(painter, Polygon({{16, 26}, {30, 26}, {33.5, kBoxHeight + 1}, {12.5, kBoxHeight + 1}}),
         tunic);
    painter.setPen(QPen(kGold, 1.3));
    painter.drawLine(QPointF(16, 26), QPointF(12.5, kBoxHeight + 1));
    painter.drawLine(QPointF(30, 26), QPointF(33.5, kBoxHeight + 1));
    // Fold lines are ink on a red robe and grey on any other colour.
    painter.setPen(QPen(robe == kRed ? kInk : QColor(0x70, 0x70, 0x78), 0.4));
    painter.setBrush(Qt::NoBrush);
    QPainterPath folds;
    folds.moveTo(7.5, 30.5);
    folds.quadTo(6.5, 35, 8, kBoxHeight);
    folds.moveTo(38.5, 30.5);
    folds.quadTo(39.5, 35, 38, kBoxHeight);
    painter.drawPath(folds);
}

// Head-related shapes are drawn in the head's own coordinates: the face an ellipse of
// radii 5.6 and 6.6 around the origin, scaled up to the figure's head size.
constexpr qreal kHeadScale = 1.15;
// With scale 1.15, a head-coordinate point (x, y) lands at (23 + 1.15x, 17.2 + 1.15y) in the box.
// For example, the king's crown tip at y -14.3 comes to about 0.76, just inside the box top.
const QPointF kHeadCentre(23, 17.2);

// This saves the painter state before moving into head coordinates, so every call must be matched
// by painter.restore() before drawing in box coordinates again.
void BeginHead(QPainter& painter) {
    painter.save();
    painter.translate(kHeadCentre);
    painter.scale(kHeadScale, kHeadScale);
}

void DrawFace(QPainter& painter, bool smiling = false) {
    // The neck is drawn first so that the face ellipse covers its top edge. It runs down to y 9,
    // below the chin at 6.6.
    Fill(painter, Polygon({{-2.4, 4}, {2.4, 4}, {2.6, 9}, {-2.6, 9}}), kSkin);
    Fill(painter, Ellipse(QPointF(0, 0), 5.6, 6.6), kSkin);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kInk);
    painter.drawEllipse(QPointF(-2.2, -0.6), 0.6, 0.55);
    painter.drawEllipse(QPointF(2.2, -0.6), 0.6, 0.55);
    painter.setPen(QPen(kInk, 0.4, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(-3.1, -1.9), QPointF(-1.3, -2.1));
    painter.drawLine(QPointF(3.1, -1.9), QPointF(1.3, -2.1));
    QPainterPath nose;
    nose.moveTo(0.1, -0.4);
    nose.lineTo(-0.5, 2.1);
    nose.lineTo(0.4, 2.3);
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(nose);
    painter.setPen(QPen(QColor(0xB0, 0x30, 0x30), 0.6, Qt::SolidLine, Qt::RoundCap));
    QPainterPath mouth;
    mouth.moveTo(-1.4, 3.8);
    // Only the control point moves: smiling pulls the middle of the curve down from 4.5 to 5.4
    // while the mouth corners stay at 3.8.
    mouth.quadTo(0, smiling ? 5.4 : 4.5, 1.4, 3.8);
    painter.drawPath(mouth);
}

void DrawSuitEmblem(QPainter& painter, int suit, QPointF centre, qreal width) {
    // A gold shield bearing the suit, outlined so it reads on red and on black.
    QPainterPath shield;
    // The shield's half-width is 0.75 of width. For width 6.5, the top edge runs 4.875 either side
    // of centre and the point ends about 7.07 below it.
    const qreal w = width * 0.75;
    shield.moveTo(centre + QPointF(-w, -w));
    shield.lineTo(centre + QPointF(w, -w));
    shield.lineTo(centre + QPointF(w, 0.1 * w));
    shield.quadTo(centre + QPointF(w, w), centre + QPointF(0, 1.45 * w));
    shield.quadTo(centre + QPointF(-w, w), centre + QPointF(-w, 0.1 * w));
    shield.closeSubpath();
    Fill(painter, shield, kGold);
    // The suit is drawn slightly below the centre, at 0.82 of width, so it sits inside the gold.
    DrawSuit(painter, suit, centre + QPointF(0, 0.05 * w), width * 0.82);
}

void DrawKing(QPainter& painter, int suit) {
    // Hair goes in first, behind the robe and face drawn later, so it shows only around the sides
    // and top of the face.
    BeginHead(painter);
    Fill(painter, Ellipse(QPointF(0, 0.8), 6.8, 6.4), HairColour(suit));
    painter.restore();
    // Sword held upright behind the shoulder.
    Fill(painter, Polygon({{38.7, 3.5}, {39.5, 1.2}, {40.3, 3.5}, {40.3, 27}, {38.7, 27}}),
         kSilver);
    // The robe is painted after the blade so it hides the blade's lower end. The gold crossguard
    // and wooden grip come after it, so they sit on top of the robe.
    DrawRobe(painter, suit);
    Fill(painter, Polygon({{36, 26.4}, {43, 26.4}, {43, 27.9}, {36, 27.9}}), kGold);
    Fill(painter, Polygon({{38.8, 27.9}, {40.2, 27.9}, {40.2, 31.5}, {38.8, 31.5}}), kWood);
    // Ermine collar: a white band with black tails.
    QPainterPath collar;
    // The collar is a stroked curve rather than a filled shape, so the 3-unit white pen gives the
    // band its width.
    collar.moveTo(8, 30);
    collar.cubicTo(14, 25.5, 32, 25.5, 38, 30);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::white, 3.0, Qt::SolidLine, Qt::RoundCap));
    painter.drawPath(collar);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kInk);
    // pointAtPercent takes a fraction of the curve's length. These fractions put two tails near
    // each end of the collar and leave its middle plain white.
    for (const qreal t : {0.08, 0.24, 0.76, 0.92}) {
        painter.drawEllipse(collar.pointAtPercent(t), 0.45, 0.7);
    }
    // The drawing returns to head coordinates for the face, beard and crown, which must cover the
    // robe and collar.
    BeginHead(painter);
    DrawFace(painter);
    QPainterPath beard;
    // The beard starts at the face's sides (x ±5.5) and drops to a point at y 11.3. Its upper edge
    // then curves back under the mouth (y 4.8 at x ±1.4), so the mouth stays uncovered.
    beard.moveTo(-5.5, 0.7);
    beard.cubicTo(-5.4, 8, -2.5, 11.3, 0, 11.3);
    beard.cubicTo(2.5, 11.3, 5.4, 8, 5.5, 0.7);
    beard.cubicTo(4.2, 4.1, 2.6, 4.1, 1.4, 4.8);
    beard.quadTo(0, 5.7, -1.4, 4.8);
    beard.cubicTo(-2.6, 4.1, -4.2, 4.1, -5.5, 0.7);
    beard.closeSubpath();
    Fill(painter, beard, HairColour(suit));
    // Crown: five points with pearls, a band set with stones.
    Fill(painter,
         Polygon({{-6.3, -5.9},
                  {-6.9, -12.7},
                  {-3.6, -9.5},
                  {0, -14.3},
                  {3.6, -9.5},
                  {6.9, -12.7},
                  {6.3, -5.9}}),
         kGold);
    // The band is the crown gold darkened by QColor::darker(115), which divides its brightness by
    // 1.15, so it stands apart from the points drawn just before it.
    Fill(painter, Polygon({{-6.5, -7.9}, {6.5, -7.9}, {6.5, -5.3}, {-6.5, -5.3}}),
         kGold.darker(115));
    painter.setPen(QPen(kInk, 0.3));
    painter.setBrush(Qt::white);
    // Pearls sit on three of the five points: the two outer ones and the centre one.
    for (const QPointF tip : {QPointF(-6.9, -12.7), QPointF(0, -14.3), QPointF(6.9, -12.7)}) {
        painter.drawEllipse(tip, 0.85, 0.85);
    }
    // The band carries a red stone in its centre and a blue one on either side.
    painter.setBrush(kRed);
    painter.drawEllipse(QPointF(0, -6.6), 0.95, 0.95);
    painter.setBrush(kBlue);
    painter.drawEllipse(QPointF(-3.6, -6.6), 0.7, 0.7);
    painter.drawEllipse(QPointF(3.6, -6.6), 0.7, 0.7);
    // This closes the second BeginHead, so the emblem is placed in box coordinates.
    painter.restore();
    DrawSuitEmblem(painter, suit, QPointF(23, 34.5), 6.5);
}

void DrawQueen(QPainter& painter, int suit) {
    const QColor hair = HairColour(suit).lighter(115);
    BeginHead(painter);
    // This tall ellipse (radii 7.6 by 10, centred 3 below the face centre) shows as long hair on
    // either side of the face and down past the chin.
    Fill(painter, Ellipse(QPointF(0, 3), 7.6, 10), hair);
    painter.restore();
    DrawRobe(painter, suit);
    // Square neckline and a string of pearls.
    Fill(painter, Polygon({{18.4, 26}, {27.6, 26}, {27, 29.8}, {19, 29.8}}), kSkin);
    // The gold necklace line runs across the bottom of the skin neckline, in box coordinates.
    painter.setPen(QPen(kGold, 1.4));
    painter.setBrush(Qt::NoBrush);
    painter.drawLine(QPointF(17.8, 30.4), QPointF(28.2, 30.4));
    BeginHead(painter);
    DrawFace(painter);
    painter.setPen(QPen(kInk, 0.25));
    painter.setBrush(Qt::white);
    // Seven pearls run from 0.2π to 0.8π in steps of 0.1π. Sine is positive throughout, so they
    // hang in a downward arc below (0, 7.6), from about x 2.9 to x -2.9.
    for (int i = 0; i < 7; ++i) {
        const qreal angle = M_PI * (0.2 + 0.1 * i);
        painter.drawEllipse(QPointF(3.6 * std::cos(angle), 7.6 + 2.2 * std::sin(angle)), 0.5, 0.5);
    }
    // Hair falling over the forehead.
    QPainterPath fringe;
    fringe.moveTo(-5.7, -1);
    fringe.cubicTo(-5.5, -6, 5.5, -6, 5.7, -1);
    fringe.cubicTo(3.5, -3.7, -3.5, -3.7, -5.7, -1);
    fringe.closeSubpath();
    // The fringe is filled after the face so it covers the forehead. Its lower edge bows up to
    // about y -3 in the middle, above the eyebrows at about -2.
    Fill(painter, fringe, hair);
    // Tiara: three peaks with pearls.
    Fill(painter,
         Polygon({{-5.6, -5.1},
                  {-5.2, -7.9},
                  {-3.4, -10.7},
                  {-1.8, -8.1},
                  {0, -12.1},
                  {1.8, -8.1},
                  {3.4, -10.7},
                  {5.2, -7.9},
                  {5.6, -5.1}}),
         kGold);
    painter.setPen(QPen(kInk, 0.3));
    painter.setBrush(Qt::white);
    for (const QPointF tip : {QPointF(-3.4, -10.7), QPointF(0, -12.1), QPointF(3.4, -10.7)}) {
        painter.drawEllipse(tip, 0.8, 0.8);
    }
    // A single blue stone is set low in the tiara's centre.
    painter.setBrush(kBlue);
    painter.drawEllipse(QPointF(0, -7.1), 0.9, 0.9);
    painter.restore();
    // The emblem and rose are drawn after the restore, in box coordinates.
    DrawSuitEmblem(painter, suit, QPointF(23, 35), 6);
    // A rose held at the side.
    painter.setPen(QPen(QColor(0x2E, 0x7D, 0x32), 0.8));
    painter.drawLine(QPointF(9.5, 31), QPointF(11.5, kBoxHeight));
    const QPointF rose(8.8, 29.4);
    painter.setPen(QPen(kInk, 0.3));
    painter.setBrush(Qt::white);
    // Five petals of radius 1.35 sit 1.5 from the rose centre, the first straight above it (angle
    // -π/2) and then every 72°. The gold heart is drawn last, over their inner edges.
    for (int i = 0; i < 5; ++i) {
        const qreal angle = 2 * M_PI * i / 5 - M_PI / 2;
        painter.drawEllipse(rose + QPointF(1.5 * std::cos(angle), 1.5 * std::sin(angle)), 1.35,
                            1.35);
    }
    painter.setBrush(kGold);
    painter.drawEllipse(rose, 0.9, 0.9);
}

void DrawJack(QPainter& painter, int suit) {
    // Halberd: a wooden shaft with an axe blade and a spike.
    Fill(painter, Polygon({{6.4, 4}, {7.6, 4}, {7.6, kBoxHeight + 1}, {6.4, kBoxHeight + 1}}),
         kWood);
    // The halberd is drawn before everything else, so the hair, robe and face painted later
    // overlap it. Its shaft runs one unit below the box, like the robe.
    QPainterPath blade;
    blade.moveTo(6.4, 5);
    blade.cubicTo(2.8, 5.5, 1.8, 8.5, 2.6, 12);
    blade.lineTo(6.4, 10.4);
    blade.closeSubpath();
    Fill(painter, blade, kSilver);
    Fill(painter, Polygon({{6.2, 4.2}, {7.0, 0.4}, {7.8, 4.2}}), kSilver);
    BeginHead(painter);
    Fill(painter, Ellipse(QPointF(0, -0.4), 6.4, 6.6), HairColour(suit));
    // Two small hair circles sit at either side of the lower face, below the cap drawn at the end.
    Fill(painter, Ellipse(QPointF(-5.5, 4.2), 1.9, 1.9), HairColour(suit));
    Fill(painter, Ellipse(QPointF(5.5, 4.2), 1.9, 1.9), HairColour(suit));
    painter.restore();
    DrawRobe(painter, suit);
    BeginHead(painter);
    DrawFace(painter);
    painter.restore();
    // Scalloped gold collar.
    painter.setPen(QPen(kInk, 0.3));
    painter.setBrush(kGold);
    // drawPie angles are in sixteenths of a degree, so starting at 180° and sweeping 180° gives
    // the lower half of each ellipse, a downward scallop. Six of them, each 2.8 wide, run from x
    // 14.6 to 31.4, centred on x 23.
    for (int i = 0; i < 6; ++i) {
        painter.drawPie(QRectF(14.6 + 2.8 * i, 24.6, 2.8, 3.6), 180 * 16, 180 * 16);
    }
    DrawSuitEmblem(painter, suit, QPointF(23, 34), 6.4);
    // Flat cap with a band and a feather.
    BeginHead(painter);
    // The feather is filled before the cap so the cap covers its root. It sweeps up and right to x
    // 16, well past the face.
    QPainterPath feather;
    feather.moveTo(4, -7.7);
    feather.cubicTo(7.5, -11, 11, -13.5, 16, -14.9);
    feather.cubicTo(13.5, -11.7, 10, -8.5, 5.4, -6.1);
    feather.closeSubpath();
    Fill(painter, feather, Qt::white);
    // The cap's crown is an ellipse set 0.8 left of centre, and a gold band is then laid across
    // its lower edge.
    Fill(painter, Ellipse(QPointF(-0.8, -7.1), 8.4, 3.6), kBlue);
    Fill(painter, Polygon({{-6.8, -6.5}, {6.8, -6.5}, {6.6, -4.5}, {-6.6, -4.5}}), kGold);
    painter.restore();
}

}  // namespace

// pip 13 draws a king, 12 a queen and any other value a jack. The figure appears twice, head to
// head, across the middle of frame.
void PaintCourt(QPainter& painter, int suit, int pip, const QRectF& frame) {
    painter.fillRect(frame, kCream);
    const qreal half = frame.height() / 2;
    // The second pass rotates 180° about the frame's centre. The same drawing, clipped to the
    // upper half in rotated coordinates, therefore fills the lower half on screen.
    for (const bool turned : {false, true}) {
        painter.save();
        if (turned) {
            painter.translate(frame.center());
            painter.rotate(180);
            painter.translate(-frame.center());
        }
        // IntersectClip keeps any clip the caller set (DrawCourtFrame clips to the frame) and
        // narrows it to one half, so neither pass can spill across the middle.
        painter.setClipRect(QRectF(frame.left(), frame.top(), frame.width(), half),
                            Qt::IntersectClip);
        // The figure keeps its proportions, centred across and standing on the middle.
        const qreal scale = qMin(frame.width() / kBoxWidth, half / kBoxHeight);
        // Take a 40 by 80 frame: half is 40 and scale is min(40/46, 40/39) ≈ 0.870. The box then
        // spans 40 across, so the x offset is 0, and its 33.9 height ends at y 40, leaving 6.1
        // above the head.
        painter.translate(frame.left() + (frame.width() - kBoxWidth * scale) / 2,
                          frame.top() + half - kBoxHeight * scale);
        painter.scale(scale, scale);
        if (pip == 13) {
            DrawKing(painter, suit);
        } else if (pip == 12) {
            DrawQueen(painter, suit);
        } else {
            DrawJack(painter, suit);
        }
        painter.restore();
    }
    // The dividing line is drawn after both passes are restored, so only the caller's clip applies
    // to it.
    painter.setPen(QPen(SuitColour(suit), 0.6));
    painter.drawLine(QPointF(frame.left(), frame.center().y()),
                     QPointF(frame.right(), frame.center().y()));
}

// The jester uses the same 46-wide box as the courts but applies no clip or scale of its own;
// PaintJoker positions, scales and clips it.
void PaintJester(QPainter& painter) {
    // Motley: one half red, the other blue.
    QPainterPath robe = Robe();
    QPainterPath left;
    // This rectangle covers x 0 to 23 and reaches y 41, past the robe's lower edge at 40.
    // Intersecting gives the robe's left half, and subtracting gives its right half.
    left.addRect(0, 0, kBoxWidth / 2, kBoxHeight + 2);
    Fill(painter, robe.intersected(left), kRed);
    Fill(painter, robe.subtracted(left), kBlue);
    painter.save();
    // The jester's face sits lower (y 19.5) and slightly smaller (scale 1.1) than a court head,
    // with the smiling mouth.
    painter.translate(23, 19.5);
    painter.scale(1.1, 1.1);
    DrawFace(painter, true);
    painter.restore();
    // Ruff: a row of white puffs under the chin.
    painter.setPen(QPen(QColor(0x90, 0x90, 0x98), 0.35));
    painter.setBrush(Qt::white);
    for (int i = 0; i < 7; ++i) {
        // Seven puffs sit 2.83 apart, from x 14.5 to about 31.5. The odd-numbered puffs sit 0.8
        // lower, giving a wavy edge.
        painter.drawEllipse(QPointF(14.5 + 2.83 * i, 27.6 + (i % 2) * 0.8), 2.1, 2.1);
    }
    // Three-pointed cap with bells.
    const std::array<QColor, 3> colours = {kRed, kGold, kBlue};
    const std::array<QPointF, 3> tips = {QPointF(7, 11.5), QPointF(23, 1.2), QPointF(39, 11.5)};
    // Each point runs from the left base (16.5, 14.2) up to its tip and back to the right base
    // (29.5, 14.2), with control points halfway across. The blue right point is drawn last and
    // lies over the others.
    for (size_t i = 0; i < tips.size(); ++i) {
        QPainterPath point;
        point.moveTo(16.5, 14.2);
        point.quadTo(QPointF((16.5 + tips[i].x()) / 2, 6), tips[i]);
        point.quadTo(QPointF((29.5 + tips[i].x()) / 2, 6.5), QPointF(29.5, 14.2));
        point.closeSubpath();
        Fill(painter, point, colours[i]);
    }
    // The gold band covers where the three points meet. The bells go on last, on top of the tips.
    Fill(painter, Polygon({{16.3, 12.6}, {29.7, 12.6}, {29.7, 14.8}, {16.3, 14.8}}), kGold);
    painter.setPen(QPen(kInk, 0.35));
    painter.setBrush(kGold);
    for (const QPointF& tip : tips) {
        painter.drawEllipse(tip, 1.5, 1.5);
    }
}

}  // namespace vantrell::art
