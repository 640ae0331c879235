#include <gtest/gtest.h>

#include "TopsuitHarness.h"

namespace vantrell::topsuit {
namespace {

const char kInvalidMove[] =
    "Invalid Move!\r\n\n(You may use the options menu to suppress this message in the future.)";
const char kNoTakeBack[] = "There are no cards, on this deal, that can be moved back.";

class TopsuitPlay : public TopsuitTest {
  protected:
    // A click on the discard pile that is refused: nothing changes but the message.
    void ExpectTakeBackRefused() {
        const TopsuitState before = game->state;
        const std::size_t messages = services.messages.size();
        Click("lblDropArea");
        EXPECT_EQ(game->state, before);
        ASSERT_EQ(services.messages.size(), messages + 1);
        EXPECT_EQ(services.messages.back().text, kNoTakeBack);
        EXPECT_EQ(services.messages.back().title, "Topsuit");
        EXPECT_EQ(services.messages.back().icon, BoxIcon::Information);
    }
};

TEST_F(TopsuitPlay, BeforeTheFirstDealTheTableWaits) {
    EXPECT_TRUE(game->table["lblStart"].visible);
    EXPECT_TRUE(game->table["lblNowPlaying"].visible);
    EXPECT_EQ(game->table["lblNowPlaying"].text, "*** You ***");
    EXPECT_EQ(game->table["lblDealsleft"].text, "13");
    EXPECT_EQ(game->table["lblScoreSoFar"].text, "52");
    EXPECT_EQ(game->table["lblStatus"].text, "Now Playing");
    EXPECT_FALSE(game->table["lblPlScore"].visible);
    EXPECT_EQ(game->table["imgCard(52)"].border, Border::FixedSingle);
    EXPECT_TOPSUIT_INVARIANTS(*game, {});
    // Nothing to discard and nothing to take back yet.
    Click("lblDropArea");
    Drop("imgCard(0)", "lblDropArea");
    EXPECT_TRUE(services.messages.empty());
    EXPECT_FALSE(game->GameInProgress);
}

TEST_F(TopsuitPlay, EachDealPutsACardOnEveryPileAndCountsDown) {
    FixDeals({{{"5H", "9H", "KS", "AS"}, {"2C", "3C", "4C", "5C"}}});
    Deal();
    EXPECT_TRUE(game->GameInProgress);
    EXPECT_FALSE(game->table["lblStart"].visible);
    EXPECT_FALSE(game->table["lblNowPlaying"].visible);
    EXPECT_EQ(SoundNames().back(), "DEALCARD");
    EXPECT_EQ(game->table["lblDealsleft"].text, "12");
    EXPECT_EQ(Shown("imgCard(0)"), "5H");
    EXPECT_EQ(Shown("imgCard(3)"), "AS");
    for (int pile = 0; pile < kPiles; ++pile) {
        EXPECT_EQ(game->table[SlotPicture(pile)].border, Border::None);
    }
    Deal();
    EXPECT_EQ(Pile(2), (std::vector<std::string>{"KS", "4C"}));
    EXPECT_FALSE(game->table["imgCard(2)"].draggable);
    EXPECT_TRUE(game->table["imgCard(6)"].draggable);
    EXPECT_TRUE(game->table["imgCard(6)"].visible);
    EXPECT_FALSE(game->table["imgCard(10)"].visible);
    Deal(11);
    EXPECT_EQ(game->state.DealsLeft, 0);
    EXPECT_FALSE(game->table["imgBack"].visible);
    EXPECT_TRUE(game->table["imgDone"].visible);
    // The spent stock deals nothing more.
    const TopsuitState before = game->state;
    Click("imgBack");
    Click("imgDone");
    EXPECT_EQ(game->state, before);
}

TEST_F(TopsuitPlay, TheFiveOfHeartsGoesUnderTheNineButNotTheNine) {
    FixDeals({{{"5H", "9H", "KS", "2C"}}});
    Deal();
    Discard(1);
    EXPECT_EQ(Pile(1), (std::vector<std::string>{"9H"}));
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].text, kInvalidMove);
    EXPECT_EQ(services.messages[0].icon, BoxIcon::Information);
    EXPECT_EQ(Score(), 52);

    Discard(0);
    EXPECT_TRUE(game->state.PileEmpty(0));
    EXPECT_EQ(Score(), 51);
    EXPECT_EQ(game->table["lblScoreSoFar"].text, "51");
    EXPECT_EQ(Shown("imgCard(52)"), "5H");
    EXPECT_EQ(game->table["imgCard(52)"].border, Border::None);
    EXPECT_EQ(SoundNames().back(), "DROPCARD");
    EXPECT_EQ(services.messages.size(), 1u);

    // With the messages switched off a wrong move is silent.
    game->MenuCommand("oIMmsg");
    Discard(2);
    EXPECT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(Top(2), "KS");
}

TEST_F(TopsuitPlay, AKingGoesOverTheAceOfItsSuitAndTheAceStays) {
    FixDeals({{{"KD", "AD", "", ""}}});
    Deal();
    Discard(1);
    EXPECT_EQ(Top(1), "AD");
    EXPECT_EQ(services.messages.size(), 1u);
    Discard(0);
    EXPECT_EQ(Shown("imgCard(52)"), "KD");
    // A double-click sends a card to the discard pile only when the rules let it.
    game->DoubleClick("imgCard(1)");
    EXPECT_EQ(Top(1), "AD");
    EXPECT_EQ(services.messages.size(), 1u);
}

TEST_F(TopsuitPlay, AnEmptiedPileIsFramedAndTakesAnyTopCard) {
    FixDeals({{{"5H", "9H", "KS", "AS"}}});
    Deal();
    Discard(2);  // the king of spades under the ace
    EXPECT_EQ(game->table["imgCard(2)"].border, Border::FixedSingle);
    EXPECT_TRUE(game->table["imgCard(2)"].dropTarget);
    EXPECT_EQ(Shown("imgCard(2)"), "");
    Discard(0);  // the five of hearts under the nine
    EXPECT_EQ(Score(), 50);
    // Only a top card moves, and only into an empty pile.
    Drop("imgCard(4)", "imgCard(0)");
    Drop("imgCard(1)", "imgCard(3)");
    EXPECT_EQ(Pile(1), (std::vector<std::string>{"9H"}));
    EXPECT_TRUE(services.messages.empty());
    EXPECT_FALSE(game->MayDrop("imgCard(1)", "imgCard(3)"));
    EXPECT_FALSE(game->MayDrop("imgCard(1)", "imgCard(6)"));
    EXPECT_FALSE(game->MayDrop("imgCard(0)", "imgCard(2)"));
    EXPECT_TRUE(game->MayDrop("imgCard(1)", "imgCard(2)"));
    EXPECT_TRUE(game->MayDrop("imgCard(3)", "imgCard(0)"));

    Move(1, 2);
    EXPECT_EQ(Pile(2), (std::vector<std::string>{"9H"}));
    EXPECT_TRUE(game->state.PileEmpty(1));
    EXPECT_EQ(game->table["imgCard(1)"].border, Border::FixedSingle);
    EXPECT_EQ(game->table["imgCard(2)"].border, Border::None);
    EXPECT_FALSE(game->table["imgCard(2)"].dropTarget);
    // The move changes neither the score nor what can be taken back.
    EXPECT_EQ(Score(), 50);
    EXPECT_EQ(game->state.Discards, 2);
    Click("lblDropArea");
    EXPECT_EQ(Pile(0), (std::vector<std::string>{"5H"}));
    EXPECT_EQ(Score(), 51);
    EXPECT_EQ(Shown("imgCard(52)"), "KS");
    // The king's place is taken by the nine now.
    ExpectTakeBackRefused();

    // The next deal fills the empty pile and takes its frame away.
    Deal();
    EXPECT_EQ(game->table["imgCard(1)"].border, Border::None);
    EXPECT_FALSE(game->table["imgCard(1)"].dropTarget);
}

TEST_F(TopsuitPlay, DiscardsOfTheDealComeBackLatestFirstAndNotAcrossADeal) {
    FixDeals({{{"5H", "9H", "KS", "2C"}, {"3S", "4H", "QS", "8H"}}});
    Deal();
    Discard(0);
    EXPECT_EQ(game->state.DealMark, 1);
    Deal();
    EXPECT_EQ(game->state.DealMark, 2);
    Discard(0);  // the three of spades under the queen: pile 0 is empty again
    Discard(1);  // the four of hearts under the eight, which uncovers the nine
    Discard(3);  // the eight of hearts under the nine
    EXPECT_EQ(Score(), 48);
    EXPECT_EQ(Shown("imgCard(52)"), "8H");

    Click("lblDropArea");
    EXPECT_EQ(Pile(3), (std::vector<std::string>{"2C", "8H"}));
    EXPECT_EQ(Shown("imgCard(52)"), "4H");
    Click("lblDropArea");
    EXPECT_EQ(Pile(1), (std::vector<std::string>{"9H", "4H"}));
    EXPECT_EQ(Shown("imgCard(52)"), "3S");
    Click("lblDropArea");
    EXPECT_EQ(Pile(0), (std::vector<std::string>{"3S"}));
    EXPECT_EQ(game->table["imgCard(0)"].border, Border::None);
    EXPECT_EQ(Score(), 51);
    EXPECT_EQ(Shown("imgCard(52)"), "5H");
    EXPECT_EQ(game->table["imgCard(52)"].border, Border::None);
    EXPECT_TRUE(services.messages.empty());

    // The five of hearts went before this deal.
    ExpectTakeBackRefused();
    EXPECT_EQ(Score(), 51);
}

TEST_F(TopsuitPlay, TheLastDiscardBackLeavesTheDiscardPileEmptyAndFramed) {
    FixDeals({{{"5H", "9H", "", ""}}});
    Deal();
    Discard(0);
    Click("lblDropArea");
    EXPECT_EQ(Pile(0), (std::vector<std::string>{"5H"}));
    EXPECT_EQ(Shown("imgCard(52)"), "");
    EXPECT_EQ(game->table["imgCard(52)"].border, Border::FixedSingle);
    // Nothing more to take back: no message.
    Click("lblDropArea");
    EXPECT_TRUE(services.messages.empty());
}

// Taking a discard back must put it where nothing lies and on the card it lay on.
TEST_F(TopsuitPlay, ADiscardWhosePileWasRefilledStaysDiscarded) {
    FixDeals({{{"5H", "9H", "KS", "2C"}, {"", "", "", ""}}});
    Deal();
    Discard(0);
    Move(1, 0);  // the nine of hearts into the emptied pile
    EXPECT_EQ(Pile(0), (std::vector<std::string>{"9H"}));
    ExpectTakeBackRefused();
    EXPECT_EQ(Pile(0), (std::vector<std::string>{"9H"}));
    EXPECT_EQ(Shown("imgCard(52)"), "5H");
    EXPECT_EQ(Score(), 51);
}

TEST_F(TopsuitPlay, ADiscardWhoseUnderCardWasMovedAwayStaysDiscarded) {
    FixDeals({{{"5H", "3H", "9D", "2C"}, {"2S", "KS", "JD", "QD"}}});
    Deal(2);
    Discard(2);  // the jack of diamonds under the queen
    Discard(2);  // the nine too: pile 2 is empty
    Discard(0);  // the two of spades under the king; the five of hearts lay under it
    Move(0, 2);  // the five of hearts away from under the discard's place
    EXPECT_TRUE(game->state.PileEmpty(0));
    ExpectTakeBackRefused();
    EXPECT_EQ(Shown("imgCard(52)"), "2S");

    // Moved back, the five lies where it lay, and the two of spades goes back onto it.
    Move(2, 0);
    Click("lblDropArea");
    EXPECT_EQ(Pile(0), (std::vector<std::string>{"5H", "2S"}));
    EXPECT_EQ(Shown("imgCard(52)"), "9D");
    EXPECT_EQ(services.messages.size(), 1u);
}

TEST_F(TopsuitPlay, CardChangeShowsAndRemovesWhateverTheVerbsCase) {
    FixDeals({{{"5H", "9H", "", ""}, {"JD", "", "", ""}}});
    Deal(2);
    game->CardChange("remove", 4);
    EXPECT_FALSE(game->table["imgCard(4)"].visible);
    EXPECT_FALSE(game->table["imgCard(4)"].draggable);
    EXPECT_EQ(Shown("imgCard(4)"), "");
    EXPECT_TRUE(game->table["imgCard(0)"].draggable);
    game->CardChange("SHOW", 4);
    EXPECT_TRUE(game->table["imgCard(4)"].visible);
    EXPECT_TRUE(game->table["imgCard(4)"].draggable);
    EXPECT_EQ(Shown("imgCard(4)"), "JD");
    EXPECT_FALSE(game->table["imgCard(0)"].draggable);
    // The bottom row stays in place, blank, when its card goes.
    game->CardChange("Remove", 1);
    EXPECT_TRUE(game->table["imgCard(1)"].visible);
    EXPECT_EQ(Shown("imgCard(1)"), "");
    const std::vector<Control> before = game->table.Controls();
    game->CardChange("Turn", 4);
    game->CardChange("Show", 52);
    game->CardChange("Show", -1);
    EXPECT_EQ(game->table.Controls(), before);
}

TEST_F(TopsuitPlay, NewGameDuringPlayAsksFirst) {
    FixDeals({{{"5H", "9H", "KS", "2C"}}});
    Deal();
    Discard(0);
    services.answers = {BoxAnswer::No};
    Click("cmdNewGame");
    EXPECT_EQ(Score(), 51);
    services.answers = {BoxAnswer::Yes};
    Click("cmdNewGame");
    EXPECT_EQ(Score(), 52);
    EXPECT_FALSE(game->GameInProgress);
    EXPECT_EQ(game->state, TopsuitState{});
    EXPECT_EQ(game->table["lblDealsleft"].text, "13");
    // The start hint and banner belong to the first game of the run only.
    EXPECT_FALSE(game->table["lblStart"].visible);
    EXPECT_FALSE(game->table["lblNowPlaying"].visible);
    EXPECT_TOPSUIT_INVARIANTS(*game, {});
}

}  // namespace
}  // namespace vantrell::topsuit
