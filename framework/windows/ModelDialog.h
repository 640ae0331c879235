#pragma once

#include <functional>
#include <type_traits>

#include "DialogModel.h"
#include "TwipDialog.h"

namespace vantrell {

// The window of a DialogModel: its controls forward their events to the model through
// Forward (or On), after which the window renders the model and closes once the model
// has closed. The close box and the Escape key go to the model's WindowClosed and
// EscapeKey. A subclass places its controls, connects them and calls Render() at the end
// of its constructor.
class ModelDialog : public TwipDialog {
    Q_OBJECT
  public:
    ModelDialog(DialogModel& model, const std::string& name, const std::string& caption,
                int designWidth, int designHeight, QWidget* parent = nullptr);

    // Shows the window modally until the model closes; returns how it was left.
    DialogOutcome Run();

    void reject() override;

  protected:
    // Shows the model's state in the controls.
    virtual void Render() = 0;
    // Runs a handler of the model, renders, and closes the window when the model closed.
    void Forward(const std::function<void()>& handler);
    // Connects a control's signal to a handler, which receives the signal's arguments
    // when it takes them, and forwards it.
    template <typename Sender, typename Signal, typename Handler>
    void On(Sender* sender, Signal signal, Handler handler) {
        connect(sender, signal, this, [this, handler](const auto&... arguments) {
            Forward([&] {
                if constexpr (std::is_invocable_v<Handler, decltype(arguments)...>) {
                    handler(arguments...);
                } else {
                    handler();
                }
            });
        });
    }

    void keyPressEvent(QKeyEvent* event) override;

  private:
    void CloseWhenModelClosed();

    DialogModel& model_;
};

}  // namespace vantrell
