/*
 * Lays a twip-based Table out at one uniform, centred scale, hit-tests and draws it, and turns
 * left-button input into ControlEvents. Drawing goes through an offscreen layer, which is rebuilt
 * only when it is invalid, when the size or pixel ratio changes, or when the table or lifted
 * picture differs from the snapshot taken at the last draw. paintEvent copies the damaged parts of
 * the layer, then draws the marks and the lifted picture over them. A press records a Press and a
 * release on the same enabled control becomes a value change or a Click. Moving a draggable
 * picture far enough lifts it. Every event goes through Forward, which calls the game and then
 * refreshes.
 */
#include "TableWidget.h"

#include <QApplication>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QToolTip>
#include <QVariantAnimation>
#include <algorithm>
#include <cmath>

namespace vantrell {

namespace {

// A table 9600 twips wide is 640 design pixels.
constexpr double kTwipsPerPixel = 15.0;

}  // namespace

TableWidget::TableWidget(Table& table, TableEvents& events, QWidget* parent)
    : QWidget(parent), table_(table), events_(events) {
    // Tracking delivers moves with no button held, so hovering can be forwarded as MouseMove.
    setMouseTracking(true);
    // paintEvent covers the widget from the layer, so Qt need not erase it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setFocusPolicy(Qt::StrongFocus);
}

TableWidget::~TableWidget() = default;

void TableWidget::TableChanged() {
    // This invalidates unconditionally, unlike Refresh, which first compares the table with the
    // snapshot.
    InvalidateLayer();
}

void ShowTablesAsTheyAre() {
    for (QWidget* widget : QApplication::allWidgets()) {
        if (auto* table = qobject_cast<TableWidget*>(widget); table && table->isVisible()) {
            table->TableChanged();
        }
    }
}

QSize TableWidget::sizeHint() const {
    // A 9600 × 7200-twip table asks for 640 × 480 pixels.
    return {qRound(table_.width / kTwipsPerPixel), qRound(table_.height / kTwipsPerPixel)};
}

QSize TableWidget::minimumSizeHint() const {
    return sizeHint() / 4;
}

double TableWidget::Scale() const {
    const double designWidth = table_.width / kTwipsPerPixel;
    const double designHeight = table_.height / kTwipsPerPixel;
    if (designWidth <= 0 || designHeight <= 0) {
        return 1.0;
    }
    // The smaller ratio keeps the aspect. An 800 × 480 widget with a 640 × 480 design gives
    // min(1.25, 1.0) = 1.0.
    return std::min(width() / designWidth, height() / designHeight);
}

QPointF TableWidget::MapPoint(int x, int y) const {
    const double scale = Scale();
    // The leftover space is split evenly. In the example above, left = (800 - 640) / 2 = 80 and
    // top = 0.
    const double left = (width() - table_.width / kTwipsPerPixel * scale) / 2;
    const double top = (height() - table_.height / kTwipsPerPixel * scale) / 2;
    return {left + x / kTwipsPerPixel * scale, top + y / kTwipsPerPixel * scale};
}

// Both edges are rounded, so controls that touch in twips touch on the screen.
QRect TableWidget::MapRect(int left, int top, int width, int height) const {
    const QPoint from = MapPoint(left, top).toPoint();
    const QPoint to = MapPoint(left + width, top + height).toPoint();
    // normalized() turns a negative width or height into a proper rectangle.
    return QRect(from, QSize(to.x() - from.x(), to.y() - from.y())).normalized();
}

QRect TableWidget::RectOf(const Control& control) const {
    return MapRect(control.left, control.top, control.width, control.height);
}

QRect TableWidget::ControlRect(const ControlRef& name) const {
    const Control* control = table_.Find(name);
    return control == nullptr ? QRect() : RectOf(*control);
}

std::vector<const Control*> TableWidget::DrawingOrder() const {
    std::vector<const Control*> order;
    const std::optional<ControlRef> lifted = LiftedSource();
    for (const Control& control : table_.Controls()) {
        // The lifted picture is left out of both the layer and hit-testing, so the table beneath
        // it shows and takes the pointer.
        if (control.visible && !(lifted && control.Is(*lifted))) {
            order.push_back(&control);
        }
    }
    // The stable sort keeps vector order among equal zOrder values, so later controls stay above
    // earlier ones.
    std::stable_sort(order.begin(), order.end(),
                     [](const Control* a, const Control* b) { return a->zOrder < b->zOrder; });
    return order;
}

// Lines take no events; every other visible control does, disabled ones by ignoring them.
const Control* TableWidget::TopmostAt(QPoint point) const {
    const std::vector<const Control*> order = DrawingOrder();
    // Walking backwards finds the topmost control first. Disabled controls are returned too, and
    // callers check enabled.
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        if ((*it)->kind != ControlKind::Line && RectOf(**it).contains(point)) {
            return *it;
        }
    }
    return nullptr;
}

std::optional<ControlRef> TableWidget::ControlAt(QPoint point) const {
    const Control* control = TopmostAt(point);
    return control == nullptr ? std::nullopt : std::optional<ControlRef>(control->Ref());
}

bool TableWidget::TableDiffersFromDrawn() const {
    // This compares against the copies EnsureLayer saved, including the whole control vector, on
    // every call.
    return table_.width != drawnWidth_ || table_.height != drawnHeight_ ||
           table_.background != drawnBackground_ || table_.Controls() != drawnControls_ ||
           drawnWithout_ != LiftedSource();
}

void TableWidget::InvalidateLayer() {
    layerValid_ = false;
    update();
}

void TableWidget::Refresh() {
    if (TableDiffersFromDrawn()) {
        InvalidateLayer();
    }
}

void TableWidget::EnsureLayer() {
    const qreal ratio = devicePixelRatioF();
    // At ratio 1.5, an 800 × 600 widget needs a 1200 × 900 pixmap.
    const QSize deviceSize = size() * ratio;
    if (layerValid_ && layer_.size() == deviceSize && layer_.devicePixelRatio() == ratio &&
        !TableDiffersFromDrawn()) {
        return;
    }
    layer_ = QPixmap(deviceSize);
    layer_.setDevicePixelRatio(ratio);
    {
        // The painter is scoped so it ends before the snapshot is taken and the layer is used.
        QPainter painter(&layer_);
        DrawTable(painter);
    }
    drawnControls_ = table_.Controls();
    drawnWidth_ = table_.width;
    drawnHeight_ = table_.height;
    drawnBackground_ = table_.background;
    drawnWithout_ = LiftedSource();
    layerValid_ = true;
}

void TableWidget::paintEvent(QPaintEvent* event) {
    EnsureLayer();
    QPainter painter(this);
    const qreal ratio = layer_.devicePixelRatio();
    // Only the damaged rectangles are copied, scaled into the layer's device pixels.
    for (const QRect& rect : event->region()) {
        const QRectF source(rect.x() * ratio, rect.y() * ratio, rect.width() * ratio,
                            rect.height() * ratio);
        painter.drawPixmap(QRectF(rect), layer_, source);
    }
    // Marks and the lifted picture are painted over the layer on every paint, so moving them never
    // rebuilds the layer.
    DrawMarks(painter);
    if (lifted_ && event->region().intersects(LiftedImageRect())) {
        painter.drawPixmap(lifted_->topLeft, lifted_->image);
    }
}

void TableWidget::resizeEvent(QResizeEvent* event) {
    // A card in flight belongs to the old layout: it returns home at once.
    if (flyBack_) {
        flyBack_->stop();
    }
    lifted_.reset();
    highlight_.reset();
    // The layer is rebuilt at the new size on the next paint.
    layerValid_ = false;
    QWidget::resizeEvent(event);
}

void TableWidget::changeEvent(QEvent* event) {
    // These changes can alter how controls are drawn.
    switch (event->type()) {
        case QEvent::PaletteChange:
        case QEvent::StyleChange:
        case QEvent::FontChange:
        case QEvent::EnabledChange:
            InvalidateLayer();
            break;
        default:
            break;
    }
    QWidget::changeEvent(event);
}

bool TableWidget::event(QEvent* event) {
    if (event->type() != QEvent::ToolTip) {
        return QWidget::event(event);
    }
    const auto* help = static_cast<QHelpEvent*>(event);
    // No tooltip shows while a picture is lifted.
    const Control* control = lifted_ ? nullptr : TopmostAt(help->pos());
    if (control == nullptr || control->toolTip.empty()) {
        QToolTip::hideText();
        event->ignore();
    } else {
        // Passing the control's rectangle makes Qt hide the tip once the pointer leaves it.
        QToolTip::showText(help->globalPos(), QString::fromStdString(control->toolTip), this,
                           RectOf(*control));
    }
    return true;
}

void TableWidget::Forward(const ControlEvent& event) {
    // The handler may destroy this widget, so the QPointer guards every step after the call.
    const QPointer<TableWidget> alive(this);
    events_.Handle(event);
    if (alive) {
        Refresh();
        // If the handler removed the focused control, the focus ring is dropped.
        if (focus_ && table_.Find(*focus_) == nullptr) {
            focus_.reset();
        }
        update();
    }
}

void TableWidget::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    // A new press ends any flight or lift that is still going.
    if (flyBack_) {
        flyBack_->stop();
    }
    if (lifted_) {
        EndLift();
    }
    focusShown_ = false;
    const QPoint at = event->position().toPoint();
    const Control* control = TopmostAt(at);
    const bool takesEvents = control != nullptr && control->enabled;
    // The control is recorded only if it is enabled; a press on a disabled one counts as a press
    // on nothing.
    press_ = Press{takesEvents ? std::optional<ControlRef>(control->Ref()) : std::nullopt, at};
    if (takesEvents && control->kind == ControlKind::Button) {
        SetPressedButton(control->Ref());
    }
}

void TableWidget::mouseMoveEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    if (lifted_) {
        // During a keyboard lift or a fly-back, the pointer does not move the card.
        if (!lifted_->flyingBack && !lifted_->byKeyboard) {
            MoveLifted(at - lifted_->grabOffset);
            UpdateHighlight(ChooseTarget(at));
        }
        return;
    }
    const Control* control = TopmostAt(at);
    if (press_ && press_->control) {
        const Control* pressed = table_.Find(*press_->control);
        if (pressed != nullptr && pressed->kind == ControlKind::Picture && pressed->draggable &&
            (at - press_->at).manhattanLength() > kDragDistance) {
            Lift(*pressed, press_->at, false);
            MoveLifted(at - lifted_->grabOffset);
            UpdateHighlight(ChooseTarget(at));
            return;
        }
        if (pressed != nullptr && pressed->kind == ControlKind::Button) {
            // A button shows pressed only while the pointer is over it.
            SetPressedButton(control == pressed ? std::optional<ControlRef>(pressed->Ref())
                                                : std::nullopt);
        }
    }
    if (control != nullptr && control->enabled) {
        Forward(ControlEvent::MouseMove(control->Ref()));
    }
}

void TableWidget::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    const QPoint at = event->position().toPoint();
    // The press is copied before it is cleared, because the release decides from it.
    const std::optional<Press> press = press_;
    press_.reset();
    SetPressedButton(std::nullopt);
    if (lifted_) {
        if (!lifted_->flyingBack && !lifted_->byKeyboard) {
            DropOn(ChooseTarget(at));
        }
        return;
    }
    if (!press || !press->control) {
        return;
    }
    const Control* control = TopmostAt(at);
    // A click counts only when it is released on the control it was pressed on and that control is
    // still enabled.
    if (control != nullptr && control->enabled && control->Is(*press->control)) {
        if (std::optional<ControlEvent> change = ValueEvent(*control, at)) {
            // With no value change, as for a list click below the last row or a scroll bar already
            // at its limit, a plain Click goes out instead.
            Forward(*change);
        } else {
            Forward(ControlEvent::Click(control->Ref()));
        }
    }
}

void TableWidget::mouseDoubleClickEvent(QMouseEvent* event) {
    const Control* control = TopmostAt(event->position().toPoint());
    if (event->button() != Qt::LeftButton || control == nullptr || !control->enabled ||
        control->kind != ControlKind::Picture || !control->draggable) {
        // A quick second click on anything else is a press like any other.
        mousePressEvent(event);
        return;
    }
    // Clearing the press makes the release that follows forward nothing.
    press_.reset();
    Forward(ControlEvent::DoubleClick(control->Ref()));
}

std::optional<ControlEvent> TableWidget::ValueEvent(const Control& control, QPoint at) const {
    const QRect rect = RectOf(control);
    switch (control.kind) {
        case ControlKind::CheckBox:
            return ControlEvent::Change(control.Ref(), control.value == 0 ? 1 : 0);
        case ControlKind::OptionButton:
            return ControlEvent::Change(control.Ref(), 1);
        case ControlKind::ListBox: {
            const int rowHeight = std::max(1, QFontMetrics(FontOf(control.font, *this)).height());
            // With a 16-pixel font and a 2-pixel border, a click 40 pixels below the top gives (40
            // - 2) / 16 = row 2.
            const int row = (at.y() - rect.top() - BorderPixels()) / rowHeight;
            if (row < 0 || row >= static_cast<int>(control.rows.size())) {
                return std::nullopt;
            }
            return ControlEvent::RowClick(control.Ref(), row);
        }
        case ControlKind::ScrollBar: {
            // The arrows at the ends step by the small change, the track by the large one.
            const int arrow = std::min(rect.height(), rect.width() / 3);
            const int span = std::max(1, control.maximum - control.minimum);
            const int track = std::max(1, rect.width() - 2 * arrow);
            // For a 300 × 20 bar with range 0..100 and value 50: the arrows are 20 wide, the track
            // 260 and the thumb at 20 + 260 * 50 / 100 = 150. A click at x = 10 steps -small, x ≥
            // 279 steps +small, and x = 100 steps -large.
            const int thumb =
                rect.left() + arrow + track * (control.value - control.minimum) / span;
            int step = 0;
            if (at.x() < rect.left() + arrow) {
                step = -control.smallChange;
            } else if (at.x() >= rect.right() - arrow) {
                step = control.smallChange;
            } else {
                step = at.x() < thumb ? -control.largeChange : control.largeChange;
            }
            const int value = std::clamp(control.value + step, control.minimum, control.maximum);
            // A change that clamps back to the same value is no change.
            if (value == control.value) {
                return std::nullopt;
            }
            return ControlEvent::Change(control.Ref(), value);
        }
        default:
            return std::nullopt;
    }
}

void TableWidget::SetPressedButton(const std::optional<ControlRef>& button) {
    if (pressedButton_ != button) {
        pressedButton_ = button;
        // The pressed look is drawn into the layer, so the layer must be rebuilt.
        InvalidateLayer();
    }
}

}  // namespace vantrell
