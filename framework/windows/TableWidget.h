#pragma once

#include <QPixmap>
#include <QPointer>
#include <QWidget>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Table.h"

class QVariantAnimation;

namespace vantrell {

// Draws a game's Table and forwards the player's input to its TableEvents as typed
// events. The table is laid out in twips and drawn with one scale factor, centred in the
// widget on the table's colour. After every event it forwards, the widget compares the
// table with what it drew last and redraws what changed.
//
// Drag and drop: pressing a draggable picture and moving the pointer a few pixels lifts
// it: the picture leaves its place (which shows what lies beneath) and follows the
// pointer. The target it would land on is the drop target it overlaps most among those the
// game would take (MayDrop), else among all; with no overlap, the one under the pointer.
// A target the game would take is highlighted. Released on a target, the card vanishes and
// the drop is forwarded; released on none, it flies back to its place.
//
// Double-click on a draggable picture forwards a DoubleClick (the game sends the card to
// its one legal foundation).
//
// Keyboard: Tab, Shift+Tab and the arrow keys move a focus ring among the playable
// pictures, clickable controls and buttons; Enter or Space lifts the focused picture
// (the focus then moves among the targets that would take it), and Enter or Space again
// drops it on the focused target; Esc puts it back. Enter or Space on anything else
// clicks it.
class TableWidget : public QWidget {
    Q_OBJECT
  public:
    TableWidget(Table& table, TableEvents& events, QWidget* parent = nullptr);
    ~TableWidget() override;

    // Redraws the table after a change made outside the widget's own events (a menu item).
    void TableChanged();

    // Where a control lies in widget pixels; an empty rectangle for an unknown name.
    QRect ControlRect(const ControlRef& name) const;
    // Widget pixels per design pixel (15 twips).
    double Scale() const;
    // The control a press at that point reaches: the topmost visible one; none for none.
    std::optional<ControlRef> ControlAt(QPoint point) const;
    // The lifted card while it follows the pointer or flies back; empty when none is shown.
    QRect LiftedRect() const;
    // The picture that is lifted (by pointer or keyboard), if any.
    std::optional<ControlRef> LiftedSource() const;
    // The target highlighted while a card is lifted, if any.
    std::optional<ControlRef> HighlightedTarget() const { return highlight_; }
    // The control that has the keyboard focus ring, if any.
    std::optional<ControlRef> FocusedControl() const { return focus_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // How far the pointer moves, in pixels, before a press on a draggable picture lifts it.
    static constexpr int kDragDistance = 4;
    // How long a picture dropped on no target takes to fly back.
    static constexpr int kFlyBackMs = 120;

  protected:
    bool event(QEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    // A press of the left button that has not been released yet.
    struct Press {
        std::optional<ControlRef> control;  // none when the press hit nothing that takes events
        QPoint at;
    };
    // The picture that follows the pointer or flies back.
    struct Lifted {
        ControlRef source;
        QSize size;         // the control's size
        QPixmap image;      // the control and its shadow below right
        QPoint grabOffset;  // the pointer's place inside the copy
        QPoint topLeft;
        QPoint home;  // where the original lies
        bool flyingBack = false;
        bool byKeyboard = false;
    };

    // Layout: twips to widget pixels.
    QRect MapRect(int left, int top, int width, int height) const;
    QPointF MapPoint(int x, int y) const;
    QRect RectOf(const Control& control) const;

    // The visible controls in drawing order: vector order, then zOrder; the lifted picture
    // is left out.
    std::vector<const Control*> DrawingOrder() const;
    const Control* TopmostAt(QPoint point) const;

    // Drawing: the layer holds the table as drawn last; it is rebuilt when the table differs.
    bool TableDiffersFromDrawn() const;
    void Refresh();
    void InvalidateLayer();
    void EnsureLayer();
    void DrawTable(QPainter& painter) const;
    void DrawControl(QPainter& painter, const Control& control, const QRect& rect) const;
    void DrawPicture(QPainter& painter, const Control& control, const QRect& rect) const;
    void DrawLabel(QPainter& painter, const Control& control, const QRect& rect) const;
    void DrawButton(QPainter& painter, const Control& control, const QRect& rect) const;
    void DrawFrame(QPainter& painter, const Control& control) const;
    void DrawLine(QPainter& painter, const Control& control) const;
    void DrawScrollBar(QPainter& painter, const Control& control, const QRect& rect) const;
    void DrawCheck(QPainter& painter, const Control& control, const QRect& rect) const;
    void DrawListBox(QPainter& painter, const Control& control, const QRect& rect) const;
    void DrawBorder(QPainter& painter, const QRect& rect) const;
    void DrawMarks(QPainter& painter) const;
    int BorderPixels() const;
    QFont FontOf(const FontSpec& wanted, const QPaintDevice& device) const;
    QString FamilyFor(const std::string& family) const;

    // Sends an event to the game and redraws what it changed.
    void Forward(const ControlEvent& event);
    // What a click on a scroll bar, check box, option button or list box means; none for a
    // plain click.
    std::optional<ControlEvent> ValueEvent(const Control& control, QPoint at) const;

    // Drag and drop.
    void Lift(const Control& control, QPoint grab, bool byKeyboard);
    void MoveLifted(QPoint topLeft);
    QRect LiftedImageRect() const;
    // The target the lifted card would land on, and whether the game would take it.
    std::optional<ControlRef> ChooseTarget(QPoint pointer) const;
    void UpdateHighlight(const std::optional<ControlRef>& target);
    void FlyBack();
    void DropOn(const std::optional<ControlRef>& target);
    void EndLift();
    void SetPressedButton(const std::optional<ControlRef>& button);

    // Keyboard play.
    std::vector<const Control*> FocusStops() const;
    void MoveFocus(int key);
    void SetFocusTo(const std::optional<ControlRef>& control);
    void Activate();
    void PlaceKeyboardCard();

    Table& table_;
    TableEvents& events_;

    QPixmap layer_;
    bool layerValid_ = false;
    std::vector<Control> drawnControls_;
    int drawnWidth_ = 0;
    int drawnHeight_ = 0;
    Rgb drawnBackground_ = 0;
    std::optional<ControlRef> drawnWithout_;

    std::optional<Press> press_;
    std::optional<ControlRef> pressedButton_;  // drawn pushed in while the pointer stays on it
    std::optional<Lifted> lifted_;
    std::optional<ControlRef> highlight_;
    std::optional<ControlRef> focus_;
    bool focusShown_ = false;  // the ring shows once the keyboard has been used
    QPointer<QVariantAnimation> flyBack_;

    mutable std::map<std::string, QString> families_;
};

// Brings every card table on screen up to date with its model. A handler that shows a
// modal box in the middle of a move calls this first, so the box stands over the table
// as it is now rather than as it was before the move.
void ShowTablesAsTheyAre();

}  // namespace vantrell
