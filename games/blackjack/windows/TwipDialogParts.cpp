/*
 * Helpers that build Blackjack's dialogs from design rectangles in twips. SetUpTwipDialog fills
 * the dialog with a TwipCanvas and fixes the dialog's size. Each Add function creates a control,
 * names it, shrinks its font until the text fits, and places it on the canvas. CheckOption and
 * SetQuietly let a dialog redraw from its model without signals firing back into it.
 */
#include "TwipDialogParts.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QVBoxLayout>

#include "DesignColors.h"
#include "TwipCanvas.h"

namespace vantrell::blackjack {

namespace {

// At scale 1.0 a pixel is 15 twips; FittingFont uses this to turn a design width into pixels.
constexpr double kTwipsPerPixel = 15.0;

// The design's font, made smaller where the system's face is too wide for the control's
// text to fit its rectangle at the window's scale.
FontSpec FittingFont(QWidget& control, FontSpec font, int widthTwips, double scale) {
    // The font shrinks in quarter points down to 70% of the design size, then stops even if the
    // text still overflows. For 8.25 points the floor is 5.775, so at most ten sizes are tried,
    // from 8.25 down to 6.0.
    constexpr double kStep = 0.25;
    const double smallest = font.points * 0.7;
    // Example: 1695 twips at scale 1.0 is 113 pixels.
    const int width = static_cast<int>(widthTwips / kTwipsPerPixel * scale);
    control.setFont(ScaledFont(font, scale));
    // With each font set, the control's sizeHint gives the text width to compare.
    while (control.sizeHint().width() > width && font.points - kStep >= smallest) {
        font.points -= kStep;
        control.setFont(ScaledFont(font, scale));
    }
    // The size is returned in design points; the scale was applied only to the font set on the
    // control.
    return font;
}

template <typename W>
W* Placed(TwipCanvas& canvas, W* control, const QString& name, const QRect& place,
          const FontSpec& font) {
    control->setObjectName(name);
    // The fit is measured at the scale WindowScale gives for the canvas's parent, the dialog.
    const FontSpec fitting =
        FittingFont(*control, font, place.width(), WindowScale(canvas.parentWidget()));
    return canvas.Place(control, place.left(), place.top(), place.width(), place.height(), fitting);
}

}  // namespace

TwipCanvas& SetUpTwipDialog(QDialog& dialog, const char* name, const QString& caption,
                            int designWidth, int designHeight) {
    dialog.setObjectName(name);
    dialog.setWindowTitle(caption);
    // The canvas is a child of the dialog, which owns it, so the returned reference lasts as long
    // as the dialog.
    auto* canvas = new TwipCanvas(designWidth, designHeight, &dialog);
    auto* layout = new QVBoxLayout(&dialog);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(canvas);
    // The dialog gets a fixed size, the design size in pixels at the window scale, so it cannot be
    // resized.
    dialog.setFixedSize(canvas->DesignPixels(WindowScale(dialog.parentWidget())));
    const QWidget* parent = dialog.parentWidget();
    // The dialog is centred on the parent's screen when there is a parent, otherwise on its own;
    // with no screen it is not moved.
    if (const QScreen* screen = parent != nullptr ? parent->screen() : dialog.screen()) {
        dialog.move(screen->availableGeometry().center() - dialog.rect().center());
    }
    return *canvas;
}

// Example: the place (240, 240) in a frame at (720, 120) becomes (960, 360).
QRect InFrame(const QRect& frame, const QRect& place) {
    return place.translated(frame.topLeft());
}

QGroupBox* AddFrame(TwipCanvas& canvas, const char* name, const QString& caption,
                    const QRect& place, const FontSpec& font) {
    return Placed(canvas, new QGroupBox(caption), name, place, font);
}

QLabel* AddLabel(TwipCanvas& canvas, const char* name, const QString& text, const QRect& place,
                 const FontSpec& font, Qt::Alignment align) {
    auto* label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    // Vertical centring is always added to the requested horizontal alignment.
    label->setAlignment(align | Qt::AlignVCenter);
    return Placed(canvas, label, name, place, font);
}

QLabel* AddValueLabel(TwipCanvas& canvas, const char* name, const QRect& place) {
    QLabel* label = AddLabel(canvas, name, {}, place, kValueFont, Qt::AlignHCenter);
    SetTextColour(*label, kValueColour);
    return label;
}

QCheckBox* AddCheckBox(TwipCanvas& canvas, const char* name, const QString& caption,
                       const QRect& place, const FontSpec& font) {
    return Placed(canvas, new QCheckBox(caption), name, place, font);
}

QRadioButton* AddOption(TwipCanvas& canvas, QButtonGroup& group, int id, const QString& name,
                        const QString& caption, const QRect& place, const FontSpec& font) {
    auto* option = Placed(canvas, new QRadioButton(caption), name, place, font);
    // This id is what the group's idClicked reports and what CheckOption looks up.
    group.addButton(option, id);
    return option;
}

QScrollBar* AddScrollBar(TwipCanvas& canvas, const char* name, const QRect& place,
                         const ScrollRange& range) {
    auto* bar = Placed(canvas, new QScrollBar(Qt::Horizontal), name, place, kDialogFont);
    bar->setRange(range.minimum, range.maximum);
    bar->setSingleStep(range.smallChange);
    bar->setPageStep(range.largeChange);
    return bar;
}

QPushButton* AddButton(TwipCanvas& canvas, const char* name, const QString& caption,
                       const QRect& place, const FontSpec& font) {
    auto* button = Placed(canvas, new QPushButton(caption), name, place, font);
    // With auto-default off, a focused button does not take Enter; each dialog picks its one
    // default with setDefault.
    button->setAutoDefault(false);
    return button;
}

void CheckOption(QButtonGroup& group, int id) {
    // For a known id, the exclusive group unchecks the others itself.
    if (QAbstractButton* button = group.button(id)) {
        button->setChecked(true);
        return;
    }
    // An exclusive group keeps one button checked; none is let go of for a moment.
    group.setExclusive(false);
    for (QAbstractButton* button : group.buttons()) {
        button->setChecked(false);
    }
    group.setExclusive(true);
}

void SetQuietly(QScrollBar& bar, int value) {
    // The blocker stops the bar's signals until the function returns, so setValue emits no
    // valueChanged.
    const QSignalBlocker blocker(bar);
    bar.setValue(value);
}

void SetQuietly(QCheckBox& box, bool ticked) {
    const QSignalBlocker blocker(box);
    box.setChecked(ticked);
}

void SetTextColour(QWidget& control, Rgb colour) {
    // Only the WindowText role changes, in a copy of the control's palette that is then set back.
    QPalette palette = control.palette();
    palette.setColor(QPalette::WindowText, ToColor(colour));
    control.setPalette(palette);
}

}  // namespace vantrell::blackjack
