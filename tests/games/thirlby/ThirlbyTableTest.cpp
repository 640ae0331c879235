/*
 * Tests the table's layout. It checks where the tableau, the extra piles and the drop area lie,
 * which controls are drawn above others, and that every expected control exists with its fixed
 * captions. DrawingPlace ranks controls by z-order first and by list position second, and Inside
 * tests that one rectangle contains another.
 */
#include <gtest/gtest.h>

#include "ThirlbyHarness.h"

namespace vantrell::thirlby {
namespace {

class ThirlbyTable : public ThirlbyTest {
  protected:
    // Where a control is drawn among the others: later ones lie above.
    std::size_t DrawingPlace(const ControlRef& ref) const {
        const std::vector<Control>& controls = game->table.Controls();
        for (std::size_t i = 0; i < controls.size(); ++i) {
            if (controls[i].Is(ref)) {
                // Multiplying zOrder by the number of controls lets z-order dominate, and the list
                // index only breaks ties within the same z-order.
                return i + controls.size() * static_cast<std::size_t>(controls[i].zOrder);
            }
        }
        ADD_FAILURE() << "no control " << ref.Text();
        return 0;
    }
    // Edges that touch still count as inside.
    static bool Inside(const Control& inner, const Control& outer) {
        return inner.left >= outer.left && inner.top >= outer.top &&
               inner.left + inner.width <= outer.left + outer.width &&
               inner.top + inner.height <= outer.top + outer.height;
    }
};

TEST_F(ThirlbyTable, TheTableauOverlapsSoThatEachCardShowsItsTop) {
    for (int slot = 0; slot < 50; ++slot) {
        const Control& card = game->table[SlotPicture(slot)];
        // Piles are 1200 units apart, and each row lies 360 units below the one before. For
        // example, slot 7 sits at left 1800 + 1200 * 2 = 4200 and top 60 + 360 * 1 = 420.
        EXPECT_EQ(card.left, 1800 + 1200 * (slot % 5)) << slot;
        EXPECT_EQ(card.top, 60 + 360 * (slot / 5)) << slot;
        EXPECT_EQ(card.width, 1080);
        EXPECT_EQ(card.height, 1500);
        if (slot >= 5) {
            // Each card must be drawn above the card it covers in the row before.
            EXPECT_GT(DrawingPlace(SlotPicture(slot)), DrawingPlace(SlotPicture(slot - 5)));
        }
    }
    EXPECT_EQ(game->table[SlotPicture(50)].left, 3600);
    EXPECT_EQ(game->table[SlotPicture(51)].left, 4800);
    EXPECT_EQ(game->table[SlotPicture(51)].top, 4800);
    // The last card of a full pile stays clear of the extra piles and of the table's edge.
    EXPECT_LE(game->table[SlotPicture(49)].top + 1500, game->table.height);
}

TEST_F(ThirlbyTable, TheDropAreaLiesOverTheDiscardPileAboveEverything) {
    const Control& area = game->table["lblDropArea"];
    EXPECT_TRUE(area.dropTarget);
    EXPECT_TRUE(area.clickable);
    EXPECT_TRUE(area.transparent);
    EXPECT_TRUE(area.text.empty());
    EXPECT_EQ(area.border, Border::None);
    // The drop area must cover both the discard picture and its caption, so a drop or a click on
    // either reaches it.
    EXPECT_TRUE(Inside(game->table[SlotPicture(kDiscardSlot)], area));
    EXPECT_TRUE(Inside(game->table["lblDiscards"], area));
    // The drop area must be drawn above every other control, so it gets the drops and clicks over
    // the discard pile.
    for (const Control& control : game->table.Controls()) {
        if (!control.Is("lblDropArea")) {
            EXPECT_LT(DrawingPlace(control.Ref()), DrawingPlace("lblDropArea")) << control.name;
        }
    }
}

TEST_F(ThirlbyTable, EveryControlOfTheTableIsThere) {
    for (const char* name :
         {"imgDeck",       "imgBack",      "imgDone",       "lblDiscards", "lblDropArea",
          "Label1",        "Label2",       "Label3",        "Label4",      "lblAvg",
          "lblScoreSoFar", "lblDealsleft", "lblStatus",     "lblPlayer",   "lblYourScore",
          "lblPlScore",    "lblYouWin",    "lblNowPlaying", "lblStart",    "cmdNewGame",
          "cmdExit",       "lblCredit"}) {
        EXPECT_NE(game->table.Find(name), nullptr) << name;
    }
    // imgDone replaces the stock pictures in the same place once the stock is spent.
    EXPECT_EQ(game->table["imgDone"].left, game->table["imgBack"].left);
    EXPECT_EQ(game->table["imgDone"].top, game->table["imgBack"].top);
    EXPECT_TRUE(game->table["imgBack"].clickable);
    EXPECT_EQ(game->table["lblDiscards"].text, "Discard Pile");
    EXPECT_EQ(game->table["Label1"].text, "Undo by clicking on the discarded card");
    EXPECT_EQ(game->table["lblStart"].text,
              "Start game by clicking on the deck to initiate the first deal");
    EXPECT_EQ(game->table["lblPlayer"].text, "You");
    EXPECT_FALSE(game->table["lblYouWin"].visible);
    EXPECT_FALSE(game->table["lblPlScore"].visible);
    EXPECT_EQ(game->table["lblCredit"].text, "Thirlby Solitaire (c) 1997-2026 by Dorvik");
}

}  // namespace
}  // namespace vantrell::thirlby
