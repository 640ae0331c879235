#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "VexmoorHarness.h"

namespace vantrell::vexmoor {
namespace {

using Cards = std::vector<std::string>;

const char kWinHeadline[] = "YOU WIN!!    YOU WIN!!    YOU WIN!!    YOU WIN!    HALLELUJAH!!!";
const char kOverHeadline[] = "**  The Game is Over **";

// Hearts, Diamonds and Clubs lie in order on piles 5 to 13 and go home at once. The
// Spades on piles 14 to 16 are stuck after the Three; `spades` holds those piles.
Layout SpadesToSolve(std::array<std::array<std::string, kCardsPerPile>, 3> spades) {
    Layout layout;
    const char* pips[] = {"2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
    int pile = kFirstTableauPile;
    for (const char* suit : {"H", "D", "C"}) {
        for (int k = 0; k < 12; k += kCardsPerPile, ++pile) {
            std::array<std::string, kCardsPerPile> cards;
            for (int d = 0; d < kCardsPerPile; ++d) {
                cards[d] = std::string(pips[k + d]) + suit;
            }
            layout.Pile(pile, cards);
        }
    }
    for (const auto& cards : spades) {
        layout.Pile(pile++, cards);
    }
    return layout;
}

// One redeal brings the Four of Spades up; the Jack then has to go onto the Queen to free
// the Ten.
Layout Winnable() {
    return SpadesToSolve(
        {{{"2S", "3S", "6S", "7S"}, {"QS", "KS", "4S", "5S"}, {"8S", "9S", "JS", "10S"}}});
}

// As Winnable, but the King lies on the Queen: two redeals later the game is lost with two
// cards left.
Layout Losing() {
    return SpadesToSolve(
        {{{"2S", "3S", "6S", "7S"}, {"KS", "QS", "4S", "5S"}, {"8S", "9S", "10S", "JS"}}});
}

class VexmoorEnd : public VexmoorTest {
  protected:
    std::string GameIni() const { return ReadWholeFile(folder.File("Vexmoor.ini")); }

    // After the end, clicks and drops change nothing, play nothing and say nothing.
    void ExpectNothingReacts() {
        const VexmoorState before = game->state;
        const std::size_t sounds = services.sounds.size();
        const std::size_t messages = services.messages.size();
        ClickStock();
        Drop("imgCard(4)", "imgCard(5)");
        Drop("imgCard(4)", "imgCard(0)");
        DoubleClick("imgCard(4)");
        EXPECT_EQ(game->state, before);
        EXPECT_EQ(services.sounds.size(), sounds);
        EXPECT_EQ(services.messages.size(), messages);
        EXPECT_TRUE(std::none_of(game->table.Controls().begin(), game->table.Controls().end(),
                                 [](const Control& control) { return control.draggable; }));
    }
};

TEST_F(VexmoorEnd, AWonGameEndsWithTheLastCardAndTheWinnersMessage) {
    StartWith(Winnable());
    EXPECT_EQ(PlayToEnd(), 1);
    EXPECT_EQ(game->profile.Current().Score, 0);
    EXPECT_EQ(game->state.TableauCards(), 0);
    for (int suit = kSpade; suit <= kClub; ++suit) {
        EXPECT_TRUE(game->state.FoundationFull(suit));
        EXPECT_EQ(game->table[Indexed("imgCard", suit - 1)].picture.kind, Picture::Kind::Back);
    }
    EXPECT_TRUE(game->table["lblYouWin"].visible);
    EXPECT_EQ(game->table["lblStatus"].text, "Game Over");
    EXPECT_TRUE(game->table["lblYourScore"].visible);
    EXPECT_EQ(game->table["lblPlScore"].text, "0");
    const Cards sounds = services.SoundNames();
    ASSERT_GE(sounds.size(), 3u);
    EXPECT_EQ(Cards(sounds.end() - 3, sounds.end()), (Cards{"DROPCARD", "GAMEOVER", "WINNER"}));
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].title, "Vexmoor");
    EXPECT_TRUE(services.messages[0].text.starts_with(kWinHeadline)) << services.messages[0].text;
    EXPECT_NE(services.messages[0].text.find("Your have won 1 times in 1 games"),
              std::string::npos);
    EXPECT_EQ(StatsFile(), "[You]\r\n1\r\n1\r\n0\r\n0\r\n0\r\n");
    EXPECT_EQ(game->profile.BestScore, "0");
    ExpectNothingReacts();
}

TEST_F(VexmoorEnd, ALostGameEndsWhenARedealOffersNoMove) {
    StartWith(Losing());
    EXPECT_EQ(PlayToEnd(), 2);
    EXPECT_EQ(game->profile.Current().Score, 2);
    EXPECT_EQ(PileCards(5), (Cards{"KS", "QS"}));
    EXPECT_FALSE(game->table["lblYouWin"].visible);
    EXPECT_EQ(game->table["lblPlScore"].text, "2");
    EXPECT_EQ(services.SoundNames().back(), "GAMEOVER");
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].text,
              std::string(kOverHeadline) +
                  "\r\n\n  Your score was 2\r\n\n  Your new average is 2.0\r\n\n  Your have "
                  "won 0 times in 1 games\r\n\n(You may use the options menu to suppress this "
                  "message in the future.)");
    EXPECT_EQ(StatsFile(), "[You]\r\n1\r\n0\r\n2\r\n2\r\n2\r\n");
    EXPECT_EQ(game->profile.BestScore, "2");
    ExpectNothingReacts();
}

TEST_F(VexmoorEnd, ALostGameThenAWonOneKeepTheStatistics) {
    StartWith(Losing());
    PlayToEnd();
    // A finished game gives way to a new one without a question.
    const std::size_t messages = services.messages.size();
    game->Click("cmdNewGame");
    EXPECT_EQ(services.messages.size(), messages);
    EXPECT_FALSE(game->GameEnded);
    EXPECT_FALSE(game->GameInProgress);
    EXPECT_EQ(game->table["lblStatus"].text, "Now Playing");
    EXPECT_FALSE(game->table["lblPlScore"].visible);
    EXPECT_EQ(game->table["lblScoreSoFar"].text, "52");
    EXPECT_TRUE(game->table["imgBack"].visible);
    // The opening captions stay hidden for the rest of the run.
    EXPECT_FALSE(game->table["lblStart"].visible);
    EXPECT_VEXMOOR_INVARIANTS(*game);

    StartWith(Winnable());
    PlayToEnd();
    EXPECT_EQ(StatsFile(), "[You]\r\n2\r\n1\r\n0\r\n2\r\n2\r\n");
    EXPECT_EQ(game->profile.BestScore, "0");
}

TEST_F(VexmoorEnd, NewGameDuringPlayAsksFirst) {
    StartWith(Winnable());
    services.answers = {BoxAnswer::No};
    game->Click("cmdNewGame");
    EXPECT_TRUE(game->GameInProgress);
    EXPECT_EQ(game->profile.Current().Score, 48);
    services.answers = {BoxAnswer::Yes};
    game->Click("cmdNewGame");
    EXPECT_EQ(services.messages.size(), 2u);
    EXPECT_FALSE(game->GameInProgress);
    EXPECT_EQ(game->profile.Current().Score, 52);
    EXPECT_EQ(game->state, VexmoorState{});
    EXPECT_VEXMOOR_INVARIANTS(*game);
}

// Shuffled packs played by the scripted player to their end, the piles checked after
// every click and drop.
TEST_F(VexmoorEnd, ShuffledGamesPlayToTheirEnd) {
    for (unsigned seed = 1; seed <= 8; ++seed) {
        Cards pack;
        for (int number = 1; number <= kPackCards; ++number) {
            pack.push_back(CardName(vantrell::Card::FromNumber(number).Code()));
        }
        std::mt19937 engine(seed);
        for (std::size_t i = pack.size() - 1; i > 0; --i) {
            std::swap(pack[i], pack[engine() % (i + 1)]);
        }
        ASSERT_TRUE(game->Deck->FixCards(kPackCards, pack));
        ClickStock();
        PlayToEnd();
        ASSERT_TRUE(game->GameEnded) << seed;
        EXPECT_EQ(game->table["lblPlScore"].text, std::to_string(game->profile.Current().Score));
        game->Click("cmdNewGame");
    }
    EXPECT_TRUE(StatsFile().starts_with("[You]\r\n8\r\n")) << StatsFile();
}

}  // namespace
}  // namespace vantrell::vexmoor
