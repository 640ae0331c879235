// The 52 faces and the joker: corner indices, the pips as laid out on a real pack, the
// aces' large pip and the frame around the court figures.

#include <QPainter>
#include <array>
#include <cmath>
#include <vector>

#include "CardArtPainter.h"

namespace vantrell::art {

namespace {

// A pip's place: column -1 (left), 0 (centre), 1 (right); row from 0 (top) to 1 (bottom).
struct PipSpot {
    int column;
    qreal row;
};

// pip must be 0 to 10, and entry n holds the n pip places for that card; entries 0 and 1 are
// empty. Rows are fractions of the pip area, so pip 7's centre pip at row 0.25 sits a quarter of
// the way down.
const std::vector<PipSpot>& PipSpots(int pip) {
    static const std::array<std::vector<PipSpot>, 11> kSpots = {{
        {},
        {},
        {{0, 0}, {0, 1}},
        {{0, 0}, {0, 0.5}, {0, 1}},
        {{-1, 0}, {1, 0}, {-1, 1}, {1, 1}},
        {{-1, 0}, {1, 0}, {0, 0.5}, {-1, 1}, {1, 1}},
        {{-1, 0}, {1, 0}, {-1, 0.5}, {1, 0.5}, {-1, 1}, {1, 1}},
        {{-1, 0}, {1, 0}, {0, 0.25}, {-1, 0.5}, {1, 0.5}, {-1, 1}, {1, 1}},
        {{-1, 0}, {1, 0}, {0, 0.25}, {-1, 0.5}, {1, 0.5}, {0, 0.75}, {-1, 1}, {1, 1}},
        {{-1, 0},
         {1, 0},
         {-1, 1.0 / 3},
         {1, 1.0 / 3},
         {0, 0.5},
         {-1, 2.0 / 3},
         {1, 2.0 / 3},
         {-1, 1},
         {1, 1}},
        {{-1, 0},
         {1, 0},
         {0, 1.0 / 6},
         {-1, 1.0 / 3},
         {1, 1.0 / 3},
         {-1, 2.0 / 3},
         {1, 2.0 / 3},
         {0, 5.0 / 6},
         {-1, 1},
         {1, 1}},
    }};
    return kSpots[static_cast<size_t>(pip)];
}

// Sizes in design units. Small cards get larger indices so they stay readable, and
// their pips and court frame move inwards to leave the indices room.
struct IndexLayout {
    qreal capHeight;
    qreal suitWidth;
    qreal centreX;
    qreal top;
    qreal right;  // the right edge of the widest index ("10")
};

struct FaceLayout {
    IndexLayout index;
    qreal pipWidth;
    qreal columnOffset;
    qreal frameLeft;
    qreal aceScale;
};

FaceLayout LayoutFor(QSizeF shownSize) {
    // boost rises as the shown width drops below 64 and is capped at 1.3. Widths of 64 or more
    // give 1 and 56 gives about 1.143, while 40 gives 1.6, held at 1.3.
    const qreal boost = qBound(1.0, 64.0 / shownSize.width(), 1.3);
    IndexLayout index{10.5 * boost, 7.6 * boost, 7.6 * boost, 4.0, 0};
    // rankHalf is half the width of the "10" rank path at cap height. The index's right edge uses
    // the wider of this and half the suit symbol.
    const qreal rankHalf = RankPath(10).boundingRect().width() * index.capHeight / 2;
    index.right = index.centreX + qMax(rankHalf, index.suitWidth / 2);
    // Pips shrink by 7 units per unit of boost: 13 at boost 1 and 10.9 at the 1.3 cap.
    const qreal pipWidth = 13.0 - (boost - 1) * 7;
    // Pip columns sit at most 14.5 from the card's centre, and closer when needed to keep a pip's
    // half-width plus 0.3 clear of the index's right edge.
    const qreal columnOffset = qMin(14.5, kCardWidth / 2 - index.right - pipWidth / 2 - 0.3);
    // The court frame starts 1.2 past the index. The ace shrinks only once boost passes 1.12, to
    // about 0.86 at boost 1.3.
    return {index, pipWidth, columnOffset, index.right + 1.2, qMin(1.0, 1.12 / boost)};
}

void DrawIndexHalf(QPainter& painter, const IndexLayout& index, const QPainterPath& rank, int suit,
                   const QColor& colour) {
    const QRectF bounds = rank.boundingRect();
    painter.save();
    // The rank path is scaled by capHeight and shifted left by half its scaled width, so it is
    // centred on centreX whatever the rank's width.
    painter.translate(index.centreX - bounds.width() * index.capHeight / 2, index.top);
    painter.scale(index.capHeight, index.capHeight);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawPath(rank);
    painter.restore();
    // suit 0 draws the rank alone.
    if (suit != 0) {
        // The suit symbol's top sits 1.2 cap heights below the index top, and its centre half a
        // suitWidth further down.
        const qreal suitTop = index.top + index.capHeight * 1.2;
        DrawSuit(painter, suit, QPointF(index.centreX, suitTop + index.suitWidth / 2),
                 index.suitWidth, false, colour);
    }
}

// The index at the top left and, turned half round, at the bottom right.
void DrawIndices(QPainter& painter, const IndexLayout& index, qreal height,
                 const QPainterPath& rank, int suit, const QColor& colour) {
    DrawIndexHalf(painter, index, rank, suit, colour);
    painter.save();
    // Translating to the far corner and then turning 180° maps (x, y) to (kCardWidth - x, height -
    // y), so the top-left drawing lands upside down at the bottom right.
    painter.translate(kCardWidth, height);
    painter.rotate(180);
    DrawIndexHalf(painter, index, rank, suit, colour);
    painter.restore();
}

void DrawPips(QPainter& painter, const FaceLayout& layout, int suit, int pip, qreal height) {
    // Pip rows spread between 20% and 80% of the height. On a card 100 high, row 0.25 comes to y
    // 35 and row 1 to y 80.
    const qreal top = height * 0.2;
    const qreal bottom = height * 0.8;
    // Pip width is capped at 13% of the card height, so a short card gets smaller pips.
    const qreal width = qMin(layout.pipWidth, height * 0.13);
    for (const PipSpot& spot : PipSpots(pip)) {
        const QPointF centre(kCardWidth / 2 + spot.column * layout.columnOffset,
                             top + spot.row * (bottom - top));
        // The last argument is true only for rows past the middle, so row 0.5 is drawn like the
        // upper rows.
        DrawSuit(painter, suit, centre, width, spot.row > 0.5);
    }
}

void DrawAce(QPainter& painter, const FaceLayout& layout, int suit, qreal height) {
    const QPointF centre(kCardWidth / 2, height / 2);
    // This scales about the centre by moving the centre to the origin, scaling, then moving back.
    // The transform is left changed here, so PaintFace saves and restores around the call.
    painter.translate(centre);
    painter.scale(layout.aceScale, layout.aceScale);
    painter.translate(-centre);
    if (suit == kSpade) {
        // The ace of spades carries the pack's mark: a larger pip in a fine double ring.
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(kGold, 1.2));
        // The two rings have radii 23 and 25 before aceScale is applied.
        painter.drawEllipse(centre, 23, 23);
        painter.setPen(QPen(kBlack, 0.5));
        painter.drawEllipse(centre, 25, 25);
        DrawSuit(painter, suit, centre + QPointF(0, -0.5), 30);
        return;
    }
    // Diamonds get a pip 30 wide, and the other suits one 27 wide.
    DrawSuit(painter, suit, centre, suit == kDiamond ? 30 : 27);
}

void DrawCourtFrame(QPainter& painter, const FaceLayout& layout, int suit, int pip, qreal height) {
    // The top margin is 10% of the height, capped at 10.5, and the same margin is left at the
    // bottom.
    const qreal top = qMin(10.5, height * 0.1);
    const QRectF frame(layout.frameLeft, top, kCardWidth - 2 * layout.frameLeft, height - 2 * top);
    painter.save();
    // The clip keeps the figures inside the frame. The border lines are drawn after the restore so
    // that clip does not cut them.
    painter.setClipRect(frame);
    PaintCourt(painter, suit, pip, frame);
    painter.restore();
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(SuitColour(suit), 0.8));
    painter.drawRect(frame);
    painter.setPen(QPen(kGold, 0.6));
    painter.drawRect(frame.adjusted(1.2, 1.2, -1.2, -1.2));
}

}  // namespace

void PaintFace(QPainter& painter, int cardNumber, QSizeF size) {
    // cardNumber runs from 1 to 52 in blocks of 13 per suit. For example, 27 gives suit 3, pip 1,
    // and 26 gives suit 2, pip 13.
    const int suit = (cardNumber - 1) / 13 + 1;
    const int pip = (cardNumber - 1) % 13 + 1;
    const qreal height = BeginCard(painter, size);
    const FaceLayout layout = LayoutFor(size);
    if (pip == 1) {
        painter.save();
        DrawAce(painter, layout, suit, height);
        painter.restore();
    } else if (pip <= 10) {
        DrawPips(painter, layout, suit, pip, height);
    } else {
        DrawCourtFrame(painter, layout, suit, pip, height);
    }
    // The indices are drawn last, over whatever the face has drawn.
    DrawIndices(painter, layout.index, height, RankPath(pip), suit, SuitColour(suit));
}

void PaintJoker(QPainter& painter, QSizeF size) {
    const qreal height = BeginCard(painter, size);
    const IndexLayout index = LayoutFor(size).index;
    // "JOKER" stacked down the two corners.
    static const QPainterPath kLetters = [] {
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setBold(true);
        font.setPixelSize(10);
        QPainterPath path;
        const QString word = QStringLiteral("JOKER");
        for (int i = 0; i < word.size(); ++i) {
            QPainterPath letter;
            letter.addText(0, 0, font, word.mid(i, 1));
            const QRectF box = letter.boundingRect();
            path.addPath(letter.translated(-box.center().x(), 8.2 * (i + 1)));
        }
        return path;
    }();
    for (const bool turned : {false, true}) {
        painter.save();
        if (turned) {
            painter.translate(kCardWidth, height);
            painter.rotate(180);
        }
        // At boost 1, capHeight is 10.5, so the letters are scaled by 0.78; larger indices scale
        // them up in step.
        painter.translate(index.centreX * 0.85, index.top - 0.5);
        painter.scale(index.capHeight / 10.5 * 0.78, index.capHeight / 10.5 * 0.78);
        painter.setPen(Qt::NoPen);
        painter.setBrush(kRed);
        painter.drawPath(kLetters);
        painter.restore();
    }
    // The jester stands in a framed panel, as the court figures do, under three stars.
    const FaceLayout layout = LayoutFor(size);
    const qreal top = qMin(10.5, height * 0.1);
    const QRectF frame(layout.frameLeft, top, kCardWidth - 2 * layout.frameLeft, height - 2 * top);
    painter.fillRect(frame, QColor(0xFF, 0xF9, 0xEC));
    // The jester's 46 by 40 box takes 64% of the frame height, unless 1.3 times the frame width is
    // the smaller bound. Its sides may pass the frame and are then clipped.
    const qreal scale = qMin(frame.height() * 0.64 / 40, frame.width() * 1.3 / 46);
    painter.save();
    painter.setClipRect(frame);
    // The box is centred across the frame, with its bottom on the frame's bottom edge.
    painter.translate(frame.center().x() - 23 * scale, frame.bottom() - 40 * scale);
    painter.scale(scale, scale);
    PaintJester(painter);
    painter.restore();
    painter.setPen(QPen(kInk, 0.35));
    painter.setBrush(kGold);
    // The stars sit halfway between the frame top and the top of the jester's box. The centre star
    // is 2 higher and the side stars 1 lower.
    const qreal starY = (frame.top() + frame.bottom() - 40 * scale) / 2;
    for (const qreal x : {-0.3, 0.0, 0.3}) {
        const QPointF centre(kCardWidth / 2 + x * frame.width(), starY + (x == 0.0 ? -2 : 1));
        QPolygonF star;
        // Ten points alternate between radius 3.6 and 1.5, 36° apart starting straight up, which
        // makes a five-pointed star.
        for (int i = 0; i < 10; ++i) {
            const qreal radius = i % 2 == 0 ? 3.6 : 1.5;
            const qreal angle = M_PI * i / 5 - M_PI / 2;
            star << centre + QPointF(radius * std::cos(angle), radius * std::sin(angle));
        }
        painter.drawPolygon(star);
    }
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(kRed, 0.8));
    painter.drawRect(frame);
    painter.setPen(QPen(kGold, 0.6));
    painter.drawRect(frame.adjusted(1.2, 1.2, -1.2, -1.2));
}

}  // namespace vantrell::art
