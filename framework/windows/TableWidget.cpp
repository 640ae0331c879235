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

constexpr double kTwipsPerPixel = 15.0;
const QColor kShadowColor{0, 0, 0, 80};

bool IsDraggable(const Control& control) {
    return control.kind == ControlKind::Picture && control.visible && control.enabled &&
           control.draggable;
}

}  // namespace

TableWidget::TableWidget(Table& table, TableEvents& events, QWidget* parent)
    : QWidget(parent), table_(table), events_(events) {
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

TableWidget::~TableWidget() = default;

void TableWidget::TableChanged() {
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
    return std::min(width() / designWidth, height() / designHeight);
}

QPointF TableWidget::MapPoint(int x, int y) const {
    const double scale = Scale();
    const double left = (width() - table_.width / kTwipsPerPixel * scale) / 2;
    const double top = (height() - table_.height / kTwipsPerPixel * scale) / 2;
    return {left + x / kTwipsPerPixel * scale, top + y / kTwipsPerPixel * scale};
}

// Both edges are rounded, so controls that touch in twips touch on the screen.
QRect TableWidget::MapRect(int left, int top, int width, int height) const {
    const QPoint from = MapPoint(left, top).toPoint();
    const QPoint to = MapPoint(left + width, top + height).toPoint();
    return QRect(from, QSize(to.x() - from.x(), to.y() - from.y())).normalized();
}

QRect TableWidget::RectOf(const Control& control) const {
    return MapRect(control.left, control.top, control.width, control.height);
}

QRect TableWidget::ControlRect(const std::string& name) const {
    const Control* control = table_.Find(name);
    return control == nullptr ? QRect() : RectOf(*control);
}

std::vector<const Control*> TableWidget::DrawingOrder() const {
    std::vector<const Control*> order;
    for (const Control& control : table_.Controls()) {
        if (control.visible) {
            order.push_back(&control);
        }
    }
    std::stable_sort(order.begin(), order.end(),
                     [](const Control* a, const Control* b) { return a->zOrder < b->zOrder; });
    return order;
}

// Lines take no events; every other visible control does, disabled ones by ignoring them.
const Control* TableWidget::TopmostAt(QPoint point) const {
    const std::vector<const Control*> order = DrawingOrder();
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        if ((*it)->kind != ControlKind::Line && RectOf(**it).contains(point)) {
            return *it;
        }
    }
    return nullptr;
}

std::string TableWidget::ControlAt(QPoint point) const {
    const Control* control = TopmostAt(point);
    return control == nullptr ? std::string() : control->name;
}

std::string TableWidget::DropTargetAt(QPoint point, const std::string& source) const {
    const std::vector<const Control*> order = DrawingOrder();
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        const Control& control = **it;
        if (control.dropTarget && control.enabled && control.name != source &&
            RectOf(control).contains(point)) {
            return control.name;
        }
    }
    return {};
}

QRect TableWidget::LiftedRect() const {
    if (!lifted_) {
        return {};
    }
    return {lifted_->topLeft, lifted_->size};
}

QRect TableWidget::LiftedImageRect() const {
    if (!lifted_) {
        return {};
    }
    return {lifted_->topLeft, lifted_->image.deviceIndependentSize().toSize()};
}

bool TableWidget::TableDiffersFromDrawn() const {
    return table_.width != drawnWidth_ || table_.height != drawnHeight_ ||
           table_.background != drawnBackground_ || table_.Controls() != drawnControls_;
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
    const QSize deviceSize = size() * ratio;
    if (layerValid_ && layer_.size() == deviceSize && layer_.devicePixelRatio() == ratio &&
        !TableDiffersFromDrawn()) {
        return;
    }
    layer_ = QPixmap(deviceSize);
    layer_.setDevicePixelRatio(ratio);
    {
        QPainter painter(&layer_);
        DrawTable(painter);
    }
    drawnControls_ = table_.Controls();
    drawnWidth_ = table_.width;
    drawnHeight_ = table_.height;
    drawnBackground_ = table_.background;
    table_.changed = false;
    layerValid_ = true;
}

void TableWidget::paintEvent(QPaintEvent* event) {
    EnsureLayer();
    QPainter painter(this);
    const qreal ratio = layer_.devicePixelRatio();
    for (const QRect& rect : event->region()) {
        const QRectF source(rect.x() * ratio, rect.y() * ratio, rect.width() * ratio,
                            rect.height() * ratio);
        painter.drawPixmap(QRectF(rect), layer_, source);
    }
    if (lifted_ && event->region().intersects(LiftedImageRect())) {
        painter.drawPixmap(lifted_->topLeft, lifted_->image);
    }
}

void TableWidget::resizeEvent(QResizeEvent* event) {
    // A copy in flight belongs to the old layout: it returns home at once.
    if (flyBack_) {
        flyBack_->stop();
    }
    lifted_.reset();
    layerValid_ = false;
    QWidget::resizeEvent(event);
}

void TableWidget::changeEvent(QEvent* event) {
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
    const Control* control = lifted_ ? nullptr : TopmostAt(help->pos());
    if (control == nullptr || control->toolTip.empty()) {
        QToolTip::hideText();
        event->ignore();
    } else {
        QToolTip::showText(help->globalPos(), QString::fromStdString(control->toolTip), this,
                           RectOf(*control));
    }
    return true;
}

void TableWidget::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    if (flyBack_) {
        flyBack_->stop();
    }
    if (lifted_) {
        update(LiftedImageRect());
        lifted_.reset();
    }
    const QPoint at = event->position().toPoint();
    const Control* control = TopmostAt(at);
    const bool takesEvents = control != nullptr && control->enabled;
    press_ = Press{takesEvents ? control->name : std::string(), at};
    if (takesEvents && control->kind == ControlKind::Button) {
        SetPressedButton(control->name);
    }
}

void TableWidget::mouseMoveEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    if (lifted_) {
        if (!lifted_->flyingBack) {
            MoveLifted(at - lifted_->grabOffset);
        }
        return;
    }
    const Control* control = TopmostAt(at);
    if (press_ && !press_->control.empty()) {
        const Control* pressed = table_.Find(press_->control);
        if (pressed != nullptr && IsDraggable(*pressed) &&
            (at - press_->at).manhattanLength() > kDragDistance) {
            Lift(*pressed);
            MoveLifted(at - lifted_->grabOffset);
            return;
        }
        if (pressed != nullptr && pressed->kind == ControlKind::Button) {
            SetPressedButton(control == pressed ? pressed->name : std::string());
        }
    }
    if (control != nullptr && control->enabled) {
        const QPointer<TableWidget> alive(this);
        events_.MouseMove(control->name);
        if (alive) {
            Refresh();
        }
    }
}

void TableWidget::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    const QPoint at = event->position().toPoint();
    const std::optional<Press> press = press_;
    press_.reset();
    SetPressedButton({});
    if (lifted_) {
        if (!lifted_->flyingBack) {
            DropAt(at);
        }
        return;
    }
    if (!press || press->control.empty()) {
        return;
    }
    const Control* control = TopmostAt(at);
    if (control != nullptr && control->enabled && control->name == press->control) {
        const std::string name = control->name;
        const QPointer<TableWidget> alive(this);
        events_.Click(name);
        if (alive) {
            Refresh();
            emit EventForwarded();
        }
    }
}

void TableWidget::SetPressedButton(const std::string& name) {
    if (pressedButton_ != name) {
        pressedButton_ = name;
        InvalidateLayer();
    }
}

// The copy casts a soft shadow, so that it looks lifted off the table.
void TableWidget::Lift(const Control& control) {
    const QRect rect = RectOf(control);
    const int shadow = std::max(2, qRound(4 * Scale()));
    const qreal ratio = devicePixelRatioF();
    QPixmap image((rect.size() + QSize(shadow, shadow)) * ratio);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(kShadowColor);
        const double radius = 3 * Scale();
        painter.drawRoundedRect(QRectF(QPointF(shadow, shadow), rect.size()), radius, radius);
        painter.translate(-rect.topLeft());
        DrawControl(painter, control, rect);
    }
    lifted_ = Lifted{control.name,   rect.size(),   image, press_->at - rect.topLeft(),
                     rect.topLeft(), rect.topLeft()};
}

void TableWidget::MoveLifted(QPoint topLeft) {
    const QRect before = LiftedImageRect();
    lifted_->topLeft = topLeft;
    update(QRegion(before).united(LiftedImageRect()));
}

// The model decides nothing until the copy is gone, so a message box it shows sees a
// finished drag.
void TableWidget::DropAt(QPoint at) {
    const std::string source = lifted_->source;
    const std::string target = DropTargetAt(at, source);
    const Control* original = table_.Find(source);
    if (target.empty() || original == nullptr || !IsDraggable(*original)) {
        FlyBack();
        return;
    }
    update(LiftedImageRect());
    lifted_.reset();
    const QPointer<TableWidget> alive(this);
    events_.Drop(source, target);
    if (alive) {
        Refresh();
        emit EventForwarded();
    }
}

void TableWidget::FlyBack() {
    lifted_->flyingBack = true;
    auto* animation = new QVariantAnimation(this);
    animation->setStartValue(QPointF(lifted_->topLeft));
    animation->setEndValue(QPointF(lifted_->home));
    animation->setDuration(kFlyBackMs);
    animation->setEasingCurve(QEasingCurve::OutQuad);
    connect(animation, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        if (lifted_) {
            MoveLifted(value.toPointF().toPoint());
        }
    });
    connect(animation, &QVariantAnimation::finished, this, [this] {
        update(LiftedImageRect());
        lifted_.reset();
    });
    flyBack_ = animation;
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

}  // namespace vantrell
