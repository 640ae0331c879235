#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "CardDeck.h"
#include "Random.h"

namespace vantrell {
namespace {

std::string Cards(std::initializer_list<int> codes) {
    std::string cards;
    for (int code : codes) {
        cards.push_back(static_cast<char>(code));
    }
    return cards;
}

std::string CardRun(int first, int last) {
    std::string cards;
    for (int code = first; code <= last; ++code) {
        cards.push_back(static_cast<char>(code));
    }
    return cards;
}

// A saved-state text: header fields as given, then the undealt cards.
std::string StateText(int type, int hold, int current, const std::string& cards) {
    char header[64];
    std::snprintf(header, sizeof header, "CDK1%02d%03d%03d%03d0000000000", type, hold,
                  static_cast<int>(cards.size()), current + 1);
    return header + cards;
}

std::string UndealtCards(const CardDeck& deck) {
    return deck.DeckState().substr(25);
}

class CardDeckTest : public ::testing::Test {
  protected:
    CardDeckTest() { random.Seed(20240611); }

    RandomGenerator random;
    CardDeck deck{random};
};

struct PackCase {
    int type;
    int fullDeck;
    int highestCard;  // cards run 1 .. highestCard
    int copies;       // of each of those
    int jokers;
};

TEST_F(CardDeckTest, EveryPackTypeDealsItsCompositionThenRunsOut) {
    const PackCase cases[] = {
        {1, 52, 52, 1, 0},  {2, 104, 52, 2, 0},  {3, 53, 52, 1, 1},  {4, 54, 52, 1, 2},
        {5, 108, 52, 2, 4}, {6, 48, 24, 2, 0},   {7, 312, 52, 6, 0}, {8, 260, 52, 5, 0},
        {9, 208, 52, 4, 0}, {10, 156, 52, 3, 0},
    };
    for (const PackCase& c : cases) {
        deck.OpenPack(c.type);
        EXPECT_EQ(deck.FullDeck(), c.fullDeck) << c.type;
        EXPECT_EQ(deck.CardsLeft(), c.fullDeck) << c.type;
        std::map<int, int> dealt;
        for (int i = 0; i < c.fullDeck; ++i) {
            ++dealt[deck.Deal()];
        }
        std::map<int, int> expected;
        for (int card = 1; card <= c.highestCard; ++card) {
            expected[card] = c.copies;
        }
        if (c.jokers > 0) {
            expected[0] = c.jokers;
        }
        EXPECT_EQ(dealt, expected) << c.type;
        EXPECT_EQ(deck.Deal(), -1) << c.type;
    }
}

TEST_F(CardDeckTest, GatheringLaysRunsOfCardsThenTheJokers) {
    deck.OpenPack(2);
    EXPECT_EQ(UndealtCards(deck), CardRun(1, 52) + CardRun(1, 52));
    deck.OpenPack(6);
    EXPECT_EQ(UndealtCards(deck), CardRun(1, 24) + CardRun(1, 24));
    deck.OpenPack(5);
    EXPECT_EQ(UndealtCards(deck), CardRun(1, 52) + CardRun(1, 52) + std::string(4, '\0'));
}

TEST_F(CardDeckTest, SingleDeckDealsEachCardOnceThenReportsOutOfCards) {
    int lastCardEvents = 0;
    int outOfCardsEvents = 0;
    deck.LastCard = [&] { ++lastCardEvents; };
    deck.OutOfCards = [&] { ++outOfCardsEvents; };

    std::set<int> seen;
    for (int i = 0; i < 52; ++i) {
        const int card = deck.Deal();
        EXPECT_TRUE(seen.insert(card).second) << "card " << card << " dealt twice";
        EXPECT_EQ(lastCardEvents, i == 51 ? 1 : 0);
    }
    EXPECT_EQ(seen.size(), 52u);
    EXPECT_EQ(*seen.begin(), 1);
    EXPECT_EQ(*seen.rbegin(), 52);
    EXPECT_EQ(outOfCardsEvents, 0);

    EXPECT_EQ(deck.Deal(), -1);
    EXPECT_EQ(deck.Deal(), -1);
    EXPECT_EQ(outOfCardsEvents, 2);
    EXPECT_EQ(deck.CardPip(), -1);
    EXPECT_EQ(deck.Cardx(), "");

    deck.NewDeal();
    EXPECT_EQ(deck.CardsLeft(), 52);
    EXPECT_NE(deck.Deal(), -1);
}

TEST_F(CardDeckTest, ShoeStopsAtItsHoldCount) {
    deck.OpenPack(7);
    deck.SetHoldCount(10);
    int lastCardAt = 0;
    int outOfCards = 0;
    int deals = 0;
    deck.LastCard = [&] { lastCardAt = deals + 1; };  // during the deal being counted
    deck.OutOfCards = [&] { ++outOfCards; };

    while (deck.Deal() != -1) {
        ++deals;
    }
    EXPECT_EQ(deals, 302);
    EXPECT_EQ(lastCardAt, 302);
    EXPECT_EQ(outOfCards, 1);
    EXPECT_EQ(deck.CardsLeft(), 0);
    EXPECT_EQ(deck.DeckState().substr(6, 6), "010010");

    deck.NewDeal();
    EXPECT_EQ(deck.HoldCount(), 10);
    EXPECT_EQ(deck.CardsLeft(), 302);
    deck.OpenPack(7);
    EXPECT_EQ(deck.HoldCount(), 0);
}

TEST_F(CardDeckTest, HoldCountOutOfRangeBecomesZero) {
    const std::pair<int, int> cases[] = {{10, 10}, {0, 0}, {51, 51}, {52, 0}, {53, 0}, {-1, 0}};
    for (const auto& [value, stored] : cases) {
        deck.SetHoldCount(value);
        EXPECT_EQ(deck.HoldCount(), stored) << value;
        EXPECT_EQ(deck.CardsLeft(), 52 - stored) << value;
    }
    for (int i = 0; i < 40; ++i) {
        deck.Deal();
    }
    deck.SetHoldCount(12);  // as many as are left
    EXPECT_EQ(deck.HoldCount(), 0);
    deck.SetHoldCount(11);
    EXPECT_EQ(deck.HoldCount(), 11);
    EXPECT_EQ(deck.CardsLeft(), 1);
}

TEST_F(CardDeckTest, FreshDeckStateAndItsRestore) {
    const std::string fresh = "CDK1010000520000000000000" + CardRun(1, 52);
    EXPECT_EQ(deck.DeckState(), fresh);

    RandomGenerator otherRandom;
    CardDeck other(otherRandom);
    other.OpenPack(7);
    other.SetHoldCount(20);
    other.Deal();
    other.Restore(fresh);
    EXPECT_EQ(other.DeckState(), fresh);
    EXPECT_EQ(other.FullDeck(), 52);
    EXPECT_EQ(other.HoldCount(), 0);
    EXPECT_EQ(other.CardPip(), -1);
}

TEST_F(CardDeckTest, RestoreResumesADealInProgress) {
    deck.OpenPack(2);
    deck.SetHoldCount(30);
    for (int i = 0; i < 7; ++i) {
        deck.Deal();
    }
    const std::string saved = deck.DeckState();
    const int current = deck.CardPip();

    RandomGenerator otherRandom;
    CardDeck other(otherRandom);
    other.Restore(saved);
    EXPECT_EQ(other.DeckState(), saved);
    EXPECT_EQ(other.FullDeck(), 104);
    EXPECT_EQ(other.HoldCount(), 30);
    EXPECT_EQ(other.CardsLeft(), 67);
    EXPECT_EQ(other.CardPip(), current);

    // Both decks hold the same cards in the same order and draw the same values.
    random.Seed(5);
    otherRandom.Seed(5);
    for (int i = 0; i < 67; ++i) {
        ASSERT_EQ(deck.Deal(), other.Deal());
    }
    EXPECT_EQ(other.Deal(), -1);
}

TEST_F(CardDeckTest, RestoreTakesAHoldBeyondTheCountWithoutTheRangeCheck) {
    deck.Restore(StateText(1, 40, 5, Cards({1, 2, 3})));
    EXPECT_EQ(deck.HoldCount(), 40);
    EXPECT_EQ(deck.CardsLeft(), 0);
    EXPECT_EQ(deck.Deal(), -1);
}

TEST_F(CardDeckTest, RestoreIgnoresInvalidTexts) {
    const std::string valid = StateText(3, 2, 12, Cards({0, 1, 13, 52}));
    const std::string cases[] = {
        // the format's checks, in order
        "CDK",
        "CDX1030020040130000000000" + Cards({0, 1, 13, 52}),
        "CDK2030020040130000000000" + Cards({0, 1, 13, 52}),
        "CDK103002004013000000000",
        StateText(0, 0, -1, Cards({1})),
        StateText(11, 0, -1, Cards({1})),
        valid + Cards({2}),
        valid.substr(0, valid.size() - 1),
        // cards that no deck of the type holds, and a negative hold
        StateText(1, 0, -1, Cards({1, 53})),
        StateText(1, 0, -1, Cards({1, 0})),
        StateText(6, 0, -1, Cards({1, 25})),
        StateText(1, 0, -1, Cards({7, 7})),
        StateText(2, 0, -1, Cards({7, 7, 7})),
        StateText(4, 0, -1, Cards({0, 0, 0})),
        StateText(1, 0, 53, Cards({1})),
        StateText(1, 0, 0, Cards({1})),
        StateText(6, 0, 25, Cards({1})),
        "CDK101-01003000" + std::string(10, '0') + Cards({1, 2, 3}),
    };
    deck.OpenPack(9);
    deck.Deal();
    const std::string before = deck.DeckState();
    for (const std::string& text : cases) {
        deck.Restore(text);
        EXPECT_EQ(deck.DeckState(), before) << text.substr(0, 25);
    }
    deck.Restore(valid);
    EXPECT_EQ(deck.DeckState(), valid);
    EXPECT_EQ(deck.Cardx(), "Queen of Spades");
}

struct NameCase {
    int type;
    int card;
    int pip;
    int suit;
    const char* name;
    const char* pipName;
    const char* suitName;
};

TEST_F(CardDeckTest, NamesTheCardDealtLast) {
    const NameCase cases[] = {
        {1, 1, 1, 1, "Ace of Spades", "Ace", "Spade"},
        {1, 23, 10, 2, "Ten of Hearts", "Ten", "Heart"},
        {1, 38, 12, 3, "Queen of Diamonds", "Queen", "Diamond"},
        {1, 40, 1, 4, "Ace of Clubs", "Ace", "Club"},
        {1, 52, 13, 4, "King of Clubs", "King", "Club"},
        {7, 24, 11, 2, "Jack of Hearts", "Jack", "Heart"},
        {6, 1, 9, 1, "Nine of Spades", "Nine", "Spade"},
        {6, 6, 1, 1, "Ace of Spades", "Ace", "Spade"},
        {6, 7, 9, 2, "Nine of Hearts", "Nine", "Heart"},
        {6, 16, 12, 3, "Queen of Diamonds", "Queen", "Diamond"},
        {6, 17, 13, 3, "King of Diamonds", "King", "Diamond"},
        {6, 24, 1, 4, "Ace of Clubs", "Ace", "Club"},
        {3, 0, 0, 0, "Joker", "Joker", ""},
        {1, -1, -1, -1, "", "", ""},
    };
    for (const NameCase& c : cases) {
        deck.Restore(StateText(c.type, 0, c.card, Cards({2})));
        ASSERT_EQ(deck.FullDeck(), c.type == 6 ? 48 : c.type == 7 ? 312 : c.type == 3 ? 53 : 52);
        EXPECT_EQ(deck.CardPip(), c.pip) << c.type << "/" << c.card;
        EXPECT_EQ(deck.CardSuit(), c.suit) << c.type << "/" << c.card;
        EXPECT_EQ(deck.Cardx(), c.name) << c.type << "/" << c.card;
        EXPECT_EQ(deck.CardPipx(), c.pipName) << c.type << "/" << c.card;
        EXPECT_EQ(deck.CardSuitx(), c.suitName) << c.type << "/" << c.card;
    }
}

TEST_F(CardDeckTest, UnknownTypeKeepsTheCompositionAndNamesNoCard) {
    deck.OpenPack(6);
    deck.OpenPack(12);
    EXPECT_EQ(deck.FullDeck(), 48);
    EXPECT_EQ(deck.DeckState().substr(4, 2), "12");
    EXPECT_EQ(UndealtCards(deck), CardRun(1, 24) + CardRun(1, 24));
    EXPECT_GE(deck.Deal(), 1);
    EXPECT_EQ(deck.CardPip(), 0);
    EXPECT_EQ(deck.CardSuit(), 0);
    EXPECT_EQ(deck.Cardx(), "");
    EXPECT_EQ(deck.CardPipx(), "");
    EXPECT_EQ(deck.CardSuitx(), "");
}

struct FixCase {
    std::vector<std::string> names;
    std::vector<int> deals;
};

TEST_F(CardDeckTest, FixedCardsComeFirstThenDealingIsRandom) {
    const FixCase cases[] = {
        {{"KH", "10s"}, {26, 10}},
        {{"as", "2S", "qd"}, {1, 2, 38}},  // each later place moves left as a card leaves
        {{"2S", "AS"}, {2, 1}},
        {{"5c", "5C"}, {44, 45}},  // places, not cards: the second 44th card is the Six
        {{"1h", "9d", "XYZc"}, {14, 35, 49}},
    };
    for (const FixCase& c : cases) {
        deck.NewDeal();
        ASSERT_TRUE(deck.FixCards(static_cast<int>(c.names.size()), c.names));
        for (int expected : c.deals) {
            EXPECT_EQ(deck.Deal(), expected) << c.names.front();
        }
        std::set<int> dealt(c.deals.begin(), c.deals.end());
        const int next = deck.Deal();
        EXPECT_TRUE(next >= 1 && next <= 52 && !dealt.count(next)) << next;
    }
}

TEST_F(CardDeckTest, FixCardsUsesOnlyTheCountedNames) {
    const std::vector<std::string> names{"KH", "10s"};
    ASSERT_TRUE(deck.FixCards(1, names));
    EXPECT_EQ(deck.Deal(), 26);
    EXPECT_FALSE(deck.FixCards(3, names));
    EXPECT_FALSE(deck.FixCards(-1, names));
}

TEST_F(CardDeckTest, FixCardsRefusesAWholeListWithACardItCannotDeal) {
    const std::vector<std::string> refused[] = {
        {"KH", "X"},        // a joker
        {"KH", "QX"},       // no such suit
        {"KH", "0S"},       // pip 0
        {"TD", "KH"},       // a letter pip other than A J Q K
        {"KH", "\u00c4S"},  // two characters, three bytes: pip 0, not Ten
        {"KH", ""},
    };
    ASSERT_TRUE(deck.FixCards(1, std::vector<std::string>{"QS"}));
    for (const auto& names : refused) {
        EXPECT_FALSE(deck.FixCards(static_cast<int>(names.size()), names)) << names[1];
    }
    // The list fixed before is still the one dealt.
    EXPECT_EQ(deck.Deal(), 12);
}

TEST_F(CardDeckTest, FixedPlaceBeyondTheUndealtCardsGivesARandomCard) {
    deck.OpenPack(6);
    ASSERT_TRUE(deck.FixCards(2, std::vector<std::string>{"KC", "3S"}));
    const int first = deck.Deal();
    EXPECT_GE(first, 1);
    EXPECT_LE(first, 24);
    // The third place holds the Jack of Spades, or the Queen when the random card lay
    // before it.
    const int second = deck.Deal();
    EXPECT_TRUE(second == 3 || second == 4) << second;
}

TEST_F(CardDeckTest, RandomCardInAGonePlaceShiftsTheLaterFixedPlaces) {
    // Three cards left; the King of Spades' place (13) is gone, the Two's place (2)
    // holds the 6. Whichever card the random deal takes, the 6 comes next unless it
    // was the one taken.
    for (int round = 0; round < 40; ++round) {
        deck.Restore(StateText(1, 0, -1, Cards({5, 6, 7})));
        ASSERT_TRUE(deck.FixCards(2, std::vector<std::string>{"KS", "2S"}));
        const int first = deck.Deal();
        const int second = deck.Deal();
        if (first == 6) {
            EXPECT_EQ(second, 7);
        } else {
            EXPECT_EQ(second, 6) << "after " << first;
        }
    }
}

TEST(CardDeckPosition, CoversEveryPlaceForEveryDeckSize) {
    const float belowOne = std::nextafter(1.0f, 0.0f);
    for (int count = 1; count <= 312; ++count) {
        EXPECT_EQ(CardDeck::DealPosition(count, 0.0f), 1) << count;
        EXPECT_EQ(CardDeck::DealPosition(count, belowOne), count) << count;
    }
    EXPECT_EQ(CardDeck::DealPosition(52, 0.5f), 27);
    EXPECT_EQ(CardDeck::DealPosition(52, 1.0f / 52.0f), 2);
}

TEST(CardDeckStatistics, FirstCardIsUniform) {
    RandomGenerator random;
    random.Seed(977);
    CardDeck deck(random);
    constexpr int kCards = 52;
    constexpr int kPerCard = 400;
    std::vector<int> counts(kCards + 1, 0);
    for (int i = 0; i < kCards * kPerCard; ++i) {
        deck.NewDeal();
        ++counts[static_cast<std::size_t>(deck.Deal())];
    }
    double chiSquare = 0;
    for (int card = 1; card <= kCards; ++card) {
        const double difference = counts[static_cast<std::size_t>(card)] - kPerCard;
        chiSquare += difference * difference / kPerCard;
    }
    // 51 degrees of freedom: 87.97 is exceeded by chance once in a thousand. A card
    // dealt twice as often as it should be, or never, adds about 400 on its own.
    EXPECT_LT(chiSquare, 87.97);
    EXPECT_GT(counts[1], 0);
    EXPECT_GT(counts[kCards], 0);
}

TEST(CardDeckStatistics, DeckDrawsFromTheSharedGeneratorAndShuffleReseedsIt) {
    RandomGenerator first;
    RandomGenerator second;
    first.Seed(1);
    second.Seed(1);
    CardDeck a(first);
    CardDeck b(second);
    std::vector<int> dealsA;
    std::vector<int> dealsB;
    for (int i = 0; i < 20; ++i) {
        dealsA.push_back(a.Deal());
        dealsB.push_back(b.Deal());
    }
    EXPECT_EQ(dealsA, dealsB);

    a.NewDeal();
    b.NewDeal();
    first.Seed(1);
    second.Seed(1);
    a.Shuffle();
    dealsA.clear();
    dealsB.clear();
    for (int i = 0; i < 20; ++i) {
        dealsA.push_back(a.Deal());
        dealsB.push_back(b.Deal());
    }
    EXPECT_NE(dealsA, dealsB);
}

}  // namespace
}  // namespace vantrell
