// Drawing the table's controls, as a classic form would show them, at the table's scale.
#include <QFontMetrics>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionSlider>
#include <algorithm>

#include "CardArt.h"
#include "DesignColors.h"
#include "DesignFonts.h"
#include "DisplayText.h"
#include "TableWidget.h"

namespace vantrell {

namespace {

// The layout's pixels are 96 to the inch, like the twips they come from.
constexpr double kDesignDpi = 96.0;
const QColor kBorderColor{0, 0, 0};
const QColor kDisabledText{0x80, 0x80, 0x80};
const QColor kFrameShadow{0x80, 0x80, 0x80};
const QColor kFrameLight{0xFF, 0xFF, 0xFF};
// Used opaque for a target's outline and at alpha 60 for its fill.
const QColor kHighlight{0xFF, 0xE0, 0x40};
// Drawn as white dashes over a solid black line, so the ring shows against light and dark
// backgrounds alike.
const QColor kFocusRing{0xFF, 0xFF, 0xFF};

}  // namespace

// Caches DesignFamily's answer per family name in families_, so each name is looked up once for
// the widget's lifetime.
QString TableWidget::FamilyFor(const std::string& family) const {
    auto found = families_.find(family);
    if (found == families_.end()) {
        found = families_.emplace(family, DesignFamily(family)).first;
    }
    return found->second;
}

// The size is scaled by Scale() and corrected for the device, because Qt converts points to pixels
// at the device's own logical DPI. Example: 12 points at scale 1.5 gives 18 points at 96 DPI, or
// 14.4 at 120 DPI. A device reporting no DPI is treated as 96, and the size never falls below 0.5.
QFont TableWidget::FontOf(const FontSpec& wanted, const QPaintDevice& device) const {
    QFont font(FamilyFor(wanted.family));
    const double dpi = device.logicalDpiY() > 0 ? device.logicalDpiY() : kDesignDpi;
    font.setPointSizeF(std::max(0.5, wanted.points * Scale() * kDesignDpi / dpi));
    font.setBold(wanted.bold);
    font.setItalic(wanted.italic);
    font.setUnderline(wanted.underline);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

int TableWidget::BorderPixels() const {
    // Example: scale 1.4 gives 1 and 2.5 gives 3. The result is never below 1.
    return std::max(1, qRound(Scale()));
}

void TableWidget::DrawBorder(QPainter& painter, const QRect& rect) const {
    // Bands are drawn inside the rectangle. Their width is capped by its sides, so a tiny
    // rectangle is simply filled.
    const int width = std::min({BorderPixels(), rect.width(), rect.height()});
    painter.fillRect(QRect(rect.left(), rect.top(), rect.width(), width), kBorderColor);
    // QRect::bottom() is the last row, so bottom() - width + 1 is where a band of that width must
    // start. The right edge is handled the same way.
    painter.fillRect(QRect(rect.left(), rect.bottom() - width + 1, rect.width(), width),
                     kBorderColor);
    painter.fillRect(QRect(rect.left(), rect.top(), width, rect.height()), kBorderColor);
    painter.fillRect(QRect(rect.right() - width + 1, rect.top(), width, rect.height()),
                     kBorderColor);
}

void TableWidget::DrawTable(QPainter& painter) const {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The table's background covers the whole widget. Controls then paint in drawing order, later
    // ones over earlier ones.
    painter.fillRect(rect(), ToColor(table_.background, palette()));
    for (const Control* control : DrawingOrder()) {
        DrawControl(painter, *control, RectOf(*control));
    }
}

void TableWidget::DrawControl(QPainter& painter, const Control& control, const QRect& rect) const {
    // Kinds not listed draw nothing. Frames and lines work out their own geometry rather than
    // using rect.
    switch (control.kind) {
        case ControlKind::Picture:
            DrawPicture(painter, control, rect);
            break;
        case ControlKind::Label:
            DrawLabel(painter, control, rect);
            break;
        case ControlKind::Button:
            DrawButton(painter, control, rect);
            break;
        case ControlKind::Frame:
            DrawFrame(painter, control);
            break;
        case ControlKind::Line:
            DrawLine(painter, control);
            break;
        case ControlKind::ScrollBar:
            DrawScrollBar(painter, control, rect);
            break;
        case ControlKind::CheckBox:
        case ControlKind::OptionButton:
            DrawCheck(painter, control, rect);
            break;
        case ControlKind::ListBox:
            DrawListBox(painter, control, rect);
            break;
    }
}

// The highlighted target under a lifted card and the keyboard's focus ring.
void TableWidget::DrawMarks(QPainter& painter) const {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Example: scale 2 gives a 5-pixel line and a radius of 8. The line is never thinner than 2.
    const double line = std::max(2.0, 2.5 * Scale());
    const double radius = 4 * Scale();
    if (highlight_) {
        if (const Control* target = table_.Find(*highlight_)) {
            const QRectF rect =
                QRectF(RectOf(*target)).adjusted(line / 2, line / 2, -line / 2, -line / 2);
            QColor fill = kHighlight;
            fill.setAlpha(60);
            painter.setBrush(fill);
            painter.setPen(QPen(kHighlight, line));
            painter.drawRoundedRect(rect, radius, radius);
        }
    }
    // The ring needs focusShown_, which is set by keyboard navigation, and a visible focused
    // control.
    if (focus_ && focusShown_) {
        const Control* focused = table_.Find(*focus_);
        if (focused != nullptr && focused->visible) {
            // Outset by a full line, so the ring lies around the control without covering it.
            const QRectF rect = QRectF(RectOf(*focused)).adjusted(-line, -line, line, line);
            painter.setBrush(Qt::NoBrush);
            painter.setPen(QPen(Qt::black, line));
            painter.drawRoundedRect(rect, radius, radius);
            painter.setPen(QPen(kFocusRing, line, Qt::DashLine));
            painter.drawRoundedRect(rect, radius, radius);
        }
    }
    painter.restore();
}

void TableWidget::DrawScrollBar(QPainter& painter, const Control& control,
                                const QRect& rect) const {
    QStyleOptionSlider option;
    option.initFrom(this);
    option.rect = rect;
    // Every scroll bar is drawn horizontal.
    option.orientation = Qt::Horizontal;
    option.minimum = control.minimum;
    option.maximum = control.maximum;
    option.sliderPosition = control.value;
    option.sliderValue = control.value;
    option.singleStep = control.smallChange;
    option.pageStep = control.largeChange;
    option.subControls = QStyle::SC_All;
    // The widget's own focus is kept off the control. Enabled comes from the control alone.
    option.state &= ~(QStyle::State_HasFocus | QStyle::State_Enabled);
    option.state |= QStyle::State_Horizontal;
    if (control.enabled) {
        option.state |= QStyle::State_Enabled;
    }
    painter.save();
    // The style draws in a coordinate system whose origin is the control's corner. The translate
    // is undone by restore().
    painter.translate(rect.topLeft());
    option.rect = QRect(QPoint(0, 0), rect.size());
    style()->drawComplexControl(QStyle::CC_ScrollBar, &option, &painter, this);
    painter.restore();
}

void TableWidget::DrawCheck(QPainter& painter, const Control& control, const QRect& rect) const {
    if (!control.transparent) {
        painter.fillRect(rect, ToColor(control.backColor, palette()));
    }
    QStyleOptionButton option;
    option.initFrom(this);
    option.state &= ~(QStyle::State_HasFocus | QStyle::State_MouseOver | QStyle::State_Enabled);
    // Any nonzero value draws as checked.
    option.state |= control.value != 0 ? QStyle::State_On : QStyle::State_Off;
    if (control.enabled) {
        option.state |= QStyle::State_Enabled;
    }
    const bool radio = control.kind == ControlKind::OptionButton;
    // Example: scale 1.5 gives a 20-pixel indicator, or the row height if that is smaller. It is
    // centred vertically at the left edge.
    const int size = std::min(rect.height(), qRound(13 * Scale()));
    option.rect = QRect(rect.left(), rect.top() + (rect.height() - size) / 2, size, size);
    style()->drawPrimitive(radio ? QStyle::PE_IndicatorRadioButton : QStyle::PE_IndicatorCheckBox,
                           &option, &painter, this);
    // The caption begins after the indicator plus a 4-pixel gap at design scale.
    const QRect textRect = rect.adjusted(size + qRound(4 * Scale()), 0, 0, 0);
    painter.save();
    painter.setClipRect(rect);
    painter.setFont(FontOf(control.font, *painter.device()));
    painter.setPen(control.enabled ? ToColor(control.foreColor, palette()) : kDisabledText);
    painter.drawText(textRect, Qt::AlignVCenter | Qt::AlignLeft | Qt::TextShowMnemonic,
                     DisplayText(control.text));
    painter.restore();
}

void TableWidget::DrawListBox(QPainter& painter, const Control& control, const QRect& rect) const {
    painter.fillRect(rect, ToColor(control.backColor, palette()));
    DrawBorder(painter, rect);
    const QFont font = FontOf(control.font, *painter.device());
    // Rows are one font line high on the painting device, never less than 1.
    const int rowHeight = std::max(1, QFontMetrics(font, painter.device()).height());
    const int inset = BorderPixels();
    painter.save();
    // Rows are drawn from the top without scrolling. Those past the bottom are cut off inside the
    // border.
    painter.setClipRect(rect.adjusted(inset, inset, -inset, -inset));
    painter.setFont(font);
    for (int row = 0; row < static_cast<int>(control.rows.size()); ++row) {
        const QRect line(rect.left() + inset, rect.top() + inset + row * rowHeight,
                         rect.width() - 2 * inset, rowHeight);
        // Only the row equal to value is highlighted. A value outside the rows highlights none.
        const bool selected = row == control.value;
        if (selected) {
            painter.fillRect(line, palette().color(QPalette::Highlight));
        }
        painter.setPen(selected ? palette().color(QPalette::HighlightedText)
                                : ToColor(control.foreColor, palette()));
        // Text is indented by twice the border width.
        painter.drawText(line.adjusted(inset * 2, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft,
                         QString::fromStdString(control.rows[row]));
    }
    painter.restore();
}

// A picture that is not stretched shows a card at its design size in the middle of its
// control, so that a slot a little larger than the card frames it evenly.
void TableWidget::DrawPicture(QPainter& painter, const Control& control, const QRect& rect) const {
    const Picture& picture = control.picture;
    if (picture.kind != Picture::Kind::None && !rect.isEmpty()) {
        QRect area = rect;
        // Stacked decks and stretched pictures fill the whole control.
        if (!control.stretch && picture.kind != Picture::Kind::StackedDeck) {
            const QSize size(qRound(control.pictureWidth * Scale()),
                             qRound(control.pictureHeight * Scale()));
            // Example: a 71x96 card in an 80x110 control at scale 1 is placed 4 right and 7 down,
            // because the integer halves of 9 and 14 are 4 and 7.
            area = QRect(rect.left() + (rect.width() - size.width()) / 2,
                         rect.top() + (rect.height() - size.height()) / 2, size.width(),
                         size.height());
        }
        const QPixmap art =
            CardArt::Render(picture, area.size(), painter.device()->devicePixelRatioF());
        painter.save();
        // A card larger than its control is clipped to the control.
        painter.setClipRect(rect);
        painter.drawPixmap(area.topLeft(), art);
        painter.restore();
    }
    // The border is drawn even when there is no picture.
    if (control.border == Border::FixedSingle) {
        DrawBorder(painter, rect);
    }
}

void TableWidget::DrawLabel(QPainter& painter, const Control& control, const QRect& rect) const {
    if (!control.transparent) {
        painter.fillRect(rect, ToColor(control.backColor, palette()));
    }
    QRect textRect = rect;
    if (control.border == Border::FixedSingle) {
        DrawBorder(painter, rect);
        const int width = BorderPixels();
        // The text keeps clear of the border by the border's width.
        textRect.adjust(width, width, -width, -width);
    }
    // An empty caption stops after the background and border.
    if (control.text.empty()) {
        return;
    }
    painter.save();
    painter.setClipRect(rect);
    painter.setFont(FontOf(control.font, *painter.device()));
    painter.setPen(control.enabled ? ToColor(control.foreColor, palette()) : kDisabledText);
    // Text wraps and starts at the top. Only its horizontal placement follows the control's
    // alignment.
    painter.drawText(textRect, Qt::AlignTop | Qt::TextWordWrap | HorizontalAlignment(control.align),
                     DisplayText(control.text));
    painter.restore();
}

// A command button: the style's bevel in the button's colour, then its picture or caption,
// shifted down and right while it is pressed.
void TableWidget::DrawButton(QPainter& painter, const Control& control, const QRect& rect) const {
    const bool pressed = pressedButton_ && control.Is(*pressedButton_);
    QStyleOptionButton option;
    option.initFrom(this);
    option.rect = rect;
    option.state &= ~(QStyle::State_HasFocus | QStyle::State_MouseOver | QStyle::State_Enabled);
    // pressedButton_ selects the sunken bevel. Hover and the widget's own focus are cleared, so
    // the widget's state does not show on every button.
    option.state |= pressed ? QStyle::State_Sunken : QStyle::State_Raised;
    if (control.enabled) {
        option.state |= QStyle::State_Enabled;
    }
    // The style draws the bevel with the control's colours, passed through the option's palette.
    option.palette.setColor(QPalette::Button, ToColor(control.backColor, palette()));
    option.palette.setColor(QPalette::ButtonText, ToColor(control.foreColor, palette()));
    style()->drawControl(QStyle::CE_PushButtonBevel, &option, &painter, this);

    const int margin = std::max(2, qRound(3 * Scale()));
    QRect content = rect.adjusted(margin, margin, -margin, -margin);
    if (pressed) {
        // While pressed, the picture or caption moves by one border width in each direction.
        content.translate(BorderPixels(), BorderPixels());
    }
    if (content.isEmpty()) {
        return;
    }
    if (!control.buttonPicture.empty()) {
        QPixmap image = CardArt::ButtonImage(QString::fromStdString(control.buttonPicture),
                                             content.size(), painter.device()->devicePixelRatioF());
        // If no image is found for buttonPicture, the caption is drawn instead.
        if (!image.isNull()) {
            if (!control.enabled) {
                // Disabled buttons show the style's greyed form of the image.
                image = style()->generatedIconPixmap(QIcon::Disabled, image, &option);
            }
            painter.drawPixmap(content.topLeft(), image);
            return;
        }
    }
    painter.save();
    painter.setClipRect(rect);
    painter.setFont(FontOf(control.font, *painter.device()));
    painter.setPen(control.enabled ? ToColor(control.foreColor, palette()) : kDisabledText);
    painter.drawText(content, Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic,
                     DisplayText(control.text));
    painter.restore();
}

// A frame: an etched outline whose top runs through the middle of the caption.
void TableWidget::DrawFrame(QPainter& painter, const Control& control) const {
    const QRect rect = RectOf(control);
    if (!control.transparent) {
        painter.fillRect(rect, ToColor(control.backColor, palette()));
    }
    const QFont font = FontOf(control.font, *painter.device());
    const QFontMetrics metrics(font, painter.device());
    const QString caption = DisplayText(control.text);
    const int line = BorderPixels();
    // With a caption, the outline's top runs through the caption's vertical middle, half a font
    // line down.
    const int top = caption.isEmpty() ? rect.top() : rect.top() + metrics.height() / 2;
    // The outline is shrunk by one line width, so the light copy offset down and right still fits
    // inside the control.
    const QRect outline(rect.left(), top, rect.width() - line, rect.bottom() - top + 1 - line);
    const QRect captionRect(rect.left() + qRound(6 * Scale()), rect.top(),
                            metrics.horizontalAdvance(caption) + 2 * line, metrics.height());

    painter.save();
    // The caption's box is cut out of the clip, so the outline breaks where the caption stands.
    painter.setClipRegion(QRegion(rect).subtracted(caption.isEmpty() ? QRegion() : captionRect));
    const auto drawOutline = [&](const QRect& box, const QColor& colour) {
        painter.fillRect(QRect(box.left(), box.top(), box.width(), line), colour);
        painter.fillRect(QRect(box.left(), box.bottom() - line + 1, box.width(), line), colour);
        painter.fillRect(QRect(box.left(), box.top(), line, box.height()), colour);
        painter.fillRect(QRect(box.right() - line + 1, box.top(), line, box.height()), colour);
    };
    // The light outline goes first, offset by a line, and the shadow is drawn over it. The offset
    // strip of light gives the etched look.
    drawOutline(outline.translated(line, line), kFrameLight);
    drawOutline(outline, kFrameShadow);
    // The clip is reset to the whole control, so the caption itself can be drawn.
    painter.setClipRect(rect);
    if (!caption.isEmpty()) {
        painter.setFont(font);
        painter.setPen(control.enabled ? ToColor(control.foreColor, palette()) : kDisabledText);
        painter.drawText(captionRect, Qt::AlignCenter | Qt::TextSingleLine, caption);
    }
    painter.restore();
}

// Lines along an axis are filled on whole pixels so that they stay sharp.
void TableWidget::DrawLine(QPainter& painter, const Control& control) const {
    const double width = std::max(1.0, control.borderWidth * Scale());
    const QPointF from = MapPoint(control.left, control.top);
    const QPointF to = MapPoint(control.left + control.width, control.top + control.height);
    const QColor colour = ToColor(control.foreColor, palette());
    // A line with zero width or height becomes a band of the pen's width centred on it. toRect()
    // rounds the band to whole pixels. Example: a 3-pixel horizontal line at y 10 spans 8.5 to
    // 11.5 before rounding.
    if (control.width == 0 || control.height == 0) {
        const QRectF band = QRectF(from, to).normalized().adjusted(
            control.width == 0 ? -width / 2 : 0, control.height == 0 ? -width / 2 : 0,
            control.width == 0 ? width / 2 : 0, control.height == 0 ? width / 2 : 0);
        painter.fillRect(band.toRect(), colour);
        return;
    }
    painter.save();
    // Flat caps end a slanted line exactly at its end points.
    painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(from, to);
    painter.restore();
}

}  // namespace vantrell
