/*
 * Checks the controls Vexmoor adds to a bare table: which controls take drops, how control names
 * map to piles, where piles sit, and how each tableau pile's under picture lines up with it. With
 * a loaded game, it checks the labels, stock pictures and help shown at start.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

#include "VexmoorHarness.h"
#include "VexmoorHelp.h"
#include "VexmoorTable.h"

namespace vantrell::vexmoor {
namespace {

TEST(VexmoorTable, SixteenPilePicturesTakeDropsAndNothingElseDoes) {
    Table table;
    AddVexmoorControls(table);
    int piles = 0;
    for (const Control& control : table.Controls()) {
        // Exactly the imgCard controls take drops, and PileOf recognises exactly those.
        EXPECT_EQ(control.dropTarget, control.name == "imgCard") << control.name;
        EXPECT_EQ(control.dropTarget, PileOf(control.Ref()).has_value()) << control.name;
        piles += control.name == "imgCard" ? 1 : 0;
    }
    EXPECT_EQ(piles, kPileCount);
    // imgCard(n) is pile n + 1, so index 16 lies past the sixteen piles.
    EXPECT_EQ(PileOf("imgCard(0)"), 1);
    EXPECT_EQ(PileOf("imgCard(15)"), 16);
    EXPECT_EQ(PileOf("imgCard(16)"), std::nullopt);
    EXPECT_EQ(PileOf("imgBack"), std::nullopt);
    // Foundations in a row at the top, the tableau in two rows of six below.
    EXPECT_EQ(table["imgCard(3)"].left, 5700);
    EXPECT_EQ(table["imgCard(3)"].top, 120);
    EXPECT_EQ(table["imgCard(9)"].left, 8220);
    EXPECT_EQ(table["imgCard(9)"].top, 2100);
    EXPECT_EQ(table["imgCard(10)"].left, 1920);
    EXPECT_EQ(table["imgCard(10)"].top, 3720);
    // Under each tableau pile, in its place and drawn first, the picture of the card below.
    const auto& controls = table.Controls();
    auto position = [&](const ControlRef& ref) {
        return std::find_if(controls.begin(), controls.end(),
                            [&](const Control& control) { return control.Is(ref); });
    };
    for (int pile = kFirstTableauPile; pile <= kPileCount; ++pile) {
        const auto under = position(UnderPicture(pile));
        const auto top = position(PilePicture(pile));
        ASSERT_NE(under, controls.end());
        // The under picture comes earlier in the control list, so it is drawn first and the top
        // picture covers it.
        EXPECT_LT(under, top);
        EXPECT_EQ(std::tie(under->left, under->top, under->width, under->height),
                  std::tie(top->left, top->top, top->width, top->height));
    }
    // A foundation has no under picture.
    EXPECT_EQ(table.Find(UnderPicture(1)), nullptr);
    // imgDone and imgBack share one spot, and one is shown in place of the other.
    EXPECT_EQ(table["imgDone"].left, table["imgBack"].left);
    EXPECT_EQ(table["imgDone"].top, table["imgBack"].top);
}

TEST_F(VexmoorTest, LoadingShowsTheShellsLabelsAndAnEmptyTable) {
    EXPECT_EQ(game->table["lblPlayer"].text, "You");
    EXPECT_EQ(game->table["lblAvg"].text, "0.00");
    EXPECT_EQ(game->table["lblCredit"].text, "Vexmoor Solitaire (c) 1998-2026 by Dorvik");
    EXPECT_EQ(game->table["imgBack"].picture, Picture::CardBack(game->profile.DeckNumber));
    EXPECT_TRUE(game->table["imgBack"].clickable);
    EXPECT_TRUE(game->table["imgDone"].clickable);
    // Before the first deal imgDone is hidden, yet both stock pictures can already be clicked.
    EXPECT_FALSE(game->table["imgDone"].visible);
    for (int pile = 1; pile <= kPileCount; ++pile) {
        EXPECT_EQ(game->table[PilePicture(pile)].border, Border::FixedSingle);
    }
    // The help shows the rules text built from the profile's contribution.
    EXPECT_EQ(game->HelpLines(), VexmoorHelpLines(game->profile.Contribution));
}

}  // namespace
}  // namespace vantrell::vexmoor
