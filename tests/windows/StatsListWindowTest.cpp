/*
 * Opens a lifetime statistics window on a record of 19 figures for the player Ann, then checks
 * what the window shows. The fixture builds the framework over FakeServices and a temporary
 * folder, opens Blackjack.Dat and fills the current figures. The first test reads every value
 * label by name, then checks that each caption from LifetimeStatsLayout sits at its column's left
 * edge, level with its line's first figure. The second test queues a Yes answer, clicks Clear,
 * checks the zeroed figures and closes the window with OK.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <algorithm>
#include <map>

#include "FakeServices.h"
#include "Framework.h"
#include "LifetimeStatsLayout.h"
#include "StatsWindow.h"
#include "TempFolder.h"

namespace vantrell {
namespace {

class StatsListWindowTest : public ::testing::Test {
  protected:
    // framework is initialised from services and folder, which are declared before it and so are
    // built first. Reordering the members would hand it objects not yet constructed.
    StatsListWindowTest() : framework(services, folder.Path()) {
        framework.profile.GameName = "Blackjack";
        framework.profile.Current().Name = "Ann";
        // Opens the statistics file for the named profile with 19 figures per record.
        stats.OpenStats(framework, "Blackjack.Dat", 19);
        const char* numbers[] = {"3",  "2", "1", "-25", "4", "1", "1", "1", "1", "0",
                                 "20", "1", "1", "0",   "1", "1", "5", "1", "-5"};
        // The figures are indexed from 1 to 19, so number k comes from numbers[k - 1].
        for (std::size_t k = 1; k <= 19; ++k) {
            current[k] = numbers[k - 1];
        }
    }

    TempFolder folder;
    FakeServices services;
    Framework framework;
    StatsFile stats;
    // Starts as 19 zeros; the constructor overwrites every figure.
    StatsValues current = ZeroStats(19);
};

TEST_F(StatsListWindowTest, TwoColumnsShowEveryCaptionAndItsFigures) {
    Statistics model(framework, stats, current, LifetimeStatsLayout());
    StatisticsWindow window(model);
    EXPECT_EQ(window.windowTitle(), "Lifetime Statistics");
    EXPECT_EQ(window.findChild<QLabel*>("lblName")->text(), "Ann");
    EXPECT_EQ(window.palette().color(QPalette::Window), QColor(0xC0, 0xC0, 0xFF));

    // The derived figures agree with the raw ones. Hands 6 is 3 + 2 + 1, the win/loss ratio 1.50
    // is 3 / 2, and per hand -$4.17 is -25 / 6 rounded to cents.
    const std::map<std::string, std::string> shown = {
        {"lblHands", "6"},          {"lblWLP(0)", "3"},
        {"lblWLP(1)", "2"},         {"lblWLP(2)", "1"},
        {"lblWLRatio", "1.50"},     {"lblTotal", "-$25"},
        {"lblPerHand", "-$4.17"},   {"lblStands", "4"},
        {"lblBusts", "1"},          {"lblSBRatio", "4.00"},
        {"lblBlackjacks", "1"},     {"lblDealerBJ", "1"},
        {"lblSurrenders", "1"},     {"lblSurrenderAmount", "-$5"},
        {"lblDoubles", "1"},        {"lblDDWL(0)", "1"},
        {"lblDDWL(1)", "0"},        {"lblDDAmount", "$20"},
        {"lblDDPerHand", "$20.00"}, {"lblSplits", "2"},
        {"lblSplitWL(0)", "1"},     {"lblSplitWL(1)", "1"},
        {"lblSplitAmount", "$0"},   {"lblSplitPerHand", "$0.00"},
        {"lblInsurance", "2"},      {"lblInsWL(0)", "1"},
        {"lblInsWL(1)", "1"},       {"lblInsAmount", "$5"},
    };
    for (const auto& [name, text] : shown) {
        QLabel* value = window.ListValue(name);
        ASSERT_NE(value, nullptr) << name;
        EXPECT_EQ(value->text().toStdString(), text) << name;
    }

    // Each caption stands at its column's left, level with its line's first figure.
    const QList<QLabel*> labels = window.findChildren<QLabel*>();
    int lines = 0;
    for (const StatsList& list : LifetimeStatsLayout().lists) {
        // The caption's left edge in pixels, found by mapping the list's captionLeft through the
        // window's canvas.
        const int captionLeft = window.Canvas().ToPixels({list.captionLeft, 0, 1, 1}).left();
        for (const StatsLine& line : list.lines) {
            ++lines;
            const QLabel* first =
                window.ListValue(line.figures.size() == 1 ? line.label : line.label + "(0)");
            ASSERT_NE(first, nullptr) << line.label;
            const bool found = std::any_of(labels.begin(), labels.end(), [&](const QLabel* l) {
                return l->text().toStdString() == line.caption &&
                       l->geometry().left() == captionLeft &&
                       l->geometry().top() == first->geometry().top();
            });
            EXPECT_TRUE(found) << line.caption;
        }
    }
    // 23 lines in all across the layout's lists.
    EXPECT_EQ(lines, 23);
}

TEST_F(StatsListWindowTest, ClearingShowsTheZeroedRecord) {
    Statistics model(framework, stats, current, LifetimeStatsLayout());
    StatisticsWindow window(model);
    // The Yes answer is taken by the confirmation box that Clear shows through the fake services.
    services.answers = {BoxAnswer::Yes};
    window.findChild<QPushButton*>("cmdClear")->click();
    EXPECT_EQ(window.ListValue("lblHands")->text(), "0");
    EXPECT_EQ(window.ListValue("lblWLRatio")->text(), "0.00");
    // An empty record shows "$0" for per hand and total, with no cents and no minus sign, while
    // the ratio still shows two decimals.
    EXPECT_EQ(window.ListValue("lblPerHand")->text(), "$0");
    EXPECT_EQ(window.ListValue("lblTotal")->text(), "$0");
    window.findChild<QPushButton*>("cmdOK")->click();
    // OK must set the model's outcome and the dialog's result alike.
    EXPECT_EQ(model.Outcome(), DialogOutcome::Accepted);
    EXPECT_EQ(window.result(), QDialog::Accepted);
}

}  // namespace
}  // namespace vantrell
