/*
 * Plays whole blackjack deals through the game harness, which loads rules, stacks the cards to be
 * dealt, clicks table buttons and reads back labels, card pictures and hands. Two tables drive
 * parameterised tests. One plays each deal to the end and checks statuses, messages, money, the
 * player's score and the bankroll stored in the casino file. The other stops once the player may
 * act and checks which buttons are enabled. The single tests cover card places, bet labels, paced
 * dealing, abandoning a deal, the bet scroll bar and the choice of card back.
 */
#include <gtest/gtest.h>

#include "BlackjackGameHarness.h"
#include "BlackjackTable.h"

namespace vantrell::blackjack {
namespace {

// One deal with the default bet of 10: the cards in dealing order (first hand, dealer's
// up card, first hand, hole card, then every card the play draws), the buttons clicked,
// and how it ends.
struct DealCase {
    const char* name;
    // Pairs of rule number and value laid over the default rules by RulesWith; empty means the
    // defaults.
    std::vector<std::pair<int, std::string>> rules;
    std::vector<std::string> cards;
    // Buttons clicked in turn once the deal waits for the player.
    std::vector<std::string> clicks;
    int insurance;  // the answer when asked; -1: the question must not come
    // kOpen for the split hand means no split happened.
    int firstStatus;
    int splitStatus;
    // Net over all bets, insurance included: the 15 for a natural is 3 to 2 on the bet of 10.
    int net;  // the bankroll's change
    std::string firstMessage;
    // Empty when the dealer never plays, as after a bust or a surrender.
    std::string dealerMessage;
    // The dealer's card count when the deal ends.
    int dealerCards;
};

// Traced examples: InsuranceWonAgainstDealerNatural loses the bet of 10 to A+K, but the insurance
// of 5 pays 10, so the net is 0. DealerBustsOnSoftThenHard goes A+5, then K for a hard 16, then 8
// for 24. TwentyOneAfterSplitPushesDealerTwentyOne splits kings: the first hand takes an ace for
// 21 and stands by itself, the second stands on 15, and the dealer's 9+2 draws a queen to 21,
// giving one push and one loss of 10.
const DealCase kDeals[] = {
    {"PlayerNatural",
     {},
     {"AS", "9H", "KH", "7C"},
     {},
     -1,
     kBlackjack,
     kOpen,
     15,
     "*** Blackjack ***  -  WIN  $15",
     "Dealer has 16",
     2},
    {"BothNaturalsPushWithoutInsurance",
     {},
     {"AS", "AH", "KH", "QC"},
     {},
     -1,
     kPush,
     kOpen,
     0,
     "*** Blackjack ***  -  PUSH",
     "*** Blackjack ***",
     2},
    {"InsuranceWonAgainstDealerNatural",
     {},
     {"10H", "AS", "9D", "KC"},
     {},
     5,
     kLostToBlackjack,
     kOpen,
     0,
     "You have 19  -  LOSE  $10",
     "*** Blackjack ***",
     2},
    {"InsuranceLostAndHandWon",
     {},
     {"10H", "AS", "9D", "7C"},
     {"cmdStand"},
     5,
     kWon,
     kOpen,
     5,
     "You have 19  -  WIN  $10",
     "Dealer has 18",
     2},
    {"PeekUnderTenEndsTheDeal",
     {},
     {"10H", "KS", "9D", "AC"},
     {},
     -1,
     kLostToBlackjack,
     kOpen,
     -10,
     "You have 19  -  LOSE  $10",
     "*** Blackjack ***",
     2},
    {"DealerStandsOnSoft17",
     {},
     {"10H", "AS", "8D", "6C"},
     {"cmdStand"},
     0,
     kWon,
     kOpen,
     10,
     "You have 18  -  WIN  $10",
     "Dealer has 17",
     2},
    {"DealerHitsSoft17WhenTheRuleSaysSo",
     {{8, "T"}},
     {"10H", "AS", "8D", "6C", "2C"},
     {"cmdStand"},
     0,
     kLost,
     kOpen,
     -10,
     "You have 18  -  LOSE  $10",
     "Dealer has 19",
     3},
    {"DealerSoft18Stands",
     {{8, "T"}},
     {"10H", "AS", "8D", "7C"},
     {"cmdStand"},
     0,
     kPush,
     kOpen,
     0,
     "You have 18  -  PUSH",
     "Dealer has 18",
     2},
    {"DealerHard16Draws",
     {},
     {"10H", "10S", "8D", "6C", "5D"},
     {"cmdStand"},
     -1,
     kLost,
     kOpen,
     -10,
     "You have 18  -  LOSE  $10",
     "Dealer has 21",
     3},
    {"DealerHard17Stands",
     {{8, "T"}},
     {"10H", "10S", "8D", "7C"},
     {"cmdStand"},
     -1,
     kWon,
     kOpen,
     10,
     "You have 18  -  WIN  $10",
     "Dealer has 17",
     2},
    {"DealerBustsOnSoftThenHard",
     {},
     {"10H", "AS", "9D", "5C", "KD", "8H"},
     {"cmdStand"},
     0,
     kWon,
     kOpen,
     10,
     "You have 19  -  WIN  $10",
     "==BUST==",
     4},
    {"BustedHandLeavesTheDealerIdle",
     {},
     {"10H", "10S", "6D", "6C", "KD"},
     {"cmdHit"},
     -1,
     kBust,
     kOpen,
     -10,
     "==BUST==  -  LOSE  $10",
     "",
     2},
    {"HitToTwentyOneStandsByItself",
     {},
     {"5H", "10S", "6D", "7C", "KD"},
     {"cmdHit"},
     -1,
     kWon,
     kOpen,
     10,
     "You have 21  -  WIN  $10",
     "Dealer has 17",
     2},
    {"SurrenderLosesHalf",
     {},
     {"10H", "9S", "6D", "7C"},
     {"cmdSurrender"},
     -1,
     kSurrendered,
     kOpen,
     -5,
     "Surrender  -  LOSE  $5",
     "",
     2},
    {"DoubleWinsDoubleBet",
     {},
     {"6H", "9S", "5D", "8C", "KD"},
     {"cmdDD"},
     -1,
     kWon,
     kOpen,
     20,
     "You have 21  -  WIN  $20",
     "Dealer has 17",
     2},
    {"DoubleAgainAfterATwoToNine",
     {},
     {"5H", "9S", "4D", "8C", "2C", "10D"},
     {"cmdDD", "cmdDD"},
     -1,
     kWon,
     kOpen,
     40,
     "You have 21  -  WIN  $40",
     "Dealer has 17",
     2},
    {"DoubledNineMayStandAfterATwo",
     {},
     {"5H", "9S", "4D", "8C", "2C"},
     {"cmdDD", "cmdStand"},
     -1,
     kLost,
     kOpen,
     -20,
     "You have 11  -  LOSE  $20",
     "Dealer has 17",
     2},
    {"SplitTensBothWin",
     {},
     {"KH", "9S", "QD", "8C", "9H", "10C"},
     {"cmdSplit", "cmdStand", "cmdStand"},
     -1,
     kWon,
     kWon,
     20,
     "You have 19  -  WIN  $10",
     "Dealer has 17",
     2},
    {"SplitAcesTakeOneCardEachAndTwentyOnePaysEven",
     {},
     {"AH", "9S", "AD", "8C", "KC", "9D"},
     {"cmdSplit"},
     -1,
     kWon,
     kWon,
     20,
     "You have 21  -  WIN  $10",
     "Dealer has 17",
     2},
    {"TwentyOneAfterSplitPushesDealerTwentyOne",
     {},
     {"KH", "9S", "KD", "2C", "AC", "5H", "QD"},
     {"cmdSplit", "cmdStand"},
     -1,
     kPush,
     kLost,
     -10,
     "You have 21  -  PUSH",
     "Dealer has 21",
     3},
    {"FirstHandBustsThenSplitHandPlays",
     {},
     {"10H", "9S", "10D", "8C", "5C", "KC", "9H"},
     {"cmdSplit", "cmdHit", "cmdStand"},
     -1,
     kBust,
     kWon,
     0,
     "==BUST==  -  LOSE  $10",
     "Dealer has 17",
     2},
    {"SplitHandBustsWhileFirstStands",
     {},
     {"10H", "9S", "10D", "8C", "9C", "5H", "KC"},
     {"cmdSplit", "cmdStand", "cmdHit"},
     -1,
     kWon,
     kBust,
     0,
     "You have 19  -  WIN  $10",
     "Dealer has 17",
     2},
    {"BothSplitHandsBustTurnOnlyTheHoleCard",
     {},
     {"10H", "9S", "10D", "6C", "5C", "KC", "6H", "QC"},
     {"cmdSplit", "cmdHit", "cmdHit"},
     -1,
     kBust,
     kBust,
     -20,
     "==BUST==  -  LOSE  $10",
     "",
     2},
};

// Each parameter gets a fresh harness from BlackjackGameTest.
class DealTableTest : public BlackjackGameTest, public ::testing::WithParamInterface<DealCase> {};

TEST_P(DealTableTest, PlaysAndPaysAsTheRulesSay) {
    const DealCase& deal = GetParam();
    Load(RulesWith(deal.rules));
    // Sets the answer the insurance question will get; how many times the question was shown is
    // checked below.
    InsureWith(deal.insurance);
    const std::int32_t before = game->Bankroll();
    // Deal stacks the cards, deals them, then clicks the buttons in order.
    Deal(deal.cards, deal.clicks);

    EXPECT_EQ(game->state.Mode, kModeOver);
    EXPECT_TRUE(game->state.Idle);
    EXPECT_EQ(Hand(kFirstHand).Status, deal.firstStatus);
    EXPECT_EQ(Hand(kSplitHand).Status, deal.splitStatus);
    EXPECT_EQ(game->Bankroll() - before, deal.net);
    // The player's score moves by the same net as the bankroll.
    EXPECT_EQ(framework->profile.Player(1).Score, deal.net);
    EXPECT_EQ(Text("lblHandMsg(1)"), deal.firstMessage);
    EXPECT_EQ(Text("lblHandMsg(0)"), deal.dealerMessage);
    EXPECT_EQ(Hand(kDealer).CardCount(), deal.dealerCards);
    // The hole card shows its face once the deal is decided.
    EXPECT_EQ(Shown(kDealer, 1), deal.cards[3]);
    EXPECT_EQ(dialogs.insuranceShown, deal.insurance < 0 ? 0 : 1);
    // The bet total resets once the deal is over, and the betting controls come back.
    EXPECT_EQ(Text("lblBet2"), "Bet Total: $0");
    EXPECT_TRUE(Enabled("cmdDeal"));
    EXPECT_TRUE(Enabled("hsbBetAmount"));
    // No player action stays open after the deal.
    for (const char* button : {"cmdStand", "cmdHit", "cmdDD", "cmdSplit", "cmdSurrender"}) {
        EXPECT_FALSE(Enabled(button)) << button;
    }
    // The casino file holds the new bankroll.
    Casino stored;
    // A separate Casino object reads the file, so this passes only if the game wrote it.
    stored.LocateCasinoFile(framework->AppDir());
    stored.CasinoFile("Read");
    EXPECT_EQ(stored.GetBankroll("Ann"), game->Bankroll());
}

INSTANTIATE_TEST_SUITE_P(Deals, DealTableTest, ::testing::ValuesIn(kDeals),
                         [](const auto& info) { return std::string(info.param.name); });

// Which buttons a hand offers after its first two cards (and the clicks given).
struct ButtonsCase {
    const char* name;
    std::vector<std::pair<int, std::string>> rules;
    // Same dealing order as the deal table: hand, up card, hand, hole card, then draws.
    std::vector<std::string> cards;
    std::vector<std::string> clicks;
    bool doubleDown;
    bool split;
    bool surrender;
};

// Under the default rules A+8 may double; with rule 9 set to "FFT" or "FFF" it may not, with "FTF"
// it may, and under "FTF" 7+5 may not. After a split, splitting again and surrender are off, and
// an 8+3 split hand may double unless rule 13 is "F".
const ButtonsCase kButtons[] = {
    {"AnyTotalDoubles", {}, {"AH", "9S", "8D", "7C"}, {}, true, false, true},
    {"TenOrElevenRefusesAceEight", {{9, "FFT"}}, {"AH", "9S", "8D", "7C"}, {}, false, false, true},
    {"TenOrElevenWhenNoChoiceIsOn", {{9, "FFF"}}, {"AH", "9S", "8D", "7C"}, {}, false, false, true},
    {"NineToElevenAllowsAceEight", {{9, "FTF"}}, {"AH", "9S", "8D", "7C"}, {}, true, false, true},
    {"NineToElevenRefusesTwelve", {{9, "FTF"}}, {"7H", "9S", "5D", "7C"}, {}, false, false, true},
    {"TenAndQueenSplit", {}, {"10H", "9S", "QD", "7C"}, {}, true, true, true},
    {"AcesSplitWhenAllowed", {}, {"AH", "9S", "AD", "7C"}, {}, true, true, true},
    {"AcesStayTogetherWhenNot", {{14, "F"}}, {"AH", "9S", "AD", "7C"}, {}, true, false, true},
    {"NoSurrenderWhenSwitchedOff", {{15, "F"}}, {"10H", "9S", "6D", "7C"}, {}, true, false, false},
    {"NoSurrenderAgainstAnAce", {{22, "F"}}, {"10H", "AS", "6D", "7C"}, {}, true, false, false},
    {"NoSurrenderOrDoubleAfterAHit",
     {},
     {"2H", "9S", "3D", "7C", "4C"},
     {"cmdHit"},
     false,
     false,
     false},
    {"NoResplitNorSurrenderAfterASplit",
     {},
     {"8H", "9S", "8D", "7C", "8C"},
     {"cmdSplit"},
     true,
     false,
     false},
    {"NoDoubleOnSplitHandsWhenOff",
     {{13, "F"}},
     {"8H", "9S", "8D", "7C", "3C"},
     {"cmdSplit"},
     false,
     false,
     false},
};

class ButtonsTableTest : public BlackjackGameTest,
                         public ::testing::WithParamInterface<ButtonsCase> {};

TEST_P(ButtonsTableTest, OfferTheActionsTheRulesAllow) {
    const ButtonsCase& deal = GetParam();
    Load(RulesWith(deal.rules));
    Deal(deal.cards, deal.clicks);
    // The assertion stops the case if the deal ended instead of waiting, since the button checks
    // would then mean nothing.
    ASSERT_EQ(game->state.Mode, kModeAwait);
    EXPECT_TRUE(Enabled("cmdStand"));
    EXPECT_TRUE(Enabled("cmdHit"));
    EXPECT_EQ(Enabled("cmdDD"), deal.doubleDown);
    EXPECT_EQ(Enabled("cmdSplit"), deal.split);
    EXPECT_EQ(Enabled("cmdSurrender"), deal.surrender);
    EXPECT_FALSE(Enabled("cmdDeal"));
    EXPECT_FALSE(Enabled("hsbBetAmount"));
}

INSTANTIATE_TEST_SUITE_P(Buttons, ButtonsTableTest, ::testing::ValuesIn(kButtons),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BlackjackGameTest, DoubleAgainOffersOnlyStandAndDoubleAndQuadruplesTheBet) {
    Load();
    // 5+4 = 9, the double draws a 2 for 11, and the deal still waits for the player.
    Deal({"5H", "9S", "4D", "8C", "2C"}, {"cmdDD"});
    ASSERT_EQ(game->state.Mode, kModeAwait);
    EXPECT_TRUE(Enabled("cmdStand"));
    EXPECT_TRUE(Enabled("cmdDD"));
    EXPECT_FALSE(Enabled("cmdHit"));
    EXPECT_FALSE(Enabled("cmdSplit"));
    EXPECT_FALSE(Enabled("cmdSurrender"));
    // The doubled bet is 20; doubling again draws a 3 for 14, makes the bet 40 and ends the deal.
    EXPECT_EQ(Text("lblBet(1)"), "$20");
    Next({"3D"});
    Click("cmdDD");
    EXPECT_EQ(Hand(kFirstHand).Bet, 40);
    EXPECT_EQ(game->state.Mode, kModeOver);
}

TEST_F(BlackjackGameTest, TheHoleCardStaysDownUntilTheDealerPlays) {
    Load();
    Deal({"10H", "9S", "7D", "8C"});
    EXPECT_EQ(Shown(kFirstHand, 0), "10H");
    EXPECT_EQ(Shown(kDealer, 0), "9S");
    EXPECT_EQ(Shown(kFirstHand, 1), "7D");
    // The hole card shows as a back while the player acts.
    EXPECT_EQ(Shown(kDealer, 1), "back");
    EXPECT_EQ(Text("lblHandMsg(1)"), "You have 17");
    EXPECT_EQ(Text("lblBet(1)"), "$10");
    EXPECT_EQ(Text("lblBet2"), "Bet Total: $10");
    // The second bet label stays hidden until a split.
    EXPECT_FALSE(game->table["lblBet(2)"].visible);
    Click("cmdStand");
    EXPECT_EQ(Shown(kDealer, 1), "8C");
}

TEST_F(BlackjackGameTest, SplitMovesTheSecondCardAndShowsTheSecondBet) {
    Load();
    // After the split, the first hand keeps 8H and draws 3C at once; the split hand holds 8D alone
    // until the first hand is done.
    Deal({"8H", "9S", "8D", "7C", "3C"}, {"cmdSplit"});
    EXPECT_EQ(Shown(kFirstHand, 0), "8H");
    EXPECT_EQ(Shown(kFirstHand, 1), "3C");
    EXPECT_EQ(Shown(kSplitHand, 0), "8D");
    EXPECT_EQ(Shown(kSplitHand, 1), "");
    EXPECT_TRUE(game->table["lblBet(2)"].visible);
    EXPECT_EQ(Text("lblBet2"), "Bet Total: $20");
    // lblPlaying marks the hand being played, and the mark moves to the split hand when the first
    // hand stands.
    EXPECT_TRUE(game->table["lblPlaying(1)"].visible);
    EXPECT_FALSE(game->table["lblPlaying(2)"].visible);
    Next({"9C"});
    Click("cmdStand");
    EXPECT_EQ(Shown(kSplitHand, 1), "9C");
    EXPECT_TRUE(game->table["lblPlaying(2)"].visible);
    EXPECT_EQ(game->state.CurrentHand, kSplitHand);
    // The split is counted once.
    EXPECT_EQ(TimesPlayed("SPLIT"), 1);
}

TEST_F(BlackjackGameTest, ATwentyCardHandShowsEveryCardInItsRow) {
    Load(RulesWith({{5, "6"}}));
    // The player gets two aces, then 8 more aces, a 2 and 9 aces: 19 aces and a 2 make 21 in 20
    // cards over 18 hits, against the dealer's 10+7 = 17. The aces cycle through the four suits.
    std::vector<std::string> cards = {"AS", "10H", "AH", "7C"};
    const char* aces[] = {"AD", "AC", "AS", "AH"};
    for (int i = 0; i < 8; ++i) {
        cards.push_back(aces[i % 4]);
    }
    cards.push_back("2C");
    for (int i = 0; i < 9; ++i) {
        cards.push_back(aces[(i + 2) % 4]);
    }
    Deal(cards);
    for (int hit = 0; hit < 18; ++hit) {
        // Every hit before the last must leave the hand open for more.
        ASSERT_EQ(game->state.Mode, kModeAwait) << "hit " << hit;
        Click("cmdHit");
    }
    ASSERT_EQ(Hand(kFirstHand).CardCount(), 20);
    EXPECT_EQ(Hand(kFirstHand).Total, 21);
    EXPECT_EQ(Hand(kFirstHand).Status, kWon);
    int lastLeft = 0;
    for (int i = 0; i < 20; ++i) {
        // Hand cards 0 and 1 are dealt cards 0 and 2; the draws start at dealt card 4, so hand
        // card i from 2 on is dealt card i+2.
        const std::size_t dealt = i < 2 ? static_cast<std::size_t>(i * 2) : i + 2U;
        EXPECT_EQ(Shown(kFirstHand, i), cards[dealt]) << i;
        const Control& place = game->table[CardPlace(kFirstHand, i)];
        // Each place lies right of the one before and within 5460, so all 20 cards fit in the row.
        EXPECT_GT(place.left, lastLeft) << i;
        EXPECT_LE(place.left, 5460) << i;
        lastLeft = place.left;
    }
    // No 21st card is shown.
    EXPECT_EQ(Shown(kFirstHand, 20), "");
}

TEST_F(BlackjackGameTest, CardsPauseBetweenDealtCardsButNotBeforeTheFirstOrAHit) {
    Load(RulesWith({{19, "20"}}));
    HeldPacer pacer;
    // HeldPacer records each pause and holds the rest of the deal until RunAll.
    game->SetPacer(&pacer);
    Deal({"10H", "9S", "5D", "6C", "2D", "KC"});
    // Only the first card goes out before the first pause.
    EXPECT_EQ(Hand(kFirstHand).CardCount(), 1);
    EXPECT_EQ(Hand(kDealer).CardCount(), 0);
    // Buttons wait for the whole deal; clicks meanwhile go nowhere.
    Click("cmdHit");
    pacer.RunAll();
    // Three pauses of 2000, one before each dealt card after the first, with rule 19 set to 20.
    EXPECT_EQ(pacer.pauses, (std::vector<int>{2000, 2000, 2000}));
    EXPECT_EQ(game->state.Mode, kModeAwait);
    EXPECT_EQ(Hand(kFirstHand).CardCount(), 2);

    // A hit draws at once, with no pause.
    Click("cmdHit");
    EXPECT_EQ(Hand(kFirstHand).CardCount(), 3);
    EXPECT_EQ(pacer.pauses.size(), 3U);
    Click("cmdStand");
    // Standing passes play to the dealer, who waits on the pacer. After one more pause the
    // dealer's 9+6 draws the king and busts, so the player's 10+5+2 = 17 wins.
    EXPECT_EQ(game->state.Mode, kModeDealer);
    pacer.RunAll();
    EXPECT_EQ(pacer.pauses.size(), 4U);
    EXPECT_EQ(game->state.Mode, kModeOver);
    EXPECT_EQ(Hand(kFirstHand).Status, kWon);
    // The pacer is a local, so it is taken off before the test ends.
    game->SetPacer(nullptr);
}

TEST_F(BlackjackGameTest, NewDealDuringADealMovesNoMoney) {
    Load(RulesWith({{19, "10"}}));
    HeldPacer pacer;
    game->SetPacer(&pacer);
    // Queues a natural for the player, A+K, against the dealer's 9 and 7.
    Next({"AS", "9H", "KH", "7C"});
    Click("cmdDeal");
    EXPECT_FALSE(game->state.Idle);
    EXPECT_FALSE(game->menu["oPlayers"].enabled);
    // The new deal comes while the first deal is still held partway through.
    game->MenuCommand("gNewDeal");
    pacer.RunAll();
    // The abandoned natural is never paid; the fresh deal waits for the player.
    EXPECT_EQ(game->Bankroll(), kNewBankroll);
    EXPECT_EQ(framework->profile.Player(1).Score, 0);
    EXPECT_EQ(Hand(kFirstHand).CardCount(), 2);
    EXPECT_EQ(Hand(kDealer).CardCount(), 2);
    game->MenuCommand("gNewDeal");
    pacer.RunAll();
    EXPECT_EQ(game->Bankroll(), kNewBankroll);
    // Neither abandoned deal was recorded as a game.
    EXPECT_EQ(game->StatsRecord, ZeroStats(19));
    game->SetPacer(nullptr);
}

TEST_F(BlackjackGameTest, TheBetScrollBarSetsTheNextBetAndTheRulesString) {
    Load();
    // A scroll bar value of 16 sets the next bet, and both its label and the first two characters
    // of the game string follow it.
    game->Handle(ControlEvent::Change("hsbBetAmount", 16));
    EXPECT_EQ(Text("lblBetAmount"), "$16");
    EXPECT_EQ(framework->profile.GameString.substr(0, 2), "16");
    Deal({"10H", "9S", "6D", "8C"}, {"cmdStand"});
    // 10+6 = 16 loses to 9+8 = 17, so the bet of 16 is lost.
    EXPECT_EQ(game->Bankroll(), kNewBankroll - 16);
}

TEST_F(BlackjackGameTest, TheChosenBackDealsTheNextHoleCardAndIsStored) {
    Load();
    game->MenuCommand("oDeck");
    ASSERT_TRUE(game->table["picBacks"].visible);
    // Hovering over a back outlines that back only.
    game->Handle(ControlEvent::MouseMove(Indexed("lblDeck", 6)));
    int bordered = 0;
    for (int k = 0; k < kBackDesigns; ++k) {
        bordered += game->table[Indexed("lblDeck", k)].border == Border::FixedSingle ? 1 : 0;
    }
    EXPECT_EQ(bordered, 1);
    EXPECT_EQ(game->table["lblDeck(6)"].border, Border::FixedSingle);
    game->Click(Indexed("img_Back", 6));
    EXPECT_FALSE(game->table["picBacks"].visible);
    // Picking back 6 stores deck number 7 and the letter G at position 5 of the settings: back k
    // is stored as the letter k places after A.
    EXPECT_EQ(framework->profile.DeckNumber, 7);
    EXPECT_EQ(framework->profile.Settings.substr(5, 1), "G");
    Deal({"10H", "9S", "7D", "8C"});
    // The next hole card shows back 7.
    EXPECT_EQ(game->table[CardPlace(kDealer, 1)].picture, Picture::CardBack(7));
    // The first back is kept as "A", which reads back as back 1.
    game->MenuCommand("oDeck");
    game->Click(Indexed("lblDeck", 0));
    EXPECT_EQ(framework->profile.Settings.substr(5, 1), "A");
}

}  // namespace
}  // namespace vantrell::blackjack
