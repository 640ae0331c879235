#pragma once

#include <QColor>
#include <QGuiApplication>
#include <QPalette>

#include "Table.h"

class QWidget;

namespace vantrell {

// A colour given as 0xRRGGBB; kButtonFace is the palette's button colour.
QColor ToColor(Rgb rgb, const QPalette& palette = QGuiApplication::palette());

// Gives a framework window the background of the player's colour scheme (see
// SchemeColor), and with buttonsToo its buttons as well; a window stays as it is under
// any other scheme.
void ApplySchemeBackground(QWidget& window, char scheme, bool buttonsToo);
// Gives a window its own background colour, and with buttonsToo its buttons as well.
void ApplyBackground(QWidget& window, Rgb colour, bool buttonsToo);

// The colour of a control's text.
void SetTextColor(QWidget& control, Rgb colour);

}  // namespace vantrell
