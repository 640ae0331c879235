#include "DesignColors.h"

#include <QWidget>
#include <optional>

#include "ColorScheme.h"

namespace vantrell {

QColor ToColor(Rgb rgb, const QPalette& palette) {
    if (rgb == kButtonFace) {
        return palette.color(QPalette::Button);
    }
    return QColor(static_cast<int>((rgb >> 16) & 0xFF), static_cast<int>((rgb >> 8) & 0xFF),
                  static_cast<int>(rgb & 0xFF));
}

void ApplySchemeBackground(QWidget& window, char scheme, bool buttonsToo) {
    const std::optional<Rgb> schemeColor = SchemeColor(scheme);
    if (!schemeColor) {
        return;
    }
    const QColor background = ToColor(*schemeColor);
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, background);
    if (buttonsToo) {
        palette.setColor(QPalette::Button, background);
    }
    window.setPalette(palette);
    window.setAutoFillBackground(true);
}

}  // namespace vantrell
