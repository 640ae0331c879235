/*
 * Checks the Topsuit table and its help text. The table tests build a bare Table with
 * AddTopsuitControls and check the geometry of the card grid, the drawing order of its rows and
 * the drop area laid over the discard pile. The fixture tests load the whole game and look at the
 * labels, the colour menu and the help lines. The help tests check the title, the section order,
 * the line width and the phrases that state the rules.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "HelpProse.h"
#include "TopsuitHarness.h"
#include "TopsuitHelp.h"
#include "TopsuitTable.h"

namespace vantrell::topsuit {
namespace {

// Slot s lies in column s % 4 and row s / 4, so slot 9 has its top at 240 + 375 * 2 = 990. Rows
// are 375 apart but a card is 1500 high, so each card covers most of the card above it. The last
// row, slot 51, starts at 4740 and ends at 6240, which must fit inside the table.
TEST(TopsuitTable, ThirteenRowsOfFourColumnsEachCardOverTheOneAbove) {
    Table table;
    AddTopsuitControls(table);
    for (int slot = 0; slot < kSlots; ++slot) {
        const Control& card = table[SlotPicture(slot)];
        EXPECT_EQ(card.left, kColumnLeft[slot % 4]) << slot;
        EXPECT_EQ(card.top, 240 + 375 * (slot / 4)) << slot;
        EXPECT_EQ(card.width, 1080);
        EXPECT_EQ(card.height, 1500);
        EXPECT_LE(card.top + card.height, table.height) << slot;
    }
    // Later rows are drawn above earlier ones.
    const auto& controls = table.Controls();
    // This gives a slot's index in Controls(). The test takes a lower index to mean a card drawn
    // earlier, and so beneath the cards after it.
    auto position = [&](int slot) {
        return std::find_if(controls.begin(), controls.end(),
                            [&](const Control& c) { return c.Is(SlotPicture(slot)); }) -
               controls.begin();
    };
    for (int slot = kPiles; slot < kSlots; ++slot) {
        EXPECT_LT(position(slot - kPiles), position(slot));
    }
}

TEST(TopsuitTable, TheDropAreaLiesOverTheDiscardPile) {
    Table table;
    AddTopsuitControls(table);
    const Control& area = table["lblDropArea"];
    const Control& discard = table[SlotPicture(kDiscardSlot)];
    // The area spans 7080 to 9495 across and 120 to 5055 down, covering the whole discard picture.
    // With the higher z-order, clicks and drops land on the area. Being borderless and
    // transparent, it lets the discarded card show through.
    EXPECT_EQ(area.left, 7080);
    EXPECT_EQ(area.top, 120);
    EXPECT_EQ(area.width, 2415);
    EXPECT_EQ(area.height, 4935);
    EXPECT_TRUE(area.text.empty());
    EXPECT_EQ(area.border, Border::None);
    EXPECT_TRUE(area.transparent);
    EXPECT_GT(area.zOrder, discard.zOrder);
    EXPECT_LE(area.left, discard.left);
    EXPECT_GE(area.left + area.width, discard.left + discard.width);
    EXPECT_LE(area.top, discard.top);
    EXPECT_GE(area.top + area.height, discard.top + discard.height);
    // Only the drop area takes drops until a pile lies empty in play.
    for (const Control& control : table.Controls()) {
        EXPECT_EQ(control.dropTarget, control.name == "lblDropArea") << control.Ref().Text();
    }
    // SlotOf takes the card pictures 0 to 51 and the discard picture 52. Any other index or name
    // gives nullopt.
    EXPECT_EQ(SlotOf("imgCard(0)"), 0);
    EXPECT_EQ(SlotOf("imgCard(52)"), 52);
    EXPECT_EQ(SlotOf("imgCard(53)"), std::nullopt);
    EXPECT_EQ(SlotOf("imgBack"), std::nullopt);
}

TEST_F(TopsuitTest, LoadingShowsTheShellsLabelsOnTheTable) {
    EXPECT_EQ(game->table["lblPlayer"].text, "You");
    EXPECT_EQ(game->table["imgBack"].picture, Picture::CardBack(game->profile.DeckNumber));
    EXPECT_EQ(game->table["lblAvg"].text, "0.00");
    EXPECT_FALSE(game->table["imgDone"].visible);
    EXPECT_TRUE(game->table["lblDropArea"].clickable);
    EXPECT_TRUE(game->table["imgBack"].clickable);
    EXPECT_EQ(game->table["lblCredit"].text, game->profile.NoticeLine + " by Dorvik");
    EXPECT_EQ(game->HelpLines(), TopsuitHelpLines(game->profile.Contribution));
}

// Scheme 1 sets both buttons to a fixed colour, and scheme 0 puts back the system button face.
TEST_F(TopsuitTest, ColourSchemesPaintTheTwoButtons) {
    game->MenuCommand("oColor(1)");
    EXPECT_EQ(game->table["cmdNewGame"].backColor, 0xC0C0C0u);
    EXPECT_EQ(game->table["cmdExit"].backColor, 0xC0C0C0u);
    game->MenuCommand("oColor(0)");
    EXPECT_EQ(game->table["cmdNewGame"].backColor, kButtonFace);
}

TEST(TopsuitHelp, TitleSectionsAndFee) {
    const HelpText help = TopsuitHelp("$5");
    // The title is centred with leading blanks, so the test skips more than ten of them before
    // comparing the text.
    const std::size_t blanks = help.title.find_first_not_of(' ');
    EXPECT_GT(blanks, 10u);
    EXPECT_EQ(help.title.substr(blanks), "Rules for Topsuit");
    std::vector<std::string> headings;
    for (const HelpText::Section& section : help.sections) {
        headings.push_back(section.heading);
    }
    EXPECT_EQ(headings,
              (std::vector<std::string>{"Overview", "Card Movement Rules", "End of Game", "Fee"}));
    EXPECT_EQ(help.sections.back().body, FeeSection("$5").body);
    const std::vector<std::string> lines = TopsuitHelpLines("$5");
    EXPECT_EQ(lines, HelpLines(help));
    // The rules fit the window; the fee's lines are given as they are.
    for (auto line = lines.begin(); line != lines.end() && *line != " Fee:"; ++line) {
        EXPECT_LE(line->size(), kHelpLineWidth) << *line;
    }
    EXPECT_NE(std::find(lines.begin(), lines.end(), " Card Movement Rules:"), lines.end());
}

// The text states the rules the game plays by.
TEST(TopsuitHelp, NamesTheRules) {
    // Each line loses its leading blanks and the lines are joined with spaces, so a phrase that
    // wraps across two lines can still be found. The std::min handles an all-blank line, where
    // find_first_not_of returns npos and substr then starts at the line's end.
    std::string text;
    for (const std::string& line : TopsuitHelpLines("$5")) {
        text += line.substr(std::min(line.size(), line.find_first_not_of(' '))) + " ";
    }
    for (const char* rule : {"thirteen", "Aces rank highest", "never discarded", "empty pile",
                             "cannot be taken back", "since the last deal", "four different suits",
                             "four aces", "Five of Hearts", "Nine of Hearts"}) {
        EXPECT_NE(text.find(rule), std::string::npos) << rule;
    }
}

}  // namespace
}  // namespace vantrell::topsuit
