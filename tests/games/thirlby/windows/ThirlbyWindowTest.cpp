/*
 * Checks in a real Qt run that Thirlby's help window opens unmaximised, with its title and its
 * rules text.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QPlainTextEdit>
#include <QTimer>

#include "EntryRoutine.h"
#include "FakeServices.h"
#include "Framework.h"
#include "GameFixtures.h"
#include "HelpWindow.h"
#include "TempFolder.h"
#include "ThirlbyWindow.h"

namespace vantrell {
namespace {

// Thirlby's rules window opens at its normal size, where the other patience games open
// theirs maximised.
TEST(ThirlbyWindow, TheRulesWindowOpensAtItsNormalSize) {
    TempFolder folder;
    FakeServices services;
    Framework framework(services, folder.Path());
    ASSERT_EQ(PrepareGame(framework, GameConstantsFor("Thirlby")), 0);
    std::unique_ptr<GameWindow> window = MakeThirlbyWindow(framework);
    window->Start();

    bool seen = false;
    // ShowHelp runs the help window modally, so the checks are queued on the event loop to run
    // while the window is open. Closing the window lets ShowHelp return.
    QTimer::singleShot(0, [&seen] {
        auto* help = qobject_cast<HelpWindow*>(QApplication::activeModalWidget());
        ASSERT_NE(help, nullptr);
        seen = true;
        EXPECT_FALSE(help->isMaximized());
        EXPECT_EQ(help->windowTitle(), "Thirlby Help");
        EXPECT_TRUE(help->TextBox()->toPlainText().contains("Rules for Thirlby Solitaire"));
        help->close();
    });
    window->ShowHelp();
    // seen shows that the queued checks actually ran. If no modal HelpWindow were found, the
    // ASSERT_NE would leave the lambda early and seen would stay false.
    EXPECT_TRUE(seen);
}

}  // namespace
}  // namespace vantrell
