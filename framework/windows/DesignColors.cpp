/*
 * Turns 0xRRGGBB values into Qt colours and writes them into widget palettes.
 * ApplySchemeBackground looks up the scheme's colour and hands it to ApplyBackground, which sets
 * the window role (and, on request, the button role) and switches on background filling.
 * SetTextColor changes only the text role.
 */
#include "DesignColors.h"

#include <QWidget>
#include <optional>

#include "ColorScheme.h"

namespace vantrell {

QColor ToColor(Rgb rgb, const QPalette& palette) {
    // kButtonFace is not split into channels; it is taken from the given palette, which defaults
    // to the application's.
    if (rgb == kButtonFace) {
        return palette.color(QPalette::Button);
    }
    // Each channel is one byte: 0x0080FF gives red 0, green 128 and blue 255.
    return QColor(static_cast<int>((rgb >> 16) & 0xFF), static_cast<int>((rgb >> 8) & 0xFF),
                  static_cast<int>(rgb & 0xFF));
}

void ApplySchemeBackground(QWidget& window, char scheme, bool buttonsToo) {
    // When SchemeColor gives no value for the scheme, the window keeps its palette untouched.
    if (const std::optional<Rgb> schemeColor = SchemeColor(scheme)) {
        ApplyBackground(window, *schemeColor, buttonsToo);
    }
}

void ApplyBackground(QWidget& window, Rgb colour, bool buttonsToo) {
    const QColor background = ToColor(colour);
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, background);
    if (buttonsToo) {
        palette.setColor(QPalette::Button, background);
    }
    window.setPalette(palette);
    // Without auto-fill, a plain widget would not paint the window role behind its children.
    window.setAutoFillBackground(true);
}

void SetTextColor(QWidget& control, Rgb colour) {
    QPalette palette = control.palette();
    palette.setColor(QPalette::WindowText, ToColor(colour));
    control.setPalette(palette);
}

}  // namespace vantrell
