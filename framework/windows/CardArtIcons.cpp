// The pictures around the cards: the picture buttons' images, the About banner and the
// six program icons, in the same colours and suit shapes as the pack.

#include <QFont>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <QTransform>
#include <array>
#include <cmath>

#include "CardArtPainter.h"

namespace vantrell::art {

namespace {

// Button colours: blue fills or strokes the help, sort and undo icons, green strokes the OK tick
// and the repeat arrow, and kCaption is the ink of every button and undo-mark caption.
const QColor kButtonBlue{0x1E, 0x5F, 0xC0};
const QColor kButtonGreen{0x2E, 0x8B, 0x36};
const QColor kCaption{0x1C, 0x1C, 0x24};

// A card reduced to its essentials (edge, rank, one large pip), for icons and buttons.
void DrawMiniCard(QPainter& painter, QPointF centre, qreal height, qreal angle, int suit,
                  const QString& rank) {
    // The card keeps a width of 0.72 of its height, the same ratio as FannedCardSize; a height of
    // 16 gives a width of 11.52.
    const qreal width = height * 0.72;
    // The save and restore pair keeps the translation, rotation, pen and brush local. That way
    // IconNewGame's second card and its star are placed in the icon's own 24 x 24 grid, not in the
    // first card's turned frame.
    painter.save();
    painter.translate(centre);
    painter.rotate(angle);
    // The rectangle is centred on the origin, so rotate() turns the card about its own middle.
    const QRectF rect(-width / 2, -height / 2, width, height);
    // The edge is 2% of the height but never under 0.5; at height 16 that gives 0.32, so 0.5 is
    // used.
    painter.setPen(QPen(QColor(0x60, 0x60, 0x60), qMax(0.5, height * 0.02)));
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(rect, width * 0.1, width * 0.1);
    // The pip sits 6% of the height below the centre and is 0.56 of the width wide, which leaves
    // the top-left corner free for the rank.
    DrawSuit(painter, suit, QPointF(0, height * 0.06), width * 0.56);
    // An empty rank draws a pip-only card; IconNewGame and the family motif's cards take this
    // path.
    if (!rank.isEmpty()) {
        QFont font(QStringLiteral("DejaVu Serif"));
        font.setBold(true);
        font.setStretch(QFont::Condensed);
        // The rank is 26% of the card height, at least 1 pixel; at height 16 that is round(4.16) =
        // 4.
        font.setPixelSize(qMax(1, qRound(height * 0.26)));
        QPainterPath text;
        // The text is laid out at the origin and then moved by its own ink box. Its top-left ink
        // corner lands 8% of the width in and 6% of the height down, whatever the font's ascent.
        text.addText(0, 0, font, rank);
        const QRectF box = text.boundingRect();
        painter.setPen(Qt::NoPen);
        // The rank is filled as an outline, not drawn with drawText, so it scales and turns with
        // the painter exactly like the pip.
        painter.setBrush(SuitColour(suit));
        painter.drawPath(text.translated(rect.left() + width * 0.08 - box.left(),
                                         rect.top() + height * 0.06 - box.top()));
    }
    painter.restore();
}

// Icons for the buttons, drawn in a 24 x 24 box.
void IconOk(QPainter& painter) {
    // The tick is a two-segment polyline with round caps, about 3.6 units thick on the 24 grid.
    painter.setPen(QPen(kButtonGreen, 3.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPolyline(QPolygonF({QPointF(4.5, 12.5), QPointF(10, 18), QPointF(19.5, 5.5)}));
}

void IconHelp(QPainter& painter) {
    painter.setPen(QPen(kButtonBlue.darker(130), 0.8));
    painter.setBrush(kButtonBlue);
    painter.drawEllipse(QPointF(12, 12), 10, 10);
    QFont font(QStringLiteral("DejaVu Serif"));
    font.setBold(true);
    font.setPixelSize(16);
    QPainterPath mark;
    mark.addText(0, 0, font, QStringLiteral("?"));
    const QRectF box = mark.boundingRect();
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    // The question mark is centred by the middle of its ink box, not by font metrics, so it sits
    // on the circle's centre (12, 12).
    painter.drawPath(mark.translated(12 - box.center().x(), 12 - box.center().y()));
}

// The printer is drawn back to front, and the order matters because each shape covers the last.
// The paper behind comes first, then the grey body over its lower part, then the front sheet with
// three text lines, then the green light.
void IconPrint(QPainter& painter) {
    painter.setPen(QPen(kInk, 0.8));
    painter.setBrush(Qt::white);
    painter.drawRect(QRectF(6.5, 2.5, 11, 8));
    painter.setBrush(QColor(0x5A, 0x64, 0x70));
    painter.drawRoundedRect(QRectF(2.5, 8.5, 19, 9), 2, 2);
    painter.setBrush(Qt::white);
    painter.drawRect(QRectF(6.5, 14, 11, 8));
    painter.setPen(QPen(QColor(0x80, 0x80, 0x80), 0.8));
    for (const qreal y : {16.5, 18.5, 20.2}) {
        painter.drawLine(QPointF(8.2, y), QPointF(15.8, y));
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x6C, 0xE0, 0x6C));
    painter.drawEllipse(QPointF(18.8, 11.2), 1, 1);
}

void IconNewGame(QPainter& painter) {
    // Two blank cards are turned opposite ways (-14 and +10 degrees), so the heart lies over the
    // spade.
    DrawMiniCard(painter, QPointF(9.5, 13), 16, -14, kSpade, QString());
    DrawMiniCard(painter, QPointF(14, 13.5), 16, 10, kHeart, QString());
    painter.setPen(QPen(kInk, 0.4));
    painter.setBrush(kGold);
    QPolygonF star;
    // There are eight points 45 degrees apart, alternating radius 4.2 and 1.4. That makes a
    // four-pointed star centred on (19.5, 4.5), with its tips at 0, 90, 180 and 270 degrees; the
    // top tip reaches y = 0.3.
    for (int i = 0; i < 8; ++i) {
        const qreal radius = i % 2 == 0 ? 4.2 : 1.4;
        const qreal angle = M_PI / 4 * i;
        star << QPointF(19.5 + radius * std::cos(angle), 4.5 + radius * std::sin(angle));
    }
    painter.drawPolygon(star);
}

// A door frame comes first, then a brown door panel over its left part, with the panel's right
// edge dropped 2 units. A red arrow pointing right is drawn last.
void IconExit(QPainter& painter) {
    painter.setPen(QPen(kInk, 0.8));
    painter.setBrush(QColor(0xD8, 0xD2, 0xC4));
    painter.drawRect(QRectF(3.5, 2.5, 11, 19));
    painter.setBrush(QColor(0x8A, 0x5A, 0x2E));
    painter.drawPolygon(
        QPolygonF({QPointF(3.5, 2.5), QPointF(9.5, 4.5), QPointF(9.5, 23.5), QPointF(3.5, 21.5)}));
    painter.setPen(QPen(kRed, 2.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawLine(QPointF(12.5, 12), QPointF(20.5, 12));
    painter.drawPolyline(QPolygonF({QPointF(17, 8), QPointF(21, 12), QPointF(17, 16)}));
}

// There are four bars of rising height, all ending at y = 21.5. Bar i starts at x = 2.5 + 5i and
// is 4 wide, leaving a 1-unit gap between bars; the last bar spans x 17.5 to 21.5.
void IconSort(QPainter& painter) {
    painter.setPen(QPen(kButtonBlue.darker(140), 0.6));
    painter.setBrush(kButtonBlue);
    const std::array<qreal, 4> heights = {6, 10, 14, 18};
    for (size_t i = 0; i < heights.size(); ++i) {
        painter.drawRoundedRect(QRectF(2.5 + 5 * i, 21.5 - heights[i], 4, heights[i]), 0.8, 0.8);
    }
}

// The path runs right along y = 9.5, bends round through x ≈ 21.5 and comes back left along y =
// 21. The arrowhead, tip at (6, 9.5), points left at the path's start.
void IconUndo(QPainter& painter) {
    painter.setPen(QPen(kButtonBlue, 3.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    QPainterPath arc;
    arc.moveTo(7, 9.5);
    arc.lineTo(14, 9.5);
    arc.cubicTo(24, 9.5, 24, 21, 14, 21);
    arc.lineTo(9, 21);
    painter.drawPath(arc);
    painter.drawPolyline(QPolygonF({QPointF(10.5, 5), QPointF(6, 9.5), QPointF(10.5, 14)}));
}

void IconRepeat(QPainter& painter) {
    painter.setPen(QPen(kButtonGreen, 2.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    // drawArc takes angles in sixteenths of a degree, counter-clockwise from three o'clock. The
    // arc starts at 30 degrees and sweeps 270, leaving a 90-degree gap at the upper right.
    painter.drawArc(QRectF(4, 4, 16, 16), 30 * 16, 270 * 16);
    const qreal angle = 30 * M_PI / 180;
    // y is subtracted because screen y grows downward while the arc angles turn counter-clockwise.
    // The arc's start point is (18.93, 8), where the arrowhead goes.
    const QPointF end(12 + 8 * std::cos(angle), 12 - 8 * std::sin(angle));
    painter.drawPolyline(QPolygonF({end + QPointF(-4.5, -1), end, end + QPointF(0.5, -4.5)}));
}

// Ties a button name to its caption and to the function that draws its icon on the 24 x 24 grid.
struct ButtonDesign {
    const char* name;
    const char* caption;
    void (*icon)(QPainter&);
};

// The names are what PaintButton and HasButton look up. The captions are read as Latin-1 text, and
// only "New Game" contains a space.
constexpr std::array<ButtonDesign, 8> kButtons = {{
    {"ok", "OK", IconOk},
    {"help", "Help", IconHelp},
    {"print", "Print", IconPrint},
    {"newgame", "New Game", IconNewGame},
    {"exit", "Exit", IconExit},
    {"sort", "Sort", IconSort},
    {"undo", "Undo", IconUndo},
    {"repeat", "Repeat", IconRepeat},
}};

// Finds a design by a linear, case-sensitive, exact match. An unknown name gives nullptr, which
// HasButton reports as false and PaintButton treats as nothing to draw.
const ButtonDesign* FindButton(const QString& name) {
    for (const ButtonDesign& button : kButtons) {
        if (name == QLatin1String(button.name)) {
            return &button;
        }
    }
    return nullptr;
}

// Maps the 24 x 24 grid onto box, scaling each axis on its own, so a non-square box would stretch
// the icon; both callers pass square boxes.
void DrawIcon(QPainter& painter, void (*icon)(QPainter&), const QRectF& box) {
    painter.save();
    painter.translate(box.topLeft());
    painter.scale(box.width() / 24, box.height() / 24);
    icon(painter);
    painter.restore();
}

// The largest bold font no taller than maxHeight in which text fits maxWidth.
QFont CaptionFont(const QString& text, qreal maxWidth, qreal maxHeight) {
    // The font starts at maxHeight pixels (at least 6) and, if the text is too wide, shrinks in
    // proportion. For example, maxHeight 20 with text measuring 120 against a maxWidth of 90 gives
    // 20 × 90 / 120 = 15. The 6-pixel floor means very narrow boxes can still get text wider than
    // maxWidth.
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setPixelSize(qMax(6, qRound(maxHeight)));
    const qreal width = QFontMetricsF(font).horizontalAdvance(text);
    // The width > 0 test skips the division for empty text.
    if (width > maxWidth && width > 0) {
        font.setPixelSize(qMax(6, static_cast<int>(font.pixelSize() * maxWidth / width)));
    }
    return font;
}

void DrawTile(QPainter& painter, const QRectF& rect, qreal radius) {
    // The gradient reaches 0.75 of the width from the centre. A square's corners lie about 0.707
    // of the width away, so they fall just inside the darkest stop.
    QRadialGradient felt(rect.center(), rect.width() * 0.75);
    felt.setColorAt(0, kFelt.lighter(125));
    felt.setColorAt(1, kFelt.darker(135));
    painter.setPen(QPen(kGold, qMax(0.8, rect.width() * 0.025)));
    painter.setBrush(felt);
    painter.drawRoundedRect(rect, radius, radius);
}

// A card of a fan: turned by angle degrees about pivot, which lies below the middle of
// its bottom edge by 0.15 of its height.
QTransform FannedCardPlace(QPointF pivot, qreal angle, QSizeF card) {
    // QTransform applies the last call first. The card is moved so its bottom-middle point (w/2,
    // h) lands at (0, -0.15h), then turned by angle, then carried to pivot.
    QTransform place;
    place.translate(pivot.x(), pivot.y());
    place.rotate(angle);
    place.translate(-card.width() / 2, -card.height() * 1.15);
    return place;
}

QSizeF FannedCardSize(qreal cardHeight) {
    // Cards keep the 0.72 width-to-height ratio that DrawMiniCard also uses.
    return QSizeF(cardHeight * 0.72, cardHeight);
}

// The fan of the banner, spread 14 degrees apart around the upright middle card.
constexpr std::array<int, 5> kFanCards = {1, 26, 38, 50, 14};
// Five cards starting at -28 and stepping 14 give angles -28, -14, 0, 14 and 28, so the third card
// is upright and the fan is left-right symmetric.
constexpr qreal kFanFirstAngle = -28;
constexpr qreal kFanStep = 14;

// Draws the banner's fan as large as fits inside box, centred in it.
void DrawFanInside(QPainter& painter, const QRectF& box) {
    // The fan of cards one unit high about (0, 0), measured corner by corner.
    const QSizeF unitCard = FannedCardSize(1);
    // Each card is placed at height 1 about the origin, and the union of their turned boxes is
    // taken. Every position scales linearly with card height about the pivot, so a fan of height h
    // is this rectangle scaled by h.
    QRectF unitFan;
    for (size_t i = 0; i < kFanCards.size(); ++i) {
        const QTransform place = FannedCardPlace({0, 0}, kFanFirstAngle + kFanStep * i, unitCard);
        unitFan |= place.mapRect(QRectF(QPointF(0, 0), unitCard));
    }
    // The tighter of the two ratios is chosen, so the fan fits both ways; the other axis is left
    // with spare room.
    const qreal cardHeight = qMin(box.width() / unitFan.width(), box.height() / unitFan.height());
    // The pivot is chosen so the scaled fan's centre falls on the box centre. The angles are
    // symmetric, so unitFan's centre lies on x = 0, and the pivot ends up straight below the box
    // centre by cardHeight times the unit fan's height above its centre.
    const QPointF pivot = box.center() - unitFan.center() * cardHeight;
    const QSizeF card = FannedCardSize(cardHeight);
    for (size_t i = 0; i < kFanCards.size(); ++i) {
        painter.save();
        // combine = true stacks the card's placement on the painter's current transform instead of
        // replacing it. PaintFace then draws into (0, 0, card) in the placed frame.
        painter.setTransform(FannedCardPlace(pivot, kFanFirstAngle + kFanStep * i, card), true);
        PaintFace(painter, kFanCards[i], card);
        painter.restore();
    }
}

// The ornaments of the program icons, drawn on the 64 x 64 grid.
void DrawUpArrow(QPainter& painter) {
    // A gold upward arrow in the top-right corner of the 64 grid, with its shaft from y = 26 up to
    // the tip at y = 12.
    painter.setPen(QPen(kGold, 3.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(QPolygonF({QPointF(49, 18), QPointF(54, 12), QPointF(59, 18)}));
    painter.drawLine(QPointF(54, 12), QPointF(54, 26));
}

void DrawChip(QPainter& painter) {
    // A red chip centred at (50, 50) with a dashed white rim and a thinner inner ring.
    painter.setPen(QPen(Qt::white, 1.4, Qt::DashLine));
    painter.setBrush(kRed);
    painter.drawEllipse(QPointF(50, 50), 8, 8);
    painter.setPen(QPen(Qt::white, 0.8));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QPointF(50, 50), 4.5, 4.5);
}

// The family's own motif: the four suits fanned.
IconMotif FamilyMotif() {
    IconMotif motif;
    for (int suit = kSpade; suit <= kClub; ++suit) {
        // One card per suit, 1 to 4, all at (32, 40) and 32 high with no rank. Their angles are
        // -30, -10, 10 and 30 degrees.
        motif.cards.push_back({32, 40, 32, -30.0 + 20 * (suit - 1), suit, ""});
    }
    return motif;
}

void DrawMotif(QPainter& painter, const IconMotif& motif) {
    // Cards are painted in list order, so later ones cover earlier ones. The ornament goes on top
    // of them all.
    for (const IconCard& card : motif.cards) {
        DrawMiniCard(painter, QPointF(card.x, card.y), card.height, card.angle, card.suit,
                     QString::fromUtf8(card.rank));
    }
    switch (motif.ornament) {
        case IconOrnament::UpArrow:
            DrawUpArrow(painter);
            break;
        case IconOrnament::Chip:
            DrawChip(painter);
            break;
        case IconOrnament::None:
            break;
    }
}

}  // namespace

bool HasButton(const QString& name) {
    return FindButton(name) != nullptr;
}

// An unknown name draws nothing. The margin is 10% of the shorter side, all round.
void PaintButton(QPainter& painter, const QString& name, QSizeF size) {
    const ButtonDesign* button = FindButton(name);
    if (button == nullptr) {
        return;
    }
    QString caption = QString::fromLatin1(button->caption);
    const qreal margin = qMin(size.width(), size.height()) * 0.1;
    const QRectF area(margin, margin, size.width() - 2 * margin, size.height() - 2 * margin);
    QRectF iconBox;
    QRectF textBox;
    QFont font;
    // A button at least 0.8 as high as it is wide is laid out tall. For example, 80 x 64 is tall
    // (64 >= 64), while 100 x 50 is wide.
    if (size.height() >= size.width() * 0.8) {
        // Tall: icon above, caption below.
        const qreal textHeight = area.height() * 0.26;
        const qreal side = qMin(area.width(), area.height() - textHeight - margin / 2);
        iconBox = QRectF(area.center().x() - side / 2, area.top(), side, side);
        textBox = QRectF(area.left(), area.bottom() - textHeight, area.width(), textHeight);
        font = CaptionFont(caption, textBox.width(), textBox.height());
    } else {
        // Wide: icon and caption side by side, centred together.
        const qreal side = qMin(area.height(), area.width() * 0.3);
        const qreal gap = side * 0.15;
        const qreal room = area.width() - side - gap;
        // The one-line size is capped at 62% of the icon side and at 20 pixels.
        font = CaptionFont(caption, room, qMin(side * 0.62, 20.0));
        if (caption.contains(' ')) {
            // A caption of two words goes on two lines when that lets it be larger.
            const QString twoLines = QString(caption).replace(' ', '\n');
            const QString longest =
                twoLines.section('\n', 0, 0).size() >= twoLines.section('\n', 1).size()
                    ? twoLines.section('\n', 0, 0)
                    : twoLines.section('\n', 1);
            const QFont twoLineFont = CaptionFont(longest, room, area.height() * 0.4);
            // The two-line form is kept only when its font is more than 15% larger, so near ties
            // stay on one line.
            if (twoLineFont.pixelSize() > font.pixelSize() * 1.15) {
                font = twoLineFont;
                caption = twoLines;
            }
        }
        // Each line is measured in the final font, so the icon and caption can be centred as one
        // group.
        qreal textWidth = 0;
        for (const QString& line : caption.split('\n')) {
            textWidth = qMax(textWidth, QFontMetricsF(font).horizontalAdvance(line));
        }
        const qreal left = area.center().x() - (side + gap + textWidth) / 2;
        // qMax stops the icon from leaving the area on the left when the group is wider than the
        // area.
        iconBox = QRectF(qMax(area.left(), left), area.center().y() - side / 2, side, side);
        // The text box starts one gap right of the icon and spans the full area height, so
        // AlignCenter also centres the lines vertically.
        textBox = QRectF(iconBox.right() + gap, area.top(), textWidth + 1, area.height());
    }
    DrawIcon(painter, button->icon, iconBox);
    painter.setFont(font);
    painter.setPen(kCaption);
    painter.drawText(textBox, Qt::AlignCenter, caption);
}

void PaintUndoMark(QPainter& painter, QSizeF size) {
    const QRectF rect(QPointF(0, 0), size);
    // The edge and corner radius are 1.5 and 4.5 design units scaled from kCardWidth. A width of
    // 72 gives 1.5 and 4.5, and 144 gives 3 and 9; the edge is never under 1.
    const qreal edge = qMax(1.0, size.width() / kCardWidth * 1.5);
    const qreal radius = size.width() * 4.5 / kCardWidth;
    // The colours are partly transparent (alpha 200 and 230), so the mark shows as a faint card
    // over what lies beneath.
    painter.setPen(QPen(QColor(0xFF, 0xFF, 0xFF, 200), edge));
    painter.setBrush(QColor(0xF4, 0xF1, 0xE8, 230));
    // The rectangle is inset by half the pen width, so the whole stroke stays inside size.
    painter.drawRoundedRect(rect.adjusted(edge / 2, edge / 2, -edge / 2, -edge / 2), radius,
                            radius);
    // The icon side is the smaller of 70% of the width and half the height, with its top at 14% of
    // the height. At 72 x 100 that gives side 50 spanning y 14 to 64, and the caption box spans y
    // 68 to 88.
    const qreal side = qMin(size.width() * 0.7, size.height() * 0.5);
    const QRectF iconBox(rect.center().x() - side / 2, size.height() * 0.14, side, side);
    DrawIcon(painter, IconUndo, iconBox);
    const QString caption = QStringLiteral("Undo");
    const QRectF textBox(size.width() * 0.1, iconBox.bottom() + size.height() * 0.04,
                         size.width() * 0.8, size.height() * 0.2);
    painter.setFont(CaptionFont(caption, textBox.width(), textBox.height()));
    painter.setPen(kCaption);
    painter.drawText(textBox, Qt::AlignCenter, caption);
}

void PaintBanner(QPainter& painter, QSizeF size) {
    const QRectF rect(QPointF(0, 0), size);
    QLinearGradient felt(rect.topLeft(), rect.bottomLeft());
    felt.setColorAt(0, kFelt.lighter(120));
    felt.setColorAt(1, kFelt.darker(150));
    painter.fillRect(rect, felt);
    // The border is 2.5% of the height, at least 1. With its pen centred 1.5 borders in, the gold
    // line covers the band from 1 to 2 borders in from each edge.
    const qreal border = qMax(1.0, size.height() * 0.025);
    painter.setPen(QPen(kGold, border));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect.adjusted(border * 1.5, border * 1.5, -border * 1.5, -border * 1.5));

    // A banner at least 1.6 times as wide as it is high is wide. For example, 400 x 200 is wide
    // and 300 x 240 is tall.
    const bool wide = size.width() >= size.height() * 1.6;
    // The fan keeps one and a half line widths clear of the gold line: on the left in a
    // wide banner, below the title in a tall one.
    const QRectF inside = rect.adjusted(border * 3.5, border * 3.5, -border * 3.5, -border * 3.5);
    // In a wide banner the fan fills the left part up to 48% of the width. In a tall one it fills
    // the inside from 52% of the height down.
    const QRectF fanBox = wide ? QRectF(inside.left(), inside.top(),
                                        size.width() * 0.48 - inside.left(), inside.height())
                               : QRectF(inside.left(), size.height() * 0.52, inside.width(),
                                        inside.bottom() - size.height() * 0.52);
    DrawFanInside(painter, fanBox);

    // In a wide banner the title goes on the right, from 50% to 96% of the width. In a tall one it
    // runs across the top, above the fan.
    const QRectF titleBox =
        wide ? QRectF(size.width() * 0.5, size.height() * 0.16, size.width() * 0.46,
                      size.height() * 0.5)
             : QRectF(inside.left(), size.height() * 0.08, inside.width(), size.height() * 0.3);
    QFont title(QStringLiteral("DejaVu Serif"));
    title.setBold(true);
    title.setItalic(true);
    // The title is sized to 62% of its box height, then shrunk in proportion, at least 6 pixels,
    // if the word is wider than the box.
    title.setPixelSize(qMax(6, qRound(titleBox.height() * 0.62)));
    const qreal textWidth = QFontMetricsF(title).horizontalAdvance(QStringLiteral("Vantrell"));
    if (textWidth > titleBox.width()) {
        title.setPixelSize(
            qMax(6, static_cast<int>(title.pixelSize() * titleBox.width() / textWidth)));
    }
    painter.setFont(title);
    // The shadow is offset 5% of the pixel size, at least 1, and drawn first so the gold text
    // covers all but its lower-right fringe.
    const qreal shadow = qMax(1.0, title.pixelSize() * 0.05);
    painter.setPen(QColor(0, 0, 0, 150));
    painter.drawText(titleBox.translated(shadow, shadow), Qt::AlignCenter,
                     QStringLiteral("Vantrell"));
    painter.setPen(kGold);
    painter.drawText(titleBox, Qt::AlignCenter, QStringLiteral("Vantrell"));

    // The subtitle box sits directly under the title box at 40% of its height, and its font is 60%
    // of that.
    const QRectF subtitleBox(titleBox.left(), titleBox.bottom(), titleBox.width(),
                             titleBox.height() * 0.4);
    QFont subtitle(QStringLiteral("DejaVu Sans"));
    subtitle.setPixelSize(qMax(6, qRound(subtitleBox.height() * 0.6)));
    painter.setFont(subtitle);
    painter.setPen(QColor(0xF4, 0xEC, 0xD6));
    painter.drawText(subtitleBox, Qt::AlignCenter, QStringLiteral("card games"));
}

void PaintProgramIcon(QPainter& painter, const IconMotif& motif, QSizeF size) {
    // The icon uses the largest centred square. For example, 48 x 64 gives a 48 square moved down
    // by 8.
    const qreal side = qMin(size.width(), size.height());
    painter.translate((size.width() - side) / 2, (size.height() - side) / 2);
    const qreal inset = qMax(0.5, side * 0.02);
    // The tile is inset 2% of the side (at least 0.5) and its corners are rounded by 18% of the
    // side.
    DrawTile(painter, QRectF(inset, inset, side - 2 * inset, side - 2 * inset), side * 0.18);
    // From here on the motif draws on a 64 x 64 grid; a 48 side scales by 0.75. A motif with no
    // cards falls back to the four-suit family motif.
    painter.scale(side / 64, side / 64);
    DrawMotif(painter, motif.cards.empty() ? FamilyMotif() : motif);
}

}  // namespace vantrell::art
