/*
 * Tests the Qt windows for the four Blackjack dialogs against their models. Each test builds a
 * GameProfile and its parsed rules from a rules string, wraps them in a model and then a dialog,
 * shows it, and works its named widgets through real mouse and key events or direct value changes.
 * It then checks what the dialog shows and what the model wrote back to the profile. The last two
 * tests check every dialog's size, its position on the screen and whether each caption has room.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <cstdlib>

#include "BlackjackRules.h"
#include "DeckNotice.h"
#include "DeckNoticeDialog.h"
#include "GameControls.h"
#include "GameControlsDialog.h"
#include "GameProfile.h"
#include "Insurance.h"
#include "InsuranceDialog.h"
#include "Options.h"
#include "OptionsDialog.h"

namespace vantrell::blackjack {
namespace {

constexpr const char* kDefault = "1020180FTFFTTTTFFF00TT";

template <typename W>
W* Child(const QWidget& dialog, const char* name) {
    // The lookup is by object name and searches all descendants; when nothing matches, a failure
    // naming the widget is recorded without stopping the test, and null is returned.
    W* child = dialog.findChild<W*>(name);
    EXPECT_NE(child, nullptr) << name;
    return child;
}

// Clicks an option button on its round box, as a player does.
void ClickOption(const QWidget& dialog, const char* name) {
    if (auto* option = Child<QRadioButton>(dialog, name)) {
        // Clicking 6 pixels from the left, halfway down, hits the round indicator, so the button
        // is chosen through its click handling rather than through setChecked.
        QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(6, option->height() / 2));
    }
}

QString Text(const QWidget& dialog, const char* name) {
    QLabel* label = Child<QLabel>(dialog, name);
    return label != nullptr ? label->text() : QString();
}

// A profile with Blackjack's settings and the rules read from a rules string.
struct Rules {
    explicit Rules(const std::string& rulesString, const std::string& settings = "1SD01AXR") {
        profile.Settings = settings;
        // Sound is on only when index 1 of the settings is S.
        profile.SoundOn = settings[1] == 'S';
        profile.GameString = rulesString;
        // The rules are parsed once here; models and dialogs change both the profile and these
        // rules through references.
        rules = ReadRules(profile);
    }
    GameProfile profile;
    BlackjackRules rules;
};

TEST(OptionsDialog, OpensWithTheRulesAndAppliesTheControls) {
    Rules r("1016455TFTFFFTFFFF00TT");
    Options model(r.profile, r.rules);
    OptionsDialog dialog(model);
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), "Casino Rules");
    EXPECT_EQ(Child<QScrollBar>(dialog, "hsbMaxBet")->value(), 16);
    EXPECT_EQ(Text(dialog, "lblCurMax"), "$16");
    EXPECT_EQ(Child<QScrollBar>(dialog, "hsbNumDecks")->value(), 4);
    EXPECT_EQ(Text(dialog, "lblNumDecks"), "4");
    EXPECT_EQ(Child<QScrollBar>(dialog, "hsbShuffle")->value(), 55);
    EXPECT_EQ(Text(dialog, "lblShuffle"), "55%");
    EXPECT_TRUE(Child<QCheckBox>(dialog, "chkHitSoft17")->isChecked());
    EXPECT_TRUE(Child<QRadioButton>(dialog, "optDD1")->isChecked());
    EXPECT_FALSE(Child<QCheckBox>(dialog, "chkDDrepeatable")->isChecked());
    EXPECT_TRUE(Child<QCheckBox>(dialog, "chkAceSplitting")->isChecked());
    EXPECT_FALSE(Child<QCheckBox>(dialog, "chkSurrenderOK")->isChecked());

    // The labels follow their scroll bars; the bet limit keeps to even amounts.
    auto* maxBet = Child<QScrollBar>(dialog, "hsbMaxBet");
    // One step moves the bet limit by 2, from 16 to 14.
    maxBet->triggerAction(QAbstractSlider::SliderSingleStepSub);
    EXPECT_EQ(Text(dialog, "lblCurMax"), "$14");
    maxBet->setValue(9);
    // An odd value is raised to the next even one.
    EXPECT_EQ(maxBet->value(), 10);
    EXPECT_EQ(Text(dialog, "lblCurMax"), "$10");
    Child<QScrollBar>(dialog, "hsbShuffle")->triggerAction(QAbstractSlider::SliderPageStepAdd);
    // A page step adds 10 percent, from 55 to 65.
    EXPECT_EQ(Text(dialog, "lblShuffle"), "65%");
    Child<QScrollBar>(dialog, "hsbNumDecks")->setValue(6);
    // optDD0 is the any-total double-down choice, which shows up below as DDAnyTotal.
    ClickOption(dialog, "optDD0");
    Child<QCheckBox>(dialog, "chkSurrenderOK")->setChecked(true);
    Child<QCheckBox>(dialog, "chkHitSoft17")->setChecked(false);

    QTest::mouseClick(Child<QPushButton>(dialog, "cmdExit"), Qt::LeftButton);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_FALSE(model.IsOpen());
    // The new rules string holds bet limit 10, 6 decks and 65 percent, followed by the changed
    // letters.
    EXPECT_EQ(r.profile.GameString, "1010665FTFFFFTTFFF00TT");
    EXPECT_TRUE(r.rules.DDAnyTotal);
}

TEST(OptionsDialog, EscapeClosesWithoutAChange) {
    Rules r(kDefault);
    Options model(r.profile, r.rules);
    OptionsDialog dialog(model);
    dialog.show();
    Child<QScrollBar>(dialog, "hsbNumDecks")->setValue(3);
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_FALSE(model.IsOpen());
    EXPECT_EQ(r.profile.GameString, kDefault);
    // Escape closes the dialog and neither the rules string nor the parsed rules take the change.
    EXPECT_EQ(r.rules.NumDecks, 1);
}

TEST(GameControlsDialog, OpensWithTheSettingsAndAppliesTheControls) {
    Rules r("1020180FTFFTTTTFFF07TF", "1SN01AXR");
    GameControls model(r.profile, r.rules);
    GameControlsDialog dialog(model);
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), "Game Controls");
    // The scroll bar holds the delay in tenths of a second.
    EXPECT_EQ(Child<QScrollBar>(dialog, "hsbDelay")->value(), 7);
    EXPECT_EQ(Text(dialog, "lblCurDelay"), "0.7 seconds");
    // optSound0 is sound on and optAsk0 is the N policy.
    EXPECT_TRUE(Child<QRadioButton>(dialog, "optSound0")->isChecked());
    EXPECT_TRUE(Child<QRadioButton>(dialog, "optAsk0")->isChecked());
    // Both check boxes turn something off, so each shows the opposite of its letter: T for the
    // notice leaves its box clear, F for insurance ticks it.
    EXPECT_FALSE(Child<QCheckBox>(dialog, "chkShuffleMsg")->isChecked());
    EXPECT_TRUE(Child<QCheckBox>(dialog, "chkInsurance")->isChecked());

    auto* delay = Child<QScrollBar>(dialog, "hsbDelay");
    delay->triggerAction(QAbstractSlider::SliderPageStepAdd);
    // A page step moves the delay by 2 tenths.
    EXPECT_EQ(Text(dialog, "lblCurDelay"), "0.9 seconds");
    delay->setValue(20);
    EXPECT_EQ(Text(dialog, "lblCurDelay"), "2.0 seconds");
    ClickOption(dialog, "optSound1");
    ClickOption(dialog, "optAsk2");
    // The two groups of option buttons are apart: choosing in one leaves the other.
    EXPECT_TRUE(Child<QRadioButton>(dialog, "optSound1")->isChecked());
    EXPECT_TRUE(Child<QRadioButton>(dialog, "optAsk2")->isChecked());
    Child<QCheckBox>(dialog, "chkShuffleMsg")->setChecked(true);
    Child<QCheckBox>(dialog, "chkInsurance")->setChecked(false);
    QTest::mouseClick(Child<QPushButton>(dialog, "cmdExit"), Qt::LeftButton);

    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(r.profile.Settings, "1FA01AXR");
    EXPECT_FALSE(r.profile.SoundOn);
    // Delay 20, then F because the shuffle box is ticked, then T because the insurance box is
    // clear.
    EXPECT_EQ(r.profile.GameString, "1020180FTFFTTTTFFF20FT");
}

TEST(GameControlsDialog, AnUnknownPolicyShowsNoOptionAndTheCloseBoxChangesNothing) {
    Rules r(kDefault, "1SQ01AXR");
    GameControls model(r.profile, r.rules);
    GameControlsDialog dialog(model);
    dialog.show();
    for (const char* name : {"optAsk0", "optAsk1", "optAsk2"}) {
        EXPECT_FALSE(Child<QRadioButton>(dialog, name)->isChecked()) << name;
    }
    EXPECT_EQ(Text(dialog, "lblCurDelay"), "0.0 seconds");
    Child<QScrollBar>(dialog, "hsbDelay")->setValue(5);
    // The close box drops the delay of 5 along with everything else.
    dialog.close();
    EXPECT_FALSE(model.IsOpen());
    EXPECT_EQ(r.profile.Settings, "1SQ01AXR");
    EXPECT_EQ(r.profile.GameString, kDefault);
}

TEST(InsuranceDialog, ABetOfSevenOffersOneToThreeAndABetOfTwoExactlyOne) {
    for (const auto& [bet, most] : {std::pair{7, 3}, std::pair{2, 1}}) {
        Rules r(kDefault);
        // The model receives half the bet, rounded down, as its largest amount.
        Insurance model(r.profile, r.rules, bet / 2);
        InsuranceDialog dialog(model);
        dialog.show();
        auto* amount = Child<QScrollBar>(dialog, "hsbInsAmount");
        EXPECT_EQ(amount->minimum(), 1) << bet;
        EXPECT_EQ(amount->maximum(), most) << bet;
        EXPECT_EQ(amount->value(), most) << bet;
        EXPECT_EQ(Text(dialog, "lblInsAmount"), QString("$%1").arg(most));
        EXPECT_TRUE(Child<QRadioButton>(dialog, "optIns0")->isChecked());
        // The dialog opens on No, which leaves the amount and its caption disabled.
        EXPECT_FALSE(amount->isEnabled());
        EXPECT_FALSE(Child<QLabel>(dialog, "lblAmountCaption")->isEnabled());
        EXPECT_EQ(Child<QPushButton>(dialog, "cmdOK")->text(), "NO");
    }
}

TEST(InsuranceDialog, YesTakesTheAmountAndTheBoxTurnsTheQuestionOff) {
    Rules r(kDefault);
    Insurance model(r.profile, r.rules, 5);
    InsuranceDialog dialog(model);
    dialog.show();
    ClickOption(dialog, "optIns1");
    auto* amount = Child<QScrollBar>(dialog, "hsbInsAmount");
    EXPECT_TRUE(amount->isEnabled());
    EXPECT_TRUE(Child<QLabel>(dialog, "lblInsAmount")->isEnabled());
    EXPECT_EQ(Child<QPushButton>(dialog, "cmdOK")->text(), "YES");
    // The amount starts at 5, the most for this model, and one step down makes 4.
    amount->triggerAction(QAbstractSlider::SliderSingleStepSub);
    EXPECT_EQ(Text(dialog, "lblInsAmount"), "$4");
    // In this dialog, chkInsurance is the box that stops the question from being asked again.
    Child<QCheckBox>(dialog, "chkInsurance")->setChecked(true);
    QTest::mouseClick(Child<QPushButton>(dialog, "cmdOK"), Qt::LeftButton);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(model.InsuranceChoice(), 4);
    // OK answers Yes with 4, and the ticked box writes F as character 21.
    EXPECT_EQ(r.profile.GameString, "1020180FTFFTTTTFFF00TF");
}

TEST(InsuranceDialog, EscapeAnswersNo) {
    Rules r(kDefault);
    Insurance model(r.profile, r.rules, 5);
    InsuranceDialog dialog(model);
    dialog.show();
    ClickOption(dialog, "optIns1");
    Child<QCheckBox>(dialog, "chkInsurance")->setChecked(true);
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(model.InsuranceChoice(), 0);
    // Escape drops the Yes answer and the ticked box alike.
    EXPECT_EQ(r.profile.GameString, kDefault);
}

TEST(DeckNoticeDialog, IsBorderlessAndItsBoxTurnsTheNoticeOff) {
    Rules r(kDefault);
    DeckNotice model(r.profile, r.rules);
    DeckNoticeDialog dialog(model);
    dialog.show();
    EXPECT_TRUE(dialog.windowFlags().testFlag(Qt::FramelessWindowHint));
    // The label's text, double space included, must match exactly.
    EXPECT_EQ(Text(dialog, "lblShuffled"), "New decks have been shuffled  and cut.");
    EXPECT_EQ(dialog.palette().color(QPalette::Window), QColor(0x00, 0x80, 0x80));
    Child<QCheckBox>(dialog, "chkShuffleMsg")->setChecked(true);
    // Return closes the notice, so its OK is the default button.
    QTest::keyClick(&dialog, Qt::Key_Return);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_FALSE(r.rules.ShowShuffleMsg);
    // The ticked box turns the shuffle notice off in both the parsed rules and character 20.
    EXPECT_EQ(r.profile.GameString, "1020180FTFFTTTTFFF00FT");
}

// The four dialogs on the default rules.
struct FourDialogs {
    // Members are built in the order written, so each model exists before the dialog that refers
    // to it, and each dialog is destroyed before its model.
    Rules r{kDefault};
    Options options{r.profile, r.rules};
    GameControls controls{r.profile, r.rules};
    Insurance insurance{r.profile, r.rules, 5};
    DeckNotice notice{r.profile, r.rules};
    OptionsDialog optionsDialog{options};
    GameControlsDialog controlsDialog{controls};
    InsuranceDialog insuranceDialog{insurance};
    DeckNoticeDialog noticeDialog{notice};
};

// Each dialog opens at its design size times the window scale, centred on the screen.
TEST(BlackjackDialogs, OpenInProportionToTheirDesign) {
    FourDialogs all;
    const std::pair<QDialog*, QSizeF> designs[] = {{&all.optionsDialog, {7590, 5895}},
                                                   {&all.controlsDialog, {7500, 4125}},
                                                   {&all.insuranceDialog, {5730, 4665}},
                                                   {&all.noticeDialog, {5820, 3210}}};
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    for (const auto& [dialog, twips] : designs) {
        dialog->show();
        // Design sizes are in twips; only their ratio is compared, with a tolerance of 0.02, so
        // the scale can be anything.
        const double ratio = twips.width() / twips.height();
        EXPECT_NEAR(double(dialog->width()) / dialog->height(), ratio, 0.02)
            << dialog->objectName().toStdString();
        // 15 twips make one pixel at 96 dots per inch, so the options dialog, for instance, must
        // be at least 7590 / 15 - 1 = 505 pixels wide.
        EXPECT_GE(dialog->width(), twips.width() / 15 - 1);
        // Only the horizontal centre is compared with the screen's, to within 2 pixels.
        EXPECT_LE(std::abs(dialog->geometry().center().x() - screen.center().x()), 2);
        dialog->close();
    }
}

// With the system's faces, wider than the design's, no caption is cut off.
TEST(BlackjackDialogs, EveryCaptionFitsItsControl) {
    FourDialogs all;
    for (QDialog* dialog : std::initializer_list<QDialog*>{
             &all.optionsDialog, &all.controlsDialog, &all.insuranceDialog, &all.noticeDialog}) {
        dialog->show();
        for (QWidget* control : dialog->findChildren<QWidget*>()) {
            const std::string name = control->objectName().toStdString();
            if (auto* button = qobject_cast<QPushButton*>(control)) {
                // A push button's size hint has a least width of the style's; its text counts.
                EXPECT_LT(button->fontMetrics().horizontalAdvance(button->text()), button->width())
                    << name;
            } else if (qobject_cast<QAbstractButton*>(control) != nullptr ||
                       qobject_cast<QLabel*>(control) != nullptr) {
                // Check boxes, option buttons and labels must be at least as wide as their size
                // hints, which follow the text in the current font.
                EXPECT_LE(control->sizeHint().width(), control->width()) << name;
            }
        }
        dialog->close();
    }
}

}  // namespace
}  // namespace vantrell::blackjack
