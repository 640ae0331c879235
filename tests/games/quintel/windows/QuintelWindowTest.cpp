/*
 * Drives Quintel's real Qt windows on the offscreen screen. The main window's table is used with
 * simulated mouse presses, moves and releases, and the scoring and help windows are checked at
 * several sizes. The fixture prepares the game's files, starts the window and waits until it is
 * exposed, so control rectangles are valid before any click. Fixed deals come from the deck's
 * FixCards. Results are read back both from the game state and from the table model that
 * TableWidget paints.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTimer>

#include "CardDeck.h"
#include "DeckChooser.h"
#include "EntryRoutine.h"
#include "FakeServices.h"
#include "GameFixtures.h"
#include "QuintelGame.h"
#include "QuintelHelp.h"
#include "QuintelHelpWindow.h"
#include "QuintelScoringWindow.h"
#include "QuintelTable.h"
#include "QuintelWindow.h"
#include "TableWidget.h"
#include "TempFolder.h"

namespace vantrell {
namespace {

using quintel::CellPicture;

// Quintel's main window loaded on the offscreen screen, at its design size.
class QuintelWindowTest : public ::testing::Test {
  protected:
    // PrepareGame must return 0 before the window is built, and waiting for exposure makes
    // geometry and mouse positions meaningful.
    void SetUp() override {
        framework = std::make_unique<Framework>(services, folder.Path());
        ASSERT_EQ(PrepareGame(*framework, GameConstantsFor("Quintel")), 0);
        window = std::make_unique<QuintelWindow>(*framework);
        window->Start();
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    QuintelGame& Game() { return window->Quintel(); }
    TableWidget& Table() { return window->Table(); }
    // Clicks aim at the centre of a control's rectangle on the table widget, which follows the
    // window's current size.
    QPoint Centre(const ControlRef& control) { return Table().ControlRect(control).center(); }

    // Press, move in steps, release: the way a player drags.
    void Drag(QPoint from, QPoint to) {
        // The six intermediate moves give the table a chance to lift the card and light up the
        // target under it, as the next test checks.
        QTest::mousePress(&Table(), Qt::LeftButton, {}, from);
        for (int step = 1; step <= 6; ++step) {
            QTest::mouseMove(&Table(), from + (to - from) * step / 6);
        }
        QTest::mouseRelease(&Table(), Qt::LeftButton, {}, to);
    }
    // A refused drop leaves the card lifted while it travels back. This polls every 20 ms, for at
    // most 2 seconds, until nothing is lifted.
    void WaitUntilLanded() {
        QElapsedTimer waited;
        waited.start();
        while (!Table().LiftedRect().isEmpty() && waited.elapsed() < 2000) {
            QTest::qWait(20);
        }
    }

    TempFolder folder;
    FakeServices services;
    std::unique_ptr<Framework> framework;
    std::unique_ptr<QuintelWindow> window;
};

TEST_F(QuintelWindowTest, TheTurnedCardIsDraggedOntoAFreeCell) {
    const std::vector<std::string> cards = {"QS", "3D"};
    ASSERT_TRUE(Game().Deck->FixCards(2, cards));
    // A click on the back turns the first fixed card into the hand.
    QTest::mouseClick(&Table(), Qt::LeftButton, {}, Centre("imgBack"));
    ASSERT_EQ(Game().state.cardInHand, Card::Parse("QS")->Number());

    // While carried, the free cell under the card lights up.
    const QPoint from = Centre("imgFace");
    const QPoint to = Centre(CellPicture(12));
    QTest::mousePress(&Table(), Qt::LeftButton, {}, from);
    for (int step = 1; step <= 6; ++step) {
        QTest::mouseMove(&Table(), from + (to - from) * step / 6);
    }
    // Before the release, the face is the lifted source and cell 12 is the highlighted target.
    EXPECT_EQ(Table().LiftedSource(), std::optional<ControlRef>("imgFace"));
    EXPECT_EQ(Table().HighlightedTarget(), std::optional<ControlRef>(CellPicture(12)));
    QTest::mouseRelease(&Table(), Qt::LeftButton, {}, to);

    EXPECT_EQ(Game().state.grid[12], Card::Parse("QS")->Number());
    EXPECT_EQ(Game().table[CellPicture(12)].picture, Card::Parse("QS")->Face());
    // After the drop the face spot shows the undo mark, which the next click uses to take the move
    // back.
    EXPECT_EQ(Game().table["imgFace"].picture.kind, Picture::Kind::UndoMark);
    EXPECT_EQ(Game().state.moveRecord.substr(0, 4), "1212");

    // A click on the undo picture takes the card back into the hand.
    QTest::mouseClick(&Table(), Qt::LeftButton, {}, Centre("imgFace"));
    EXPECT_EQ(Game().state.grid[12], 0);
    EXPECT_EQ(Game().state.cardInHand, Card::Parse("QS")->Number());
}

TEST_F(QuintelWindowTest, ACardDroppedOnATakenCellStaysInHand) {
    const std::vector<std::string> cards = {"AS", "2S"};
    ASSERT_TRUE(Game().Deck->FixCards(2, cards));
    // A click on imgDeck also turns a card, here AS, which is then dragged to cell 0.
    QTest::mouseClick(&Table(), Qt::LeftButton, {}, Centre("imgDeck"));
    Drag(Centre("imgFace"), Centre(CellPicture(0)));
    QTest::mouseClick(&Table(), Qt::LeftButton, {}, Centre("imgBack"));
    ASSERT_EQ(Game().state.cardInHand, Card::Parse("2S")->Number());

    // Cell 0 is already taken, so the card goes back: the grid is unchanged, the card stays in
    // hand and can be dragged again, here to cell 1.
    Drag(Centre("imgFace"), Centre(CellPicture(0)));
    WaitUntilLanded();
    EXPECT_EQ(Game().state.grid[0], Card::Parse("AS")->Number());
    EXPECT_EQ(Game().state.cardInHand, Card::Parse("2S")->Number());
    EXPECT_TRUE(Game().table["imgFace"].draggable);
    Drag(Centre("imgFace"), Centre(CellPicture(1)));
    EXPECT_EQ(Game().state.grid[1], Card::Parse("2S")->Number());
}

TEST_F(QuintelWindowTest, AListedGameIsChosenByItsRowAndShownThroughTheFrame) {
    const std::vector<std::string> cards = {"10H", "JH", "QH", "KH", "AH", "2C", "3C", "4C", "5C",
                                            "6C",  "9S", "9H", "9D", "9C", "2S", "3S", "3H", "3D",
                                            "7C",  "7S", "4S", "6S", "8S", "JS", "KS"};
    // Twenty-five fixed cards are placed through the game's own Click and Drop rather than the
    // mouse. They fill cells 0 to 24 and end the game with its one listed score.
    ASSERT_TRUE(Game().Deck->FixCards(25, cards));
    for (int cell = 0; cell < 25; ++cell) {
        Game().Click("imgBack");
        Game().Drop("imgFace", CellPicture(cell));
    }
    ASSERT_EQ(Game().state.topScores.topCount, 1);
    QTest::mouseClick(&Table(), Qt::LeftButton, {}, Centre("cmdNewGame"));
    const QRect names = Table().ControlRect("lstHighNames");
    // A click just inside the top-left corner of the names list picks its first row, which opens
    // the frame offering that game.
    QTest::mouseClick(&Table(), Qt::LeftButton, {}, names.topLeft() + QPoint(8, 6));
    ASSERT_TRUE(Game().table["fraOld"].visible);
    EXPECT_EQ(Table().ControlAt(Centre("optOld(1)")), std::optional<ControlRef>("optOld(1)"))
        << "the options lie above the lists";
    // Choosing optOld(1) closes the frame and puts the listed game back on the table. Cell 24
    // again holds the last fixed card, the score label reads 272, and the current player becomes
    // the entry's last player.
    QTest::mouseClick(&Table(), Qt::LeftButton, {}, Centre("optOld(1)"));
    EXPECT_FALSE(Game().table["fraOld"].visible);
    EXPECT_EQ(Game().table[CellPicture(24)].picture, Card::Parse("KS")->Face());
    EXPECT_EQ(Game().table["lblScore"].text, "272");
    EXPECT_EQ(Game().state.topScores[1].LastPlayer, framework->profile.Current().Name);
}

TEST_F(QuintelWindowTest, TheCardBackChooserStaysLoadedOnTheBackLastChosen) {
    DeckChooser* seen = nullptr;
    // The chooser is modal and MenuCommand waits until it closes, so the action is queued with a
    // zero-delay timer to run inside the chooser's own event loop. A design of 0 or more is
    // clicked; a negative one rejects the chooser.
    auto chooseLater = [&seen](int design) {
        QTimer::singleShot(0, [&seen, design] {
            auto* chooser = qobject_cast<DeckChooser*>(QApplication::activeModalWidget());
            ASSERT_NE(chooser, nullptr);
            seen = chooser;
            if (design >= 0) {
                chooser->PictureClick(design);
            } else {
                chooser->reject();
            }
        });
    };
    chooseLater(6);
    window->Game().MenuCommand("oDeck");
    ASSERT_NE(seen, nullptr);
    // Clicking design 6 stores deck number 7 and shows back 7, one more than the design index.
    EXPECT_EQ(framework->profile.DeckNumber, 7);
    EXPECT_EQ(Game().table["imgBack"].picture, Picture::CardBack(7));

    DeckChooser* first = seen;
    seen = nullptr;
    // On reopening, the chooser must highlight design 6. Hovering design 2 and then closing
    // without a click leaves the choice alone.
    QTimer::singleShot(0, [&seen] {
        seen = qobject_cast<DeckChooser*>(QApplication::activeModalWidget());
        if (seen != nullptr) {
            EXPECT_EQ(seen->Highlighted(), 6) << "it opens on the back last chosen";
            seen->PictureMouseMove(2);
            seen->reject();
        }
    });
    window->Game().MenuCommand("oDeck");
    // The pointer comparison shows that the chooser was kept rather than built again.
    EXPECT_EQ(seen, first) << "the same chooser, kept loaded";
    EXPECT_EQ(framework->profile.DeckNumber, 7) << "closed without a click: the back stays";
}

TEST(QuintelScoringWindow, ListsTheHandsWithTheirPointsBestFirst) {
    QuintelScoringWindow scoring;
    EXPECT_EQ(scoring.windowTitle(), "Quintel Scoring");
    // The names label and the points label each hold nine lines, best hand first.
    const QStringList names = scoring.HandNames()->text().split('\n');
    const QStringList points = scoring.HandPoints()->text().split('\n');
    ASSERT_EQ(names.size(), 9);
    ASSERT_EQ(points.size(), 9);
    EXPECT_TRUE(names[0].startsWith("Royal Flush ..."));
    EXPECT_TRUE(names[8].startsWith("One Pair ..."));
    EXPECT_EQ(points[0], "100 points");
    EXPECT_EQ(points[3], "25 points");
    EXPECT_EQ(points[8], "2 points");
    // The dots stop short of the points at every size the window opens at.
    scoring.show();
    // At the base size of 216 by 217 and at two larger scales, the widest hand name must end left
    // of where the widest points text starts inside the points column.
    for (const double scale : {1.0, 1.75, 2.5}) {
        scoring.resize(QSize(216, 217) * scale);
        QApplication::processEvents();
        const QFontMetrics metrics(scoring.HandNames()->font());
        int widest = 0;
        for (const QString& name : names) {
            widest = std::max(widest, metrics.horizontalAdvance(name));
        }
        const QRect column = scoring.HandNames()->geometry();
        EXPECT_LE(column.left() + widest,
                  scoring.HandPoints()->geometry().right() -
                      QFontMetrics(scoring.HandPoints()->font()).horizontalAdvance("100 points"))
            << scale;
    }
    EXPECT_TRUE(scoring.OkButton()->isDefault());
    QTest::mouseClick(scoring.OkButton(), Qt::LeftButton);
    EXPECT_FALSE(scoring.isVisible());
}

// How far the longest laid-out line reaches across the box, and whether any line of the
// rules had to break in two.
struct RulesFit {
    double widestShare = 0;
    bool anyBroken = false;
};

// Measures against the room inside the viewport, less the document margin on both sides. Only each
// block's first line is measured, since a second line already counts as broken.
RulesFit FitOf(const QPlainTextEdit& box) {
    RulesFit fit;
    const double room = box.viewport()->width() - 2 * box.document()->documentMargin();
    for (QTextBlock block = box.document()->begin(); block.isValid(); block = block.next()) {
        const QTextLayout* layout = block.layout();
        fit.anyBroken = fit.anyBroken || layout->lineCount() > 1;
        if (layout->lineCount() > 0) {
            fit.widestShare =
                std::max(fit.widestShare, layout->lineAt(0).naturalTextWidth() / room);
        }
    }
    return fit;
}

TEST(QuintelHelpWindow, TheRulesFillTheirBoxAtEverySizeAndDoneCloses) {
    const std::vector<std::string> lines = QuintelHelpLines("$5");
    QuintelHelpWindow help(lines);
    EXPECT_EQ(help.windowTitle(), "Quintel Help");
    EXPECT_EQ(help.palette().color(QPalette::Window), QColor(0xC0, 0xC0, 0xC0));
    help.show();
    // At each size the rules must not wrap, and the widest line must fill at least three quarters
    // of the box; text left small in a large window fails the check.
    for (const QSize size :
         {QSize(624, 446), QSize(1920, 1050), QSize(1366, 738), QSize(1280, 994)}) {
        help.resize(size);
        QApplication::processEvents();
        const RulesFit fit = FitOf(*help.TextBox());
        EXPECT_FALSE(fit.anyBroken) << size.width();
        EXPECT_GE(fit.widestShare, 0.75) << size.width();
    }
    EXPECT_TRUE(help.TextBox()->toPlainText().contains("Rules to Quintel"));
    EXPECT_EQ(help.DoneButton()->text(), "&Done");
    // Clicking Done leaves the window hidden.
    QTest::mouseClick(help.DoneButton(), Qt::LeftButton);
    EXPECT_FALSE(help.isVisible());
}

}  // namespace
}  // namespace vantrell
