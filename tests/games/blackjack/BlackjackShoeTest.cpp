/*
 * Tests BlackjackShoe on its own and through BlackjackOptions. They cover the pack type and size
 * for each pack count, how many cards a share lets out before the reshuffle point, the reshuffle
 * notice and its do-not-tell box, and which rules-dialog changes rebuild the shoe. The fixture
 * tests load a rules string first and then deal card numbers one at a time through DealOneCard. A
 * ScriptedRandom picks the cards where a test needs a known card.
 */
#include <gtest/gtest.h>

#include <set>

#include "BlackjackFixture.h"
#include "BlackjackShoe.h"
#include "CardDeck.h"
#include "DeckNotice.h"
#include "Options.h"
#include "Random.h"

namespace vantrell::blackjack {
namespace {

constexpr const char* kDefault = "1020180FTFFTTTTFFF00TT";

// The rules string with the packs at position 5 and the reshuffle share at 6 and 7.
std::string ShoeRules(int decks, int share) {
    std::string rules = kDefault;
    // Digits are written directly, so the pack count must be 0 to 9 and the share 0 to 99.
    rules[4] = static_cast<char>('0' + decks);
    rules[5] = static_cast<char>('0' + share / 10);
    rules[6] = static_cast<char>('0' + share % 10);
    return rules;
}

TEST(BlackjackShoe, EachPackCountOpensItsPackType) {
    const int types[] = {1, 2, 10, 9, 8, 7};
    SeededRandom random;
    for (int decks = 1; decks <= 6; ++decks) {
        EXPECT_EQ(PackTypeFor(decks), types[decks - 1]);
        BlackjackShoe shoe(random);
        shoe.NewShoe(decks, 80);
        // Each pack adds 52 cards, so six packs hold 312.
        EXPECT_EQ(shoe.Deck().FullDeck(), 52 * decks);
    }
}

TEST(BlackjackShoe, TheHoldCountLeavesTheSharedOutCardsLessOne) {
    struct Case {
        int decks;
        int share;
        int dealt;
    };
    // The cards let out are the share of the shoe rounded down, less one. For example, 52 at 80
    // percent is 41.6, giving 40; 104 at 55 percent is 57.2, giving 56.
    const Case cases[] = {{1, 80, 40}, {1, 20, 9}, {6, 80, 248}, {6, 20, 61}, {2, 55, 56}};
    SeededRandom random;
    for (const Case& c : cases) {
        BlackjackShoe shoe(random);
        shoe.NewShoe(c.decks, c.share);
        EXPECT_EQ(shoe.Deck().CardsLeft(), c.dealt) << c.decks << " at " << c.share;
        EXPECT_EQ(shoe.Deck().HoldCount(), 52 * c.decks - c.dealt) << c.decks << " at " << c.share;
    }
}

class BlackjackShoeTest : public BlackjackTest {
  protected:
    // Deals n cards of the deal, in order.
    std::vector<int> DealCards(int n) {
        std::vector<int> cards;
        for (int i = 0; i < n; ++i) {
            cards.push_back(options->DealOneCard());
        }
        return cards;
    }

    ScriptedRandom script;
};

// One pack at 80 %: forty cards come out of the shoe; the 41st finds it at the reshuffle
// point, so every card returns, the notice shows, and the card on the table can come again.
TEST_F(BlackjackShoeTest, TheFortyFirstCardReshufflesTheWholeShoeWithTheNotice) {
    // The script is put in use before the rules load, so each draw after that point comes from it.
    framework->random.Use(script);
    LoadRules(ShoeRules(1, 80));
    script.Add({CardDeck::DealValue(52, 1)});  // the Ace of Spades first, then in pack order
    const std::vector<int> first = DealCards(40);
    EXPECT_EQ(first.front(), 1);
    // Forty different numbers: no card repeats before the reshuffle.
    EXPECT_EQ(std::set<int>(first.begin(), first.end()).size(), 40u);
    EXPECT_EQ(dialogs.noticesShown, 0);
    // CardsLeft counts down to the reshuffle point, so 0 means the next card reshuffles.
    EXPECT_EQ(options->Shoe().Deck().CardsLeft(), 0);

    script.Add({CardDeck::DealValue(52, 1)});
    EXPECT_EQ(options->DealOneCard(), 1);  // the Ace of Spades again, though it is on the table
    EXPECT_EQ(dialogs.noticesShown, 1);
    // After the reshuffle 40 are out again and one has been dealt, leaving 39.
    EXPECT_EQ(options->Shoe().Deck().CardsLeft(), 39);
    EXPECT_EQ(TimesPlayed("SHUFFLE"), 1);
}

TEST_F(BlackjackShoeTest, WithTheNoticeOffTheShoeIsRefilledSilently) {
    // Positions 21 and 22 become F and T, turning the notice off and leaving insurance on.
    LoadRules(ShoeRules(1, 20).substr(0, 20) + "FT");
    DealCards(9);
    EXPECT_EQ(options->Shoe().Deck().CardsLeft(), 0);
    DealCards(1);
    EXPECT_EQ(dialogs.noticesShown, 0);
    // One pack at 20 percent lets 9 out; the tenth card reshuffles the shoe and leaves 8.
    EXPECT_EQ(options->Shoe().Deck().CardsLeft(), 8);
}

TEST_F(BlackjackShoeTest, TickingTheNoticeBoxEndsTheNoticeForGood) {
    LoadRules(ShoeRules(1, 20));
    dialogs.onDeckNotice = [](DeckNotice& notice) {
        notice.SetDoNotTell(true);
        notice.ClickOk();
    };
    DealCards(10);
    EXPECT_EQ(dialogs.noticesShown, 1);
    // Index 20 is position 21, the notice switch, which the ticked box writes as F.
    EXPECT_EQ(RulesString()[20], 'F');
    DealCards(9);
    // Eight cards were left, so the ninth of these reshuffles again, yet no notice shows.
    EXPECT_EQ(dialogs.noticesShown, 1);
}

TEST_F(BlackjackShoeTest, ANoticeClosedWithoutItsBoxTickedChangesNothing) {
    LoadRules(ShoeRules(1, 20));
    dialogs.onDeckNotice = [](DeckNotice& notice) { notice.ClickOk(); };
    DealCards(10);
    EXPECT_EQ(RulesString(), ShoeRules(1, 20));
    DealCards(9);
    // Without the box ticked, the second reshuffle shows the notice again.
    EXPECT_EQ(dialogs.noticesShown, 2);
}

TEST_F(BlackjackShoeTest, ChangingOnlyTheBetLimitKeepsTheShoe) {
    LoadRules(kDefault);
    DealCards(5);
    dialogs.onOptions = [](Options& rules) {
        rules.SetMaxBet(8);
        rules.ClickApply();
    };
    options->SetCasinoRules();
    // 40 less the 5 dealt: the shoe was kept.
    EXPECT_EQ(options->Shoe().Deck().CardsLeft(), 35);
    EXPECT_EQ(dialogs.noticesShown, 0);
    // The bet for the next deal comes down to the new limit and is written back.
    EXPECT_EQ(options->Rules().MaxBet, 8);
    EXPECT_EQ(options->Rules().CurrentBet, 8);
    // The bet and the maximum both read 08 in the string.
    EXPECT_EQ(RulesString().substr(0, 4), "0808");
}

TEST_F(BlackjackShoeTest, ChangingThePacksOrTheShareBuildsANewShoeWithTheNotice) {
    LoadRules(kDefault);
    DealCards(5);
    dialogs.onOptions = [](Options& rules) {
        rules.SetNumDecks(6);
        rules.ClickApply();
    };
    options->SetCasinoRules();
    EXPECT_EQ(options->Shoe().Deck().FullDeck(), 312);
    // Six packs at 80 percent let 248 out, and the 5 cards dealt before do not count against the
    // new shoe.
    EXPECT_EQ(options->Shoe().Deck().CardsLeft(), 248);
    EXPECT_EQ(dialogs.noticesShown, 1);
    EXPECT_EQ(options->Rules().CurrentBet, 10);

    dialogs.onOptions = [](Options& rules) {
        rules.SetShuffle(20);
        rules.ClickApply();
    };
    options->SetCasinoRules();
    EXPECT_EQ(options->Shoe().Deck().CardsLeft(), 61);
    EXPECT_EQ(dialogs.noticesShown, 2);
    // Only positions 5 to 7 changed: six packs and a share of 20.
    EXPECT_EQ(RulesString(), "1020620FTFFTTTTFFF00TT");
}

TEST_F(BlackjackShoeTest, ACancelledRulesDialogKeepsShoeAndString) {
    LoadRules(kDefault);
    DealCards(3);
    dialogs.onOptions = [](Options& rules) {
        rules.SetNumDecks(3);
        rules.SetMaxBet(4);
        rules.ClickCancel();
    };
    options->SetCasinoRules();
    // 40 less the 3 dealt: Cancel kept the shoe even though the dialog's values had changed.
    EXPECT_EQ(options->Shoe().Deck().CardsLeft(), 37);
    EXPECT_EQ(dialogs.noticesShown, 0);
    EXPECT_EQ(RulesString(), kDefault);
}

}  // namespace
}  // namespace vantrell::blackjack
