/*
 * Drives a TableWidget over a small Table with QTest mouse and key events, and records what it
 * forwards through RecordingEvents. The fixture places a draggable card, a stock picture, a label
 * that is a drop target, a plain label and a button, all in twips. Show builds and exposes the
 * widget before a test sends input. The tests cover dragging and dropping, clicks, double clicks,
 * keyboard moves, scaling and centring, hidden and disabled controls, repainting after model
 * changes, pointer moves, tool tips and ShowTablesAsTheyAre. Pixels are read from an offscreen
 * grab when only the layout matters, and from the screen when what counts is whether a repaint was
 * asked for.
 */
#include "TableWidget.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QHelpEvent>
#include <QScreen>
#include <QTest>
#include <QToolTip>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <utility>

namespace vantrell {
namespace {

// At scale 1 there are 15 twips to a pixel: 9480 / 15 = 632 and 6510 / 15 = 434.
constexpr QSize kDesignSize{632, 434};  // 9480 x 6510 twips
// The table's own colour, which the pixel checks expect wherever no control is drawn.
const QColor kGreen{0x00, 0x80, 0x00};

// Records each forwarded event by control name, in order, so a test can compare whole sequences.
class RecordingEvents : public TableEvents {
  public:
    void Handle(const ControlEvent& event) override {
        // The name of the control the event concerns.
        const std::string control = event.control.Text();
        switch (event.kind) {
            case EventKind::Click:
                clicks.push_back(control);
                // Runs after the click is recorded, so a test can change the model from inside a
                // handler as a game does.
                if (onClick) {
                    onClick(control);
                }
                break;
            case EventKind::Drop:
                drops.emplace_back(event.source.Text(), control);
                break;
            case EventKind::MouseMove:
                moves.push_back(control);
                break;
            case EventKind::DoubleClick:
                doubleClicks.push_back(control);
                break;
            case EventKind::Change:
            // Row clicks are kept in the same list as value changes, paired with the event's
            // value.
            case EventKind::RowClick:
                changes.emplace_back(control, event.value);
                break;
        }
    }
    // Every target takes every card unless `legal` names the ones that do.
    bool MayDrop(const ControlRef& source, const ControlRef& target) const override {
        (void)source;
        // With legal empty, any target is accepted. With an empty set, none is.
        return !legal || legal->count(target.Text()) > 0;
    }

    std::vector<std::string> clicks;
    std::vector<std::pair<std::string, std::string>> drops;
    std::vector<std::string> moves;
    std::vector<std::string> doubleClicks;
    std::vector<std::pair<std::string, int>> changes;
    // Empty means no rule; an empty set means no target is legal.
    std::optional<std::set<std::string>> legal;
    std::function<void(const std::string&)> onClick;
};

// 1080 × 1485 twips is 72 × 99 pixels at the design size.
Control PictureControl(const std::string& name, int left, int top, Picture picture,
                       bool draggable = false) {
    Control control = PlacedControl(name, ControlKind::Picture, left, top, 1080, 1485);
    control.picture = picture;
    control.draggable = draggable;
    return control;
}

// Labels get a single fixed border; back is a 0xRRGGBB colour, so 0xFF0000 is red.
Control LabelControl(const std::string& name, int left, int top, int width, int height,
                     Rgb back = 0xFFFFFF, bool dropTarget = false) {
    Control control = PlacedControl(name, ControlKind::Label, left, top, width, height);
    control.backColor = back;
    control.dropTarget = dropTarget;
    control.border = Border::FixedSingle;
    return control;
}

// 1155 × 495 twips, 77 × 33 pixels at the design size.
Control ButtonControl(const std::string& name, int left, int top, const std::string& text) {
    Control control = PlacedControl(name, ControlKind::Button, left, top, 1155, 495);
    control.text = text;
    control.backColor = kButtonFace;
    return control;
}

QPoint Centre(const QRect& rect) {
    return rect.center();
}

class TableWidgetTest : public ::testing::Test {
  protected:
    // At the design size the card sits at (40, 40) and the stock at (40, 240), both 72 × 99.
    // lblTarget covers (200, 40, 160, 120) and lblOther covers (200, 240, 160, 120). Only imgCard
    // can be dragged, and only lblTarget takes drops.
    void SetUp() override {
        table.Add(PictureControl("imgCard", 600, 600, Picture::CardFace(1), true));
        table.Add(PictureControl("imgStock", 600, 3600, Picture::CardBack(1)));
        table.Add(LabelControl("lblTarget", 3000, 600, 2400, 1800, 0xFFFFFF, true));
        table.Add(LabelControl("lblOther", 3000, 3600, 2400, 1800));
        table.Add(ButtonControl("cmdNew", 7500, 5000, "&New"));
    }

    // Builds a fresh widget each time, so a test can change the table first. It waits for exposure
    // so that later mouse events and screen grabs land on a painted window.
    TableWidget& Show(QSize size = kDesignSize) {
        widget = std::make_unique<TableWidget>(table, events);
        widget->resize(size);
        widget->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(widget.get()));
        return *widget;
    }

    // Press, move in a few steps, release: the way a player drags.
    void Drag(QPoint from, QPoint to, int steps = 5) {
        QTest::mousePress(widget.get(), Qt::LeftButton, {}, from);
        for (int step = 1; step <= steps; ++step) {
            // Evenly spaced steps. With steps = 1 the only move goes straight to the release
            // point.
            QTest::mouseMove(widget.get(), from + (to - from) * step / steps);
        }
        QTest::mouseRelease(widget.get(), Qt::LeftButton, {}, to);
    }

    void ClickAt(QPoint at) { QTest::mouseClick(widget.get(), Qt::LeftButton, {}, at); }

    // grab() renders the whole widget anew, so it shows the current model whether or not a repaint
    // was asked for.
    QColor PixelAt(QPoint at) { return widget->grab().toImage().pixelColor(at); }
    // What the screen shows, once the updates the widget asked for have been painted.
    QColor PixelOnScreen(QPoint at) {
        // The short wait lets queued paint events run before the screen is grabbed.
        QTest::qWait(50);
        const QPixmap shot = widget->screen()->grabWindow(widget->winId());
        return shot.toImage().pixelColor(at);
    }

    // A point given in twips, at the design size.
    static QPoint MapFromTwips(int x, int y) { return {x / 15, y / 15}; }

    Table table;
    RecordingEvents events;
    std::unique_ptr<TableWidget> widget;
};

using Drops = std::vector<std::pair<std::string, std::string>>;

TEST_F(TableWidgetTest, DragOntoTargetDropsWithSourceNameAtEverySize) {
    // Once at the design size and once at double size, where every rectangle doubles.
    for (QSize size : {kDesignSize, kDesignSize * 2}) {
        SCOPED_TRACE(size.width());
        // Assigning a fresh object clears the lists while the widget keeps referring to the same
        // events object.
        events = RecordingEvents();
        Show(size);
        const QRect card = widget->ControlRect("imgCard");
        Drag(Centre(card), Centre(widget->ControlRect("lblTarget")));
        EXPECT_EQ(events.drops, (Drops{{"imgCard", "lblTarget"}}));
        EXPECT_TRUE(events.clicks.empty());
        // After a drop onto a target nothing is left lifted, and nothing flies back.
        EXPECT_TRUE(widget->LiftedRect().isEmpty());
    }
}

TEST_F(TableWidgetTest, LiftedCardLeavesItsPlaceAndComesBackAfterAFailedDrop) {
    Show();
    const QRect card = widget->ControlRect("imgCard");
    const QPoint grab = Centre(card);
    // 8 pixels inside the card's corner: covered by the card at rest, and bare table once the card
    // is lifted.
    const QPoint corner = card.topLeft() + QPoint(8, 8);
    const QColor cardColour = PixelOnScreen(corner);
    ASSERT_NE(cardColour, kGreen);
    QTest::mousePress(widget.get(), Qt::LeftButton, {}, grab);
    // The first move starts the drag, and the second leaves the pointer 160 pixels below the grab
    // point. So the lifted card is the card's rectangle moved by (0, 160).
    QTest::mouseMove(widget.get(), grab + QPoint(40, 10));
    QTest::mouseMove(widget.get(), grab + QPoint(0, 160));
    EXPECT_EQ(widget->LiftedRect(), card.translated(0, 160));
    EXPECT_EQ(PixelOnScreen(corner), kGreen) << "only the lifted card shows, not a copy";
    EXPECT_TRUE(events.moves.empty()) << "no pointer moves are forwarded during a drag";
    QTest::mouseRelease(widget.get(), Qt::LeftButton, {}, grab + QPoint(0, 160));
    QElapsedTimer waited;
    waited.start();
    // Waits up to two seconds for the fly-back to end.
    while (!widget->LiftedRect().isEmpty() && waited.elapsed() < 2000) {
        QTest::qWait(20);
    }
    EXPECT_TRUE(events.drops.empty());
    EXPECT_EQ(PixelOnScreen(corner), cardColour) << "the card is back in its place";
}

TEST_F(TableWidgetTest, DropOnNoTargetReachesNoneAndTheCopyFliesBack) {
    Show();
    const QRect card = widget->ControlRect("imgCard");
    const struct {
        const char* where;
        QPoint at;
    } places[] = {
        {"a label that is no target", Centre(widget->ControlRect("lblOther"))},
        {"the bare table", QPoint(kDesignSize.width() / 2, kDesignSize.height() - 5)},
        {"the source itself", Centre(card) + QPoint(12, 0)},
    };
    // Makes the source a target too, so that dropping it on itself is covered.
    table["imgCard"].dropTarget = true;  // even a source that is a target takes no drop of itself
    for (const auto& place : places) {
        SCOPED_TRACE(place.where);
        Drag(Centre(card), place.at);
        EXPECT_TRUE(events.drops.empty());
        EXPECT_TRUE(events.clicks.empty());
        // Right after the release the lifted rectangle is still there, because the card is flying
        // back to its place.
        EXPECT_FALSE(widget->LiftedRect().isEmpty()) << "the copy flies back";
        QElapsedTimer waited;
        waited.start();
        while (!widget->LiftedRect().isEmpty() && waited.elapsed() < 2000) {
            QTest::qWait(20);
        }
        EXPECT_TRUE(widget->LiftedRect().isEmpty());
    }
}

TEST_F(TableWidgetTest, ClickReachesTheControlPressedAndReleased) {
    Show();
    const QPoint stock = Centre(widget->ControlRect("imgStock"));
    const QPoint card = Centre(widget->ControlRect("imgCard"));
    const QPoint button = Centre(widget->ControlRect("cmdNew"));
    const QPoint label = Centre(widget->ControlRect("lblOther"));
    const struct {
        const char* what;
        QPoint press;
        QPoint release;
        std::vector<std::string> clicks;
    } cases[] = {
        {"a picture", stock, stock, {"imgStock"}},
        {"a button", button, button, {"cmdNew"}},
        {"a label", label, label, {"lblOther"}},
        {"a draggable picture barely moved", card, card + QPoint(2, 1), {"imgCard"}},
        {"released over another control", stock, button, {}},
        {"released off the button", button, button + QPoint(0, 60), {}},
        {"the bare table", QPoint(5, 5), QPoint(5, 5), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        events = RecordingEvents();
        // One step, so the move goes straight from press to release.
        Drag(c.press, c.release, 1);
        EXPECT_EQ(events.clicks, c.clicks);
        EXPECT_TRUE(events.drops.empty());
    }
}

TEST_F(TableWidgetTest, ControlsScaleInProportionAndTheTableIsCentred) {
    Show(kDesignSize);
    EXPECT_DOUBLE_EQ(widget->Scale(), 1.0);
    const QRect atDesign = widget->ControlRect("lblTarget");
    // 3000, 600, 2400 and 1800 twips divided by 15.
    EXPECT_EQ(atDesign, QRect(200, 40, 160, 120));

    widget->resize(kDesignSize * 2);
    EXPECT_DOUBLE_EQ(widget->Scale(), 2.0);
    EXPECT_EQ(widget->ControlRect("lblTarget"), QRect(400, 80, 320, 240));
    EXPECT_EQ(widget->ControlRect("imgCard").size(), QSize(144, 198));

    // Wider than the table: one scale from the height, the table centred left to right on
    // its own colour.
    widget->resize(kDesignSize.width() * 3, kDesignSize.height());
    EXPECT_DOUBLE_EQ(widget->Scale(), 1.0);
    EXPECT_EQ(widget->ControlRect("lblTarget"), atDesign.translated(kDesignSize.width(), 0));
    EXPECT_EQ(PixelAt(QPoint(3, 3)), kGreen);
    EXPECT_EQ(PixelAt(QPoint(kDesignSize.width() * 3 - 3, 3)), kGreen);
    // An unknown name gives an empty rectangle.
    EXPECT_TRUE(widget->ControlRect("nothing").isEmpty());
}

// A small card drawn at its own size in a larger bordered slot sits in its middle, with
// the same margin of table on either side.
TEST_F(TableWidgetTest, ACardAtItsOwnSizeSitsInTheMiddleOfItsSlot) {
    Control slot = PictureControl("imgSlot", 6000, 600, Picture::CardFace(1));
    slot.width = 1200;   // 80 pixels for a card 49 wide: 15 or 16 on each side
    slot.height = 1500;  // 100 pixels for a card 65 high: 17 or 18 above and below
    slot.stretch = false;
    slot.pictureWidth = 49;
    slot.pictureHeight = 65;
    slot.border = Border::FixedSingle;
    table.Add(slot);
    Show();
    const QRect rect = widget->ControlRect("imgSlot");
    const int middleY = rect.center().y();
    const int middleX = rect.center().x();
    // Probes 8 and 9 pixels in from each side, inside the margins of 15 to 18 pixels, where only
    // table should show. The checks below at 20 pixels in must hit the card.
    for (const QPoint table :
         {QPoint(rect.left() + 8, middleY), QPoint(rect.right() - 8, middleY),
          QPoint(middleX, rect.top() + 9), QPoint(middleX, rect.bottom() - 9)}) {
        EXPECT_EQ(PixelAt(table), kGreen) << table.x() << "," << table.y();
    }
    EXPECT_NE(PixelAt(rect.center()), kGreen) << "the card is drawn";
    EXPECT_NE(PixelAt(QPoint(rect.left() + 20, middleY)), kGreen);
    EXPECT_NE(PixelAt(QPoint(rect.right() - 20, middleY)), kGreen);
}

TEST_F(TableWidgetTest, HiddenControlsNeitherDrawNorTakeEvents) {
    // The same place and size as imgStock, in red, but hidden.
    Control cover = LabelControl("lblCover", 600, 3600, 1080, 1485, 0xFF0000);
    cover.visible = false;
    table.Add(cover);
    Control hiddenTarget = LabelControl("lblHidden", 3000, 3600, 2400, 1800, 0xFF0000, true);
    hiddenTarget.visible = false;
    table.Add(hiddenTarget);
    // With the stock drawing nothing, the pixel shows red if the hidden cover is drawn and green
    // if it is not.
    table["imgStock"].picture = Picture::Nothing();
    Show();
    const QPoint stock = Centre(widget->ControlRect("imgStock"));
    EXPECT_EQ(PixelAt(stock), kGreen) << "the hidden red label is not drawn";
    ClickAt(stock);
    // The click passes the hidden cover and reaches imgStock below it.
    EXPECT_EQ(events.clicks, std::vector<std::string>{"imgStock"});

    // lblHidden lies exactly over lblOther and is a target, but hidden.
    Drag(Centre(widget->ControlRect("imgCard")), Centre(widget->ControlRect("lblHidden")));
    EXPECT_TRUE(events.drops.empty()) << "a hidden target takes no drop";

    table["imgCard"].visible = false;
    // Tells the widget the model changed outside an event handler.
    widget->TableChanged();
    events = RecordingEvents();
    const QPoint card = Centre(widget->ControlRect("imgCard"));
    Drag(card, Centre(widget->ControlRect("lblTarget")));
    EXPECT_TRUE(events.drops.empty()) << "a hidden picture cannot be lifted";
    EXPECT_TRUE(events.clicks.empty());
    // Nothing is found at the hidden card's place.
    EXPECT_EQ(widget->ControlAt(card), std::nullopt);
}

TEST_F(TableWidgetTest, DropGoesToTheTargetTheCardOverlapsMost) {
    // lblUpper overlaps lblTarget's lower right part.
    table.Add(LabelControl("lblUpper", 3600, 1200, 2400, 1800, 0xFFFF00, true));
    // A picture that is no target does not hide the targets below it.
    table.Add(PictureControl("imgOnTarget", 3700, 1300, Picture::CardFace(9)));
    Show();
    const QPoint card = Centre(widget->ControlRect("imgCard"));
    // Keeps the grab point's offset, so the card's top-left corner ends at cardTopLeft.
    const QPoint grabOffset = card - widget->ControlRect("imgCard").topLeft();
    const struct {
        const char* what;
        QPoint cardTopLeft;  // twips
        std::optional<std::set<std::string>> legal;
        Drops drops;
    } cases[] = {
        {"mostly over the lower target", MapFromTwips(3300, 600), {}, {{"imgCard", "lblTarget"}}},
        {"mostly over the upper one", MapFromTwips(4200, 1500), {}, {{"imgCard", "lblUpper"}}},
        {"the pointer off the target, the card's edge over it",
         MapFromTwips(2400, 700),
         {},
         {{"imgCard", "lblTarget"}}},
        {"a legal target wins over a larger illegal overlap",
         MapFromTwips(3300, 600),
         std::set<std::string>{"lblUpper"},
         {{"imgCard", "lblUpper"}}},
        {"no legal overlap: the largest overlap is still told",
         MapFromTwips(3300, 600),
         std::set<std::string>{},
         {{"imgCard", "lblTarget"}}},
    };
    // With the card's top-left at (220, 40), the 72 × 99 card overlaps lblTarget by 72 × 99 = 7128
    // and lblUpper by 52 × 59 = 3068, so lblTarget wins. At (280, 100) it overlaps lblTarget by 72
    // × 60 and lblUpper by 72 × 99, so lblUpper wins.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        events.drops.clear();
        events.legal = c.legal;
        Drag(card, c.cardTopLeft + grabOffset);
        EXPECT_EQ(events.drops, c.drops);
    }

    // The drop position that went to lblUpper above now goes to lblTarget, the only enabled target
    // it overlaps.
    table["lblUpper"].enabled = false;
    events.drops.clear();
    events.legal.reset();
    Drag(card, MapFromTwips(4200, 1500) + grabOffset);
    EXPECT_EQ(events.drops, (Drops{{"imgCard", "lblTarget"}})) << "a disabled target takes none";
}

TEST_F(TableWidgetTest, OnlyATargetTheGameWouldTakeLightsUpWhileDragging) {
    Show();
    const QPoint card = Centre(widget->ControlRect("imgCard"));
    const QPoint target = Centre(widget->ControlRect("lblTarget"));
    for (const bool legal : {true, false}) {
        SCOPED_TRACE(legal);
        // legal true accepts only lblTarget; false gives an empty set, which accepts none.
        events.legal = legal ? std::set<std::string>{"lblTarget"} : std::set<std::string>{};
        QTest::mousePress(widget.get(), Qt::LeftButton, {}, card);
        QTest::mouseMove(widget.get(), card + QPoint(20, 0));
        // 20 pixels to the right starts the drag, but the card still ends left of lblTarget at x
        // 200.
        EXPECT_EQ(widget->HighlightedTarget(), std::nullopt) << "not over a target yet";
        QTest::mouseMove(widget.get(), target);
        EXPECT_EQ(widget->HighlightedTarget(),
                  legal ? std::optional<ControlRef>("lblTarget") : std::nullopt);
        QTest::mouseRelease(widget.get(), Qt::LeftButton, {}, target);
        // Releasing the card clears the highlight in both cases.
        EXPECT_EQ(widget->HighlightedTarget(), std::nullopt);
    }
}

TEST_F(TableWidgetTest, DoubleClickOnADraggableCardIsForwarded) {
    Show();
    QTest::mouseDClick(widget.get(), Qt::LeftButton, {}, Centre(widget->ControlRect("imgCard")));
    // imgStock is not draggable, so its double click is not forwarded.
    QTest::mouseDClick(widget.get(), Qt::LeftButton, {}, Centre(widget->ControlRect("imgStock")));
    EXPECT_EQ(events.doubleClicks, std::vector<std::string>{"imgCard"});
    EXPECT_TRUE(events.drops.empty());
}

TEST_F(TableWidgetTest, AWholeMoveByKeyboard) {
    // Makes the stock clickable, so the keyboard can reach it and Space can click it.
    table["imgStock"].clickable = true;
    Show();
    widget->setFocus();
    // Reading order: the card, the button... the first stop is the card at the top left.
    QTest::keyClick(widget.get(), Qt::Key_Tab);
    EXPECT_EQ(widget->FocusedControl(), std::optional<ControlRef>("imgCard"));
    // Down moves the focus to the stock below the card.
    QTest::keyClick(widget.get(), Qt::Key_Down);
    EXPECT_EQ(widget->FocusedControl(), std::optional<ControlRef>("imgStock"));
    QTest::keyClick(widget.get(), Qt::Key_Space);
    EXPECT_EQ(events.clicks, std::vector<std::string>{"imgStock"}) << "Space clicks the stock";
    // Up brings the focus back to the card.
    QTest::keyClick(widget.get(), Qt::Key_Up);

    // Return on the focused card lifts it. Focus and highlight then move to the target that would
    // take it, and a second Return drops the card there.
    QTest::keyClick(widget.get(), Qt::Key_Return);
    EXPECT_EQ(widget->LiftedSource(), std::optional<ControlRef>("imgCard"));
    EXPECT_EQ(widget->FocusedControl(), std::optional<ControlRef>("lblTarget"))
        << "the focus goes to the target that would take the card";
    EXPECT_EQ(widget->HighlightedTarget(), std::optional<ControlRef>("lblTarget"));
    QTest::keyClick(widget.get(), Qt::Key_Return);
    EXPECT_EQ(events.drops, (Drops{{"imgCard", "lblTarget"}}));
    EXPECT_EQ(widget->LiftedSource(), std::nullopt);
}

TEST_F(TableWidgetTest, EscapePutsTheCardBack) {
    Show();
    widget->setFocus();
    QTest::keyClick(widget.get(), Qt::Key_Tab);
    // Enter lifts the card just as Return does.
    QTest::keyClick(widget.get(), Qt::Key_Enter);
    ASSERT_EQ(widget->LiftedSource(), std::optional<ControlRef>("imgCard"));
    QTest::keyClick(widget.get(), Qt::Key_Escape);
    EXPECT_EQ(widget->LiftedSource(), std::nullopt);
    EXPECT_EQ(widget->FocusedControl(), std::optional<ControlRef>("imgCard"));

    const QPoint card = Centre(widget->ControlRect("imgCard"));
    QTest::mousePress(widget.get(), Qt::LeftButton, {}, card);
    QTest::mouseMove(widget.get(), card + QPoint(30, 0));
    QTest::mouseMove(widget.get(), Centre(widget->ControlRect("lblTarget")));
    // Escape in the middle of a mouse drag ends it, so the later release over the target drops
    // nothing.
    QTest::keyClick(widget.get(), Qt::Key_Escape);
    QTest::mouseRelease(widget.get(), Qt::LeftButton, {}, Centre(widget->ControlRect("lblTarget")));
    EXPECT_TRUE(events.drops.empty()) << "Esc during a drag sends the card home";
}

TEST_F(TableWidgetTest, ValueControlsSendTheirNewValue) {
    Control check = PlacedControl("chkNoShow", ControlKind::CheckBox, 600, 5400, 1800, 300);
    check.kind = ControlKind::CheckBox;
    table.Add(check);
    Control bar = PlacedControl("hsbBet", ControlKind::ScrollBar, 3000, 5400, 3000, 255);
    bar.kind = ControlKind::ScrollBar;
    bar.minimum = 0;
    bar.maximum = 100;
    bar.value = 50;
    // The expected values are each 50 moved by a single step: 50 - 5, 50 + 5 and 50 - 20.
    // RecordingEvents never writes them back to bar.value.
    bar.smallChange = 5;
    bar.largeChange = 20;
    table.Add(bar);
    Show();
    ClickAt(Centre(widget->ControlRect("chkNoShow")));
    const QRect barRect = widget->ControlRect("hsbBet");
    // The clicks land near the left end, near the right end, then in the trough a quarter of the
    // way along, left of the centred thumb.
    ClickAt(QPoint(barRect.left() + 2, barRect.center().y()));
    ClickAt(QPoint(barRect.right() - 2, barRect.center().y()));
    ClickAt(QPoint(barRect.left() + barRect.width() / 4, barRect.center().y()));
    EXPECT_EQ(events.changes,
              (std::vector<std::pair<std::string, int>>{
                  {"chkNoShow", 1}, {"hsbBet", 45}, {"hsbBet", 55}, {"hsbBet", 30}}));
    // Value controls report a Change with the new value, never a Click.
    EXPECT_TRUE(events.clicks.empty());
}

TEST_F(TableWidgetTest, DisabledControlsTakeNoClicks) {
    table["cmdNew"].enabled = false;
    table["imgCard"].enabled = false;
    Show();
    ClickAt(Centre(widget->ControlRect("cmdNew")));
    // A disabled card can be neither dragged nor clicked.
    Drag(Centre(widget->ControlRect("imgCard")), Centre(widget->ControlRect("lblTarget")));
    EXPECT_TRUE(events.clicks.empty());
    EXPECT_TRUE(events.drops.empty());
}

TEST_F(TableWidgetTest, RedrawsWhatTheModelChangedInItsHandler) {
    table["lblOther"].backColor = 0xFF0000;
    Show();
    const QPoint label = Centre(widget->ControlRect("lblOther")) + QPoint(0, 40);
    EXPECT_EQ(PixelOnScreen(label), QColor(0xFF, 0, 0));
    // The model changes inside the handler, with no TableChanged call. The screen must still show
    // the new colour afterwards.
    events.onClick = [this](const std::string&) { table.Find("lblOther")->backColor = 0x0000FF; };
    ClickAt(Centre(widget->ControlRect("imgStock")));
    EXPECT_EQ(PixelOnScreen(label), QColor(0, 0, 0xFF));

    table.Find("lblOther")->visible = false;
    // A change outside a handler needs TableChanged before the screen shows it.
    widget->TableChanged();
    EXPECT_EQ(PixelOnScreen(label), kGreen);
}

TEST_F(TableWidgetTest, PointerMovesAreForwardedWithTheControlUnderThePointer) {
    Show();
    QTest::mouseMove(widget.get(), Centre(widget->ControlRect("imgStock")));
    // (3, 3) is bare table and yields no entry, so only moves over controls are recorded.
    QTest::mouseMove(widget.get(), QPoint(3, 3));
    QTest::mouseMove(widget.get(), Centre(widget->ControlRect("cmdNew")));
    EXPECT_EQ(events.moves, (std::vector<std::string>{"imgStock", "cmdNew"}));
}

TEST_F(TableWidgetTest, ToolTipComesFromTheControl) {
    table["cmdNew"].toolTip = "Starts a new game";
    Show();
    const QPoint at = Centre(widget->ControlRect("cmdNew"));
    // Sends the help event Qt sends when the pointer rests over the widget.
    QHelpEvent help(QEvent::ToolTip, at, widget->mapToGlobal(at));
    QApplication::sendEvent(widget.get(), &help);
    EXPECT_EQ(QToolTip::text(), QString("Starts a new game"));
    // Hidden so the tip does not carry over into later tests.
    QToolTip::hideText();
}

}  // namespace
}  // namespace vantrell

namespace vantrell {
namespace {

// A model change made outside a handler does not reach the screen on its own. ShowTablesAsTheyAre
// paints it, as a handler does before it shows a modal box. The screen is read rather than grab(),
// which would paint the new colour either way.
TEST_F(TableWidgetTest, AModalBoxStandsOverTheTableAsItIsNow) {
    Show();
    const QPoint other = widget->ControlRect("lblOther").center();
    ASSERT_EQ(PixelOnScreen(other), QColor(Qt::white));
    // A handler changes the model and then shows a box before returning to the window.
    table.Find("lblOther")->backColor = 0x0000FF;
    EXPECT_EQ(PixelOnScreen(other), QColor(Qt::white));
    ShowTablesAsTheyAre();
    EXPECT_EQ(PixelOnScreen(other), QColor(Qt::blue));
}

}  // namespace
}  // namespace vantrell
