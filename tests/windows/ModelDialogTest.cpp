/*
 * Tests the model-driven dialog base through a small settings dialog. The dialog builds its
 * controls from twips rectangles, wires each control's signal to a lambda that only changes the
 * model, and implements Render to copy the model back into the controls. The tests check that
 * values flow both ways, that option buttons in separate frames form separate groups, that frame
 * children are placed relative to the frame, and that OK, Cancel, Escape and the close box all end
 * up in the model's outcome.
 */
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>

#include "DesignColors.h"
#include "ModelDialog.h"

namespace vantrell {
namespace {

// A settings dialog of the kind the games have: a speed on a scroll bar, shown in a
// label as it moves, two frames of option buttons, OK that applies and Cancel that does
// not. Escape is Cancel; the close box can be refused.
class Settings : public DialogModel {
  public:
    // Starting values that Render must show on opening: the label reads "4 steps" and the bar sits
    // at 4.
    int speed = 4;
    // Indexes sound_, so it must stay 0 or 1.
    int sound = 0;
    // Indexes ask_, so it must stay 0 to 2; 2 checks the last "Ask" button on opening.
    int ask = 2;
    bool applied = false;
    // When set, WindowClosed leaves the dialog open, so close() is refused.
    bool refuseClosing = false;
    // Counts every call to WindowClosed; Escape goes through it too, as the Escape test shows.
    int closeBoxes = 0;

    std::string SpeedText() const { return std::to_string(speed) + " steps"; }
    void ClickOk() {
        applied = true;
        CloseAccepted();
    }
    void ClickCancel() { CloseCancelled(); }
    // Called for the close box and for Escape; it decides whether the dialog actually closes by
    // calling CloseCancelled or not.
    void WindowClosed() override {
        ++closeBoxes;
        if (!refuseClosing) {
            CloseCancelled();
        }
    }
};

class SettingsDialog : public ModelDialog {
  public:
    explicit SettingsDialog(Settings& model)
        : ModelDialog(model, "Controls", "Controls", 6000, 4000), model_(model) {
        const FontSpec font{"MS Sans Serif", 8.25, false};
        const FontSpec bold{"MS Sans Serif", 8.25, true};
        // Rectangles are {left, top, width, height} in twips, and the base class converts them to
        // pixels.
        speed_ = AddLabel("lblSpeed", {}, {300, 300, 2000, 255}, bold, Align::Center);
        bar_ = AddScrollBar("hsbSpeed", {300, 600, 2000, 255});
        bar_->setRange(0, 20);
        // The handler only writes the model; the test still sees the label change to "9 steps", so
        // the base class must bring the controls up to date after the event.
        On(bar_, &QScrollBar::valueChanged, [this](int value) { model_.speed = value; });
        QGroupBox* sound = AddFrame("fraSound", "Sound", {300, 1200, 2000, 1000}, bold);
        SetTextColor(*sound, 0xC000C0);
        QGroupBox* ask = AddFrame("fraAsk", "Names", {2700, 1200, 3000, 1300}, bold);
        for (int i = 0; i < 2; ++i) {
            sound_[i] = AddOption(Indexed("optSound", i), i == 0 ? "On" : "Off",
                                  {120, 300 + 300 * i, 1500, 255}, font, sound);
            On(sound_[i], &QRadioButton::clicked, [this, i] { model_.sound = i; });
        }
        for (int i = 0; i < 3; ++i) {
            ask_[i] =
                AddOption(Indexed("optAsk", i), "Ask", {120, 300 + 300 * i, 2500, 255}, font, ask);
            On(ask_[i], &QRadioButton::clicked, [this, i] { model_.ask = i; });
        }
        On(AddButton("cmdOK", "&OK", {3000, 3300, 1200, 450}, bold), &QPushButton::clicked,
           [this] { model_.ClickOk(); });
        On(AddButton("cmdCancel", "&Cancel", {4500, 3300, 1200, 450}, bold), &QPushButton::clicked,
           [this] { model_.ClickCancel(); });
        // Render runs before the dialog opens, so the controls show the model from the first paint
        // rather than their defaults.
        Render();
        OpenCentred();
    }

    QLabel* speed_ = nullptr;
    QScrollBar* bar_ = nullptr;
    QRadioButton* sound_[2] = {};
    QRadioButton* ask_[3] = {};

  protected:
    void Render() override {
        speed_->setText(QString::fromStdString(model_.SpeedText()));
        // Without the blocker, setValue would emit valueChanged and run the handler above, which
        // writes the value back into the model in the middle of a render.
        const QSignalBlocker blocker(bar_);
        bar_->setValue(model_.speed);
        // Checking one button unchecks the others in its frame, so only the model's choice stays
        // checked.
        sound_[model_.sound]->setChecked(true);
        ask_[model_.ask]->setChecked(true);
    }

  private:
    Settings& model_;
};

TEST(ModelDialog, ControlsShowTheModelAndForwardTheirEvents) {
    Settings model;
    SettingsDialog dialog(model);
    EXPECT_EQ(dialog.objectName(), "Controls");
    EXPECT_EQ(dialog.speed_->text(), "4 steps");
    EXPECT_EQ(dialog.bar_->value(), 4);

    // Calling setValue emits valueChanged just as dragging the bar would, so this exercises the
    // same path as the user.
    dialog.bar_->setValue(9);
    EXPECT_EQ(model.speed, 9);
    EXPECT_EQ(dialog.speed_->text(), "9 steps");

    // Each frame's option buttons are a group of their own.
    dialog.sound_[1]->click();
    // Clicking ask_[0] unchecks ask_[2], which Render checked from ask = 2, but it leaves
    // sound_[1] checked; that shows the two frames keep separate exclusive groups.
    dialog.ask_[0]->click();
    EXPECT_EQ(model.sound, 1);
    EXPECT_EQ(model.ask, 0);
    EXPECT_TRUE(dialog.sound_[1]->isChecked());
    EXPECT_TRUE(dialog.ask_[0]->isChecked());
    EXPECT_FALSE(dialog.ask_[2]->isChecked());

    dialog.findChild<QPushButton*>("cmdOK")->click();
    EXPECT_TRUE(model.applied);
    // ClickOk sets applied and then calls CloseAccepted, which the model reports as Accepted and
    // the dialog as QDialog::Accepted.
    EXPECT_EQ(model.Outcome(), DialogOutcome::Accepted);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST(ModelDialog, ControlsInAFrameCountFromItsCornerAndKeepTheDialogsTextColour) {
    Settings model;
    SettingsDialog dialog(model);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    auto* frame = dialog.findChild<QGroupBox*>("fraAsk");
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(dialog.ask_[1]->parentWidget(), frame);
    // The frame itself is a direct child of the dialog, so its pixel rectangle comes straight from
    // the dialog canvas.
    EXPECT_EQ(frame->geometry(), dialog.Canvas().ToPixels({2700, 1200, 3000, 1300}));
    // Rounded from the frame's corner: {120, 600, 2500, 255} inside it.
    const auto px = [&dialog](int twips) { return TwipsToPixels(twips, dialog.Canvas().Scale()); };
    // The rectangle is converted edge by edge: right = 120 + 2500 = 2620 and bottom = 600 + 255 =
    // 855. Each edge is rounded on its own, so the width is px(2620) - px(120) and not px(2500).
    // The top of 600 comes from 300 + 300 * 1 for i = 1.
    EXPECT_EQ(dialog.ask_[1]->geometry(),
              QRect(px(120), px(600), px(2620) - px(120), px(855) - px(600)));
    EXPECT_EQ(dialog.findChild<QGroupBox*>("fraSound")->palette().color(QPalette::WindowText),
              QColor(0xC0, 0x00, 0xC0));
    // The colour set on the Sound frame reaches only its caption; the option buttons inside keep
    // the dialog's own text colour.
    EXPECT_EQ(dialog.sound_[0]->palette().color(QPalette::WindowText),
              dialog.palette().color(QPalette::WindowText));
}

// Escape closes the dialog through WindowClosed, so closeBoxes reaches 1; applied stays false
// because Cancel does not apply.
TEST(ModelDialog, EscapeAndTheCloseBoxGoToTheModel) {
    Settings cancelled;
    SettingsDialog byEscape(cancelled);
    byEscape.show();
    QTest::keyClick(&byEscape, Qt::Key_Escape);
    EXPECT_EQ(cancelled.Outcome(), DialogOutcome::Cancelled);
    EXPECT_EQ(cancelled.closeBoxes, 1);
    EXPECT_FALSE(byEscape.isVisible());
    EXPECT_FALSE(cancelled.applied);

    Settings refusing;
    refusing.refuseClosing = true;
    SettingsDialog byCloseBox(refusing);
    byCloseBox.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&byCloseBox));
    // close() returns false because WindowClosed did not call CloseCancelled, and the model stays
    // open.
    EXPECT_FALSE(byCloseBox.close());
    EXPECT_EQ(refusing.closeBoxes, 1);
    EXPECT_TRUE(byCloseBox.isVisible());
    EXPECT_TRUE(refusing.IsOpen());
    // Cancel still closes a dialog whose close box is refused, because ClickCancel calls
    // CloseCancelled directly.
    byCloseBox.findChild<QPushButton*>("cmdCancel")->click();
    EXPECT_FALSE(byCloseBox.isVisible());
    EXPECT_EQ(refusing.Outcome(), DialogOutcome::Cancelled);
}

}  // namespace
}  // namespace vantrell
