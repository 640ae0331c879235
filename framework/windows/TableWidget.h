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

// Draws a game's Table and forwards the player's clicks, drags and pointer moves to its
// TableEvents. The table is laid out in twips and drawn with one scale factor, centred in
// the widget on the table's colour. After every event it forwards, the widget compares the
// table with what it drew last and redraws what changed.
//
// Drag and drop: pressing a draggable picture and moving the pointer a few pixels lifts a
// copy that follows the pointer while the original stays in place. Released over a drop
// target (the topmost visible, enabled drop target under the pointer other than the source;
// controls that are no drop target do not hide the ones below), the copy vanishes and
// TableEvents::Drop runs; released anywhere else, the copy flies back and vanishes.
class TableWidget : public QWidget {
    Q_OBJECT
  public:
    TableWidget(Table& table, TableEvents& events, QWidget* parent = nullptr);
    ~TableWidget() override;

    // Redraws the table after a change made outside the widget's own events (a menu item).
    void TableChanged();

    // Where a control lies in widget pixels; an empty rectangle for an unknown name.
    QRect ControlRect(const std::string& name) const;
    // Widget pixels per design pixel (15 twips).
    double Scale() const;
    // The control a press at that point reaches: the topmost visible one; "" for none.
    std::string ControlAt(QPoint point) const;
    // The lifted copy while it follows the pointer or flies back; empty when none is shown.
    QRect LiftedRect() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // How far the pointer moves, in pixels, before a press on a draggable picture lifts it.
    static constexpr int kDragDistance = 4;
    // How long the copy of a picture dropped on no target takes to fly back.
    static constexpr int kFlyBackMs = 120;

  signals:
    // A click or a drop was handed to the TableEvents, which may have changed more than
    // the table (the window's menus, its caption).
    void EventForwarded();

  protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    // A press of the left button that has not been released yet.
    struct Press {
        std::string control;  // "" when the press hit nothing that takes events
        QPoint at;
    };
    // The copy of a picture that follows the pointer or flies back.
    struct Lifted {
        std::string source;
        QSize size;         // the control's size
        QPixmap image;      // the control and its shadow below right
        QPoint grabOffset;  // the pointer's place inside the copy
        QPoint topLeft;
        QPoint home;  // where the original lies
        bool flyingBack = false;
    };

    // Layout: twips to widget pixels.
    QRect MapRect(int left, int top, int width, int height) const;
    QPointF MapPoint(int x, int y) const;
    QRect RectOf(const Control& control) const;

    // The visible controls in drawing order: vector order, then zOrder.
    std::vector<const Control*> DrawingOrder() const;
    const Control* TopmostAt(QPoint point) const;
    std::string DropTargetAt(QPoint point, const std::string& source) const;

    // The controls drawn into the layer; the layer is rebuilt when the table differs.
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
    void DrawBorder(QPainter& painter, const QRect& rect) const;
    int BorderPixels() const;
    QFont FontOf(const FontSpec& wanted, const QPaintDevice& device) const;
    QString FamilyFor(const std::string& family) const;

    // Drag and drop.
    void Lift(const Control& control);
    void MoveLifted(QPoint topLeft);
    QRect LiftedImageRect() const;
    void FlyBack();
    void DropAt(QPoint at);
    void SetPressedButton(const std::string& name);

    Table& table_;
    TableEvents& events_;

    QPixmap layer_;
    bool layerValid_ = false;
    std::vector<Control> drawnControls_;
    int drawnWidth_ = 0;
    int drawnHeight_ = 0;
    Rgb drawnBackground_ = 0;

    std::optional<Press> press_;
    std::string pressedButton_;  // drawn pushed in while the pointer stays on it
    std::optional<Lifted> lifted_;
    QPointer<QVariantAnimation> flyBack_;

    mutable std::map<std::string, QString> families_;
};

// Brings every card table on screen up to date with its model. A handler that shows a
// modal box in the middle of a move calls this first, so the box stands over the table
// as it is now rather than as it was before the move.
void ShowTablesAsTheyAre();

}  // namespace vantrell
