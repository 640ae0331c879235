/*
 * Tests how a Lanwick game ends and what it leaves behind. IsGameOver is asked directly over
 * hand-built states. The other tests play through the LanwickTest fixture, which fixes a deal with
 * StartWith and checks the invariants after every click and drop. Together they cover a won game,
 * a game that stops after a pass with no play, the statistics file and best score across a lost
 * and a won game, and the question New Game asks while a game is still running.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "GameEndChecks.h"
#include "LanwickHarness.h"

namespace vantrell::lanwick {
namespace {

// Every end-of-game message is expected to start with this headline.
const char kOverHeadline[] = "**  The Game is Over **";

// One IsGameOver case: the score set before asking, the cards left in the stock, the waste card
// names in dealing order, whether a card was played since the last pass, and the expected answer.
struct GameOverCase {
    const char* what;
    int score;
    int stockLeft;
    std::vector<std::string> waste;
    bool playedSincePass;
    bool over;
};

// Lets gtest print a case by its description when it reports a parameter.
void PrintTo(const GameOverCase& c, std::ostream* os) {
    *os << c.what;
}

class IsGameOverTest : public LanwickTest, public ::testing::WithParamInterface<GameOverCase> {};

// Builds a state whose first foundation row holds the Nine of Clubs and whose piles are all played
// out, so the answer rests on the case's score, stock and waste.
TEST_P(IsGameOverTest, Answers) {
    const GameOverCase& c = GetParam();
    LanwickState& state = game->state;
    state.LayoutPending = false;
    state.FoundationCards[0][0] = Card("9C");
    state.FoundationCount[0] = 1;
    state.FoundationSuit[0] = 4;
    state.BaseRank = 9;
    // A pile depth of kPileCards means every card of that pile has been played.
    state.PileDepth.fill(kPileCards);
    state.StockLeft = c.stockLeft;
    // Waste cards go in from index 0 upward, so the last name given is the top of the waste.
    for (const std::string& name : c.waste) {
        state.Waste[state.WasteCount++] = Card(name);
    }
    state.PlayedSincePass = c.playedSincePass;
    game->profile.Current().Score = c.score;
    EXPECT_EQ(game->IsGameOver(), c.over) << c.what;
}

// Ten hearts with no nine among them, which the cases below treat as blocked.
const std::vector<std::string> kTenBlocked = {"2H", "3H", "4H",  "5H", "6H",
                                              "7H", "8H", "10H", "JH", "QH"};
// The same ten with the sixth card a club; its case expects the next pass to bring that club up,
// so the game is not over.
const std::vector<std::string> kTenWithAClubThird = {"2H", "3H", "4H",  "5H", "6H",
                                                     "7C", "8H", "10H", "JH", "QH"};

// Read down the cases: a score of 0 ends the game even with stock left, and stock still to deal
// keeps it going. After a play, three blocked waste cards end it but ten do not, while ten after a
// pass without a play do.
INSTANTIATE_TEST_SUITE_P(
    Lanwick, IsGameOverTest,
    ::testing::Values(
        GameOverCase{"every card placed", 0, 5, {}, true, true},
        GameOverCase{"cards left to deal", 20, 3, kTenBlocked, false, false},
        GameOverCase{
            "three blocked cards left after a play", 20, 0, {"2H", "3H", "4H"}, true, true},
        GameOverCase{"ten blocked cards after a play in the pass", 20, 0, kTenBlocked, true, false},
        GameOverCase{"ten blocked cards after a pass without a play", 20, 0, kTenBlocked, false,
                     true},
        GameOverCase{"a club comes up on the next pass", 20, 0, kTenWithAClubThird, false, false}));

class LanwickEnd : public LanwickTest {
  protected:
    // Lanwick.Dat holds the statistics and Lanwick.ini the game's settings, both read from the
    // test's program folder.
    std::string StatsFile() const { return ReadWholeFile(folder.File("Lanwick.Dat")); }
    std::string GameIni() const { return ReadWholeFile(folder.File("Lanwick.ini")); }
    // True when no table control can be dragged, which is how an ended game stops further play.
    bool NothingDraggable() const {
        return std::none_of(game->table.Controls().begin(), game->table.Controls().end(),
                            [](const Control& control) { return control.draggable; });
    }
};

// Clubs fill the piles with the three other nines and the Ace of Hearts; the stock then
// brings the hearts, the spades and the diamonds, each playable when it comes up.
DealSpec Winnable() {
    // Worked count: 16 pile cards, the base and a 35-card stock make 52. The stock is the eleven
    // hearts not placed elsewhere, then the twelve spades and twelve diamonds that are not nines.
    DealSpec deal;
    deal.piles[0] = {"AC", "2C", "3C", "9H"};
    deal.piles[1] = {"4C", "5C", "6C", "9S"};
    deal.piles[2] = {"7C", "8C", "10C", "9D"};
    deal.piles[3] = {"JC", "QC", "KC", "AH"};
    deal.base = "9C";
    // No nine here, since the four nines lie in the piles and as the base.
    const char* pips[] = {"A", "2", "3", "4", "5", "6", "7", "8", "10", "J", "Q", "K"};
    // Starting at 1 skips the Ace of Hearts, which lies in the fourth pile.
    for (int i = 1; i < 12; ++i) {
        deal.stock.push_back(std::string(pips[i]) + "H");
    }
    for (const char* suit : {"S", "D"}) {
        for (const char* pip : pips) {
            deal.stock.push_back(std::string(pip) + suit);
        }
    }
    return deal;
}

TEST_F(LanwickEnd, AWonGameEndsAtOnceWithTheWinnersMessage) {
    StartWith(Winnable());
    PlayToEnd();
    // Score 0 is 52 less the 52 cards on the foundations.
    EXPECT_EQ(game->profile.Current().Score, 0);
    EXPECT_EQ(game->state.CardsOnFoundations(), 52);
    ExpectFirstGameWonShown(*game, services);
    // The first game is counted, and counted as a win.
    EXPECT_EQ(StatsFile(), "[You]\r\n1\r\n1\r\n0\r\n0\r\n0\r\n");
    EXPECT_EQ(game->profile.BestScore, "0");
    // The score 0 is written on the line before the player's name.
    EXPECT_NE(GameIni().find("\r\n0\r\nYou\r\nDec 12, 2026\r\n"), std::string::npos) << GameIni();

    // The game ends once: a click on the empty stock neither ends it again nor counts it.
    Click("imgDone");
    // Still exactly the one message from the win.
    EXPECT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(StatsFile(), "[You]\r\n1\r\n1\r\n0\r\n0\r\n0\r\n");
}

// Only the Two of Clubs ever comes to the top: the other clubs and nines lie under the
// piles' top cards and in the stock places that neither pass exposes.
DealSpec OnePlayThenStuck() {
    DealSpec deal;
    // The empty top place gets a filler card; below it lie the three other nines.
    deal.piles[0] = {"", "9H", "9S", "9D"};
    deal.base = "9C";
    // 35 stock places: the Ace of Clubs at 0, the Two at 2, and the other ten clubs at 3i+1 for i
    // from 1 to 10, that is places 4 up to 31.
    deal.stock.assign(35, "");
    deal.stock[2] = "2C";
    const char* clubs[] = {"AC", "3C", "4C", "5C", "6C", "7C", "8C", "10C", "JC", "QC", "KC"};
    deal.stock[0] = clubs[0];
    for (int i = 1; i < 11; ++i) {
        deal.stock[3 * i + 1] = clubs[i];
    }
    return deal;
}

TEST_F(LanwickEnd, APassWithAPlayGoesOnAndTheNextPassWithoutOneEndsTheGame) {
    StartWith(OnePlayThenStuck());
    // The first deal, made by StartWith, brought the Two of Clubs to the top picture; dropping it
    // is the only play in the game.
    Drop("imgStockUp(2)", "lblFound(0)");
    // Eleven more deals, twelve in all, empty the 35-card stock; 34 cards stay in the waste
    // because one was played.
    for (int deal = 2; deal <= 12; ++deal) {
        Click("imgBack");
    }
    ASSERT_EQ(game->state.StockLeft, 0);
    EXPECT_EQ(game->state.WasteCount, 34);
    EXPECT_FALSE(game->GameEnded);
    // With the stock empty the stock place shows imgDone, which starts the next pass; the game
    // goes on because the first pass had a play.
    Click("imgDone");
    EXPECT_FALSE(game->GameEnded);
    // The second pass takes twelve deals again; only its last deal, closing a pass with no play,
    // ends the game.
    for (int deal = 1; deal <= 11; ++deal) {
        Click("imgBack");
        ASSERT_FALSE(game->GameEnded) << deal;
    }
    Click("imgBack");
    EXPECT_TRUE(game->GameEnded);
    // 50 is 52 less the base card and the Two of Clubs on the foundations.
    EXPECT_EQ(game->profile.Current().Score, 50);
    EXPECT_TRUE(NothingDraggable());
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].text,
              std::string(kOverHeadline) +
                  "\r\n\n  Your score was 50\r\n\n  Your new average is 50.0\r\n\n  Your have "
                  "won 0 times in 1 games\r\n\n(You may use the options menu to suppress this "
                  "message in the future.)");
    // One game, no win, and the score 50 on each of the other three lines.
    EXPECT_EQ(StatsFile(), "[You]\r\n1\r\n0\r\n50\r\n50\r\n50\r\n");
    EXPECT_EQ(game->profile.BestScore, "50");

    // After the end the stock still deals, but nothing can be played.
    Click("imgDone");
    Click("imgBack");
    EXPECT_EQ(services.messages.size(), 1u);
    EXPECT_FALSE(game->state.CanPlay(game->state.LastWasteCard()));
}

// A shuffled pack that the scripted player cannot bring out.
std::vector<std::string> ShuffledPack(unsigned seed) {
    // The pack starts in card-number order, so the shuffle alone decides the deal.
    std::vector<std::string> pack;
    for (int number = 1; number <= 52; ++number) {
        pack.push_back(CardName(vantrell::Card::FromNumber(number).Code()));
    }
    // Fisher-Yates swaps driven by std::mt19937, whose output the standard fixes, so a seed always
    // gives the same pack; the test relies on seed 7 giving a lost game.
    std::mt19937 engine(seed);
    for (std::size_t i = pack.size() - 1; i > 0; --i) {
        std::swap(pack[i], pack[engine() % (i + 1)]);
    }
    return pack;
}

TEST_F(LanwickEnd, ALostGameThenAWonOneKeepTheStatisticsAndTheBestScore) {
    // FixCards fixes the coming deal; the click on imgBack then deals it.
    ASSERT_TRUE(game->Deck->FixCards(52, ShuffledPack(7)));
    Click("imgBack");
    PlayToEnd();
    const int lost = game->profile.Current().Score;
    // A score above 0 means some cards never reached the foundations.
    ASSERT_GT(lost, 0);
    // The player brought some cards out before getting stuck.
    EXPECT_LT(lost, 51);
    EXPECT_FALSE(game->table["lblYouWin"].visible);
    EXPECT_EQ(game->table["lblPlScore"].text, std::to_string(lost));
    EXPECT_TRUE(services.messages.back().text.starts_with(kOverHeadline));
    const std::string s = std::to_string(lost);
    // One game, no win, and the lost score on the other three lines; it is also the best score so
    // far.
    EXPECT_EQ(StatsFile(), "[You]\r\n1\r\n0\r\n" + s + "\r\n" + s + "\r\n" + s + "\r\n");
    EXPECT_EQ(game->profile.BestScore, s);

    // A finished game gives way to a new one without a question.
    const std::size_t messages = services.messages.size();
    // The game has ended, so no question is asked; the fresh layout waits for a deal with the full
    // score of 52.
    Click("cmdNewGame");
    EXPECT_EQ(services.messages.size(), messages);
    EXPECT_TRUE(game->state.LayoutPending);
    EXPECT_FALSE(game->GameEnded);
    EXPECT_EQ(game->table["lblStatus"].text, "Now Playing");
    EXPECT_FALSE(game->table["lblPlScore"].visible);
    EXPECT_EQ(game->table["lblScoreSoFar"].text, "52");
    EXPECT_LANWICK_INVARIANTS(*game);

    // The next deal is fixed on the same game object, so the statistics carry on from the lost
    // game.
    StartWith(Winnable());
    PlayToEnd();
    // Two games, one win; the win's score 0 becomes the best score, while the lost score stays on
    // the last two lines.
    EXPECT_EQ(StatsFile(), "[You]\r\n2\r\n1\r\n0\r\n" + s + "\r\n" + s + "\r\n");
    EXPECT_EQ(game->profile.BestScore, "0");
}

TEST_F(LanwickEnd, NewGameDuringPlayAsksFirst) {
    StartWith(Winnable());
    // Each queued answer goes to the next question: No keeps the running game, Yes starts a new
    // one.
    services.answers = {BoxAnswer::No};
    Click("cmdNewGame");
    EXPECT_FALSE(game->state.LayoutPending);
    services.answers = {BoxAnswer::Yes};
    Click("cmdNewGame");
    EXPECT_TRUE(game->state.LayoutPending);
    // The new game starts again at 52 with no foundation picture shown.
    EXPECT_EQ(game->profile.Current().Score, 52);
    for (int i = 0; i < kRows * kRowCards; ++i) {
        EXPECT_FALSE(game->table[Indexed("imgCard", i)].visible);
    }
}

}  // namespace
}  // namespace vantrell::lanwick
