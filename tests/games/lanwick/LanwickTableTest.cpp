#include <gtest/gtest.h>

#include "LanwickHarness.h"
#include "LanwickHelp.h"
#include "LanwickTable.h"

namespace vantrell::lanwick {
namespace {

struct Placement {
    const char* name;
    int left, top, width, height;
};

TEST(LanwickTable, ControlsStandWhereTheWindowPlacesThem) {
    Table table;
    AddLanwickControls(table);
    const Placement placements[] = {
        {"imgDeck", 240, 240, 1170, 1590},        {"imgBack", 360, 360, 1080, 1485},
        {"imgDone", 360, 360, 1080, 1500},        {"imgStockUp(0)", 180, 1980, 1110, 1530},
        {"imgStockUp(1)", 420, 2040, 1110, 1530}, {"imgStockUp(2)", 660, 2100, 1110, 1530},
        {"imgPileCard(0)", 1980, 60, 1110, 1530}, {"imgPileCard(3)", 1980, 4740, 1110, 1530},
        {"imgPile(1)", 1920, 1680, 135, 1395},    {"imgPile(3)", 1920, 4800, 135, 1395},
        {"lblFound(0)", 3360, 60, 4755, 1515},    {"lblFound(2)", 3360, 3180, 4755, 1515},
        {"imgCard(0)", 3360, 60, 1110, 1530},     {"imgCard(14)", 3660, 1620, 1110, 1530},
        {"imgCard(51)", 6960, 4740, 1110, 1530},  {"lblUndo", 300, 3780, 1395, 735},
        {"lblStart", 2760, 2460, 6015, 435},      {"lblNowPlaying", 3240, 2040, 5115, 615},
        {"cmdSort", 8220, 2580, 1155, 1215},      {"cmdNewGame", 8220, 5100, 1155, 495},
        {"cmdExit", 8220, 5760, 1155, 495},
    };
    for (const Placement& p : placements) {
        const Control& control = table[p.name];
        EXPECT_EQ((std::vector<int>{control.left, control.top, control.width, control.height}),
                  (std::vector<int>{p.left, p.top, p.width, p.height}))
            << p.name;
    }
    for (const char* name : {"Label4", "lblAvg", "lblScore", "lblScoreSoFar", "lblStatus",
                             "lblPlayer", "lblYourScore", "lblPlScore", "lblYouWin", "lblCredit"}) {
        EXPECT_TRUE(table[name].transparent) << name;
    }
    EXPECT_EQ(table["cmdSort"].toolTip, "Sorts foundation (except first card)");
    EXPECT_EQ(table["cmdExit"].toolTip, "Exits from Lanwick");
    EXPECT_EQ(table["cmdNewGame"].buttonPicture, "newgame");
    EXPECT_EQ(table["lblUndo"].font.points, 9.75);
    EXPECT_EQ(table["lblUndo"].foreColor, 0xC0C0C0u);
    EXPECT_EQ(table["lblFound(1)"].font.points, 18);
    EXPECT_EQ(table["lblYouWin"].foreColor, 0xFFFF00u);
}

TEST(LanwickTable, EachFoundationRowTakesDropsOnItsLabelAndItsCards) {
    Table table;
    AddLanwickControls(table);
    for (const Control& control : table.Controls()) {
        const bool target =
            control.name.starts_with("lblFound(") || control.name.starts_with("imgCard(");
        EXPECT_EQ(control.dropTarget, target) << control.name;
        if (target) {
            EXPECT_TRUE(DropRow(control.name).has_value()) << control.name;
        }
    }
    EXPECT_EQ(DropRow("lblFound(3)"), 3);
    EXPECT_EQ(DropRow("imgCard(12)"), 0);
    EXPECT_EQ(DropRow("imgCard(13)"), 1);
    EXPECT_EQ(DropRow("imgCard(51)"), 3);
    EXPECT_EQ(DropRow("imgCard(52)"), std::nullopt);
    EXPECT_EQ(DropRow("lblUndo"), std::nullopt);
    EXPECT_EQ(DragTag("imgStockUp(2)"), "UPSTOCK2");
    EXPECT_EQ(DragTag("imgPileCard(0)"), "PILE0");
    EXPECT_EQ(DragTag("imgPile(0)"), "");
    EXPECT_EQ(DragTag("imgPileCard(x)"), "");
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
