// Playing the table from the keyboard: a focus ring, lifting, carrying and dropping.
#include <QKeyEvent>
#include <algorithm>
#include <cmath>

#include "TableWidget.h"

namespace vantrell {

namespace {

// The area shared by two rectangles, or 0 when they do not meet. The product is taken in long long
// so that it cannot overflow int. Example: (0,0,10,10) and (5,5,10,10) share a 5 by 5 square,
// giving 25.
long long Overlap(const QRect& a, const QRect& b) {
    const QRect both = a.intersected(b);
    return both.isEmpty() ? 0 : static_cast<long long>(both.width()) * both.height();
}

// Decides which controls get a focus stop when no card is in hand. Pictures need to be draggable
// or clickable, and labels clickable. Buttons, scroll bars, check boxes, option buttons and list
// boxes always qualify. Frames, lines and every other kind never do.
bool TakesKeyboard(const Control& control) {
    switch (control.kind) {
        case ControlKind::Picture:
            return control.draggable || control.clickable;
        case ControlKind::Label:
            return control.clickable;
        case ControlKind::Button:
        case ControlKind::ScrollBar:
        case ControlKind::CheckBox:
        case ControlKind::OptionButton:
        case ControlKind::ListBox:
            return true;
        default:
            return false;
    }
}

}  // namespace

// Returning false stops Qt from passing widget focus on Tab, so Tab and Backtab reach
// keyPressEvent instead.
bool TableWidget::focusNextPrevChild(bool next) {
    (void)next;
    return false;  // Tab moves the ring among the table's controls
}

// Without a card in hand: the controls that do something when chosen. With one: the card
// itself and the targets that would take it, one per place (a target lying mostly over a
// larger one counts as that one), in reading order.
std::vector<const Control*> TableWidget::FocusStops() const {
    std::vector<const Control*> stops;
    // Only a card lifted by keyboard changes the stops. A card carried by the mouse leaves the
    // ordinary set in place.
    if (lifted_ && lifted_->byKeyboard) {
        std::vector<const Control*> targets;
        for (const Control* control : DrawingOrder()) {
            // Candidates are enabled drop targets whose drop events_.MayDrop would accept for the
            // lifted source.
            if (control->dropTarget && control->enabled &&
                events_.MayDrop(lifted_->source, control->Ref())) {
                targets.push_back(control);
            }
        }
        // Largest first, so that in the pass below the bigger of two overlapping targets is kept
        // and the smaller is dropped. The sort is stable, so equal areas keep drawing order.
        std::stable_sort(targets.begin(), targets.end(),
                         [this](const Control* a, const Control* b) {
                             return RectOf(*a).width() * RectOf(*a).height() >
                                    RectOf(*b).width() * RectOf(*b).height();
                         });
        for (const Control* target : targets) {
            const QRect rect = RectOf(*target);
            const bool covered = std::any_of(stops.begin(), stops.end(), [&](const Control* kept) {
                // A target is covered when more than half of its own area lies over a stop already
                // kept. Example: a 100x50 target (5000) overlapping a kept stop by 60x50 (3000)
                // gives 6000 > 5000, so it is skipped.
                return 2 * Overlap(rect, RectOf(*kept)) > rect.width() * rect.height();
            });
            if (!covered) {
                stops.push_back(target);
            }
        }
        // The source is added so that the ring can return to it to put the card back. If the table
        // no longer finds it, it is left out.
        if (const Control* source = table_.Find(lifted_->source)) {
            stops.push_back(source);
        }
    } else {
        for (const Control* control : DrawingOrder()) {
            if (control->enabled && TakesKeyboard(*control)) {
                stops.push_back(control);
            }
        }
    }
    // The final order is by top edge, then by left edge. It replaces the size order used above,
    // and ties keep their earlier order.
    std::stable_sort(stops.begin(), stops.end(), [this](const Control* a, const Control* b) {
        const QRect ra = RectOf(*a);
        const QRect rb = RectOf(*b);
        return std::pair(ra.top(), ra.left()) < std::pair(rb.top(), rb.left());
    });
    return stops;
}

void TableWidget::SetFocusTo(const std::optional<ControlRef>& control) {
    focus_ = control;
    // While a card is lifted by keyboard it follows the ring. This keeps the card and the
    // highlight in step with every focus change.
    if (lifted_ && lifted_->byKeyboard) {
        PlaceKeyboardCard();
    }
    update();
}

// The card in hand hovers over the focused place, a little down and to the right.
void TableWidget::PlaceKeyboardCard() {
    // If the focused place is gone, the card's home rectangle stands in for it.
    const Control* over = focus_ ? table_.Find(*focus_) : nullptr;
    const QRect rect = over != nullptr ? RectOf(*over) : QRect(lifted_->home, lifted_->size);
    // Example: Scale() 1.5 gives an offset of 15 pixels. The offset never falls below 4.
    const int offset = std::max(4, qRound(10 * Scale()));
    const bool home = over != nullptr && over->Is(lifted_->source);
    // Over its own source the card sits up and to the left of its home, so that the slot stays
    // visible. Elsewhere it sits down and to the right of the target's corner.
    MoveLifted(home ? lifted_->home - QPoint(offset, offset)
                    : rect.topLeft() + QPoint(offset, offset));
    // No target is highlighted over the card's own home, or when nothing has focus.
    highlight_ = home || !focus_ ? std::nullopt : focus_;
}

void TableWidget::MoveFocus(int key) {
    const std::vector<const Control*> stops = FocusStops();
    if (stops.empty()) {
        return;
    }
    auto current = std::find_if(stops.begin(), stops.end(), [this](const Control* stop) {
        return focus_ && stop->Is(*focus_);
    });
    // When the ring is not on any current stop, any key puts it on the first stop in reading
    // order. This covers no focus yet and a stop set that changed after a lift or drop.
    if (current == stops.end()) {
        SetFocusTo(stops.front()->Ref());
        return;
    }
    const int at = static_cast<int>(current - stops.begin());
    const int count = static_cast<int>(stops.size());
    if (key == Qt::Key_Tab) {
        // The ring wraps: from the last stop, Tab goes to the first, and Backtab from the first
        // goes to the last.
        SetFocusTo(stops[(at + 1) % count]->Ref());
        return;
    }
    if (key == Qt::Key_Backtab) {
        SetFocusTo(stops[(at + count - 1) % count]->Ref());
        return;
    }
    // Arrows: the nearest stop whose centre lies that way, distance across counted double.
    const QPoint from = RectOf(**current).center();
    const Control* best = nullptr;
    double bestCost = 0;
    for (const Control* stop : stops) {
        const QPoint d = RectOf(*stop).center() - from;
        double along = 0;
        double across = 0;
        switch (key) {
            case Qt::Key_Left:
                along = -d.x(), across = d.y();
                break;
            case Qt::Key_Right:
                along = d.x(), across = d.y();
                break;
            case Qt::Key_Up:
                along = -d.y(), across = d.x();
                break;
            // Down falls here. Only the four arrows reach this switch.
            default:
                along = d.y(), across = d.x();
                break;
        }
        // Stops level with or behind the ring are skipped, and so is the current stop, where along
        // is 0.
        if (along <= 0) {
            continue;
        }
        // Example for Right: a stop at (40,10) costs 60 and one at (20,30) costs 80, so the first
        // wins. Equal costs keep the earlier stop. With no stop that way, focus stays.
        const double cost = along + 2 * std::abs(across);
        if (best == nullptr || cost < bestCost) {
            best = stop;
            bestCost = cost;
        }
    }
    if (best != nullptr) {
        SetFocusTo(best->Ref());
    }
}

void TableWidget::Activate() {
    if (lifted_ && lifted_->byKeyboard) {
        const ControlRef source = lifted_->source;
        // Choosing the source itself, or nothing, puts the card back. Any other focused place
        // receives the drop. In both cases the ring returns to the source.
        if (!focus_ || *focus_ == source) {
            EndLift();
        } else {
            DropOn(focus_);
        }
        focus_ = source;
        update();
        return;
    }
    const Control* control = focus_ ? table_.Find(*focus_) : nullptr;
    // Missing, hidden or disabled controls ignore activation.
    if (control == nullptr || !control->visible || !control->enabled) {
        return;
    }
    if (control->kind == ControlKind::Picture && control->draggable) {
        const QRect rect = RectOf(*control);
        // lifted_ is dereferenced right after this call, so Lift must leave it set. With it set,
        // FocusStops below returns the drop targets.
        Lift(*control, rect.center(), true);
        // The first target that would take the card, else the card itself.
        std::optional<ControlRef> first = lifted_->source;
        // Stops come in reading order, so this picks the topmost, leftmost target that is not the
        // card.
        for (const Control* stop : FocusStops()) {
            if (!stop->Is(lifted_->source)) {
                first = stop->Ref();
                break;
            }
        }
        SetFocusTo(first);
        return;
    }
    switch (control->kind) {
        case ControlKind::CheckBox:
            // A check box toggles, and any nonzero value counts as checked. An option button is
            // always set to 1, even if it already is.
            Forward(ControlEvent::Change(control->Ref(), control->value == 0 ? 1 : 0));
            break;
        case ControlKind::OptionButton:
            Forward(ControlEvent::Change(control->Ref(), 1));
            break;
        default:
            Forward(ControlEvent::Click(control->Ref()));
            break;
    }
}

void TableWidget::keyPressEvent(QKeyEvent* event) {
    // While a card flies back, every key is ignored and passed on.
    if (lifted_ && lifted_->flyingBack) {
        event->ignore();
        return;
    }
    const int key = event->key();
    const Control* focused = focus_ ? table_.Find(*focus_) : nullptr;
    switch (key) {
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
        case Qt::Key_Up:
        case Qt::Key_Down:
            // Navigation keys turn on the focus ring, which DrawMarks shows only after keyboard
            // use.
            focusShown_ = true;
            MoveFocus(key);
            break;
        case Qt::Key_Left:
        case Qt::Key_Right:
            focusShown_ = true;
            // Left and Right step a focused scroll bar by smallChange, kept within
            // minimum..maximum, but only while nothing is lifted. Example: value 5, step 2,
            // maximum 6 gives 6. At 6 no Change is sent.
            if (focused != nullptr && focused->kind == ControlKind::ScrollBar && !lifted_) {
                const int step = key == Qt::Key_Left ? -focused->smallChange : focused->smallChange;
                const int value =
                    std::clamp(focused->value + step, focused->minimum, focused->maximum);
                if (value != focused->value) {
                    Forward(ControlEvent::Change(focused->Ref(), value));
                }
            } else {
                MoveFocus(key);
            }
            break;
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            focusShown_ = true;
            if (!focus_) {
                // Without focus, the first Enter or Space only places the ring on the first stop.
                MoveFocus(Qt::Key_Tab);
            } else {
                Activate();
            }
            break;
        case Qt::Key_Escape:
            // Escape is passed on unless a card is in hand.
            if (!lifted_) {
                event->ignore();
                return;
            }
            if (lifted_->byKeyboard) {
                // Focus is set before EndLift, so the ring lands on the card's source.
                focus_ = lifted_->source;
                EndLift();
            } else {
                press_.reset();
                FlyBack();
            }
            break;
        default:
            event->ignore();
            return;
    }
    // Only keys handled above are accepted. The others returned early after ignore().
    event->accept();
}

void TableWidget::focusOutEvent(QFocusEvent* event) {
    // Schedules a repaint, then leaves the rest to QWidget.
    update();
    QWidget::focusOutEvent(event);
}

}  // namespace vantrell
