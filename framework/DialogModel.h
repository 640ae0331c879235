#pragma once

namespace vantrell {

// How a dialog was left.
enum class DialogOutcome { Open, Accepted, Cancelled };

// The rules of a dialog without its window: a subclass holds what the dialog's controls
// show, has one handler per control event, decides what OK and Cancel write and closes
// itself through CloseAccepted or CloseCancelled. The window (a ModelDialog) renders the
// model after every event it forwards and closes once the model is no longer open, so a
// test plays the dialog by calling the handlers.
class DialogModel {
  public:
    virtual ~DialogModel() = default;

    DialogOutcome Outcome() const { return outcome_; }
    bool IsOpen() const { return outcome_ == DialogOutcome::Open; }

    // The window's close box: by default the dialog is cancelled and changes nothing.
    virtual void WindowClosed() { CloseCancelled(); }
    // The Escape key: by default the same as the close box.
    virtual void EscapeKey() { WindowClosed(); }

  protected:
    void CloseAccepted() { outcome_ = DialogOutcome::Accepted; }
    void CloseCancelled() { outcome_ = DialogOutcome::Cancelled; }

  private:
    DialogOutcome outcome_ = DialogOutcome::Open;
};

}  // namespace vantrell
