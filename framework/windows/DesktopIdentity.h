#pragma once

#include <QString>

#include "IconMotif.h"

namespace vantrell {

// The name of the game's desktop entry and icon, "org.vantrell.<game>" in lower case (as
// the install rules in cmake/Install.cmake name them).
QString DesktopId(const QString& gameName);

// Gives the application the name of its desktop entry and, just after the first window shows,
// the game's program icon (on every window it opens), so that the desktop shows the
// program with its menu entry.
void SetDesktopIdentity(const QString& gameName, const IconMotif& icon);

}  // namespace vantrell
