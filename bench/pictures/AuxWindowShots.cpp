// The framework's own windows (statistics, about, rules, deck chooser) written to PNG files
// for a look at what a player sees: run with VANTRELL_SHOTS naming a folder under an X
// server (the pictures are taken of the whole screen with ImageMagick's import).
#include <gtest/gtest.h>

#include <QProcess>
#include <QTest>

#include "AboutWindow.h"
#include "DeckChooser.h"
#include "EntryRoutine.h"
#include "FakeServices.h"
#include "Framework.h"
#include "GameConstants.h"
#include "GameFixtures.h"
#include "HelpText.h"
#include "HelpWindow.h"
#include "StatsWindow.h"
#include "TempFolder.h"

namespace vantrell {
namespace {

// A framework whose profile holds Lanwick's constants as the entry routine sets them.
class GameFixture : public ::testing::Test {
  protected:
    // The profile gets Lanwick's constants before any test body runs, so every window sees a
    // filled profile.
    GameFixture() : framework(services, folder.Path()) {
        FillProfile(framework, GameConstantsFor("Lanwick"));
    }

    // Keep this order. Members are built in declaration order, and framework's initializer uses
    // services and folder.Path(), so both must be declared above it.
    TempFolder folder;
    FakeServices services;
    Framework framework;
};

class WindowShots : public GameFixture {
  protected:
    void Shoot(QWidget& window, const std::string& name) {
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        // qWait keeps processing events for 400 ms, so pending paints run before the screen is
        // captured.
        QTest::qWait(400);
        const QString file =
            qEnvironmentVariable("VANTRELL_SHOTS") + "/" + QString::fromStdString(name) + ".png";
        // "import -window root" captures the whole screen, not only this window. If the program
        // cannot start or exits with an error, only this expectation fails, tagged with the shot's
        // name.
        EXPECT_EQ(QProcess::execute("import", {"-window", "root", file}), 0) << name;
        // The window is hidden after its shot so it does not appear in the next whole-screen
        // picture.
        window.hide();
    }
};

TEST_F(WindowShots, AllFourWindows) {
    if (qEnvironmentVariableIsEmpty("VANTRELL_SHOTS")) {
        GTEST_SKIP() << "set VANTRELL_SHOTS to a folder to take the pictures";
    }
    framework.profile.ColorScheme = '2';
    StatsFile stats;
    // ZeroStats(5) below uses the same count of 5 that is passed here.
    stats.OpenStats(framework, "Lanwick.Dat", 5);
    const std::pair<const char*, std::vector<int>> players[] = {
        {"Margaret", {7, 0, 12, 3}},
        {"Tom", {0, 4}},
        {"Annabel", {9, 9, 1}},
        {"Bob", {31}},
        {"Wilhelmina", {0, 0, 0}},
        {"Jo", {5, 6, 7, 8, 2}},
        {"Ed", {22, 0}},
        {"Kim", {14}},
        {"Lou", {3}},
    };
    for (const auto& [name, scores] : players) {
        // Each player starts from fresh zero values, so one player's games never add to another's.
        // RecordGame's last argument is true exactly for a score of 0.
        StatsValues values = ZeroStats(5);
        for (int score : scores) {
            stats.RecordGame(name, values, score, score == 0);
        }
    }
    // Tom is made the current player, and his stored values are read into current, which the model
    // receives.
    framework.profile.Current().Name = "Tom";
    StatsValues current;
    stats.ReadStats("Tom", current);
    Statistics model(framework, stats, current, StandardStatsLayout());
    StatisticsWindow statistics(model);
    Shoot(statistics, "statistics");
    // Both sides grow by 13/10 with integer division; for example, a 500 x 400 window becomes 650
    // x 520.
    statistics.resize(statistics.size() * 13 / 10);
    Shoot(statistics, "statistics-larger");

    AboutWindow about(framework, [](QWidget*) {});
    Shoot(about, "about");

    HelpText text;
    text.title = "                              Rules for Lanwick Solitaire";
    text.sections = {{"Overview",
                      {"The stock lies at the upper left, the four tableau piles to its right.", "",
                       "1. A numbered item", "2. Another item"}},
                     FeeSection("$5")};
    // Both help windows get the same lines; only the last argument differs, true for the shot
    // named maximised and false for the normal one.
    HelpWindow help(framework, HelpLines(text), true);
    Shoot(help, "help-maximised");
    HelpWindow helpNormal(framework, HelpLines(text), false);
    Shoot(helpNormal, "help-normal");

    DeckChooser chooser;
    chooser.PictureMouseMove(8);
    Shoot(chooser, "chooser");
}

}  // namespace
}  // namespace vantrell
