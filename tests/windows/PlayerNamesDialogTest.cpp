/*
 * Drives the player names dialog through real keyboard and mouse events. The fixture starts a game
 * with given player attributes, settings and names, opens a fresh dialog and finds controls by
 * object name. The tests check which option buttons are enabled and checked, where the focus goes,
 * which names are refused and with what message, and how accepted names are cut, capitalised and
 * saved. They also check that a names register in the INI file turns the text boxes into combo
 * boxes, and that Escape or the close box leaves the profile as it was.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <memory>

#include "EntryRoutine.h"
#include "FakeServices.h"
#include "Framework.h"
#include "NamesGameTest.h"
#include "PlayerNamesDialog.h"
#include "TempFolder.h"

namespace vantrell {
namespace {

class NamesDialog : public NamesGameTest {
  protected:
    // Each Open replaces the dialog, so every case starts from a freshly built one.
    std::unique_ptr<PlayerNamesDialog> dialog;
    // Focus checks need the window exposed and active; without activateWindow, focusWidget can
    // stay null.
    void Open() {
        dialog = std::make_unique<PlayerNamesDialog>(*framework);
        dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
        dialog->activateWindow();
    }
    template <typename Control>
    Control* Find(const char* name) {
        auto* control = dialog->findChild<Control*>(QString::fromLatin1(name));
        EXPECT_NE(control, nullptr) << name;
        return control;
    }
    QRadioButton* Option(int i) {
        // The temporary byte array lives until the end of the full expression, so Find copies the
        // name into a QString before the array is destroyed.
        return Find<QRadioButton>(QStringLiteral("optnumPlayers%1").arg(i).toLatin1().data());
    }
    QLineEdit* Text(int i) {
        return Find<QLineEdit>(QStringLiteral("txtName%1").arg(i).toLatin1().data());
    }
    QComboBox* Combo(int i) {
        return Find<QComboBox>(QStringLiteral("cboName%1").arg(i).toLatin1().data());
    }
    // Selecting everything and pressing Delete empties the box first, so the typed text replaces
    // the old name instead of being added to it.
    void TypeName(int i, const QString& text) {
        Text(i)->selectAll();
        QTest::keyClick(Text(i), Qt::Key_Delete);
        for (const QChar character : text) {
            // Key clicks carry ASCII only; other characters come as typed text.
            QTest::sendKeyEvent(QTest::Click, Text(i), Qt::Key_unknown, QString(character),
                                Qt::NoModifier);
        }
    }
    // The click lands 6 pixels from the left and halfway down, which is on the button's circle.
    void Choose(int option) {
        // The button reacts to clicks on its circle and caption.
        QTest::mouseClick(Option(option), Qt::LeftButton, {},
                          QPoint(6, Option(option)->height() / 2));
    }
    // A hidden dialog counts as closed; accepting, rejecting and close() all hide it.
    bool Closed() const { return !dialog->isVisible(); }
    // Two players beside the launcher, whose register holds the given lines; the dialog
    // open in register mode.
    void StartWithRegister(const std::string& name1, const std::string& name2,
                           const std::string& registerLines) {
        // Writes a launcher file next to the game, plus a shared INI file whose last section is
        // the register given by the caller.
        WriteWholeFile(folder.File("Lobbrix.EXE"), "MZ");
        WriteWholeFile(folder.File("VantrellPlayers.INI"),
                       "[Current Players]\r\n" + name1 + "\r\n" + name2 +
                           "\r\n\r\n[Time Stamp]\r\n20261212\r\n\r\n[Player Register]\r\n" +
                           registerLines);
        // The "12N" attributes show an enabled second name, so both combo boxes are visible in
        // register mode.
        Start("12N", "2SD01A0", name1, name2);
        Open();
    }
};

// One opening state: the attributes code, the settings, the second player's name, which of the
// three option buttons are enabled, which one is checked, and whether the second name box is shown
// and enabled.
struct OpeningCase {
    const char* code;
    const char* settings;
    const char* player2;
    std::array<bool, 3> enabled;
    int selected;
    bool player2Shown;
    bool player2Enabled;
};

TEST_F(NamesDialog, TheOptionButtonsFollowThePlayerAttributes) {
    // For example, "12N" with "1SD" checks option 0 and disables the shown second name. The same
    // code with "2SD" and "Ben" checks option 2 and enables it. A second player named "Computer",
    // in any case, checks option 1 instead.
    const OpeningCase cases[] = {
        {"11N", "1SD", "Computer", {true, false, false}, 0, false, false},
        {"11A", "2SD", "Computer", {false, true, false}, 1, false, false},
        {"11C", "2SD", "Computer", {true, true, false}, 1, false, false},
        {"11C", "1SD", "Computer", {true, true, false}, 0, false, false},
        {"12N", "2SD", "Ben", {true, false, true}, 2, true, true},
        {"12N", "1SD", "Ben", {true, false, true}, 0, true, false},
        {"12A", "2SD", "Ben", {false, true, true}, 2, true, true},
        {"12A", "2SD", "Computer", {false, true, true}, 1, true, false},
        {"12A", "2SD", "COMPUTER", {false, true, true}, 1, true, false},
        {"12C", "2SD", "Ben", {true, true, true}, 2, true, true},
        {"12C", "2SD", "Computer", {true, true, true}, 1, true, false},
        {"12C", "1SD", "Ben", {true, true, true}, 0, true, false},
        {"22N", "2SD", "Ben", {false, false, true}, 2, true, true},
    };
    // Start and Open run again for each case, so no state carries over from the previous row.
    for (const OpeningCase& c : cases) {
        Start(c.code, c.settings, "Anna", c.player2);
        Open();
        const std::string label = std::string(c.code) + " " + c.settings + " " + c.player2;
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(Option(i)->isEnabled(), c.enabled[static_cast<std::size_t>(i)])
                << label << " option " << i;
            EXPECT_EQ(Option(i)->isChecked(), i == c.selected) << label << " option " << i;
        }
        EXPECT_EQ(Text(1)->isVisible(), c.player2Shown) << label;
        EXPECT_EQ(Find<QLabel>("lblName1")->isVisible(), c.player2Shown) << label;
        if (c.player2Shown) {
            EXPECT_EQ(Text(1)->isEnabled(), c.player2Enabled) << label;
            EXPECT_EQ(Find<QLabel>("lblName1")->isEnabled(), c.player2Enabled) << label;
        }
        EXPECT_TRUE(Text(0)->isVisible() && Text(0)->isEnabled()) << label;
        EXPECT_FALSE(Combo(0)->isVisible()) << label;
        // Whatever the case, the first name box takes the focus on opening.
        EXPECT_EQ(dialog->focusWidget(), Text(0)) << label;
    }
}

TEST_F(NamesDialog, TheLayoutFollowsTheDesignWidth) {
    Start("12C", "2SD", "Anna", "Ben");
    Open();
    const double scale = dialog->Scale();
    // The design width of 4095 twips, at 15 twips per pixel times the dialog scale. The tolerance
    // of one pixel allows for rounding.
    EXPECT_NEAR(dialog->width(), 4095 / 15.0 * scale, 1.0);
    const QRect numbers = Find<QGroupBox>("franumPlayers")->geometry();
    const QRect names = Find<QGroupBox>("fraNames")->geometry();
    EXPECT_NEAR(numbers.left(), 720 / 15.0 * scale, 1.0);
    EXPECT_EQ(numbers.width(), names.width());
    // The text box and the combo box share a rectangle, so either can stand in the same place
    // depending on the mode.
    EXPECT_EQ(Text(0)->geometry(), Combo(0)->geometry());
    EXPECT_EQ(dialog->windowTitle(), "Vantrell");
    EXPECT_EQ(Find<QLabel>("Label1")->text(), "The Players");
    EXPECT_TRUE(Find<QLabel>("Label1")->font().underline());
    const QCheckBox* check = Find<QCheckBox>("chkNoShow");
    EXPECT_EQ(check->text(), "Ask for names everytime game is started.");
    // The check box caption must fit within the dialog's width without being clipped.
    EXPECT_LE(check->fontMetrics().horizontalAdvance(check->text()), dialog->width());
}

TEST_F(NamesDialog, ClickingTheOptionButtonsMovesTheFocusAndTheSecondName) {
    Start("12C", "2SD", "Anna", "Ben");
    Open();
    // Option 1 fills the second name with "Computer" and disables it, so the focus stays on the
    // first name.
    Choose(1);
    EXPECT_EQ(Text(1)->text(), "Computer");
    EXPECT_FALSE(Text(1)->isEnabled());
    EXPECT_EQ(dialog->focusWidget(), Text(0));
    Choose(2);
    EXPECT_EQ(Text(1)->text(), "");
    EXPECT_TRUE(Text(1)->isEnabled());
    EXPECT_EQ(dialog->focusWidget(), Text(1));
    // The typed "max" is saved as "Max", so accepting capitalises the first letter. Return in the
    // name box acts as OK.
    QTest::keyClicks(Text(1), "max");
    QTest::keyClick(Text(1), Qt::Key_Return);
    ASSERT_TRUE(Closed());
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(framework->profile.Player(2).Name, "Max");
}

TEST_F(NamesDialog, OptionButtonsChosenWithTheArrowKeysMoveTheFocusToTheName) {
    Start("12N", "2SD", "Anna", "Ben");
    Open();
    Option(2)->setFocus();
    // "12N" enables only options 0 and 2, so Up from 2 skips the disabled option 1 and lands on 0.
    QTest::keyClick(Option(2), Qt::Key_Up);
    // Lets the focus move that follows the change of selection take effect before it is checked.
    QCoreApplication::processEvents();
    EXPECT_TRUE(Option(0)->isChecked());
    EXPECT_FALSE(Text(1)->isEnabled());
    EXPECT_EQ(dialog->focusWidget(), Text(0));

    Option(0)->setFocus();
    QTest::keyClick(Option(0), Qt::Key_Down);
    QCoreApplication::processEvents();
    EXPECT_TRUE(Option(2)->isChecked());
    EXPECT_EQ(dialog->focusWidget(), Text(1));
    QTest::keyClicks(dialog->focusWidget(), "max");
    // The box keeps the text as typed; capitalisation happens only when the name is accepted.
    EXPECT_EQ(Text(1)->text(), "max");
}

TEST_F(NamesDialog, RefusedNamesKeepTheDialogOpenWithTheFocusOnTheName) {
    struct Refusal {
        const char* name1;
        const char* name2;
        const char* message;
        int focus;
    };
    // The name of only spaces counts as empty, and "computer" is refused whatever its case. Each
    // refusal puts the focus on the name it is about.
    const Refusal cases[] = {
        {"   ", "Ben", "Please enter a player's name", 0},
        {"Anna", "", "Please enter a #2 player's name", 1},
        {"Anna", "computer", "The #2 player's name cannot be Computer", 1},
        {"[Anna]", "Ben",
         "A player's name cannot contain line breaks or control characters, or be enclosed in "
         "square brackets.",
         0},
    };
    for (const Refusal& c : cases) {
        Start("22N", "2SD", "Old", "Older");
        // Cleared after Start and before Open, so the single message counted is the refusal
        // itself.
        services.messages.clear();
        Open();
        TypeName(0, QString::fromUtf8(c.name1));
        TypeName(1, QString::fromUtf8(c.name2));
        QTest::mouseClick(Find<QPushButton>("cmdOK"), Qt::LeftButton);
        EXPECT_FALSE(Closed()) << c.message;
        ASSERT_EQ(services.messages.size(), 1u) << c.message;
        EXPECT_EQ(services.messages[0].text, c.message);
        EXPECT_EQ(services.messages[0].title, "Quintel");
        EXPECT_EQ(dialog->focusWidget(), Text(c.focus)) << c.message;
        // A refused OK leaves the first player's name in the profile unchanged.
        EXPECT_EQ(framework->profile.Player(1).Name, "Old");
    }
}

TEST_F(NamesDialog, AFifteenCharacterNameIsCutToTwelve) {
    Start("11N", "1SD", "Anna", "Ben");
    Open();
    // Fifteen characters typed, but the box keeps only the first twelve, "élodiexxxxyy".
    TypeName(0, QStringLiteral("élodiexxxxyyyyz"));
    EXPECT_EQ(Text(0)->text(), QStringLiteral("élodiexxxxyy"));
    QTest::mouseClick(Find<QPushButton>("cmdOK"), Qt::LeftButton);
    ASSERT_TRUE(Closed());
    // Capitalising the first letter also works for non-ASCII letters: é becomes É.
    EXPECT_EQ(framework->profile.Player(1).Name, "Élodiexxxxyy");
    // With "11N" the second name is hidden, so Ben is kept.
    EXPECT_EQ(framework->profile.Player(2).Name, "Ben");
}

TEST_F(NamesDialog, ARegisterThatLacksTheCurrentPlayerStillOffersThem) {
    // The register lists Ben and Carla but not the current first player, Zoe.
    StartWithRegister("Zoe", "Ben", "Ben\r\nCarla\r\n");
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(Combo(i)->isVisible()) << i;
        EXPECT_FALSE(Text(i)->isVisible()) << i;
        QStringList items;
        for (int k = 0; k < Combo(i)->count(); ++k) {
            items << Combo(i)->itemText(k);
        }
        // Both lists hold the register names plus Zoe, sorted alphabetically.
        EXPECT_EQ(items, (QStringList{"Ben", "Carla", "Zoe"})) << i;
    }
    EXPECT_EQ(Combo(0)->currentText(), "Zoe");
    EXPECT_EQ(Combo(1)->currentText(), "Ben");
    EXPECT_EQ(Find<QLabel>("lblName0")->text(), "Enter or select player #1 name");
    EXPECT_EQ(dialog->focusWidget(), Combo(0));

    // Index 1 in the sorted list is Carla.
    Combo(0)->setCurrentIndex(1);
    QTest::keyClick(Combo(0), Qt::Key_Return);
    ASSERT_TRUE(Closed());
    EXPECT_EQ(framework->profile.Player(1).Name, "Carla");
    // rfind with position 0 only matches at the start, so this checks that the rewritten file
    // begins with the time stamp and then the new current players.
    EXPECT_EQ(
        ReadWholeFile(folder.File("VantrellPlayers.INI"))
            .rfind("[Time Stamp]\r\n20261212\r\n\r\n[Current Players]\r\nCarla\r\nBen\r\n", 0),
        0u);
}

TEST_F(NamesDialog, EnterInRegisterModeKeepsTheNamesTheBoxesShow) {
    StartWithRegister("Zoe", "Carla", "Ben\r\nCarla\r\nZoe\r\n");
    ASSERT_EQ(dialog->focusWidget(), Combo(0));
    QTest::keyClick(Combo(0)->lineEdit(), Qt::Key_Return);
    ASSERT_TRUE(Closed());
    EXPECT_EQ(framework->profile.Player(1).Name, "Zoe");
    EXPECT_EQ(framework->profile.Player(2).Name, "Carla");

    // A name typed over the shown one, in the register or not, is the one kept.
    for (const QString typed : {"Xavier", "Ben", "zoe"}) {
        SCOPED_TRACE(typed.toStdString());
        Open();
        QComboBox* combo = Combo(1);
        combo->setFocus();
        combo->lineEdit()->selectAll();
        QTest::keyClicks(combo->lineEdit(), typed);
        QTest::keyClick(combo->lineEdit(), Qt::Key_Return);
        ASSERT_TRUE(Closed());
        EXPECT_EQ(framework->profile.Player(1).Name, "Zoe");
        EXPECT_EQ(QString::fromStdString(framework->profile.Player(2).Name).toLower(),
                  typed.toLower());
    }
}

TEST_F(NamesDialog, EscapeIsCancelAndClosingTheWindowAppliesNothing) {
    // The "N" in "2SN01A0" leaves the check box unchecked; clicking it and then cancelling must
    // not change the settings.
    Start("12N", "2SN01A0", "Anna", "Ben");
    services.today = {2026, 12, 20};
    Open();
    TypeName(0, "Zoe");
    Find<QCheckBox>("chkNoShow")->click();
    QTest::keyClick(Text(0), Qt::Key_Escape);
    ASSERT_TRUE(Closed());
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    EXPECT_EQ(framework->profile.Player(1).Name, "Anna");
    EXPECT_EQ(framework->profile.Settings, "2SN01A0");
    // Cancel writes the names back, so today counts as asked.
    EXPECT_EQ(framework->NamesTimeStamp, "20261220");

    // A later day shows whether closing the window writes the time stamp too; it does not, so the
    // stamp stays at the 20th.
    services.today = {2026, 12, 21};
    Open();
    TypeName(0, "Zoe");
    dialog->close();
    ASSERT_TRUE(Closed());
    EXPECT_EQ(framework->profile.Player(1).Name, "Anna");
    EXPECT_EQ(framework->NamesTimeStamp, "20261220");
}

TEST_F(NamesDialog, TheCheckBoxShowsAndSetsAskEveryTime) {
    // The "A" in "1SA01A0" shows as a checked box; unchecking it and accepting writes "N" in its
    // place. Enter from the keypad accepts just as Return does.
    Start("11N", "1SA01A0", "Anna", "Ben");
    Open();
    QCheckBox* check = Find<QCheckBox>("chkNoShow");
    EXPECT_TRUE(check->isChecked());
    check->click();
    QTest::keyClick(Text(0), Qt::Key_Enter);
    ASSERT_TRUE(Closed());
    EXPECT_EQ(framework->profile.Settings, "1SN01A0");
}

}  // namespace
}  // namespace vantrell
