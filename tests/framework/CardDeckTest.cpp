/*
 * Exercises CardDeck, which deals card numbers from packs of ten compositions, where 0 is a joker
 * and -1 means no card. Most tests use a fixture deck drawing from a fixed-seed SeededRandom, and
 * follow a pack through OpenPack, Deal, SetHoldCount and NewDeal. Saved state goes out through
 * DeckState and comes back through Restore, which must refuse every malformed text and leave the
 * deck as it was. FixCards and ValuesToDeal force known deals, the latter through a
 * ScriptedRandom. The static DealPosition and DealValue map a random float to a 1-based place in
 * the undealt cards and back, and the last tests check uniformity and how the deck shares its
 * generator.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "CardDeck.h"
#include "Random.h"

namespace vantrell {
namespace {

// Each code becomes one byte of the string, so card numbers are stored raw; a joker (0) becomes
// '\0', which std::string holds like any other byte.
std::string Cards(std::initializer_list<int> codes) {
    std::string cards;
    for (int code : codes) {
        cards.push_back(static_cast<char>(code));
    }
    return cards;
}

// Builds the inclusive run first..last, e.g. CardRun(1, 3) gives bytes 1, 2, 3; it is empty when
// first > last.
std::string CardRun(int first, int last) {
    std::string cards;
    for (int code = first; code <= last; ++code) {
        cards.push_back(static_cast<char>(code));
    }
    return cards;
}

// A saved-state text: header fields as given, then the undealt cards.
std::string StateText(int type, int hold, int current, const std::string& cards) {
    // The header is 25 characters: "CDK1", the type in 2 digits, then hold, card count and current
    // + 1 in 3 digits each, then ten zeros. Current is stored plus one so that -1, no card dealt
    // yet, is written "000".
    char header[64];
    std::snprintf(header, sizeof header, "CDK1%02d%03d%03d%03d0000000000", type, hold,
                  static_cast<int>(cards.size()), current + 1);
    // header decays to a const char*, so this is the const char* + std::string overload and the
    // card bytes follow the 25-character header unchanged.
    return header + cards;
}

// The deck is dealt in place, and a deck that runs out contributes -1 for each remaining call.
std::vector<int> Deals(CardDeck& deck, int count) {
    std::vector<int> cards;
    for (int i = 0; i < count; ++i) {
        cards.push_back(deck.Deal());
    }
    return cards;
}

std::string UndealtCards(const CardDeck& deck) {
    // Drops the 25-character header, leaving the undealt card bytes in deck order.
    return deck.DeckState().substr(25);
}

class CardDeckTest : public ::testing::Test {
  protected:
    // random is declared before deck so that it is constructed first; the fixed seed makes every
    // run of a test draw the same values.
    SeededRandom random{20240611};
    CardDeck deck{random};
};

struct PackCase {
    int type;
    int fullDeck;
    // With copies and jokers this gives fullDeck, e.g. type 5: 52 × 2 + 4 = 108, and type 6: 24 ×
    // 2 = 48.
    int highestCard;  // cards run 1 .. highestCard
    int copies;       // of each of those
    int jokers;
};

// Each card is counted as it is dealt, so the order is random but the counts must match exactly;
// card 0 holds the joker count and is absent from expected when a pack has none.
TEST_F(CardDeckTest, EveryPackTypeDealsItsCompositionThenRunsOut) {
    const PackCase cases[] = {
        {1, 52, 52, 1, 0},  {2, 104, 52, 2, 0},  {3, 53, 52, 1, 1},  {4, 54, 52, 1, 2},
        {5, 108, 52, 2, 4}, {6, 48, 24, 2, 0},   {7, 312, 52, 6, 0}, {8, 260, 52, 5, 0},
        {9, 208, 52, 4, 0}, {10, 156, 52, 3, 0},
    };
    for (const PackCase& c : cases) {
        // The same deck serves every case, so OpenPack must reset it fully, whatever the previous
        // case dealt.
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
        // Dealing past the full pack gives -1 rather than repeating a card.
        EXPECT_EQ(deck.Deal(), -1) << c.type;
    }
}

TEST_F(CardDeckTest, GatheringLaysRunsOfCardsThenTheJokers) {
    deck.OpenPack(2);
    // OpenPack lays one run 1..highest card per copy, in order, before any shuffle.
    EXPECT_EQ(UndealtCards(deck), CardRun(1, 52) + CardRun(1, 52));
    deck.OpenPack(6);
    EXPECT_EQ(UndealtCards(deck), CardRun(1, 24) + CardRun(1, 24));
    deck.OpenPack(5);
    // The jokers come after all the runs, as the four '\0' bytes.
    EXPECT_EQ(UndealtCards(deck), CardRun(1, 52) + CardRun(1, 52) + std::string(4, '\0'));
}

TEST_F(CardDeckTest, SingleDeckDealsEachCardOnceThenReportsOutOfCards) {
    // The fixture deck is never opened here, so this is the default pack: 52 distinct cards 1..52,
    // as the checks on the seen set show.
    int lastCardEvents = 0;
    int outOfCardsEvents = 0;
    deck.LastCard = [&] { ++lastCardEvents; };
    deck.OutOfCards = [&] { ++outOfCardsEvents; };

    std::set<int> seen;
    for (int i = 0; i < 52; ++i) {
        const int card = deck.Deal();
        EXPECT_TRUE(seen.insert(card).second) << "card " << card << " dealt twice";
        // LastCard fires inside the 52nd deal (i == 51) and at no other time.
        EXPECT_EQ(lastCardEvents, i == 51 ? 1 : 0);
    }
    EXPECT_EQ(seen.size(), 52u);
    EXPECT_EQ(*seen.begin(), 1);
    EXPECT_EQ(*seen.rbegin(), 52);
    EXPECT_EQ(outOfCardsEvents, 0);

    EXPECT_EQ(deck.Deal(), -1);
    EXPECT_EQ(deck.Deal(), -1);
    // OutOfCards fires once per failed deal, so two calls past the end give two events.
    EXPECT_EQ(outOfCardsEvents, 2);
    // After a failed deal no card counts as the last one dealt, so pip is -1 and the name empty.
    EXPECT_EQ(deck.CardPip(), -1);
    EXPECT_EQ(deck.Cardx(), "");

    // NewDeal brings back the full pack without OpenPack.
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
    // deals is only incremented after Deal returns, so the deal in progress is deals + 1.
    deck.LastCard = [&] { lastCardAt = deals + 1; };  // during the deal being counted
    deck.OutOfCards = [&] { ++outOfCards; };

    while (deck.Deal() != -1) {
        ++deals;
    }
    // 312 cards in six packs less 10 held back leaves 302 to deal.
    EXPECT_EQ(deals, 302);
    EXPECT_EQ(lastCardAt, 302);
    EXPECT_EQ(outOfCards, 1);
    EXPECT_EQ(deck.CardsLeft(), 0);
    // Characters 6..11 are the hold field and the card-count field: the 10 held cards stay in the
    // saved text while CardsLeft is 0.
    EXPECT_EQ(deck.DeckState().substr(6, 6), "010010");

    deck.NewDeal();
    // NewDeal keeps the hold count, while OpenPack clears it to 0.
    EXPECT_EQ(deck.HoldCount(), 10);
    EXPECT_EQ(deck.CardsLeft(), 302);
    deck.OpenPack(7);
    EXPECT_EQ(deck.HoldCount(), 0);
}

TEST_F(CardDeckTest, HoldCountOutOfRangeBecomesZero) {
    // On a fresh 52-card deck a hold is kept only from 0 to 51, one below the cards left; 52, 53
    // and -1 are stored as 0.
    const std::pair<int, int> cases[] = {{10, 10}, {0, 0}, {51, 51}, {52, 0}, {53, 0}, {-1, 0}};
    for (const auto& [value, stored] : cases) {
        deck.SetHoldCount(value);
        EXPECT_EQ(deck.HoldCount(), stored) << value;
        // Each call replaces the previous hold, so CardsLeft is always 52 minus the hold just
        // stored.
        EXPECT_EQ(deck.CardsLeft(), 52 - stored) << value;
    }
    for (int i = 0; i < 40; ++i) {
        deck.Deal();
    }
    // 40 deals leave 12 cards, so a hold of 12 is refused and 11 is the largest kept, leaving one
    // card to deal.
    deck.SetHoldCount(12);  // as many as are left
    EXPECT_EQ(deck.HoldCount(), 0);
    deck.SetHoldCount(11);
    EXPECT_EQ(deck.HoldCount(), 11);
    EXPECT_EQ(deck.CardsLeft(), 1);
}

TEST_F(CardDeckTest, FreshDeckStateAndItsRestore) {
    // Type 01, hold 000, count 052 and current field 000 (no card dealt), then cards 1..52 in
    // gathering order.
    const std::string fresh = "CDK1010000520000000000000" + CardRun(1, 52);
    EXPECT_EQ(deck.DeckState(), fresh);

    SeededRandom otherRandom;
    CardDeck other(otherRandom);
    // The other deck is given a different pack, a hold and a dealt card so that Restore must
    // overwrite all three.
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
    // 104 cards, 7 dealt, 97 stored, 30 of them held back: 67 left to deal.
    deck.OpenPack(2);
    deck.SetHoldCount(30);
    for (int i = 0; i < 7; ++i) {
        deck.Deal();
    }
    const std::string saved = deck.DeckState();
    const int current = deck.CardPip();

    SeededRandom otherRandom;
    CardDeck other(otherRandom);
    other.Restore(saved);
    EXPECT_EQ(other.DeckState(), saved);
    EXPECT_EQ(other.FullDeck(), 104);
    EXPECT_EQ(other.HoldCount(), 30);
    EXPECT_EQ(other.CardsLeft(), 67);
    EXPECT_EQ(other.CardPip(), current);

    // Both decks hold the same cards in the same order and draw the same values.
    random.Seed(5);
    // Seeding both generators alike makes equal deals possible only if Restore carried over the
    // card order as well as the counts.
    otherRandom.Seed(5);
    for (int i = 0; i < 67; ++i) {
        ASSERT_EQ(deck.Deal(), other.Deal());
    }
    // Only the 67 dealable cards come out; the 30 held back do not.
    EXPECT_EQ(other.Deal(), -1);
}

TEST_F(CardDeckTest, RestoreTakesAHoldUpToTheCountWithoutTheRangeCheck) {
    // A shoe saved at its reshuffle point holds back every card it has left.
    deck.Restore(StateText(1, 3, 5, Cards({1, 2, 3})));
    EXPECT_EQ(deck.HoldCount(), 3);
    EXPECT_EQ(deck.CardsLeft(), 0);
    EXPECT_EQ(deck.Deal(), -1);
    deck.Restore(StateText(1, 2, 5, Cards({1, 2, 3})));
    EXPECT_EQ(deck.CardsLeft(), 1);
}

TEST_F(CardDeckTest, RestoreIgnoresInvalidTexts) {
    // Type 3 (53 cards with one joker), hold 2, current card 12 and undealt cards joker, 1, 13 and
    // 52.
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
        // more cards held back than there are
        StateText(1, 4, 5, Cards({1, 2, 3})),
        StateText(1, 40, 5, Cards({1, 2, 3})),
    };
    // A state that matches none of the cases, so any partial change by a refused text would show.
    deck.OpenPack(9);
    deck.Deal();
    const std::string before = deck.DeckState();
    for (const std::string& text : cases) {
        deck.Restore(text);
        // Only the header is printed because the card bytes are not readable text.
        EXPECT_EQ(deck.DeckState(), before) << text.substr(0, 25);
    }
    deck.Restore(valid);
    EXPECT_EQ(deck.DeckState(), valid);
    // Card 12 of a standard pack is suit (12 - 1) / 13 + 1 = 1 and pip (12 - 1) % 13 + 1 = 12.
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

// Restore with current set to c.card names a card as dealt last without dealing it; the one
// undealt card is there only so the text is valid.
TEST_F(CardDeckTest, NamesTheCardDealtLast) {
    // In packs of 52 cards per copy, card n has suit (n - 1) / 13 + 1 and pip (n - 1) % 13 + 1,
    // e.g. 38 gives 3 and 12. Type 6 has six per suit in the order Nine, Ten, Jack, Queen, King,
    // Ace, e.g. 16 gives suit 3 and place 3, the Queen.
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
        // A refused Restore would leave the previous case's deck, so the pack size is checked
        // before the names.
        ASSERT_EQ(deck.FullDeck(), c.type == 6 ? 48 : c.type == 7 ? 312 : c.type == 3 ? 53 : 52);
        EXPECT_EQ(deck.CardPip(), c.pip) << c.type << "/" << c.card;
        EXPECT_EQ(deck.CardSuit(), c.suit) << c.type << "/" << c.card;
        EXPECT_EQ(deck.Cardx(), c.name) << c.type << "/" << c.card;
        EXPECT_EQ(deck.CardPipx(), c.pipName) << c.type << "/" << c.card;
        EXPECT_EQ(deck.CardSuitx(), c.suitName) << c.type << "/" << c.card;
    }
}

// The unknown type 12 is recorded in the state, but the 48-card composition of type 6 is kept, and
// no naming rule applies to the card dealt.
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

// NewDeal puts the cards back in order before each case, so a place equals its card number until
// cards leave. Five of Clubs is 3 × 13 + 5 = 44, and with "9d", "10C", "jh" the cards 35 and 49
// leave after place 24, so that place still holds card 24.
TEST_F(CardDeckTest, FixedCardsComeFirstThenDealingIsRandom) {
    const FixCase cases[] = {
        {{"KH", "10s"}, {26, 10}},
        {{"as", "2S", "qd"}, {1, 2, 38}},  // each later place moves left as a card leaves
        {{"2S", "AS"}, {2, 1}},
        {{"5c", "5C"}, {44, 45}},  // places, not cards: the second 44th card is the Six
        {{"9d", "10C", "jh"}, {35, 49, 24}},
    };
    for (const FixCase& c : cases) {
        deck.NewDeal();
        ASSERT_TRUE(deck.FixCards(static_cast<int>(c.names.size()), c.names));
        for (int expected : c.deals) {
            EXPECT_EQ(deck.Deal(), expected) << c.names.front();
        }
        std::set<int> dealt(c.deals.begin(), c.deals.end());
        const int next = deck.Deal();
        // Once the fixed cards are used up the next deal is random, yet it must be a card still in
        // the deck.
        EXPECT_TRUE(next >= 1 && next <= 52 && !dealt.count(next)) << next;
    }
}

TEST_F(CardDeckTest, FixCardsUsesOnlyTheCountedNames) {
    const std::vector<std::string> names{"KH", "10s"};
    // A count of 1 takes only "KH", card 13 + 13 = 26, and ignores "10s".
    ASSERT_TRUE(deck.FixCards(1, names));
    EXPECT_EQ(deck.Deal(), 26);
    // A count above the list's size, or a negative one, is refused.
    EXPECT_FALSE(deck.FixCards(3, names));
    EXPECT_FALSE(deck.FixCards(-1, names));
}

TEST_F(CardDeckTest, FixCardsRefusesAWholeListWithACardItCannotDeal) {
    const std::vector<std::string> refused[] = {
        {"KH", "X"},                        // a joker
        {"KH", "QX"},                       // no such suit
        {"KH", "0S"},                       // pip 0
        {"TD", "KH"},                       // a letter pip other than A J Q K
        {"KH", "1H"},                       // a pip written other than A, 2 .. 10, J, Q, K
        {"XYZc", "KH"}, {"KH", "\u00c4S"},  // two characters, three bytes
        {"KH", ""},
    };
    // QS is card 12, the value the final deal must still show.
    ASSERT_TRUE(deck.FixCards(1, std::vector<std::string>{"QS"}));
    for (const auto& names : refused) {
        // names[1] is printed because in most lists the second name is the refused one.
        EXPECT_FALSE(deck.FixCards(static_cast<int>(names.size()), names)) << names[1];
    }
    // The list fixed before is still the one dealt.
    EXPECT_EQ(deck.Deal(), 12);
}

TEST_F(CardDeckTest, FixedPlaceBeyondTheUndealtCardsGivesARandomCard) {
    deck.OpenPack(6);
    // King of Clubs stands for place 52, past the 48 undealt cards of this pack.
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
        // The same three cards are restored each round, and 40 rounds let the random first deal
        // fall on each of them.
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

// DealPosition turns r in [0, 1) into a place 1..count: 0 gives 1 and the float just below 1 gives
// count.
TEST(CardDeckPosition, CoversEveryPlaceForEveryDeckSize) {
    const float belowOne = std::nextafter(1.0f, 0.0f);
    for (int count = 1; count <= 312; ++count) {
        EXPECT_EQ(CardDeck::DealPosition(count, 0.0f), 1) << count;
        EXPECT_EQ(CardDeck::DealPosition(count, belowOne), count) << count;
    }
    // 52 × 0.5 + 1 = 27, and 52 × (1/52) + 1 gives 2.
    EXPECT_EQ(CardDeck::DealPosition(52, 0.5f), 27);
    EXPECT_EQ(CardDeck::DealPosition(52, 1.0f / 52.0f), 2);
}

// The deal position as the deck defines it: the product and the sum each rounded to
// single precision. Both are exact in double, so only the two casts round.
int ReferencePosition(int deckCount, float r) {
    const auto scaled = static_cast<float>(static_cast<double>(deckCount) * r);
    const auto position = static_cast<float>(static_cast<double>(scaled) + 1.0);
    // The clamp keeps the result in 1..deckCount even where rounding would reach deckCount + 1.
    return std::max(std::min(static_cast<int>(position), deckCount), 1);
}

TEST(CardDeckPosition, MatchesSinglePrecisionAtEveryBucketEdge) {
    // Floats on both sides of every edge k / count of every deck size a game uses; a
    // multiply-add fused into one rounding moves some of these edges.
    int checked = 0;
    for (int count = 1; count <= 312; ++count) {
        for (int k = 1; k < count; ++k) {
            // The edge k / count is rounded to float, and then six floats are walked outwards on
            // each side; at step 0 both are the edge itself.
            float below = static_cast<float>(k) / static_cast<float>(count);
            float above = below;
            for (int step = 0; step < 6; ++step) {
                for (float r : {below, above}) {
                    ASSERT_EQ(CardDeck::DealPosition(count, r), ReferencePosition(count, r))
                        << count << " cards, r = " << r;
                    ++checked;
                }
                below = std::nextafter(below, 0.0f);
                above = std::nextafter(above, 1.0f);
            }
        }
    }
    // Each count gives (count - 1) × 12 checks, 12 × 311 × 312 / 2 = 582192 in all.
    EXPECT_GT(checked, 500000);
}

// DealValue is the inverse of DealPosition: for each place it returns an r in [0, 1) that maps
// back to that place.
TEST(CardDeckPosition, DealValueFallsInsideItsPosition) {
    for (int count = 1; count <= 312; ++count) {
        for (int position = 1; position <= count; ++position) {
            const float r = CardDeck::DealValue(count, position);
            ASSERT_GE(r, 0.0f);
            ASSERT_LT(r, 1.0f);
            ASSERT_EQ(CardDeck::DealPosition(count, r), position) << count;
        }
    }
}

TEST(CardDeckScript, ScriptedValuesDealKnownCards) {
    // 52 cards: the last one; 51 left: the first; 50 left (2 .. 51): the 25th, card 26.
    ScriptedRandom script(
        {CardDeck::DealValue(52, 52), CardDeck::DealValue(51, 1), CardDeck::DealValue(50, 25)});
    CardDeck deck(script);
    deck.Shuffle();
    EXPECT_EQ(deck.Deal(), 52);
    EXPECT_EQ(deck.Deal(), 1);
    EXPECT_EQ(deck.Deal(), 26);
    // Card 26 is suit 2, pip 13.
    EXPECT_EQ(deck.Cardx(), "King of Hearts");
    // Past the end of the script every value is 0: the first undealt card.
    EXPECT_EQ(deck.Deal(), 2);
    EXPECT_EQ(deck.Deal(), 3);
}

TEST(CardDeckScript, ValuesToDealFollowTheCardsLeavingTheDeck) {
    ScriptedRandom script;
    CardDeck deck(script);
    deck.OpenPack(2);
    // Type 2 holds two of each card, so 13 may be asked twice; each value must allow for the cards
    // already gone before it.
    const std::vector<int> wanted{13, 13, 1, 52, 14};
    const std::optional<std::vector<float>> values = deck.ValuesToDeal(wanted);
    ASSERT_TRUE(values);
    EXPECT_EQ(values->size(), wanted.size());
    script.Add(*values);
    for (int card : wanted) {
        EXPECT_EQ(deck.Deal(), card);
    }
    // One scripted value is used for each deal.
    EXPECT_EQ(script.Used(), wanted.size());
    // Asking for no card, a joker the pack lacks, or a card dealt out.
    EXPECT_FALSE(deck.ValuesToDeal(std::vector<int>{-1}));
    EXPECT_FALSE(deck.ValuesToDeal(std::vector<int>{0}));
    EXPECT_FALSE(deck.ValuesToDeal(std::vector<int>{53}));
    // Both 13s have been dealt, so a third cannot be.
    EXPECT_FALSE(deck.ValuesToDeal(std::vector<int>{13}));
    deck.OpenPack(3);
    EXPECT_TRUE(deck.ValuesToDeal(std::vector<int>{0}));
}

TEST(CardDeckScript, ValuesToDealStopAtTheHoldCount) {
    SeededRandom random;
    CardDeck deck(random);
    // Two cards with one held back leave a single card to deal, so asking for two is refused.
    deck.Restore(StateText(1, 1, -1, Cards({5, 6})));
    EXPECT_TRUE(deck.ValuesToDeal(std::vector<int>{6}));
    EXPECT_FALSE(deck.ValuesToDeal(std::vector<int>{6, 5}));
}

TEST(CardDeckScript, ShoeReshufflesAndDealsFromTheScript) {
    // A two-pack shoe that reshuffles at 80 %: 104 - 83 + 1 cards held back, 82 dealt.
    ScriptedRandom script;
    CardDeck shoe(script);
    shoe.OpenPack(2);
    shoe.SetHoldCount(22);
    int lastCardEvents = 0;
    shoe.LastCard = [&] { ++lastCardEvents; };

    CardDeck fresh(script);
    fresh.OpenPack(2);
    script.Add(*shoe.ValuesToDeal(std::vector<int>{52, 1, 1}));
    // After 52, 1 and 1 leave, the top cards are 2 and 3, which the value 0 then deals in turn.
    script.Add(std::vector<float>(79, 0.0f));  // the rest of the shoe from the top
    // After the reshuffle every card is back, those dealt before included.
    script.Add(*fresh.ValuesToDeal(std::vector<int>{1, 40, 52, 1}));

    std::vector<int> dealt;
    for (int i = 0; i < 86; ++i) {
        // The shoe runs dry after 3 + 79 = 82 deals; NewDeal keeps the hold of 22 and brings back
        // all 104 cards.
        if (shoe.CardsLeft() == 0) {
            EXPECT_EQ(dealt.size(), 82u);
            EXPECT_EQ(lastCardEvents, 1);
            shoe.NewDeal();
            shoe.Shuffle();
        }
        dealt.push_back(shoe.Deal());
    }
    EXPECT_EQ(std::vector<int>(dealt.begin(), dealt.begin() + 5),
              (std::vector<int>{52, 1, 1, 2, 3}));
    EXPECT_EQ(std::vector<int>(dealt.begin() + 82, dealt.end()), (std::vector<int>{1, 40, 52, 1}));
    // 3 + 79 + 4 values, one per deal.
    EXPECT_EQ(script.Used(), 86u);
    // 104 cards less 22 held back and 4 dealt after the reshuffle.
    EXPECT_EQ(shoe.CardsLeft(), 104 - 22 - 4);
}

// Deck b never shuffles yet deals the same as a, so with a SeededRandom the Shuffle here leaves
// the generator's sequence as it was.
TEST(CardDeckScript, SeededDeckReplaysItsDealAfterShuffle) {
    SeededRandom first(31);
    SeededRandom second(31);
    CardDeck a(first);
    CardDeck b(second);
    a.NewDeal();
    a.Shuffle();
    const std::vector<int> dealt = Deals(a, 52);
    EXPECT_EQ(dealt, Deals(b, 52));

    // The same seed again gives the same game again.
    first.Seed(31);
    a.NewDeal();
    a.Shuffle();
    EXPECT_EQ(Deals(a, 52), dealt);
}

TEST(CardDeckStatistics, FirstCardIsUniform) {
    SeededRandom random(977);
    CardDeck deck(random);
    constexpr int kCards = 52;
    constexpr int kPerCard = 400;
    std::vector<int> counts(kCards + 1, 0);
    // 52 × 400 = 20800 fresh deals, counting only the first card of each.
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
    // The two end cards must occur at all, which a place computed one off at either end would
    // prevent.
    EXPECT_GT(counts[1], 0);
    EXPECT_GT(counts[kCards], 0);
}

TEST(CardDeckStatistics, DeckDrawsFromTheSharedGeneratorAndShuffleReseedsIt) {
    // Unlike SeededRandom above, here Shuffle on one deck changes its deals even after both
    // generators are seeded alike.
    RandomGenerator first;
    RandomGenerator second;
    first.Seed(1);
    second.Seed(1);
    CardDeck a(first);
    CardDeck b(second);
    EXPECT_EQ(Deals(a, 20), Deals(b, 20));

    a.NewDeal();
    b.NewDeal();
    first.Seed(1);
    second.Seed(1);
    a.Shuffle();
    EXPECT_NE(Deals(a, 20), Deals(b, 20));
}

}  // namespace
}  // namespace vantrell
