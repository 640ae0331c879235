/*
 * Builds the multi-pack shoe on a card deck and sets how many cards stay undealt before a
 * reshuffle.
 */
#include "BlackjackShoe.h"

#include <array>

#include "BlackjackRules.h"

namespace vantrell::blackjack {

namespace {

constexpr std::array<int, kMaxDecks> kPackTypes = {1, 2, 10, 9, 8, 7};

}  // namespace

int PackTypeFor(int numDecks) {
    if (numDecks < 1 || numDecks > kMaxDecks) {
        return kPackTypes[0];
    }
    return kPackTypes[static_cast<std::size_t>(numDecks - 1)];
}

int HoldCountFor(int fullDeck, int reshufflePct) {
    // For 52 cards at 80: 52 * 80 / 100 = 41, so 52 - 41 + 1 = 12 cards are held back.
    return fullDeck - fullDeck * reshufflePct / 100 + 1;
}

BlackjackShoe::BlackjackShoe(RandomSource& random)
    : random_(random), deck_(std::make_unique<CardDeck>(random)) {}

void BlackjackShoe::NewShoe(int numDecks, int reshufflePct) {
    // A new deck replaces the old one, whose dealt and undealt cards are dropped.
    deck_ = std::make_unique<CardDeck>(random_);
    deck_->OpenPack(PackTypeFor(numDecks));
    deck_->Shuffle();
    deck_->SetHoldCount(HoldCountFor(deck_->FullDeck(), reshufflePct));
}

void BlackjackShoe::Reshuffle() {
    deck_->NewDeal();
    deck_->Shuffle();
}

}  // namespace vantrell::blackjack
