// The suit symbols, the index texts and the blank card that every picture starts from.

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <array>

#include "CardArtPainter.h"

namespace vantrell::art {

namespace {

// Each suit outline fills the unit square. The spade's point is at the top (0.5, 0), its lobes
// span x 0 to 1 around y = 0.62, and its stem flares to a base from 0.3 to 0.7 on y = 1.
QPainterPath SpadePath() {
    QPainterPath path;
    path.moveTo(0.5, 0.0);
    path.cubicTo(0.6, 0.17, 1.0, 0.36, 1.0, 0.62);
    path.cubicTo(1.0, 0.78, 0.88, 0.86, 0.75, 0.86);
    path.cubicTo(0.64, 0.86, 0.57, 0.8, 0.53, 0.73);
    path.cubicTo(0.54, 0.85, 0.59, 0.94, 0.7, 1.0);
    path.lineTo(0.3, 1.0);
    path.cubicTo(0.41, 0.94, 0.46, 0.85, 0.47, 0.73);
    path.cubicTo(0.43, 0.8, 0.36, 0.86, 0.25, 0.86);
    path.cubicTo(0.12, 0.86, 0.0, 0.78, 0.0, 0.62);
    path.cubicTo(0.0, 0.36, 0.4, 0.17, 0.5, 0.0);
    path.closeSubpath();
    return path;
}

// The heart's point is at the bottom (0.5, 1), and its cleft dips to (0.5, 0.21) between two lobes
// topping out at y = 0.02.
QPainterPath HeartPath() {
    QPainterPath path;
    path.moveTo(0.5, 1.0);
    path.cubicTo(0.42, 0.85, 0.0, 0.63, 0.0, 0.3);
    path.cubicTo(0.0, 0.12, 0.13, 0.02, 0.27, 0.02);
    path.cubicTo(0.38, 0.02, 0.47, 0.09, 0.5, 0.21);
    path.cubicTo(0.53, 0.09, 0.62, 0.02, 0.73, 0.02);
    path.cubicTo(0.87, 0.02, 1.0, 0.12, 1.0, 0.3);
    path.cubicTo(1.0, 0.63, 0.58, 0.85, 0.5, 1.0);
    path.closeSubpath();
    return path;
}

QPainterPath DiamondPath() {
    QPainterPath path;
    path.moveTo(0.5, 0.0);
    path.quadTo(0.66, 0.27, 0.9, 0.5);
    path.quadTo(0.66, 0.73, 0.5, 1.0);
    path.quadTo(0.34, 0.73, 0.1, 0.5);
    path.quadTo(0.34, 0.27, 0.5, 0.0);
    path.closeSubpath();
    return path;
}

QPainterPath ClubPath() {
    QPainterPath leaves;
    constexpr qreal r = 0.235;
    // Three circles of radius 0.235 form the leaves, a disc of radius 0.14 fills their middle, and
    // a flared stem ends on y = 1. They are united and simplified into one path.
    leaves.addEllipse(QPointF(0.5, 0.255), r, r);
    leaves.addEllipse(QPointF(0.245, 0.6), r, r);
    leaves.addEllipse(QPointF(0.755, 0.6), r, r);
    QPainterPath heart;
    heart.addEllipse(QPointF(0.5, 0.52), 0.14, 0.14);
    QPainterPath stem;
    stem.moveTo(0.46, 0.55);
    stem.lineTo(0.54, 0.55);
    stem.cubicTo(0.55, 0.8, 0.6, 0.93, 0.7, 1.0);
    stem.lineTo(0.3, 1.0);
    stem.cubicTo(0.4, 0.93, 0.45, 0.8, 0.46, 0.55);
    stem.closeSubpath();
    return leaves.united(heart).united(stem).simplified();
}

QPainterPath BuildRankPath(int pip) {
    // Slot 0 is empty because pips start at 1; RankPath never builds it.
    static constexpr std::array<const char*, 14> kTexts = {"",  "A", "2", "3",  "4", "5", "6",
                                                           "7", "8", "9", "10", "J", "Q", "K"};
    QFont font(QStringLiteral("DejaVu Serif"));
    font.setStretch(QFont::Condensed);
    font.setBold(true);
    // The rank is laid out large at 100 pixels and then scaled down, so the outline keeps its
    // detail.
    font.setPixelSize(100);
    const qreal capHeight = QFontMetricsF(font).capHeight();
    QPainterPath path;
    path.addText(0, 0, font, QString::fromLatin1(kTexts[static_cast<size_t>(pip)]));
    QTransform toUnit;
    // "10" is squeezed so that its two figures take the width of one broad letter.
    const qreal squeeze = pip == 10 ? 0.72 : 1.0;
    // QTransform applies the translate first. It moves the left ink edge to x = 0 and the baseline
    // from y = 0 to y = capHeight, and the scale then makes the cap height 1. With capHeight 70,
    // the baseline goes 0 → 70 → 1 and a capital's top goes -70 → 0 → 0.
    toUnit.scale(squeeze / capHeight, 1.0 / capHeight);
    toUnit.translate(-path.boundingRect().left(), capHeight);
    return toUnit.map(path);
}

}  // namespace

const QPainterPath& SuitPath(int suit) {
    static const std::array<QPainterPath, 4> kPaths = {SpadePath(), HeartPath(), DiamondPath(),
                                                       ClubPath()};
    // The paths are built once, on the first call. suit is clamped to 1..4, so 0 gives the spade
    // and 7 gives the club.
    return kPaths[static_cast<size_t>(qBound(kSpade, suit, kClub) - 1)];
}

QColor SuitColour(int suit) {
    // Any value but 2 or 3, out-of-range ones included, is black.
    return suit == kHeart || suit == kDiamond ? kRed : kBlack;
}

const QPainterPath& RankPath(int pip) {
    static const std::array<QPainterPath, 14> kPaths = [] {
        std::array<QPainterPath, 14> paths;
        for (int p = 1; p <= 13; ++p) {
            paths[static_cast<size_t>(p)] = BuildRankPath(p);
        }
        return paths;
    }();
    // The pip is clamped to 1..13, so slot 0 is never returned.
    return kPaths[static_cast<size_t>(qBound(1, pip, 13))];
}

void DrawSuit(QPainter& painter, int suit, QPointF centre, qreal width, bool upsideDown,
              const QColor& colour) {
    painter.save();
    // The steps apply in reverse. The unit square is shifted so its centre is at the origin,
    // scaled to width on both axes, turned if asked, and then moved to centre.
    painter.translate(centre);
    if (upsideDown) {
        painter.rotate(180);
    }
    painter.scale(width, width);
    painter.translate(-0.5, -0.5);
    painter.setPen(Qt::NoPen);
    // An invalid colour, the default argument, means the suit's own red or black.
    painter.setBrush(colour.isValid() ? colour : SuitColour(suit));
    painter.drawPath(SuitPath(suit));
    painter.restore();
}

QPainterPath CardOutline(qreal height) {
    QPainterPath outline;
    // The outline is inset 0.5 so a 1-unit pen stays inside the 72-unit card. Its 4.5 corner
    // radius matches BeginCard.
    outline.addRoundedRect(QRectF(0.5, 0.5, kCardWidth - 1.0, height - 1.0), 4.5, 4.5);
    return outline;
}

qreal BeginCard(QPainter& painter, QSizeF size, const QColor& fill) {
    // A card 144 pixels wide gives a scale of 2, and its height in design units becomes
    // size.height() / 2.
    const qreal scale = size.width() / kCardWidth;
    painter.scale(scale, scale);
    const qreal height = size.height() / scale;
    // The edge stays about one device pixel wide whatever the scale.
    const qreal edge = qBound(0.5, 1.0 / scale, 1.4);
    painter.setPen(QPen(QColor(0x80, 0x80, 0x80), edge));
    painter.setBrush(fill);
    // The rectangle is inset by half the edge, so the stroke stays inside the card.
    const qreal inset = edge / 2;
    painter.drawRoundedRect(QRectF(inset, inset, kCardWidth - edge, height - edge), 4.5, 4.5);
    return height;
}

}  // namespace vantrell::art
