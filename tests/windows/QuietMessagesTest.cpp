/*
 * Checks that IsHarmlessQtMessage picks out just two warnings by exact text and message type, and
 * that the filter from InstallQuietMessageFilter hands every message it keeps on to the handler
 * that was installed before it. The first test runs a table of near misses: the same words at
 * another level, a longer or different text, and a fatal message. The second test puts a recording
 * handler in place first, then the filter, then logs four messages.
 */
#include <gtest/gtest.h>

#include <QStringList>
#include <QtGlobal>

#include "QuietMessages.h"

namespace vantrell {
namespace {

// One row of the table: the Qt message type, its text, and whether IsHarmlessQtMessage should call
// it harmless.
struct MessageCase {
    QtMsgType type;
    const char* message;
    bool harmless;
};

TEST(QuietMessagesTest, DropsOnlyTheKnownHarmlessWarnings) {
    const MessageCase cases[] = {
        {QtWarningMsg, "QStandardPaths: XDG_RUNTIME_DIR not set, defaulting to '/tmp/runtime-ann'",
         true},
        {QtWarningMsg, "PulseAudioService: pa_context_connect() failed", true},
        // The same words as a more serious message, or about a different fault, stay.
        {QtCriticalMsg, "PulseAudioService: pa_context_connect() failed", false},
        {QtInfoMsg, "QStandardPaths: XDG_RUNTIME_DIR not set, defaulting to '/tmp/runtime-ann'",
         false},
        {QtWarningMsg,
         "QStandardPaths: wrong permissions on runtime directory /run/user/1000, 0755 instead of "
         "0700",
         false},
        {QtWarningMsg, "PulseAudioService: pa_context_connect() failed: Connection refused", false},
        {QtWarningMsg, "QFile::rename: Empty or null file name", false},
        {QtFatalMsg, "QStandardPaths: XDG_RUNTIME_DIR not set, defaulting to '/tmp'", false},
    };
    for (const MessageCase& item : cases) {
        // The message is streamed into the failure so that a failing row names itself.
        EXPECT_EQ(IsHarmlessQtMessage(item.type, QString::fromLatin1(item.message)), item.harmless)
            << item.message;
    }
}

// Shared with Receive because qInstallMessageHandler takes a plain function, which cannot capture
// a local list.
QStringList received;

void Receive(QtMsgType, const QMessageLogContext&, const QString& message) {
    // Keeps only the text; the type and context are not needed for the comparison below.
    received << message;
}

TEST(QuietMessagesTest, PassesEveryOtherMessageToTheHandlerBefore) {
    // Cleared first because the list is global and outlives any one test.
    received.clear();
    // Receive has to be in place before the filter is installed, so that the filter finds it as
    // the handler before and passes the kept messages to it.
    qInstallMessageHandler(Receive);
    InstallQuietMessageFilter();
    qWarning("QStandardPaths: XDG_RUNTIME_DIR not set, defaulting to '/tmp/runtime-ann'");
    qWarning("Cannot open the statistics file");
    qWarning("PulseAudioService: pa_context_connect() failed");
    qCritical("PulseAudioService: pa_context_connect() failed");
    // Passing nullptr puts Qt's default handler back, so that messages from later tests are not
    // recorded into the list.
    qInstallMessageHandler(nullptr);
    // The first and third warnings are dropped; the critical message with the same words as the
    // third still arrives, after the one plain warning.
    EXPECT_EQ(received, QStringList({"Cannot open the statistics file",
                                     "PulseAudioService: pa_context_connect() failed"}));
}

}  // namespace
}  // namespace vantrell
