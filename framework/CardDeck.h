#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Card.h"
#include "Random.h"

namespace vantrell {

// The deck (or shoe) of every game. Each deal draws uniformly from the undealt cards,
// so no separate shuffling pass exists.
//
// Card numbers: 1 to 52 for a standard pack (Card::FromNumber), 0 a joker, -1 no card.
// The 48-card pack (type 6) numbers its cards 1 to 24: suit = (n - 1) / 6 + 1, and
// (n - 1) % 6 gives Nine, Ten, Jack, Queen, King, Ace.
class CardDeck {
  public:
    static constexpr char kFormatVersion = '1';
    // "CDKvddhhhcccfffrrrrrrrrrr": version, type, hold, count, current card + 1, reserved.
    static constexpr std::size_t kStateHeaderLength = 25;

    // Starts as if OpenPack(1) had been called. Every deal draws from `random`.
    explicit CardDeck(RandomSource& random);

    // Size of a full deck of the current type.
    int FullDeck() const { return fullDeck_; }
    // Undealt cards that can still be dealt: the undealt count less the hold count.
    int CardsLeft() const;
    // Undealt cards that Deal never deals (0 = deal to the end).
    int HoldCount() const { return holdCount_; }
    // A value below 0 or not below the undealt count stores 0.
    void SetHoldCount(int count);
    // The whole state as one text, read back by Restore.
    std::string DeckState() const;

    // Pip (1 to 13) and suit (1 to 4) of the card dealt last; -1 with no card,
    // 0 for a joker or a type the deck does not know.
    int CardPip() const;
    int CardSuit() const;
    // "Ace of Spades", "Joker"; empty with no card.
    std::string Cardx() const;
    // "Ace" to "King", "Joker"; empty with no card.
    std::string CardPipx() const;
    // "Spade" to "Club"; empty for a joker or with no card.
    std::string CardSuitx() const;

    // Pack types 1 to 10; another type is stored but keeps the current composition.
    void OpenPack(int type);
    // Gathers every card of the composition back; the hold count and fixed list stay.
    void NewDeal();
    // Asks the generator for a fresh stream: the clock-seeded one of play re-seeds, a
    // seeded or scripted one of a test keeps its stream so the deal can be replayed.
    void Shuffle();
    // The next card, or -1 when no card can be dealt.
    int Deal();
    // Takes back a state written by DeckState; any other text changes nothing, and so
    // does a state that holds back more cards than it has.
    void Restore(std::string_view state);
    // The next `count` deals return names[0], names[1], ... ("KH", "10s", "as"). The
    // names are positions in a freshly gathered type-1 deck. A list holding a name
    // that cannot be dealt (a joker, an unknown suit, no pip) is refused whole; the
    // result says whether it was taken.
    bool FixCards(int count, std::span<const std::string> names);

    // Raised when a deal leaves exactly the held cards.
    std::function<void()> LastCard;
    // Raised when Deal finds no dealable card.
    std::function<void()> OutOfCards;

    // 1-based position in `deckCount` undealt cards for the generator value r in [0, 1):
    // the whole part of deckCount * r + 1, computed in single precision.
    static int DealPosition(int deckCount, float r);
    // A generator value that deals `position` (1 .. deckCount): the middle of its range.
    static float DealValue(int deckCount, int position);
    // The generator values that make the coming deals return `cards` in order (fixed
    // cards aside); none when one of them is not among the dealable cards by then.
    std::optional<std::vector<float>> ValuesToDeal(std::span<const int> cards) const;

  private:
    // What CardPip and CardSuit report for no card (-1), a joker or an unknown type (0);
    // none for a card that has a pip and a suit.
    std::optional<int> NoPipOrSuit() const;

    RandomSource& random_;
    int deckType_ = 1;
    int fullDeck_ = 52;
    int jokerCount_ = 0;
    int blockSize_ = 52;
    std::string deckCards_;  // one character per undealt card, its code the card number
    int holdCount_ = 0;
    int currentCard_ = -1;
    // Positions in deckCards_ of the cards to deal next, the next one last.
    std::vector<int> fixedCards_;
    int fixedCount_ = 0;
};

}  // namespace vantrell
