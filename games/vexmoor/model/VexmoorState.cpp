/*
 * Holds the cards of one Vexmoor game in fixed-depth arrays padded with kNoCard, and implements
 * the steps of play on them. Each pile keeps its cards packed from depth 1 downward with kNoCard
 * below them. TopCardAdd and TopCardRemove keep that packing by shifting the whole array by one
 * place. A deal runs in two steps that share DealCards: SortOutPack or TableauPickUp fills it,
 * then TableauDeal lays it out. LegalMove and NoMoves only read the piles.
 */
#include "VexmoorState.h"

#include <algorithm>
#include <stdexcept>

namespace vantrell::vexmoor {

int VexmoorState::CardsIn(int pile) const {
    const auto& cards = Piles[pile - 1];
    // Counts the places before the first kNoCard, which gives the card count only because piles
    // stay packed from the top. The pile number must be 1 to kPileCount.
    return static_cast<int>(std::find(cards.begin(), cards.end(), kNoCard) - cards.begin());
}

int VexmoorState::TableauCards() const {
    int cards = 0;
    for (int pile = kFirstTableauPile; pile <= kPileCount; ++pile) {
        cards += CardsIn(pile);
    }
    return cards;
}

void VexmoorState::TopCardAdd(int pile, CardCode card) {
    auto& cards = Piles[pile - 1];
    // No legal play fills a pile beyond its depth; refuse rather than lose its bottom card.
    if (cards.back() != kNoCard) {
        throw std::logic_error("pile " + std::to_string(pile) + " is full");
    }
    // Shifts every card one depth down into the last slot, which the check above proved empty,
    // then puts the new card at depth 1.
    std::copy_backward(cards.begin(), cards.end() - 1, cards.end());
    cards.front() = card;
}

void VexmoorState::TopCardRemove(int pile) {
    auto& cards = Piles[pile - 1];
    // On an empty pile this only copies kNoCard over kNoCard, so the pile stays empty.
    std::copy(cards.begin() + 1, cards.end(), cards.begin());
    cards.back() = kNoCard;
}

void VexmoorState::SortOutPack(std::span<const CardCode> pack) {
    DealCards.fill(kNoCard);
    std::size_t next = 0;
    for (CardCode card : pack) {
        if (PipOf(card) == kAce) {
            Piles[SuitOf(card) - 1][0] = card;
        } else if (next < DealCards.size()) {
            DealCards[next++] = card;
        }
    }
}

void VexmoorState::TableauPickUp() {
    DealCards.fill(kNoCard);
    std::size_t next = 0;
    for (int pile = kFirstTableauPile; pile <= kPileCount; ++pile) {
        for (CardCode card : Piles[pile - 1]) {
            if (card == kNoCard) {
                break;
            }
            DealCards[next++] = card;
        }
    }
}

void VexmoorState::TableauDeal() {
    for (int pile = kFirstTableauPile; pile <= kPileCount; ++pile) {
        Piles[pile - 1].fill(kNoCard);
    }
    for (int k = 0; k < kDealCardCount; ++k) {
        // k / 4 picks the pile and k % 4 the depth. For example, k = 5 goes to Piles[5][1], which
        // is pile 6 at depth 2. Trailing kNoCard entries leave the last piles empty.
        Piles[kFirstTableauPile - 1 + k / kCardsPerPile][k % kCardsPerPile] = DealCards[k];
    }
}

bool VexmoorState::LegalMove(int source, int target) const {
    if (!IsTableau(source) || source == target || (!IsFoundation(target) && !IsTableau(target))) {
        return false;
    }
    const CardCode card = Top(source);
    const CardCode under = Top(target);
    if (card == kNoCard || under == kNoCard) {
        return false;
    }
    // Compares card codes arithmetically: onto a foundation the moving card must be one more than
    // the top card, onto a tableau pile one less. An empty target is refused above.
    return IsFoundation(target) ? card == under + 1 : card == under - 1;
}

bool VexmoorState::NoMoves() const {
    for (int source = kFirstTableauPile; source <= kPileCount; ++source) {
        for (int target = 1; target <= kPileCount; ++target) {
            // Returns at the first legal move, so the worst case is 12 sources times 16 targets.
            if (LegalMove(source, target)) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace vantrell::vexmoor
