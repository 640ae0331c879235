#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "TopsuitHarness.h"

namespace vantrell::topsuit {
namespace {

const char kWinHeadline[] = "YOU WIN!!    YOU WIN!!    YOU WIN!!    YOU WIN!    HALLELUJAH!!!";
const char kOverHeadline[] = "**  The Game is Over **";
const char kSuppressHint[] =
    "(You may use the options menu to suppress this message in the future.)";

std::string Pip(int pip) {
    return vantrell::Card{kSpade, pip}.ShortName().substr(0, pip == 10 ? 2 : 1);
}

// The aces first, one on each pile; then every deal can be discarded down to them: a
// pair of spades (the low one on pile 0, over the ace of spades) or of hearts (the low one
// on pile 1) on the first two piles, a pair of diamonds (low on pile 2) or of clubs (low
// on pile 3) on the last two.
DealSpec Winnable() {
    DealSpec deal;
    deal.deals.push_back({"AS", "AH", "AD", "AC"});
    for (int low = 2; low <= 12; low += 2) {
        const std::string a = Pip(low);
        const std::string b = Pip(low + 1);
        deal.deals.push_back({a + "S", b + "S", a + "D", b + "D"});
    }
    for (int low = 2; low <= 12; low += 2) {
        const std::string a = Pip(low);
        const std::string b = Pip(low + 1);
        deal.deals.push_back({b + "H", a + "H", b + "C", a + "C"});
    }
    return deal;
}

// As Winnable, but on the last deal the queen of clubs lies on the ace of diamonds and the
// king on the ace of clubs: the king stays, over its own ace.
DealSpec FiveLeft() {
    DealSpec deal = Winnable();
    deal.deals.back() = {"KH", "QH", "QC", "KC"};
    return deal;
}

class TopsuitEnd : public TopsuitTest {
  protected:
    bool NothingDraggable() const {
        return std::none_of(game->table.Controls().begin(), game->table.Controls().end(),
                            [](const Control& control) { return control.draggable; });
    }
    std::string GameOverText(const std::string& headline, const std::string& score,
                             const std::string& averageLine, const std::string& won) const {
        return headline + "\r\n\n  Your score was " + score + "\r\n\n" + averageLine +
               "\r\n\n  Your have won " + won + " games\r\n\n" + kSuppressHint;
    }
};

TEST_F(TopsuitEnd, FourAcesLeftWinTheGame) {
    FixDeals(Winnable());
    PlayToEnd();
    EXPECT_EQ(Score(), 4);
    EXPECT_EQ(game->state.DealsLeft, 0);
    EXPECT_EQ(game->table["lblStatus"].text, "Game Over");
    EXPECT_TRUE(game->table["lblYourScore"].visible);
    EXPECT_TRUE(game->table["lblPlScore"].visible);
    EXPECT_EQ(game->table["lblPlScore"].text, "4");
    EXPECT_TRUE(game->table["lblYouWin"].visible);
    EXPECT_TRUE(NothingDraggable());
    const std::vector<std::string> sounds = SoundNames();
    ASSERT_GE(sounds.size(), 2u);
    EXPECT_EQ(sounds[sounds.size() - 2], "GAMEOVER");
    EXPECT_EQ(sounds.back(), "WINNER");
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].title, "Topsuit");
    EXPECT_EQ(services.messages[0].icon, BoxIcon::None);
    EXPECT_EQ(services.messages[0].text,
              GameOverText(kWinHeadline, "4", "  Your new average is 4.0", "1 times in 1"));
    // The first game sets both the lowest and the highest score.
    EXPECT_EQ(StatsFile(), "[You]\r\n1\r\n1\r\n4\r\n4\r\n4\r\n");
    EXPECT_EQ(game->table["lblAvg"].text, "4.0");
    EXPECT_EQ(game->profile.BestScore, "4");

    // After the end the discard pile takes nothing and gives nothing back.
    const TopsuitState before = game->state;
    Click("lblDropArea");
    Drop("imgCard(48)", "lblDropArea");
    EXPECT_EQ(game->state, before);
    EXPECT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(StatsFile(), "[You]\r\n1\r\n1\r\n4\r\n4\r\n4\r\n");
}

TEST_F(TopsuitEnd, FiveCardsLeftLoseTheGame) {
    FixDeals(FiveLeft());
    PlayToEnd();
    EXPECT_EQ(Score(), 5);
    EXPECT_EQ(Pile(3), (std::vector<std::string>{"AC", "KC"}));
    EXPECT_FALSE(game->table["lblYouWin"].visible);
    EXPECT_EQ(SoundNames().back(), "GAMEOVER");
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].text,
              GameOverText(kOverHeadline, "5", " * Your new average is 5.0", "0 times in 1"));
    EXPECT_EQ(StatsFile(), "[You]\r\n1\r\n0\r\n5\r\n5\r\n5\r\n");
}

TEST_F(TopsuitEnd, FourSuitsOnTopAfterTheLastDealEndTheGameAtOnce) {
    DealSpec deal;
    deal.deals.resize(kDeals);
    deal.deals.back() = {"KS", "KH", "KD", "KC"};
    FixDeals(deal);
    Deal(12);
    EXPECT_FALSE(game->GameEnded);
    Deal();
    EXPECT_TRUE(game->GameEnded);
    EXPECT_EQ(Score(), 52);
    EXPECT_EQ(game->table["lblPlScore"].text, "52");
    EXPECT_EQ(StatsFile(), "[You]\r\n1\r\n0\r\n52\r\n52\r\n52\r\n");
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_TRUE(services.messages[0].text.starts_with(kOverHeadline));
}

TEST_F(TopsuitEnd, AnEmptyPileAfterTheLastDealWaitsForACardMovedIntoIt) {
    FixDeals(Winnable());
    Deal(kDeals);
    // Every card but the aces discarded before the last deal; the ace of diamonds lies on
    // the ace of clubs and pile 3 is empty.
    TopsuitState laid;
    laid.DealsLeft = 0;
    for (const std::string& name : Dealt()) {
        if (!name.starts_with("A")) {
            ++laid.Discards;
            laid.DiscardCard[laid.Discards] = Card(name);
            laid.DiscardSlot[laid.Discards] = 3;
        }
    }
    laid.DealMark = laid.Discards + 1;
    const std::pair<int, const char*> aces[] = {{0, "AS"}, {1, "AH"}, {2, "AC"}, {6, "AD"}};
    for (const auto& [slot, name] : aces) {
        laid.SlotCard[slot] = Card(name);
        laid.TopSuit[slot % kPiles] = SuitOf(Card(name));
        laid.TopPip[slot % kPiles] = kAce;
    }
    laid.NextSlot = {4, 5, 10, 3};
    game->state = laid;
    game->profile.Current().Score = 4;
    Click("lblDropArea");  // refused: every discard went before the last deal
    EXPECT_FALSE(game->GameEnded);

    Move(2, 3);
    EXPECT_TRUE(game->GameEnded);
    EXPECT_EQ(Score(), 4);
    EXPECT_TRUE(game->table["lblYouWin"].visible);
    EXPECT_TRUE(services.messages.back().text.starts_with(kWinHeadline));
}

TEST_F(TopsuitEnd, TheGameOverMessageCanBeSwitchedOff) {
    game->MenuCommand("oGOmsg");
    FixDeals(Winnable());
    PlayToEnd();
    EXPECT_TRUE(services.messages.empty());
    EXPECT_EQ(StatsFile(), "[You]\r\n1\r\n1\r\n4\r\n4\r\n4\r\n");
}

// A pack shuffled by seed.
std::vector<std::string> ShuffledPack(unsigned seed) {
    std::vector<std::string> pack;
    for (int number = 1; number <= kSlots; ++number) {
        pack.push_back(CardName(vantrell::Card::FromNumber(number).Code()));
    }
    std::mt19937 engine(seed);
    for (std::size_t i = pack.size() - 1; i > 0; --i) {
        std::swap(pack[i], pack[engine() % (i + 1)]);
    }
    return pack;
}

TEST_F(TopsuitEnd, ALostGameThenAWonOneKeepTheStatisticsAndTheBestScore) {
    FixOrder(ShuffledPack(11));
    PlayToEnd();
    const int lost = Score();
    ASSERT_GT(lost, 4);
    EXPECT_LT(lost, 52);
    const std::string s = std::to_string(lost);
    EXPECT_EQ(StatsFile(), "[You]\r\n1\r\n0\r\n" + s + "\r\n" + s + "\r\n" + s + "\r\n");
    EXPECT_EQ(game->profile.BestScore, s);
    EXPECT_TRUE(services.messages.back().text.starts_with(kOverHeadline));

    // A finished game gives way to a new one without a question.
    const std::size_t messages = services.messages.size();
    Click("cmdNewGame");
    EXPECT_EQ(services.messages.size(), messages);
    EXPECT_FALSE(game->GameEnded);
    EXPECT_EQ(game->table["lblStatus"].text, "Now Playing");
    EXPECT_FALSE(game->table["lblPlScore"].visible);
    EXPECT_FALSE(game->table["lblYourScore"].visible);
    EXPECT_EQ(game->table["lblScoreSoFar"].text, "52");
    // The lifetime average is the lost game's score: 52 is above it, so red.
    EXPECT_EQ(game->table["lblScoreSoFar"].foreColor, 0xFF0000u);

    FixDeals(Winnable());
    PlayToEnd();
    const std::string total = std::to_string(lost + 4);
    EXPECT_EQ(StatsFile(), "[You]\r\n2\r\n1\r\n4\r\n" + s + "\r\n" + total + "\r\n");
    EXPECT_EQ(game->profile.BestScore, "4");
    // The score so far is green while it is below the average.
    EXPECT_EQ(game->table["lblScoreSoFar"].foreColor, 0x00FF00u);
}

}  // namespace
}  // namespace vantrell::topsuit
