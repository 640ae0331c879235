#pragma once

#include <QString>
#include <QtGlobal>

namespace vantrell {

// True for the warnings Qt prints on every start of a machine without a runtime folder
// (XDG_RUNTIME_DIR unset) or without a sound server: the program works as it should
// there, and the player can do nothing about them.
bool IsHarmlessQtMessage(QtMsgType type, const QString& message);

// Drops the harmless messages and hands every other one to the handler installed before
// (Qt's own, which writes to stderr). Call it before the QApplication is made.
void InstallQuietMessageFilter();

}  // namespace vantrell
