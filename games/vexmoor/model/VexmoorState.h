#pragma once

#include <array>
#include <span>

#include "Card.h"

namespace vantrell::vexmoor {

// Piles are numbered 1 to 16: 1 to 4 the foundations (pile s holds suit s), 5 to 16 the
// tableau, top row left to right, then the second row. Depths run 1 (the top, playable
// card) to 15.
constexpr int kPileCount = 16;
constexpr int kFoundationCount = 4;
constexpr int kFirstTableauPile = kFoundationCount + 1;
constexpr int kTableauPileCount = kPileCount - kFoundationCount;
// Four dealt cards and the Queen down to the Two of one suit on a King.
constexpr int kPileDepth = 15;
constexpr int kCardsPerPile = 4;
constexpr int kDealCardCount = kTableauPileCount * kCardsPerPile;

constexpr bool IsFoundation(int pile) {
    return pile >= 1 && pile <= kFoundationCount;
}
constexpr bool IsTableau(int pile) {
    return pile >= kFirstTableauPile && pile <= kPileCount;
}

// The cards of one Vexmoor game and the rules that read them.
struct VexmoorState {
    // Piles[pile - 1][depth - 1]; kNoCard below a pile's last card.
    std::array<std::array<CardCode, kPileDepth>, kPileCount> Piles{};
    // The tableau cards in the order the next deal lays them out; kNoCard for unused places.
    std::array<CardCode, kDealCardCount> DealCards{};

    CardCode At(int pile, int depth) const { return Piles[pile - 1][depth - 1]; }
    CardCode Top(int pile) const { return At(pile, 1); }
    int CardsIn(int pile) const;
    // All thirteen cards of its suit are on the foundation.
    bool FoundationFull(int pile) const { return At(pile, kSuitCards) != kNoCard; }
    int TableauCards() const;

    // Pushes card on top of the pile, every card below moving one depth down.
    void TopCardAdd(int pile, CardCode card);
    // Takes the top card off the pile, every card below moving one depth up.
    void TopCardRemove(int pile);

    // The first deal: each ace to its foundation, every other card into DealCards in the
    // order of the pack.
    void SortOutPack(std::span<const CardCode> pack);
    // Collects the tableau into DealCards, pile by pile, each from its top down.
    void TableauPickUp();
    // Lays DealCards out on the tableau, four to a pile in order, the first of each four
    // on top.
    void TableauDeal();

    // Whether the top card of pile source may go on pile target: onto a foundation as the
    // next card of its suit, or onto a tableau card of its suit one rank higher.
    bool LegalMove(int source, int target) const;
    // No top card can go anywhere.
    bool NoMoves() const;

    bool operator==(const VexmoorState&) const = default;
};

}  // namespace vantrell::vexmoor
