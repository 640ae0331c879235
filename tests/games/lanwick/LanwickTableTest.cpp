/*
 * Checks how the Lanwick table maps controls to moves. It covers which controls accept drops and
 * which foundation row each names, and which controls can be sources, whether from the waste or
 * from a pile. It also checks what a freshly loaded game shows from its player profile.
 */
#include <gtest/gtest.h>

#include "LanwickHarness.h"
#include "LanwickHelp.h"
#include "LanwickTable.h"

namespace vantrell::lanwick {
namespace {

TEST(LanwickTable, EachFoundationRowTakesDropsOnItsLabelAndItsCards) {
    Table table;
    AddLanwickControls(table);
    for (const Control& control : table.Controls()) {
        const bool target = control.name == "lblFound" || control.name == "imgCard";
        EXPECT_EQ(control.dropTarget, target) << control.name;
        if (target) {
            EXPECT_TRUE(DropRow(control.Ref()).has_value()) << control.name;
        }
    }
    // The imgCard cases fit blocks of 13 controls per row: 12 is the last of row 0, 13 the first
    // of row 1, 51 the last of row 3, and 52 is past the end.
    EXPECT_EQ(DropRow("lblFound(3)"), 3);
    EXPECT_EQ(DropRow("imgCard(12)"), 0);
    EXPECT_EQ(DropRow("imgCard(13)"), 1);
    EXPECT_EQ(DropRow("imgCard(51)"), 3);
    EXPECT_EQ(DropRow("imgCard(52)"), std::nullopt);
    EXPECT_EQ(DropRow("lblUndo"), std::nullopt);
    // The first field is true for a pile and false for a waste slot; the second is the index.
    EXPECT_EQ(SourceOf("imgStockUp(2)"), (CardSource{false, 2}));
    EXPECT_EQ(SourceOf("imgPileCard(0)"), (CardSource{true, 0}));
    EXPECT_EQ(SourceOf("imgPile(0)"), std::nullopt);
    // An index that is not a number, or one outside the piles, gives no source.
    EXPECT_EQ(SourceOf("imgPileCard(x)"), std::nullopt);
    EXPECT_EQ(SourceOf("imgPileCard(12)"), std::nullopt);
}

TEST_F(LanwickTest, LoadingShowsTheShellsLabelsOnTheTable) {
    EXPECT_EQ(game->table["lblPlayer"].text, "You");
    EXPECT_EQ(game->table["imgBack"].picture, Picture::CardBack(game->profile.DeckNumber));
    EXPECT_EQ(game->table["lblAvg"].text, "0.00");
    EXPECT_FALSE(game->table["imgDone"].visible);
    EXPECT_EQ(game->HelpLines(), LanwickHelpLines(game->profile.Contribution));
}

}  // namespace
}  // namespace vantrell::lanwick
