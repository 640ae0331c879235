/*
 * Drives the program's auxiliary Qt windows through QTest and checks what they show. Covered are
 * the deck chooser's mouse, click and keyboard selection and its modal entry point, the About
 * window's gradient and texts, the help window's text and print button, and the statistics
 * window's rows, clear button and card picture. GameFixture gives each window test a framework
 * whose profile holds one game's constants, in a temporary folder with fake services, so boxes and
 * printouts are recorded instead of shown.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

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

// A framework whose profile holds a game's constants as the entry routine sets them.
class GameFixture : public ::testing::Test {
  protected:
    // Members are built in declaration order, so folder and services exist before framework takes
    // them. Lanwick is the default game, and a test may call UseGame to refill the profile before
    // it builds a window.
    GameFixture() : framework(services, folder.Path()) { UseGame("Lanwick"); }

    void UseGame(const std::string& name) { FillProfile(framework, GameConstantsFor(name)); }

    TempFolder folder;
    FakeServices services;
    Framework framework;
};

// Finds a named child widget of type W. Gives null when there is no such child or it is of another
// type.
template <typename W>
W* Child(QWidget& window, const char* name) {
    return window.findChild<W*>(QString::fromLatin1(name));
}

// Centre of a named child in the window's own coordinates, as QTest::mouseMove expects. A missing
// child adds a failure and gives the origin.
QPoint CentreOf(QWidget& window, const char* name) {
    QWidget* widget = Child<QWidget>(window, name);
    EXPECT_NE(widget, nullptr) << name;
    return widget == nullptr ? QPoint() : widget->mapTo(&window, widget->rect().center());
}

// Indices of the design labels drawn with a frame. The tests expect exactly one index, the
// highlighted design.
std::vector<int> BorderedDesigns(DeckChooser& chooser) {
    std::vector<int> bordered;
    for (int i = 0; i < DeckChooser::kDesigns; ++i) {
        auto* label = Child<QLabel>(chooser, Indexed("lblDeck", i).Text().c_str());
        if (label != nullptr && label->frameShape() != QFrame::NoFrame) {
            bordered.push_back(i);
        }
    }
    return bordered;
}

// Design 0 is bordered on opening. Hovering moves only the border: the tag stays "0" and nothing
// is chosen.
TEST(DeckChooserWindow, BorderFollowsTheMouseFromPictureThreeToSeven) {
    DeckChooser chooser;
    chooser.resize(1000, 720);
    chooser.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&chooser));
    EXPECT_EQ(BorderedDesigns(chooser), std::vector<int>{0});

    // Names are zero-based: imgDeck(2) is the third picture and imgDeck(6) the seventh.
    QTest::mouseMove(&chooser, CentreOf(chooser, "imgDeck(2)"));
    EXPECT_EQ(BorderedDesigns(chooser), std::vector<int>{2});
    QTest::mouseMove(&chooser, CentreOf(chooser, "imgDeck(6)"));
    EXPECT_EQ(BorderedDesigns(chooser), std::vector<int>{6});
    EXPECT_EQ(chooser.Tag(), "0");
    EXPECT_FALSE(chooser.Chosen());
}

TEST(DeckChooserWindow, ClickOnDesignTwelveReturnsItsIndex) {
    DeckChooser chooser;
    chooser.resize(1000, 720);
    chooser.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&chooser));
    // imgDeck(11) is the twelfth design. Clicking it accepts and hides the dialog and sets the tag
    // to "11".
    QWidget* design12 = Child<QWidget>(chooser, "imgDeck(11)");
    ASSERT_NE(design12, nullptr);
    QTest::mouseClick(design12, Qt::LeftButton, {}, design12->rect().center());
    EXPECT_TRUE(chooser.Chosen());
    EXPECT_EQ(chooser.Tag(), "11");
    EXPECT_EQ(chooser.result(), QDialog::Accepted);
    EXPECT_FALSE(chooser.isVisible());
}

TEST(DeckChooserWindow, ArrowKeysMoveTheBorderWithinTheGridAndEnterChooses) {
    DeckChooser chooser;
    chooser.resize(1000, 720);
    chooser.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&chooser));
    // Each pair is a key and the design that must then be bordered. The steps imply rows of six.
    // Left and Up from 0 stay put. Down from 1 reaches 7 and then 13, and 13 is in the bottom row,
    // so Down stays there. Left from 13 gives 12, which starts a row, so Left stays. Up from 12
    // gives 6, and Right gives 7.
    const std::pair<Qt::Key, int> steps[] = {
        {Qt::Key_Left, 0},  {Qt::Key_Up, 0},    {Qt::Key_Right, 1}, {Qt::Key_Down, 7},
        {Qt::Key_Down, 13}, {Qt::Key_Down, 13}, {Qt::Key_Left, 12}, {Qt::Key_Left, 12},
        {Qt::Key_Up, 6},    {Qt::Key_Right, 7},
    };
    for (const auto& [key, highlighted] : steps) {
        QTest::keyClick(&chooser, key);
        EXPECT_EQ(BorderedDesigns(chooser), std::vector<int>{highlighted}) << key;
    }
    // From 7, four Rights reach 11, the end of its row, and one more Right leaves the highlight
    // there.
    for (int i = 0; i < 4; ++i) {
        QTest::keyClick(&chooser, Qt::Key_Right);
    }
    EXPECT_EQ(chooser.Highlighted(), 11);
    QTest::keyClick(&chooser, Qt::Key_Right);
    EXPECT_EQ(chooser.Highlighted(), 11);
    EXPECT_FALSE(chooser.Chosen());
    // Return chooses the highlighted design, not the last one hovered.
    QTest::keyClick(&chooser, Qt::Key_Return);
    EXPECT_TRUE(chooser.Chosen());
    EXPECT_EQ(chooser.Tag(), "11");
}

TEST(DeckChooserWindow, ModalChooserGivesTheClickOrNothingWhenClosed) {
    // A zero timer fires only once ShowDeckChooser's modal loop is running. The lambda then finds
    // the dialog as the active modal widget and clicks design 11 on its behalf.
    QTimer::singleShot(0, [] {
        auto* chooser = qobject_cast<DeckChooser*>(QApplication::activeModalWidget());
        ASSERT_NE(chooser, nullptr);
        chooser->PictureClick(11);
    });
    EXPECT_EQ(ShowDeckChooser(nullptr), "11");

    // Hovering without clicking and then closing gives an empty tag, so ShowDeckChooser returns
    // "".
    QTimer::singleShot(0, [] {
        auto* chooser = qobject_cast<DeckChooser*>(QApplication::activeModalWidget());
        ASSERT_NE(chooser, nullptr);
        chooser->PictureMouseMove(5);
        chooser->close();
    });
    EXPECT_EQ(ShowDeckChooser(nullptr), "");
}

// For height 640, blue falls by 3 or 4 per band from 255 to 0 over 65 bands. The first band starts
// at -1. Each later band starts one row above the previous band's bottom (band 1 at 10 - 1 = 9),
// so neighbours overlap by a row. Height 0 gives no bands, while a short height such as 30 still
// gives some.
TEST(AboutGradient, SixtyFourBandsFromBlueToBlack) {
    const std::vector<GradientBand> bands = AboutGradientBands(640);
    ASSERT_EQ(bands.size(), 65U);
    EXPECT_EQ(bands[0].top, -1);
    EXPECT_EQ(bands[0].bottom, 10);
    EXPECT_EQ(bands[0].blue, 255);
    EXPECT_EQ(bands[1].top, 9);
    EXPECT_EQ(bands[1].blue, 252);
    EXPECT_EQ(bands[2].blue, 248);
    EXPECT_EQ(bands.back().blue, 0);
    for (std::size_t i = 1; i < bands.size(); ++i) {
        const int fall = bands[i - 1].blue - bands[i].blue;
        EXPECT_TRUE(fall == 3 || fall == 4) << i;
        EXPECT_EQ(bands[i].top, bands[i - 1].bottom - 1);
    }
    EXPECT_FALSE(AboutGradientBands(30).empty());
    EXPECT_TRUE(AboutGradientBands(0).empty());
}

using AboutWindowTest = GameFixture;

TEST_F(AboutWindowTest, PaintsTheBandsBehindTheFrame) {
    AboutWindow about(framework, {});
    // Clearing the window state first lets the resize fix the 800 by 640 area that the bands are
    // computed for.
    about.setWindowState(Qt::WindowNoState);
    about.resize(800, 640);
    const QImage image = about.grab().toImage();
    // Samples down the left edge follow the bands: full blue to row 8, 252 from row 9, 248 by row
    // 19, half blue at mid-height, near black at the foot and black on the last row.
    EXPECT_EQ(image.pixelColor(4, 4), QColor(0, 0, 255));
    EXPECT_EQ(image.pixelColor(4, 8), QColor(0, 0, 255));
    EXPECT_EQ(image.pixelColor(4, 9), QColor(0, 0, 252));
    EXPECT_EQ(image.pixelColor(4, 19), QColor(0, 0, 248));
    EXPECT_EQ(image.pixelColor(4, 320), QColor(0, 0, 128));
    EXPECT_EQ(image.pixelColor(795, 635), QColor(0, 0, 4));
    EXPECT_EQ(image.pixelColor(795, 639), QColor(0, 0, 0));
}

TEST_F(AboutWindowTest, LanwickTextsAndHelpButton) {
    int helpOpened = 0;
    // The callback handed to the window is what cmdHelp calls, so counting its calls shows the
    // button is wired to it.
    AboutWindow about(framework, [&](QWidget*) { ++helpOpened; });
    EXPECT_EQ(Child<QLabel>(about, "lblProgram")->text(), "Lanwick (version v1.1R)");
    EXPECT_EQ(Child<QLabel>(about, "lblNotice")->text(), "Lanwick Solitaire (c) 1996-2026");
    EXPECT_EQ(Child<QLabel>(about, "lblKey")->text(), "LW11A");
    EXPECT_EQ(Child<QLabel>(about, "fraCost")->text(),
              "If you find Lanwick useful , a $5 contribution would be sincerely appreciated.  "
              "Thank you.  -  Dorvik");
    auto* help = Child<QPushButton>(about, "cmdHelp");
    ASSERT_NE(help, nullptr);
    help->click();
    EXPECT_EQ(helpOpened, 1);
    Child<QPushButton>(about, "cmdOK")->click();
    EXPECT_EQ(about.result(), QDialog::Accepted);
}

TEST_F(AboutWindowTest, BlackjackHasOnlyTheOkButton) {
    UseGame("Blackjack");
    AboutWindow about(framework, {});
    // Blackjack's About window has no help button at all, so the lookup returns null.
    EXPECT_EQ(Child<QPushButton>(about, "cmdHelp"), nullptr);
    EXPECT_EQ(Child<QLabel>(about, "lblProgram")->text(), "Blackjack (version v1.0R)");
    ASSERT_NE(Child<QPushButton>(about, "cmdOK"), nullptr);
}

using HelpWindowTest = GameFixture;

TEST_F(HelpWindowTest, ShowsAndPrintsTheLinesUnchanged) {
    const std::vector<std::string> lines = {"", "", "  Rules", "", " Overview:", "", "   Text."};
    // Leading blank lines and leading spaces must survive into the read-only box, which joins the
    // lines with newlines.
    HelpWindow help(framework, lines, false);
    EXPECT_EQ(help.windowTitle(), "Lanwick Help");
    EXPECT_EQ(help.TextBox()->toPlainText(), "\n\n  Rules\n\n Overview:\n\n   Text.");
    EXPECT_TRUE(help.TextBox()->isReadOnly());
    // Printing goes through the fake services, which keep the exact lines and point size they were
    // given.
    Child<QPushButton>(help, "cmdPrint")->click();
    EXPECT_EQ(services.printedLines, lines);
    EXPECT_EQ(services.printedPointSize, 10);
}

class StatsWindowTest : public GameFixture {
  protected:
    // Gives each of ten players, P1 to P10, two games scored i and 0. So P3 has 2 games with low
    // 0, high 3 and average 1.5, and P4 averages (4 + 0) / 2 = 2.0. P3 is then made the current
    // player.
    StatsWindowTest() {
        stats.OpenStats(framework, "Lanwick.Dat", 5);
        for (int i = 1; i <= 10; ++i) {
            StatsValues values = ZeroStats(5);
            stats.RecordGame("P" + std::to_string(i), values, i, false);
            stats.RecordGame("P" + std::to_string(i), values, 0, true);
        }
        framework.profile.Current().Name = "P3";
        // current receives P3's stored record, which the model displays and which clearing
        // empties.
        stats.ReadStats("P3", current);
    }

    // Text of one cell. A missing label adds a failure and gives an empty string.
    std::string Cell(StatisticsWindow& window, int row, const std::string& column) {
        QLabel* label = window.Cell(row, column);
        EXPECT_NE(label, nullptr) << column;
        return label == nullptr ? std::string() : label->text().toStdString();
    }
    // A row counts as shown when its player label is not hidden.
    bool RowShown(StatisticsWindow& window, int row) {
        return !window.Cell(row, "lblPlayer")->isHidden();
    }

    StatsFile stats;
    StatsValues current;
};

TEST_F(StatsWindowTest, CurrentPlayerFirstThenSevenOthersInFileOrder) {
    Statistics model(framework, stats, current, StandardStatsLayout());
    StatisticsWindow window(model);
    EXPECT_EQ(window.windowTitle(), "Statistics for Lanwick");
    // Row 0 is the current player. The other rows follow the file's order with P3 skipped, so P9
    // and P10 are not among the rows listed.
    const char* expected[] = {"P3", "P1", "P2", "P4", "P5", "P6", "P7", "P8"};
    for (int row = 0; row < StatisticsWindow::kRows; ++row) {
        EXPECT_EQ(Cell(window, row, "lblPlayer"), expected[row]);
        EXPECT_TRUE(RowShown(window, row)) << row;
    }
    EXPECT_EQ(Cell(window, 0, "lblGames"), "2");
    EXPECT_EQ(Cell(window, 0, "lblWins"), "1");
    // 50.0 is 1 win out of 2 games, and the average of 1.5 is (3 + 0) / 2.
    EXPECT_EQ(Cell(window, 0, "lblWP"), "50.0");
    EXPECT_EQ(Cell(window, 0, "lblLow"), "0");
    EXPECT_EQ(Cell(window, 0, "lblHigh"), "3");
    EXPECT_EQ(Cell(window, 0, "lblAvg"), "1.5");
    EXPECT_EQ(Cell(window, 3, "lblAvg"), "2.0");
    EXPECT_EQ(Child<QPushButton>(window, "cmdClear")->text(), "Clear stats for P3");
}

TEST_F(StatsWindowTest, ClearAsksThenEmptiesOnlyTheCurrentPlayer) {
    Statistics model(framework, stats, current, StandardStatsLayout());
    StatisticsWindow window(model);
    // The first answer, No, must leave P3's figures as they were. The second, Yes, clears them.
    services.answers = {BoxAnswer::No};
    Child<QPushButton>(window, "cmdClear")->click();
    EXPECT_EQ(Cell(window, 0, "lblGames"), "2");

    services.answers = {BoxAnswer::Yes};
    Child<QPushButton>(window, "cmdClear")->click();
    ASSERT_EQ(services.messages.size(), 2U);
    const MessageRequest& question = services.messages.back();
    EXPECT_EQ(question.title, "Lanwick");
    EXPECT_EQ(question.text, "Clear the statistics for P3.\r\n\nAre you sure?");
    EXPECT_EQ(question.buttons, BoxButtons::YesNo);
    EXPECT_EQ(question.defaultButton, BoxAnswer::No);

    // After clearing, the in-memory record is all zeros. The zero-game row shows "0.00" and "---"
    // instead of a computed percentage and average. P1's row is untouched, and P3 is gone from the
    // file, leaving 9 players.
    EXPECT_EQ(current, ZeroStats(5));
    EXPECT_EQ(Cell(window, 0, "lblGames"), "0");
    EXPECT_EQ(Cell(window, 0, "lblWP"), "0.00");
    EXPECT_EQ(Cell(window, 0, "lblAvg"), "---");
    EXPECT_EQ(Cell(window, 1, "lblGames"), "2");
    const std::vector<std::string> names = stats.ListStatsPlayers();
    EXPECT_EQ(std::find(names.begin(), names.end(), "P3"), names.end());
    EXPECT_EQ(names.size(), 9U);
}

// The file holds one other player, and the current player is not in it. Only row 0 (the current
// player) and row 1 (Ann) are shown; the rows below are hidden.
TEST_F(StatsWindowTest, NewPlayerWithFewOthersShowsOnlyFilledRows) {
    StatsFile small;
    small.OpenStats(framework, "Thirlby.Dat", 5);
    StatsValues values = ZeroStats(5);
    small.RecordGame("Ann", values, 4, false);
    framework.profile.Current().Name = "Bob";
    StatsValues bob = ZeroStats(5);
    Statistics model(framework, small, bob, StandardStatsLayout());
    StatisticsWindow window(model);
    EXPECT_EQ(Cell(window, 0, "lblPlayer"), "Bob");
    EXPECT_EQ(Cell(window, 0, "lblWP"), "0.00");
    EXPECT_EQ(Cell(window, 0, "lblAvg"), "---");
    EXPECT_EQ(Cell(window, 1, "lblPlayer"), "Ann");
    EXPECT_TRUE(RowShown(window, 1));
    EXPECT_FALSE(RowShown(window, 2));
}

// Renders the window at its base size and at twice that size. The picture's bottom row and both
// side columns must match the background, taken from its top-left pixel. Its middle row must be
// more than a third card. Together these show the fan is drawn and not clipped at the picture's
// edges.
TEST_F(StatsWindowTest, CardFanStaysInsideItsPicture) {
    Statistics model(framework, stats, current, StandardStatsLayout());
    StatisticsWindow window(model);
    for (const QSize size : {QSize(475, 352), QSize(950, 704)}) {
        window.resize(size);
        QWidget* picture = Child<QWidget>(window, "Image1");
        ASSERT_NE(picture, nullptr);
        // Grabbing the window over the picture's geometry captures that area as rendered,
        // including what the window paints behind it.
        const QImage image = window.grab(picture->geometry()).toImage();
        ASSERT_GT(image.height(), 10);
        // The edges of the picture show only the window's background; its middle a card.
        const QColor background = image.pixelColor(0, 0);
        const int bottom = image.height() - 1;
        int cardPixels = 0;
        for (int x = 0; x < image.width(); ++x) {
            EXPECT_EQ(image.pixelColor(x, bottom), background) << size.width() << " x " << x;
            cardPixels += image.pixelColor(x, image.height() / 2) != background;
        }
        for (int y = 0; y < image.height(); ++y) {
            EXPECT_EQ(image.pixelColor(0, y), background) << size.width() << " y " << y;
            EXPECT_EQ(image.pixelColor(image.width() - 1, y), background)
                << size.width() << " y " << y;
        }
        EXPECT_GT(cardPixels, image.width() / 3) << size.width();
    }
}

}  // namespace
}  // namespace vantrell

namespace vantrell {
namespace {

// Shows each window on the real display and takes a picture of the whole screen with
// ImageMagick's import, for a person to look at. Runs only when VANTRELL_SHOTS names a
// folder (under Xvfb with QT_QPA_PLATFORM=xcb).
}  // namespace
}  // namespace vantrell
