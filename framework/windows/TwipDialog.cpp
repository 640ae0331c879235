/*
 * Builds the framework's dialogs on a TwipCanvas: the constructor names and captions the dialog
 * and creates the canvas, and with FillWindow a zero-margin layout makes that canvas cover the
 * dialog so it rescales with every resize. The Open and Centre methods size and place the window
 * on the parent's screen, the primary screen or the screen it is on. Each Add method creates a Qt
 * control, sets its object name from UTF-8 and hands it to the canvas with its twip rectangle and
 * font. A control placed in a frame becomes the frame's child and first gets the dialog's text
 * colours in its own palette.
 */
#include "TwipDialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QVBoxLayout>

#include "DesignColors.h"
#include "DisplayText.h"

namespace vantrell {

namespace {

// Passing the byte count converts the whole string, embedded zero bytes included, without relying
// on a terminator.
QString FromUtf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A frame's caption colour and font are its own: the controls in it take the dialog's
// text colours, since unset palette roles are taken from the parent.
void KeepTextColours(QWidget& control, const QPalette& dialog) {
    QPalette palette = control.palette();
    // Every colour group is copied, so inactive and disabled controls in a frame match the dialog
    // too, not only active ones.
    for (const QPalette::ColorGroup group :
         {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        for (const QPalette::ColorRole role :
             {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
            palette.setColor(group, role, dialog.color(group, role));
        }
    }
    // Because these roles are now set on the control itself, they are no longer taken from the
    // group box, whose caption colour may differ.
    control.setPalette(palette);
}

}  // namespace

TwipDialog::TwipDialog(const std::string& name, const std::string& caption, int designWidth,
                       int designHeight, QWidget* parent, CanvasFit fit, Qt::WindowFlags flags)
    : QDialog(parent, flags) {
    setObjectName(FromUtf8(name));
    setWindowTitle(FromUtf8(caption));
    // The dialog is the canvas's Qt parent, so it owns the canvas and deletes it.
    canvas_ = new TwipCanvas(designWidth, designHeight, this);
    // With PlacedByWindow no layout is made, and the canvas keeps its own geometry until the
    // dialog moves or resizes it.
    if (fit == CanvasFit::FillWindow) {
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(canvas_);
    }
}

const QScreen* TwipDialog::OpeningScreen() const {
    // A dialog without a parent opens on the primary screen; that call can give null, which
    // ScreenArea handles.
    return parentWidget() != nullptr ? parentWidget()->screen() : QApplication::primaryScreen();
}

QRect TwipDialog::ScreenArea() const {
    const QScreen* screen = OpeningScreen();
    // With no screen at all, the area falls back to a fixed 800 by 600 rectangle at the origin.
    return screen != nullptr ? screen->availableGeometry() : QRect(0, 0, 800, 600);
}

void TwipDialog::OpenCentred() {
    // The resize comes first so that rect() below already has the new size.
    resize(canvas_->DesignPixels(WindowScale(parentWidget())));
    // QRect::center rounds down: an area of 1920 by 1040 at the origin has centre (959, 519), and
    // a 600 by 400 dialog has (299, 199), so it moves to (660, 320).
    move(ScreenArea().center() - rect().center());
}

void TwipDialog::OpenMaximised() {
    // The window is first given the available area of the opening screen, so it is maximised on
    // that screen.
    setGeometry(ScreenArea());
    setWindowState(Qt::WindowMaximized);
}

void TwipDialog::OpenFullScreen() {
    if (const QScreen* screen = OpeningScreen()) {
        // The full screen geometry is used, not the available area, because full-screen mode
        // covers the whole screen; with no screen only the window state is set.
        setGeometry(screen->geometry());
    }
    setWindowState(Qt::WindowFullScreen);
}

void TwipDialog::CentreOnScreen() {
    // Unlike OpeningScreen, this uses the screen the window is on now; with none at all the window
    // stays where it is.
    const QScreen* shown = screen() != nullptr ? screen() : QGuiApplication::primaryScreen();
    if (shown == nullptr) {
        return;
    }
    // frameGeometry includes the title bar and borders, so the whole outer window is centred;
    // move() positions that same outer corner.
    QRect frame = frameGeometry();
    frame.moveCenter(shown->availableGeometry().center());
    move(frame.topLeft());
}

void TwipDialog::SetSchemeBackground(char scheme, bool buttonsToo) {
    ApplySchemeBackground(*this, scheme, buttonsToo);
}

void TwipDialog::SetBackground(Rgb colour, bool buttonsToo) {
    ApplyBackground(*this, colour, buttonsToo);
}

// The shared path of the Add methods that take a font: only the choice between canvas and frame
// differs.
template <typename W>
W* TwipDialog::Add(const std::string& name, W* control, const TwipRect& place, const FontSpec& font,
                   QWidget* frame) {
    control->setObjectName(FromUtf8(name));
    if (frame == nullptr) {
        return canvas_->Place(control, place, font);
    }
    // Only controls in a frame need the copied colours, because a frame's children would otherwise
    // take its palette.
    KeepTextColours(*control, palette());
    return canvas_->PlaceIn(frame, control, place, font);
}

QLabel* TwipDialog::AddLabel(const std::string& name, const std::string& text,
                             const TwipRect& place, const FontSpec& font, Align align,
                             QWidget* frame) {
    auto* label = new QLabel(FromUtf8(text));
    label->setTextFormat(Qt::PlainText);
    // Top alignment keeps the first line of text at the top of the rectangle, whatever its height.
    label->setAlignment(HorizontalAlignment(align) | Qt::AlignTop);
    return Add(name, label, place, font, frame);
}

QPushButton* TwipDialog::AddButton(const std::string& name, const std::string& caption,
                                   const TwipRect& place, const FontSpec& font, QWidget* frame) {
    return Add(name, new QPushButton(FromUtf8(caption)), place, font, frame);
}

QCheckBox* TwipDialog::AddCheckBox(const std::string& name, const std::string& caption,
                                   const TwipRect& place, const FontSpec& font, QWidget* frame) {
    return Add(name, new QCheckBox(FromUtf8(caption)), place, font, frame);
}

QRadioButton* TwipDialog::AddOption(const std::string& name, const std::string& caption,
                                    const TwipRect& place, const FontSpec& font, QWidget* frame) {
    return Add(name, new QRadioButton(FromUtf8(caption)), place, font, frame);
}

QScrollBar* TwipDialog::AddScrollBar(const std::string& name, const TwipRect& place,
                                     QWidget* frame) {
    // A scroll bar has no font and does not pass through Add, so it neither takes a scaled font
    // nor gets the dialog's text colours in a frame.
    auto* bar = new QScrollBar(Qt::Horizontal);
    bar->setObjectName(FromUtf8(name));
    return frame == nullptr ? canvas_->Place(bar, place) : canvas_->PlaceIn(frame, bar, place);
}

QListWidget* TwipDialog::AddListBox(const std::string& name, const TwipRect& place,
                                    const FontSpec& font, QWidget* frame) {
    return Add(name, new QListWidget, place, font, frame);
}

QGroupBox* TwipDialog::AddFrame(const std::string& name, const std::string& caption,
                                const TwipRect& place, const FontSpec& font) {
    // A frame is always placed on the canvas itself, never inside another frame.
    return Add(name, new QGroupBox(FromUtf8(caption)), place, font, nullptr);
}

}  // namespace vantrell
