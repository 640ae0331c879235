// Lifting, carrying and dropping a picture, by pointer or keyboard.
#include <QPainter>
#include <QVariantAnimation>
#include <algorithm>

#include "TableWidget.h"

namespace vantrell {

namespace {

const QColor kShadowColor{0, 0, 0, 80};

long long Area(const QRect& rect) {
    return rect.isEmpty() ? 0 : static_cast<long long>(rect.width()) * rect.height();
}

}  // namespace

std::optional<ControlRef> TableWidget::LiftedSource() const {
    return lifted_ ? std::optional<ControlRef>(lifted_->source) : std::nullopt;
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

// The lifted picture leaves its place and casts a soft shadow, so that it looks lifted off
// the table.
void TableWidget::Lift(const Control& control, QPoint grab, bool byKeyboard) {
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
    lifted_ = Lifted{control.Ref(),  rect.size(),    image, grab - rect.topLeft(),
                     rect.topLeft(), rect.topLeft(), false, byKeyboard};
    InvalidateLayer();
}

void TableWidget::MoveLifted(QPoint topLeft) {
    const QRect before = LiftedImageRect();
    lifted_->topLeft = topLeft;
    update(QRegion(before).united(LiftedImageRect()));
}

// Among the drop targets the lifted card overlaps, the one the game would take with the
// largest overlap, else the largest overlap of all (so that a wrong move is still told);
// with no overlap, the topmost target under the pointer.
std::optional<ControlRef> TableWidget::ChooseTarget(QPoint pointer) const {
    if (!lifted_) {
        return std::nullopt;
    }
    const QRect card = LiftedRect();
    const Control* bestLegal = nullptr;
    const Control* bestAny = nullptr;
    long long legalArea = 0;
    long long anyArea = 0;
    const Control* underPointer = nullptr;
    for (const Control* control : DrawingOrder()) {
        if (!control->dropTarget || !control->enabled) {
            continue;
        }
        const QRect rect = RectOf(*control);
        if (rect.contains(pointer)) {
            underPointer = control;
        }
        const long long area = Area(rect.intersected(card));
        if (area == 0) {
            continue;
        }
        // Later controls lie above earlier ones: a tie goes to the one on top.
        if (area >= anyArea) {
            anyArea = area;
            bestAny = control;
        }
        if (area >= legalArea && events_.MayDrop(lifted_->source, control->Ref())) {
            legalArea = area;
            bestLegal = control;
        }
    }
    const Control* chosen = bestLegal != nullptr ? bestLegal : bestAny;
    if (chosen == nullptr) {
        chosen = underPointer;
    }
    return chosen == nullptr ? std::nullopt : std::optional<ControlRef>(chosen->Ref());
}

void TableWidget::UpdateHighlight(const std::optional<ControlRef>& target) {
    std::optional<ControlRef> lit;
    if (target && lifted_ && events_.MayDrop(lifted_->source, *target)) {
        lit = target;
    }
    if (lit != highlight_) {
        highlight_ = lit;
        update();
    }
}

// The game decides nothing until the lifted card is gone, so a message box it shows sees a
// finished drag.
void TableWidget::DropOn(const std::optional<ControlRef>& target) {
    const ControlRef source = lifted_->source;
    const Control* original = table_.Find(source);
    if (!target || *target == source || original == nullptr || !original->visible ||
        !original->enabled || !original->draggable) {
        FlyBack();
        return;
    }
    EndLift();
    Forward(ControlEvent::Drop(source, *target));
}

void TableWidget::EndLift() {
    if (flyBack_) {
        flyBack_->stop();
    }
    update(LiftedImageRect());
    lifted_.reset();
    highlight_.reset();
    InvalidateLayer();
}

void TableWidget::FlyBack() {
    highlight_.reset();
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
        if (lifted_) {
            EndLift();
        }
    });
    flyBack_ = animation;
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

}  // namespace vantrell
