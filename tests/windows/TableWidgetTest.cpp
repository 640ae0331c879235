#include "TableWidget.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QHelpEvent>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>
#include <cstdio>
#include <functional>
#include <memory>
#include <utility>

namespace vantrell {
namespace {

constexpr QSize kDesignSize{632, 434};  // 9480 x 6510 twips
const QColor kGreen{0x00, 0x80, 0x00};

class RecordingEvents : public TableEvents {
  public:
    void Click(const std::string& control) override {
        clicks.push_back(control);
        if (onClick) {
            onClick(control);
        }
    }
    void Drop(const std::string& source, const std::string& target) override {
        drops.emplace_back(source, target);
    }
    void MouseMove(const std::string& control) override { moves.push_back(control); }

    std::vector<std::string> clicks;
    std::vector<std::pair<std::string, std::string>> drops;
    std::vector<std::string> moves;
    std::function<void(const std::string&)> onClick;
};

Control PictureControl(const std::string& name, int left, int top, Picture picture,
                       bool draggable = false) {
    Control control = PlacedControl(name, ControlKind::Picture, left, top, 1080, 1485);
    control.picture = picture;
    control.draggable = draggable;
    return control;
}

Control LabelControl(const std::string& name, int left, int top, int width, int height,
                     Rgb back = 0xFFFFFF, bool dropTarget = false) {
    Control control = PlacedControl(name, ControlKind::Label, left, top, width, height);
    control.backColor = back;
    control.dropTarget = dropTarget;
    control.border = Border::FixedSingle;
    return control;
}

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
    void SetUp() override {
        table.Add(PictureControl("imgCard", 600, 600, Picture::CardFace(1), true));
        table.Add(PictureControl("imgStock", 600, 3600, Picture::CardBack(1)));
        table.Add(LabelControl("lblTarget", 3000, 600, 2400, 1800, 0xFFFFFF, true));
        table.Add(LabelControl("lblOther", 3000, 3600, 2400, 1800));
        table.Add(ButtonControl("cmdNew", 7500, 5000, "&New"));
    }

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
            QTest::mouseMove(widget.get(), from + (to - from) * step / steps);
        }
        QTest::mouseRelease(widget.get(), Qt::LeftButton, {}, to);
    }

    void ClickAt(QPoint at) { QTest::mouseClick(widget.get(), Qt::LeftButton, {}, at); }

    QColor PixelAt(QPoint at) { return widget->grab().toImage().pixelColor(at); }
    // What the screen shows, once the updates the widget asked for have been painted.
    QColor PixelOnScreen(QPoint at) {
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
    for (QSize size : {kDesignSize, kDesignSize * 2}) {
        SCOPED_TRACE(size.width());
        events = {};
        Show(size);
        QSignalSpy forwarded(widget.get(), &TableWidget::EventForwarded);
        const QRect card = widget->ControlRect("imgCard");
        Drag(Centre(card), Centre(widget->ControlRect("lblTarget")));
        EXPECT_EQ(events.drops, (Drops{{"imgCard", "lblTarget"}}));
        EXPECT_EQ(forwarded.count(), 1);
        EXPECT_TRUE(events.clicks.empty());
        EXPECT_TRUE(widget->LiftedRect().isEmpty());
    }
}

TEST_F(TableWidgetTest, LiftedCopyFollowsThePointerWhileTheOriginalStays) {
    Show();
    const QRect card = widget->ControlRect("imgCard");
    const QPoint grab = Centre(card);
    QTest::mousePress(widget.get(), Qt::LeftButton, {}, grab);
    QTest::mouseMove(widget.get(), grab + QPoint(40, 10));
    QTest::mouseMove(widget.get(), grab + QPoint(90, 30));
    EXPECT_EQ(widget->LiftedRect(), card.translated(90, 30));
    EXPECT_EQ(widget->ControlRect("imgCard"), card);
    EXPECT_TRUE(events.moves.empty()) << "no pointer moves are forwarded during a drag";
    QTest::mouseRelease(widget.get(), Qt::LeftButton, {}, grab + QPoint(90, 30));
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
    table["imgCard"].dropTarget = true;  // even a source that is a target takes no drop of itself
    for (const auto& place : places) {
        SCOPED_TRACE(place.where);
        Drag(Centre(card), place.at);
        EXPECT_TRUE(events.drops.empty());
        EXPECT_TRUE(events.clicks.empty());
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
        events = {};
        QSignalSpy forwarded(widget.get(), &TableWidget::EventForwarded);
        Drag(c.press, c.release, 1);
        EXPECT_EQ(events.clicks, c.clicks);
        EXPECT_EQ(forwarded.count(), static_cast<int>(c.clicks.size()));
        EXPECT_TRUE(events.drops.empty());
    }
}

TEST_F(TableWidgetTest, ControlsScaleInProportionAndTheTableIsCentred) {
    Show(kDesignSize);
    EXPECT_DOUBLE_EQ(widget->Scale(), 1.0);
    const QRect atDesign = widget->ControlRect("lblTarget");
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
    EXPECT_TRUE(widget->ControlRect("nothing").isEmpty());
}

TEST_F(TableWidgetTest, HiddenControlsNeitherDrawNorTakeEvents) {
    Control cover = LabelControl("lblCover", 600, 3600, 1080, 1485, 0xFF0000);
    cover.visible = false;
    table.Add(cover);
    Control hiddenTarget = LabelControl("lblHidden", 3000, 3600, 2400, 1800, 0xFF0000, true);
    hiddenTarget.visible = false;
    table.Add(hiddenTarget);
    table["imgStock"].picture = Picture::Nothing();
    Show();
    const QPoint stock = Centre(widget->ControlRect("imgStock"));
    EXPECT_EQ(PixelAt(stock), kGreen) << "the hidden red label is not drawn";
    ClickAt(stock);
    EXPECT_EQ(events.clicks, std::vector<std::string>{"imgStock"});

    Drag(Centre(widget->ControlRect("imgCard")), Centre(widget->ControlRect("lblHidden")));
    EXPECT_TRUE(events.drops.empty()) << "a hidden target takes no drop";

    table["imgCard"].visible = false;
    widget->TableChanged();
    events = {};
    const QPoint card = Centre(widget->ControlRect("imgCard"));
    Drag(card, Centre(widget->ControlRect("lblTarget")));
    EXPECT_TRUE(events.drops.empty()) << "a hidden picture cannot be lifted";
    EXPECT_TRUE(events.clicks.empty());
    EXPECT_EQ(widget->ControlAt(card), "");
}

TEST_F(TableWidgetTest, DropGoesToTheTopmostTargetUnderThePointer) {
    table.Add(LabelControl("lblUpper", 3600, 1200, 2400, 1800, 0xFFFF00, true));
    // A picture that is no target does not hide the targets below it.
    table.Add(PictureControl("imgOnTarget", 3700, 1300, Picture::CardFace(9)));
    Show();
    const QPoint overlap = MapFromTwips(3900, 1500);
    const QPoint card = Centre(widget->ControlRect("imgCard"));

    Drag(card, overlap);
    EXPECT_EQ(events.drops, (Drops{{"imgCard", "lblUpper"}})) << "the later control is on top";

    table["lblTarget"].zOrder = 1;
    widget->TableChanged();
    events = {};
    Drag(card, overlap);
    EXPECT_EQ(events.drops, (Drops{{"imgCard", "lblTarget"}})) << "zOrder raises a control";

    table["lblTarget"].enabled = false;
    events = {};
    Drag(card, overlap);
    EXPECT_EQ(events.drops, (Drops{{"imgCard", "lblUpper"}})) << "a disabled target takes none";
}

TEST_F(TableWidgetTest, DisabledControlsTakeNoClicks) {
    table["cmdNew"].enabled = false;
    table["imgCard"].enabled = false;
    Show();
    ClickAt(Centre(widget->ControlRect("cmdNew")));
    Drag(Centre(widget->ControlRect("imgCard")), Centre(widget->ControlRect("lblTarget")));
    EXPECT_TRUE(events.clicks.empty());
    EXPECT_TRUE(events.drops.empty());
}

TEST_F(TableWidgetTest, RedrawsWhatTheModelChangedInItsHandler) {
    table["lblOther"].backColor = 0xFF0000;
    Show();
    const QPoint label = Centre(widget->ControlRect("lblOther")) + QPoint(0, 40);
    EXPECT_EQ(PixelOnScreen(label), QColor(0xFF, 0, 0));
    // The model changes the table through a pointer, which leaves the changed flag alone.
    events.onClick = [this](const std::string&) { table.Find("lblOther")->backColor = 0x0000FF; };
    ClickAt(Centre(widget->ControlRect("imgStock")));
    EXPECT_EQ(PixelOnScreen(label), QColor(0, 0, 0xFF));
    EXPECT_FALSE(table.changed);

    table.Find("lblOther")->visible = false;
    widget->TableChanged();
    EXPECT_EQ(PixelOnScreen(label), kGreen);
}

TEST_F(TableWidgetTest, PointerMovesAreForwardedWithTheControlUnderThePointer) {
    Show();
    QTest::mouseMove(widget.get(), Centre(widget->ControlRect("imgStock")));
    QTest::mouseMove(widget.get(), QPoint(3, 3));
    QTest::mouseMove(widget.get(), Centre(widget->ControlRect("cmdNew")));
    EXPECT_EQ(events.moves, (std::vector<std::string>{"imgStock", "cmdNew"}));
}

TEST_F(TableWidgetTest, ToolTipComesFromTheControl) {
    table["cmdNew"].toolTip = "Starts a new game";
    Show();
    const QPoint at = Centre(widget->ControlRect("cmdNew"));
    QHelpEvent help(QEvent::ToolTip, at, widget->mapToGlobal(at));
    QApplication::sendEvent(widget.get(), &help);
    EXPECT_EQ(QToolTip::text(), QString("Starts a new game"));
    QToolTip::hideText();
}

}  // namespace
}  // namespace vantrell

namespace vantrell {
namespace {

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
