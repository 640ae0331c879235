#pragma once

#include <memory>

#include "CardDeck.h"
#include "Random.h"

namespace vantrell::blackjack {

// The deck type that OpenPack takes for a shoe of 1 to 6 packs: 1, 2, 10, 9, 8, 7.
int PackTypeFor(int numDecks);
// The cards held back at the end of a full shoe of fullDeck cards so that
// floor(fullDeck * pct / 100) - 1 of them are dealt before the reshuffle.
int HoldCountFor(int fullDeck, int reshufflePct);

// The shoe of one to six packs with its reshuffle point.
class BlackjackShoe {
  public:
    explicit BlackjackShoe(RandomSource& random);

    // A new shoe of numDecks packs, shuffled, holding back the cards past the reshuffle
    // point.
    void NewShoe(int numDecks, int reshufflePct);
    // True when the cards before the reshuffle point are all dealt.
    bool NeedsReshuffle() const { return deck_->CardsLeft() == 0; }
    // Every card goes back into the shoe, those on the table too, and it is shuffled.
    void Reshuffle();
    // The next card number (1 to 52).
    int Deal() { return deck_->Deal(); }

    const CardDeck& Deck() const { return *deck_; }
    CardDeck& Deck() { return *deck_; }

  private:
    RandomSource& random_;
    std::unique_ptr<CardDeck> deck_;
};

}  // namespace vantrell::blackjack
