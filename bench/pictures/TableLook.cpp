// A table as a patience game lays it out: pictures written to PNG files for a look at what
// a player sees (when VANTRELL_SHOTS names a folder), and the time a drag's redraw takes.
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QTest>
#include <algorithm>
#include <cstdio>

#include "TableWidget.h"

namespace vantrell {
namespace {

// The widget's size in pixels for the first shot of each state; DragRedrawTime doubles it to 1264
// x 868.
constexpr QSize kDesignSize{632, 434};

// Discards every control event, so presses and drags in these tests trigger no game rules.
class NoEvents : public TableEvents {
  public:
    void Handle(const ControlEvent&) override {}
};

Control Picture_(const std::string& name, int left, int top, int width, int height,
                 Picture picture) {
    Control control = PlacedControl(name, ControlKind::Picture, left, top, width, height);
    control.picture = picture;
    return control;
}

Control Label_(const std::string& name, int left, int top, int width, int height,
               const std::string& text, Rgb colour, double points = 8.25, bool bold = false) {
    Control control = PlacedControl(name, ControlKind::Label, left, top, width, height);
    control.text = text;
    control.foreColor = colour;
    control.transparent = true;
    control.font.points = points;
    control.font.bold = bold;
    return control;
}

Control Button_(const std::string& name, int left, int top, int width, int height,
                const std::string& picture, const std::string& toolTip) {
    Control control = PlacedControl(name, ControlKind::Button, left, top, width, height);
    control.buttonPicture = picture;
    // The text repeats the picture name; cmdExit below sets its own text instead, having no
    // picture name.
    control.text = picture;
    control.toolTip = toolTip;
    control.backColor = kButtonFace;
    return control;
}

// The stock, a fanned waste, four tableau piles with their edge strips, four foundation
// rows with a few cards, the score labels and the picture buttons; before the first deal
// the foundation captions and the two start labels show instead of the cards.
Table SampleTable(bool dealt) {
    Table table;
    // The top edges of the four rows, 1560 units apart, shared by the tableau piles, the
    // foundation labels and their cards.
    const int rows[] = {60, 1620, 3180, 4740};
    table.Add(Picture_("imgDeck", 240, 240, 1170, 1590, {Picture::Kind::StackedDeck, 0}));
    table.Add(Picture_("imgBack", 360, 360, 1080, 1485, Picture::CardBack(3)));
    for (int i = 0; i < 3; ++i) {
        // The three waste cards step 240 right and 60 down. Once dealt they show faces 7, 16 and
        // 25, and only the last one, on top, can be dragged.
        Control waste = Picture_(Indexed("imgStockUp", i), 180 + 240 * i, 1980 + 60 * i, 1110, 1530,
                                 dealt ? Picture::CardFace(7 + 9 * i) : Picture::Nothing());
        waste.draggable = dealt && i == 2;
        table.Add(waste);
    }
    for (int pile = 0; pile < 4; ++pile) {
        Control strip = Picture_(Indexed("imgPile", pile), 1920, rows[pile] + 60, 135, 1395,
                                 Picture::CardBack(3));
        // When dealt, pile 2 stays empty: its strip is hidden and its card shows nothing with a
        // single border, like every pile before the deal. The other piles show faces 5, 18 and 44.
        strip.visible = dealt && pile != 2;
        table.Add(strip);
        Control card =
            Picture_(Indexed("imgPileCard", pile), 1980, rows[pile], 1110, 1530,
                     dealt && pile != 2 ? Picture::CardFace(5 + 13 * pile) : Picture::Nothing());
        card.draggable = dealt && pile != 2;
        card.border = dealt && pile != 2 ? Border::None : Border::FixedSingle;
        table.Add(card);
    }
    for (int row = 0; row < 4; ++row) {
        Control found = Label_(Indexed("lblFound", row), 3360, rows[row], 4755, 1515,
                               dealt ? "" : "Foundation For Suit " + std::to_string(row + 1),
                               0x000000, 18, true);
        found.border = Border::FixedSingle;
        // The foundation labels accept drops, so a dragged card has somewhere to land.
        found.dropTarget = true;
        table.Add(found);
    }
    for (int row = 0; row < 4; ++row) {
        for (int k = 0; k < 13; ++k) {
            // Cards overlap at 300-unit steps. The face number wraps within the pack through % 52;
            // for example, row 1 with k = 2 gives 1 + 19 = 20.
            Control card = Picture_(Indexed("imgCard", 13 * row + k), 3360 + 300 * k, rows[row],
                                    1110, 1530, Picture::CardFace(1 + (row * 13 + k * 3) % 52));
            // Once dealt, row 0 shows 4 cards, row 1 shows 3, row 2 shows 2 and row 3 shows 1;
            // before the deal none show.
            card.visible = dealt && k < 4 - row;
            table.Add(card);
        }
    }
    Control undo = Label_("lblUndo", 300, 3780, 1395, 735,
                          dealt ? "Click here to UNDO the last deal" : "", 0xC0C0C0, 9.75, true);
    undo.border = Border::FixedSingle;
    undo.align = Align::Center;
    table.Add(undo);
    Control start = Label_("lblStart", 2760, 2460, 6015, 435, "Start game by clicking on the deck",
                           0x00FFFF, 13.5, true);
    start.font.italic = true;
    start.visible = !dealt;
    table.Add(start);
    Control playing =
        Label_("lblNowPlaying", 3240, 2040, 5115, 615, "*** Alice ***", 0xFFFF00, 24, true);
    playing.align = Align::Center;
    playing.visible = !dealt;
    table.Add(playing);
    table.Add(Label_("Label4", 8220, 60, 1215, 615, "Your Lifetime Avg.", 0xE0E0E0, 9.75, true));
    table.Add(Label_("lblAvg", 8280, 720, 1095, 435, "34.50", 0xE0E0E0, 13.5, true));
    table.Add(Label_("lblScore", 8280, 1260, 1095, 435, "Your Score so Far", 0xE0E0E0));
    table.Add(
        Label_("lblScoreSoFar", 8340, 1680, 975, 615, dealt ? "40" : "52", 0x00FF00, 18, true));
    table.Add(
        Button_("cmdSort", 8220, 2580, 1155, 1215, "sort", "Sorts foundation (except first card)"));
    table.Add(Button_("cmdNewGame", 8220, 5100, 1155, 495, "newgame", "Starts a new game"));
    Control exit = Button_("cmdExit", 8220, 5760, 1155, 495, "", "Exits from Lanwick");
    exit.text = "E&xit";
    table.Add(exit);
    Control line;
    line.name = "linSide";
    line.kind = ControlKind::Line;
    line.left = 8100;
    line.top = 120;
    // A width of 0 with a height of 6240 makes this a vertical line.
    line.width = 0;
    line.height = 6240;
    line.borderWidth = 2;
    line.foreColor = 0xC0C0C0;
    table.Add(line);
    Control frame = Label_("fraPlayer", 60, 4560, 1740, 1620, "Player", 0xFFFFFF);
    // The frame is built through Label_ so it gets the label's text and colour, then it takes the
    // Frame kind.
    frame.kind = ControlKind::Frame;
    table.Add(frame);
    table.Add(Label_("lblStatus", 180, 4860, 1500, 300, "Now Playing", 0x00FFFF, 9.75, true));
    table.Add(Label_("lblPlayer", 180, 5220, 1500, 600, "Alice Wonderland", 0x00FFFF, 12, true));
    Control credit =
        Label_("lblCredit", 3360, 6300, 4755, 210, "Lanwick v1.1R by Dorvik", 0xC0C0C0);
    credit.font.family = "Times New Roman";
    table.Add(credit);
    return table;
}

TEST(TableWidgetLook, WritesPicturesOfTheTableAtTwoSizes) {
    const QString folder = qEnvironmentVariable("VANTRELL_SHOTS");
    if (folder.isEmpty()) {
        GTEST_SKIP() << "set VANTRELL_SHOTS to a folder to write the pictures";
    }
    QDir().mkpath(folder);
    // Writes four files, one for each state at each width: table-start-632.png,
    // table-start-1100.png, table-dealt-632.png and table-dealt-1100.png.
    for (bool dealt : {false, true}) {
        Table table = SampleTable(dealt);
        NoEvents events;
        for (QSize size : {kDesignSize, QSize(1100, 700)}) {
            // Each size gets a new widget over the same table and event sink.
            TableWidget widget(table, events);
            widget.resize(size);
            widget.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget));
            // Dealt: the waste's top card lifted halfway to the foundations; else a
            // button held down.
            const QPoint from = widget.ControlRect(dealt ? "imgStockUp(2)" : "cmdNewGame").center();
            QTest::mousePress(&widget, Qt::LeftButton, {}, from);
            if (dealt) {
                // The pointer moves in two steps, first 30 right and 10 down, then a third of the
                // width right and an eighth of the height up; at 632 x 434 the second step is
                // (210, -54).
                QTest::mouseMove(&widget, from + QPoint(30, 10));
                QTest::mouseMove(&widget, from + QPoint(size.width() / 3, -size.height() / 8));
            }
            const QString name = QString("%1/table-%2-%3.png")
                                     .arg(folder, dealt ? "dealt" : "start")
                                     .arg(size.width());
            // The grab happens while the button is still held, so the picture shows the lifted
            // card or the pressed button.
            EXPECT_TRUE(widget.grab().save(name));
            // A positive value keeps the state on screen that many milliseconds for a person to
            // watch; zero or unset skips the wait.
            const int holdMs = qEnvironmentVariableIntValue("VANTRELL_SHOTS_HOLD_MS");
            if (holdMs > 0) {
                QTest::qWait(holdMs);
            }
            // The press always ends before the widget is destroyed, so no drag outlives it.
            QTest::mouseRelease(&widget, Qt::LeftButton, {}, QPoint(1, 1));
        }
    }
}

// One pointer move during a drag at twice the design size: the widget repaints the old and
// the new place of the copy from its cached layer. The figures are reported, not asserted:
// sanitizers and a busy machine make them vary.
TEST(TableWidgetLook, DragRedrawTime) {
    Table table = SampleTable(true);
    NoEvents events;
    TableWidget widget(table, events);
    widget.resize(kDesignSize * 2);
    widget.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget));

    QElapsedTimer timer;
    constexpr int kFullRedraws = 5;
    timer.start();
    for (int i = 0; i < kFullRedraws; ++i) {
        // Each of the five timed rounds calls TableChanged before its synchronous repaint, and the
        // figure is the average per round in milliseconds.
        widget.TableChanged();
        widget.repaint();
    }
    const double fullMs = timer.nsecsElapsed() / 1e6 / kFullRedraws;

    const QPoint from = widget.ControlRect("imgStockUp(2)").center();
    QTest::mousePress(&widget, Qt::LeftButton, {}, from);
    // One 10-pixel move must leave a non-empty lifted rectangle. Without it no drag is under way,
    // and the timings below would measure nothing.
    QTest::mouseMove(&widget, from + QPoint(10, 0));
    ASSERT_FALSE(widget.LiftedRect().isEmpty());
    constexpr int kMoves = 200;
    double worstMs = 0;
    double totalMs = 0;
    for (int i = 1; i <= kMoves; ++i) {
        const QRect before = widget.LiftedRect();
        timer.restart();
        // Each step moves 4 pixels further right, while the vertical offset climbs by 3 up to 117
        // at i = 39 and drops back to 0 at i = 40.
        QTest::mouseMove(&widget, from + QPoint(10 + 4 * i, (i % 40) * 3));
        // The copy's shadow reaches a few pixels beyond it, below and right.
        const QMargins shadow(0, 0, 10, 10);
        widget.repaint(QRegion(before + shadow).united(widget.LiftedRect() + shadow));
        // The measured time covers both the move's handling and the synchronous repaint.
        const double ms = timer.nsecsElapsed() / 1e6;
        totalMs += ms;
        worstMs = std::max(worstMs, ms);
    }
    QTest::mouseRelease(&widget, Qt::LeftButton, {}, from);
    const double averageMs = totalMs / kMoves;
    std::printf(
        "[ timing ] table at %dx%d: full redraw %.2f ms; drag move %.3f ms on average, "
        "%.3f ms at worst\n",
        widget.width(), widget.height(), fullMs, averageMs, worstMs);
    // The properties are whole microseconds, truncated; for example, 1.2345 ms is recorded as
    // 1234.
    RecordProperty("full_redraw_us", static_cast<int>(fullMs * 1000));
    RecordProperty("drag_move_us", static_cast<int>(averageMs * 1000));
}

}  // namespace
}  // namespace vantrell
