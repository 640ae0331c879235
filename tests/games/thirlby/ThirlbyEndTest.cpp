/*
 * Tests whole games and their end. Scripted play reaches a win on a pack built from Kings and
 * consecutive pairs, and a loss on a seeded shuffle. The tests check the final score, the
 * game-over box, the statistics file and the best score, then the new-game button with and without
 * its question. A parameterised table checks the no-moves-left test under both rule sets on
 * tableaus set up directly in the state.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "GameEndChecks.h"
#include "ThirlbyHarness.h"

namespace vantrell::thirlby {
namespace {

// The game-over box starts with this headline.
const char kOverHeadline[] = "**  The Game is Over **";

// The four Kings, then the 24 pairs each made of two cards that follow one another.
std::vector<std::string> Winnable() {
    std::vector<std::string> order = {"KS", "KH", "KD", "KC"};
    const char* pips[] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q"};
    for (const char* suit : {"S", "H", "D", "C"}) {
        // For each suit, pips low and 11 - low make 13; for example, low 0 pairs the Ace (1) with
        // the Queen (12), and low 5 pairs the Six with the Seven.
        for (int low = 0; low < 6; ++low) {
            order.push_back(std::string(pips[low]) + suit);
            order.push_back(std::string(pips[11 - low]) + suit);
        }
    }
    return order;
}

// A shuffled pack that the scripted player cannot clear.
std::vector<std::string> ShuffledPack(unsigned seed) {
    std::vector<std::string> pack;
    for (int number = 1; number <= 52; ++number) {
        pack.push_back(Card::FromNumber(number).ShortName());
    }
    // std::mt19937 gives the same sequence for the same seed, so a seed always yields the same
    // pack and the same result.
    std::mt19937 engine(seed);
    // The loop swaps each place, from the last down, with a place drawn from those at or below it.
    for (std::size_t i = pack.size() - 1; i > 0; --i) {
        std::swap(pack[i], pack[engine() % (i + 1)]);
    }
    return pack;
}

class ThirlbyEnd : public ThirlbyTest {
  protected:
    // After the game ends, every control must refuse dragging.
    bool NothingDraggable() const {
        return std::none_of(game->table.Controls().begin(), game->table.Controls().end(),
                            [](const Control& control) { return control.draggable; });
    }
};

TEST_F(ThirlbyEnd, AWholeGameToAWin) {
    // The four Kings fill the first deal with an Ace after them.
    StartWith(Winnable());
    PlayToEnd();
    // All 52 cards are discarded, so the score is 52 - 52 = 0.
    EXPECT_EQ(game->profile.Current().Score, 0);
    EXPECT_EQ(game->state.DiscardCount, 52);
    EXPECT_EQ(game->state.DealsLeft, 0);
    ExpectFirstGameWonShown(*game, services);
    // After a single winning game the file records one game, one win and zero for each of the
    // three score figures.
    EXPECT_EQ(StatsFile(), "[You]\r\n1\r\n1\r\n0\r\n0\r\n0\r\n");
    EXPECT_EQ(game->profile.BestScore, "0");

    // Once over, the discard pile and the stock are still.
    const ThirlbyState over = game->state;
    // Undo, deal and a click on the spent stock must all leave the finished game as it is, and
    // they must not show a second box.
    Undo();
    Deal();
    Click("imgDone");
    EXPECT_EQ(game->state, over);
    EXPECT_EQ(services.messages.size(), 1u);
}

TEST_F(ThirlbyEnd, AWholeGameToALossThenANewGame) {
    // Seed 11 gives a pack that the greedy player loses.
    StartWith(ShuffledPack(11));
    PlayToEnd();
    const int lost = game->profile.Current().Score;
    ASSERT_GT(lost, 0);
    EXPECT_LT(lost, 52);
    EXPECT_TRUE(game->state.NoMovesLeft(Rules::Standard));
    EXPECT_FALSE(game->table["lblYouWin"].visible);
    EXPECT_EQ(game->table["lblPlScore"].text, std::to_string(lost));
    EXPECT_TRUE(NothingDraggable());
    ASSERT_FALSE(services.messages.empty());
    const std::string s = std::to_string(lost);
    EXPECT_EQ(services.messages.back().text,
              std::string(kOverHeadline) + "\r\n\n  Your score was " + s +
                  "\r\n\n  Your new average is " + s +
                  ".0\r\n\n  Your have won 0 times in 1 games\r\n\n(You may use the options "
                  "menu to suppress this message in the future.)");
    // After one lost game, each of the three score figures in the file equals that game's score,
    // as the box's average does.
    EXPECT_EQ(StatsFile(), "[You]\r\n1\r\n0\r\n" + s + "\r\n" + s + "\r\n" + s + "\r\n");
    EXPECT_EQ(game->profile.BestScore, s);

    // A finished game gives way to a new one without a question.
    const std::size_t messages = services.messages.size();
    // Unlike during play, no confirmation box appears after the game has ended.
    Click("cmdNewGame");
    EXPECT_EQ(services.messages.size(), messages);
    EXPECT_FALSE(game->GameEnded);
    EXPECT_FALSE(game->GameInProgress);
    EXPECT_EQ(game->state, ThirlbyState{});
    EXPECT_EQ(game->table["lblStatus"].text, "Now Playing");
    EXPECT_FALSE(game->table["lblPlScore"].visible);
    EXPECT_EQ(game->table["lblScoreSoFar"].text, "52");
    EXPECT_EQ(game->table["lblDealsleft"].text, "11");
    EXPECT_TRUE(game->table["imgBack"].visible);
    // The opening captions belong to the program's first game only.
    EXPECT_FALSE(game->table["lblStart"].visible);
}

TEST_F(ThirlbyEnd, TheGameEndsAtOnceWhenTheLastDealLeavesNoMove) {
    // Piles 0-4 end with 2, 3, 4, 5, 6 of Spades on top and the extra piles get the 2 and
    // 3 of Hearts: nothing adds up to 13 and no King is on top.
    std::vector<std::string> slots(52, "");
    // Deal 10 fills slots 45 to 49, one card to each pile, so these five become the pile tops.
    const char* tops[] = {"2S", "3S", "4S", "5S", "6S"};
    for (int pile = 0; pile < 5; ++pile) {
        slots[45 + pile] = tops[pile];
    }
    slots[50] = "2H";
    slots[51] = "3H";
    StartWith(slots);
    // The earlier deals fill the other slots from the rest of the pack, and they are never played.
    DealUntilLeft(1);
    EXPECT_FALSE(game->GameEnded);
    Deal();
    // The last deal itself ends the game, with the score still at 52 because nothing was
    // discarded.
    EXPECT_TRUE(game->GameEnded);
    EXPECT_EQ(game->profile.Current().Score, 52);
    EXPECT_TRUE(services.messages.back().text.starts_with(kOverHeadline));
}

TEST_F(ThirlbyEnd, TheGameOverMessageCanBeSwitchedOff) {
    Menu("oGOmsg");
    StartWith(Winnable());
    PlayToEnd();
    EXPECT_TRUE(services.messages.empty());
    EXPECT_EQ(StatsFile(), "[You]\r\n1\r\n1\r\n0\r\n0\r\n0\r\n");
}

TEST_F(ThirlbyEnd, NewGameDuringPlayAsksFirst) {
    StartWith(Winnable());
    // The fake services hand out queued answers to the confirmation box. No keeps the game that is
    // running, whose first deal is done.
    services.answers = {BoxAnswer::No};
    Click("cmdNewGame");
    EXPECT_EQ(game->state.DealsLeft, 10);
    EXPECT_TRUE(services.messages.back().text.starts_with("Current game will be terminated"));
    services.answers = {BoxAnswer::Yes};
    Click("cmdNewGame");
    // Yes resets the state, and the score returns to 52 with no cards discarded.
    EXPECT_EQ(game->state, ThirlbyState{});
    EXPECT_EQ(game->profile.Current().Score, 52);
}

// One tableau, and whether each rule set still has a move on it.
struct MovesCase {
    const char* what;
    std::vector<std::string> slots;  // the whole tableau, from slot 0
    bool standardMove;
    bool ezrMove;
};

void PrintTo(const MovesCase& c, std::ostream* os) {
    *os << c.what;
}

class MovesLeft : public ThirlbyTest, public ::testing::WithParamInterface<MovesCase> {};

TEST_P(MovesLeft, Answers) {
    const MovesCase& c = GetParam();
    ThirlbyState& s = game->state;
    // Slots are filled in increasing order, so the last filled slot of a pile sets its top pip and
    // NextSlot. Later slots of a pile cover earlier ones, as in "a King under the top".
    for (std::size_t slot = 0; slot < c.slots.size(); ++slot) {
        if (!c.slots[slot].empty()) {
            const int pile = ThirlbyState::PileOf(static_cast<int>(slot));
            s.SlotCard[slot] = Code(c.slots[slot]);
            s.TopPip[pile] = PipOf(s.SlotCard[slot]);
            // The next slot is one row, five slots, above the card.
            s.NextSlot[pile] = static_cast<int>(slot) + 5;
        }
    }
    EXPECT_EQ(!s.NoMovesLeft(Rules::Standard), c.standardMove);
    EXPECT_EQ(!s.NoMovesLeft(Rules::Ezr), c.ezrMove);
}

INSTANTIATE_TEST_SUITE_P(
    Thirlby, MovesLeft,
    ::testing::Values(
        MovesCase{"an empty table", {}, false, false},
        MovesCase{"a King on top", {"2S", "", "", "", "KD"}, true, true},
        MovesCase{"a pair on two piles", {"2S", "", "", "JD", "5C"}, true, true},
        MovesCase{"a Seven and a Six on the extra piles",
                  std::vector<std::string>{
                      "2S", "", "", "", "", "", "", "", "", "", "", "", "", "", "",   "",  "", "",
                      "",   "", "", "", "", "", "", "", "", "", "", "", "", "", "",   "",  "", "",
                      "",   "", "", "", "", "", "", "", "", "", "", "", "", "", "7H", "6C"},
                  true, true},
        MovesCase{"a Nine on a Four", {"4C", "2S", "", "", "", "9H"}, false, true},
        MovesCase{"a Four on a Nine", {"9C", "", "", "", "", "4H"}, false, true},
        MovesCase{"a King under the top", {"KC", "", "", "", "", "4H"}, false, false},
        MovesCase{"no pair anywhere", {"2S", "3S", "4S", "5S", "6S", "2H", "3H"}, false, false}));

}  // namespace
}  // namespace vantrell::thirlby
