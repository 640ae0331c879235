#include "QuietMessages.h"

#include <QtGlobal>

namespace vantrell {

namespace {

QtMessageHandler previousHandler = nullptr;

void FilterMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (!IsHarmlessQtMessage(type, message) && previousHandler != nullptr) {
        previousHandler(type, context, message);
    }
}

}  // namespace

bool IsHarmlessQtMessage(QtMsgType type, const QString& message) {
    if (type != QtWarningMsg) {
        return false;
    }
    // Qt falls back to a private runtime folder under /tmp and goes on.
    if (message.startsWith(
            QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set, defaulting to "))) {
        return true;
    }
    // Qt Multimedia finds no sound server; the sounds are then silent.
    return message == QLatin1String("PulseAudioService: pa_context_connect() failed");
}

void InstallQuietMessageFilter() {
    previousHandler = qInstallMessageHandler(FilterMessage);
}

}  // namespace vantrell
