/*
 * Tests Card, a suit and pip pair with three forms: the number 1..52 in suit order, 13 per suit,
 * the code suit × 100 + pip, and a short name such as "10H" that Parse reads back in either case.
 * One loop walks every card through all three forms and back; a table pins known cards to their
 * names. Anything outside a standard pack becomes the default Card, which has number -1, code
 * kNoCard, the Nothing picture and empty names. Parse is held to exact forms only.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "Card.h"

namespace vantrell {
namespace {

TEST(Card, EveryNumberCodeAndNameRoundTrips) {
    for (int number = 1; number <= 52; ++number) {
        const Card card = Card::FromNumber(number);
        // E.g. number 23 gives suit 2 and pip 10, so code 210 and the name "10H".
        const int suit = (number - 1) / 13 + 1;
        const int pip = (number - 1) % 13 + 1;
        EXPECT_EQ(card, (Card{suit, pip})) << number;
        EXPECT_EQ(card.Number(), number);
        EXPECT_EQ(card.Code(), suit * 100 + pip) << number;
        EXPECT_EQ(SuitOf(card.Code()), suit) << number;
        EXPECT_EQ(PipOf(card.Code()), pip) << number;
        EXPECT_EQ(Card::FromCode(card.Code()), card) << number;
        EXPECT_EQ(card.Face(), Picture::CardFace(number)) << number;
        EXPECT_EQ(Card::Parse(card.ShortName()), card) << card.ShortName();
        std::string lower = card.ShortName();
        // Only A..Z are lowered; the digits of names such as "10H" stay as they are.
        for (char& c : lower) {
            c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
        }
        EXPECT_EQ(Card::Parse(lower), card) << lower;
    }
}

struct KnownCard {
    int number;
    CardCode code;
    const char* shortName;
    const char* name;
};

TEST(Card, KnownCardsByNumberCodeAndName) {
    const KnownCard cases[] = {
        {1, 101, "AS", "Ace of Spades"},      {13, 113, "KS", "King of Spades"},
        {14, 201, "AH", "Ace of Hearts"},     {23, 210, "10H", "Ten of Hearts"},
        {38, 312, "QD", "Queen of Diamonds"}, {40, 401, "AC", "Ace of Clubs"},
        {50, 411, "JC", "Jack of Clubs"},     {52, 413, "KC", "King of Clubs"},
    };
    for (const KnownCard& c : cases) {
        const Card card = Card::FromNumber(c.number);
        EXPECT_EQ(card.Code(), c.code) << c.number;
        EXPECT_EQ(card.ShortName(), c.shortName) << c.number;
        EXPECT_EQ(card.Name(), c.name) << c.number;
    }
}

// Code 100 has pip 0, 114 pip 14, 501 suit 5, 13 suit 0, and -101 is negative, so none names a
// card.
TEST(Card, AnythingOutsideThePackIsNoCard) {
    const Card fromNumbers[] = {Card::FromNumber(0), Card::FromNumber(-1), Card::FromNumber(53)};
    const Card fromCodes[] = {Card::FromCode(kNoCard), Card::FromCode(100), Card::FromCode(114),
                              Card::FromCode(501),     Card::FromCode(13),  Card::FromCode(-101)};
    for (const Card& card : fromNumbers) {
        EXPECT_EQ(card, Card{});
    }
    for (const Card& card : fromCodes) {
        EXPECT_EQ(card, Card{});
    }
    // Cards built directly with an out-of-range suit or pip are not cards either, and give the
    // same empty results as Card{}.
    for (const Card& card : {Card{}, Card{1, 0}, Card{1, 14}, Card{0, 5}, Card{5, 1}}) {
        EXPECT_FALSE(card.IsCard());
        EXPECT_EQ(card.Number(), -1);
        EXPECT_EQ(card.Code(), kNoCard);
        EXPECT_EQ(card.Face(), Picture::Nothing());
        EXPECT_EQ(card.ShortName(), "");
        EXPECT_EQ(card.Name(), "");
    }
    EXPECT_EQ(PipName(0), "");
    EXPECT_EQ(PipName(14), "");
    EXPECT_EQ(SuitName(0), "");
    EXPECT_EQ(SuitName(5), "");
}

struct ParseCase {
    const char* name;
    std::optional<Card> card;
};

// A name is one pip (A, 2..10, J, Q, K) followed by one suit letter (S, H, D, C), in either case,
// with nothing before, between or after.
TEST(Card, ParseReadsPipThenSuitLetterInEitherCase) {
    const ParseCase cases[] = {
        {"9C", Card{kClub, 9}},
        {"10H", Card{kHeart, 10}},
        {"KH", Card{kHeart, kKing}},
        {"as", Card{kSpade, kAce}},
        {"10s", Card{kSpade, 10}},
        {"qD", Card{kDiamond, kQueen}},
        {"Jc", Card{kClub, kJack}},
        {"2s", Card{kSpade, 2}},
        // refused: no card of a standard pack, or not written as one
        {"", std::nullopt},
        {"X", std::nullopt},  // a joker
        {"S", std::nullopt},
        {"10", std::nullopt},
        {"KX", std::nullopt},
        {"1H", std::nullopt},
        {"0S", std::nullopt},
        {"11H", std::nullopt},
        {"010H", std::nullopt},
        {"TD", std::nullopt},
        {"XYZc", std::nullopt},
        {" KH", std::nullopt},
        {"KH ", std::nullopt},
        {"K H", std::nullopt},
        {"\u00c4S", std::nullopt},
    };
    for (const ParseCase& c : cases) {
        EXPECT_EQ(Card::Parse(c.name), c.card) << '"' << c.name << '"';
    }
}

}  // namespace
}  // namespace vantrell
