/*
 * Drives a DialogModel from a Qt dialog. Every handler routed through Forward is followed by
 * Render and then by a check that ends the dialog once the model reports itself closed.
 */
#include "ModelDialog.h"

#include <QKeyEvent>

namespace vantrell {

ModelDialog::ModelDialog(DialogModel& model, const std::string& name, const std::string& caption,
                         int designWidth, int designHeight, QWidget* parent)
    : TwipDialog(name, caption, designWidth, designHeight, parent), model_(model) {}

DialogOutcome ModelDialog::Run() {
    // A model that is already closed returns its outcome without the window ever showing.
    if (model_.IsOpen()) {
        exec();
    }
    return model_.Outcome();
}

void ModelDialog::Forward(const std::function<void()>& handler) {
    handler();
    Render();
    CloseWhenModelClosed();
}

void ModelDialog::reject() {
    // The close box only informs the model; the window stays open unless the model closes.
    Forward([this] { model_.WindowClosed(); });
}

void ModelDialog::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        // Only an unmodified Escape goes to the model; Shift+Escape and the like go to the base
        // class.
        Forward([this] { model_.EscapeKey(); });
        return;
    }
    TwipDialog::keyPressEvent(event);
}

void ModelDialog::CloseWhenModelClosed() {
    if (!model_.IsOpen()) {
        // Every outcome other than Accepted ends exec as Rejected.
        done(model_.Outcome() == DialogOutcome::Accepted ? Accepted : Rejected);
    }
}

}  // namespace vantrell
