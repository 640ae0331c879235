/*
 * Drives a shown Lanwick game window only through key presses and mouse clicks on its table
 * widget. The game model is read only to pick a legal move and to check its effect. SetUp prepares
 * the game, hands the model to the window while keeping a raw pointer to it, and waits until the
 * window is exposed so that table geometry is valid. PlayableCard searches the piles and the stock
 * for a card a foundation accepts. TabTo moves the focus ring onto a control, and Centre turns a
 * control into a click point.
 */
#include <gtest/gtest.h>

#include <QTest>
#include <memory>

#include "EntryRoutine.h"
#include "FakeServices.h"
#include "GameFixtures.h"
#include "GameWindow.h"
#include "LanwickGame.h"
#include "TableWidget.h"
#include "TempFolder.h"

namespace vantrell {
namespace {

// A Lanwick window on the screen, played through its table widget only.
class LanwickTablePlay : public ::testing::Test {
  protected:
    // PrepareGame must return 0 before a model is built. The raw pointer is taken before the
    // unique_ptr is moved into the window, which then owns the model for the fixture's life.
    void SetUp() override {
        ASSERT_EQ(PrepareGame(framework, GameConstantsFor("Lanwick")), 0);
        auto model = std::make_unique<LanwickGame>(framework);
        game = model.get();
        window = std::make_unique<GameWindow>(framework, std::move(model));
        window->Start();
        window->resize(900, 650);
        window->show();
        // ControlRect and key events need the window mapped. The table takes focus so that
        // keyClick reaches it.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        table = &window->Table();
        table->setFocus();
    }

    // A card that some foundation takes now, or none.
    std::optional<ControlRef> PlayableCard() const {
        // Checks the four pile cards, then the three stock-up cards, each against the four
        // foundations. It returns the first source MayDrop accepts, so the order of this list
        // decides which card gets played.
        std::vector<ControlRef> sources;
        for (int pile = 0; pile < 4; ++pile) {
            sources.push_back(Indexed("imgPileCard", pile));
        }
        for (int i = 0; i < 3; ++i) {
            sources.push_back(Indexed("imgStockUp", i));
        }
        for (const ControlRef& source : sources) {
            for (int row = 0; row < 4; ++row) {
                if (game->MayDrop(source, Indexed("lblFound", row))) {
                    return source;
                }
            }
        }
        return std::nullopt;
    }

    // Tabs until the ring stands on control; false when it never comes.
    bool TabTo(const ControlRef& control) {
        // The focus is looked at before each press, so a ring already on the control costs no key.
        // Forty presses bound the search.
        for (int i = 0; i < 40; ++i) {
            if (table->FocusedControl() == control) {
                return true;
            }
            QTest::keyClick(table, Qt::Key_Tab);
        }
        return false;
    }

    QPoint Centre(const ControlRef& control) const { return table->ControlRect(control).center(); }

    TempFolder folder;
    FakeServices services;
    Framework framework{services, folder.Path()};
    LanwickGame* game = nullptr;
    std::unique_ptr<GameWindow> window;
    TableWidget* table = nullptr;
};

TEST_F(LanwickTablePlay, AWholeGameByKeyboardAlone) {
    int played = 0;
    // The 3000-turn cap keeps a game that never ends from hanging the test. Each turn either plays
    // one card or works the stock.
    for (int turn = 0; turn < 3000 && !game->GameEnded; ++turn) {
        if (const std::optional<ControlRef> card = PlayableCard()) {
            const int before = game->state.CardsOnFoundations();
            ASSERT_TRUE(TabTo(*card)) << card->Text();
            QTest::keyClick(table, Qt::Key_Return);  // lift: the ring goes to the target
            QTest::keyClick(table, Qt::Key_Return);  // drop
            ASSERT_EQ(game->state.CardsOnFoundations(), before + 1) << card->Text();
            ++played;
        } else {
            // With no card to play, the back is tabbed to while stock remains or a layout is
            // pending, otherwise the done control. Space then activates it.
            ASSERT_TRUE(TabTo(game->state.StockLeft > 0 || game->state.LayoutPending ? "imgBack"
                                                                                     : "imgDone"));
            QTest::keyClick(table, Qt::Key_Space);
        }
    }
    EXPECT_TRUE(game->GameEnded);
    EXPECT_GT(played, 1);
    // The score counts the cards left off the foundations. For example, with 40 played up the
    // score is 52 - 40 = 12.
    EXPECT_EQ(framework.profile.Current().Score, 52 - game->state.CardsOnFoundations());
}

TEST_F(LanwickTablePlay, DoubleClickSendsACardToItsOnlyRowAndIgnoresOthers) {
    // Play by double-click until a card is left that goes to a foundation.
    QTest::mouseClick(table, Qt::LeftButton, {}, Centre("imgBack"));
    int doubleClicked = 0;
    // Stops after two successful double-clicks, at the game's end, or after 200 turns.
    for (int turn = 0; turn < 200 && !game->GameEnded && doubleClicked < 2; ++turn) {
        if (const std::optional<ControlRef> card = PlayableCard()) {
            const int before = game->state.CardsOnFoundations();
            QTest::mouseDClick(table, Qt::LeftButton, {}, Centre(*card));
            ASSERT_EQ(game->state.CardsOnFoundations(), before + 1) << card->Text();
            ++doubleClicked;
        } else {
            QTest::mouseClick(table, Qt::LeftButton, {},
                              Centre(game->state.StockLeft > 0 ? "imgBack" : "imgDone"));
        }
    }
    EXPECT_GE(doubleClicked, 1);
    // A double-click on a card no row takes changes nothing and says nothing.
    services.messages.clear();
    // A copy of the whole state is compared with operator== after the clicks, which proves nothing
    // changed.
    const lanwick::LanwickState before = game->state;
    for (int pile = 0; pile < 4; ++pile) {
        const ControlRef card = Indexed("imgPileCard", pile);
        bool legal = false;
        for (int row = 0; row < 4; ++row) {
            legal = legal || game->MayDrop(card, Indexed("lblFound", row));
        }
        // Only cards that no foundation accepts are double-clicked, and none once the game has
        // ended.
        if (!legal && !game->GameEnded) {
            QTest::mouseDClick(table, Qt::LeftButton, {}, Centre(card));
        }
    }
    EXPECT_EQ(game->state, before);
    EXPECT_TRUE(services.messages.empty());
}

}  // namespace
}  // namespace vantrell
