#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetricsF>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <algorithm>

#include "FakeServices.h"
#include "Framework.h"
#include "HelpWindow.h"
#include "LanwickHelp.h"
#include "TempFolder.h"

namespace vantrell {
namespace {

// The widest line of the rules against the room the box gives a line.
double WidestLineShare(const QPlainTextEdit& box, const std::vector<std::string>& lines) {
    const QFontMetricsF metrics(box.font());
    double widest = 0;
    for (const std::string& line : lines) {
        widest = std::max(widest, metrics.horizontalAdvance(QString::fromStdString(line)));
    }
    const double room = box.viewport()->width() - 2 * box.document()->documentMargin();
    return widest / room;
}

// At every window size the rules box's text grows with the window, as the table does, and
// so fills most of the box's width without a line breaking in two.
TEST(LanwickHelpWindow, TheRulesFillTheirBoxAtEverySize) {
    TempFolder folder;
    FakeServices services;
    Framework framework(services, folder.Path());
    framework.profile.GameName = "Lanwick";
    const std::vector<std::string> lines = LanwickHelpLines("$5");
    HelpWindow help(framework, lines, true);  // Lanwick opens it maximised
    help.show();
    QApplication::processEvents();
    // The design size (624 x 446 pixels, an 8.25-point font of 11 pixels), maximised
    // windows on 1920 x 1080, 1366 x 768 and 1280 x 1024 screens below a task bar, and a
    // window made smaller than the design.
    for (const QSize size : {QSize(624, 446), QSize(1920, 1050), QSize(1366, 738), QSize(1280, 994),
                             QSize(500, 360)}) {
        help.resize(size);
        QApplication::processEvents();
        ASSERT_EQ(help.size(), size);
        const double scale = std::min(size.width() / 624.0, size.height() / 446.0);
        const QPlainTextEdit& box = *help.TextBox();
        EXPECT_NEAR(box.font().pixelSize(), 11 * scale, 1.0) << size.width();
        const double share = WidestLineShare(box, lines);
        EXPECT_GE(share, 0.8) << size.width();
        EXPECT_LT(share, 1.0) << size.width();
    }
}

}  // namespace
}  // namespace vantrell
