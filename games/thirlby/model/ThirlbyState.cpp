/*
 * Keeps the cards of a Thirlby game in slots and derives each pile's top card from them. Place and
 * TakeOff are the steps that put a card into a slot or take it out, and each keeps SlotCard,
 * TopPip, TopSuit and NextSlot in agreement; Deal, DiscardCard and Undo are built on them. The
 * discards form a stack numbered from 1. PendingMates is filled when a pair's first card goes, and
 * it limits the next discard until the pair is finished or taken back.
 */
#include "ThirlbyState.h"

#include <algorithm>

namespace vantrell::thirlby {

int ThirlbyState::PileOf(int slot) {
    // Slot 37 is pile 2 (37 mod 5); slot 51 is pile 6 (5 + 51 - 50).
    return slot >= kFirstExtraSlot ? kTableauPiles + slot - kFirstExtraSlot : slot % kTableauPiles;
}

int ThirlbyState::TopSlot(int pile) const {
    // The top card lies one deal before the next free slot: next slot 17 gives top slot 12.
    return TopPip[pile] == 0 ? -1 : NextSlot[pile] - kTableauPiles;
}

bool ThirlbyState::IsTop(int slot) const {
    return slot >= 0 && slot < kSlots && TopSlot(PileOf(slot)) == slot;
}

std::vector<int> ThirlbyState::PilesOfNextDeal() const {
    // The last deal places the two remaining cards, since ten deals of five cover 50 of the 52.
    if (DealsLeft == 1) {
        return {5, 6};
    }
    if (DealsLeft > 1) {
        return {0, 1, 2, 3, 4};
    }
    return {};
}

void ThirlbyState::Place(int slot, CardCode card) {
    const int pile = PileOf(slot);
    SlotCard[slot] = card;
    TopPip[pile] = PipOf(card);
    TopSuit[pile] = SuitOf(card);
    // Only a pile's next slot is ever filled, so the placed card becomes the pile's top.
    NextSlot[pile] = slot + kTableauPiles;
}

void ThirlbyState::TakeOff(int slot) {
    const int pile = PileOf(slot);
    SlotCard[slot] = kNoCard;
    NextSlot[pile] = slot;
    const CardCode under =
        slot >= kTableauPiles && slot < kFirstExtraSlot ? SlotCard[slot - kTableauPiles] : kNoCard;
    TopPip[pile] = PipOf(under);
    TopSuit[pile] = SuitOf(under);
}

void ThirlbyState::Deal(const std::function<CardCode()>& nextCard) {
    const std::vector<int> piles = PilesOfNextDeal();
    if (piles.empty()) {
        return;
    }
    for (int pile : piles) {
        Place(NextSlot[pile], nextCard());
    }
    --DealsLeft;
    // Discards made before this deal now fall below the mark and can't be taken back: with 7
    // discards so far the mark becomes 8.
    FirstDiscardOfDeal = DiscardCount + 1;
}

std::vector<int> ThirlbyState::Mates(int slot, Rules rules) const {
    std::vector<int> mates;
    const int rank = PipOf(SlotCard[slot]);
    const int own = PileOf(slot);
    for (int pile = 0; pile < kPiles; ++pile) {
        // The card's own pile is scanned too, but no pip pairs with itself, because 13 is odd.
        if (TopPip[pile] != 0 && rank + TopPip[pile] == kPairTotal) {
            mates.push_back(TopSlot(pile));
        }
        const bool underneath = slot >= kTableauPiles && slot < kFirstExtraSlot;
        // Under EZR the card directly under slot is added once, when the scan reaches the card's
        // own pile.
        if (rules == Rules::Ezr && pile == own && underneath &&
            rank + PipOf(SlotCard[slot - kTableauPiles]) == kPairTotal) {
            mates.push_back(slot - kTableauPiles);
        }
    }
    return mates;
}

bool ThirlbyState::ValidMate(int slot) const {
    return std::find(PendingMates.begin(), PendingMates.end(), slot) != PendingMates.end();
}

bool ThirlbyState::MayDiscard(int slot, Rules rules) const {
    if (!IsTop(slot)) {
        return false;
    }
    if (PairPending()) {
        // While a pair is pending only a listed mate goes, so a king is refused too.
        return ValidMate(slot);
    }
    return PipOf(SlotCard[slot]) == kKing || !Mates(slot, rules).empty();
}

bool ThirlbyState::DiscardCard(int slot, Rules rules) {
    if (!MayDiscard(slot, rules)) {
        return false;
    }
    if (PairPending()) {
        // The second card finishes the pair.
        PendingMates.clear();
    } else if (PipOf(SlotCard[slot]) != kKing) {
        // A king records no mates, so it never leaves a pair pending.
        FindMates(slot, rules);
    }
    // Pre-increment keeps index 0 as the empty record, so DiscardTop gives kNoCard on an empty
    // pile.
    Discards[++DiscardCount] = {SlotCard[slot], slot};
    TakeOff(slot);
    return true;
}

UndoResult ThirlbyState::Undo(Rules rules) {
    if (DiscardCount == 0) {
        return UndoResult::Nothing;
    }
    if (DiscardCount < FirstDiscardOfDeal) {
        return UndoResult::NotThisDeal;
    }
    const DiscardRecord back = Discards[DiscardCount];
    // Clearing the record keeps the stack above DiscardCount empty, which operator== compares.
    Discards[DiscardCount--] = {};
    Place(back.slot, back.code);
    // A pair still pending means the card taken back was that pair's first card, so the pair is
    // dropped.
    const bool firstOfPair = PairPending();
    PendingMates.clear();
    if (firstOfPair || PipOf(back.code) == kKing || DiscardCount == 0) {
        return UndoResult::TookBack;
    }
    // The card taken back completed a pair: its first card is pending again, with the
    // mates it has as if it lay on its pile once more.
    const DiscardRecord first = Discards[DiscardCount];
    const int pile = PileOf(first.slot);
    const CardCode slotCard = SlotCard[first.slot];
    const int topPip = TopPip[pile];
    const int topSuit = TopSuit[pile];
    const int nextSlot = NextSlot[pile];
    // The first card goes back on its pile only for the moment that Mates needs it as a top card;
    // the four saved fields then restore the pile exactly.
    Place(first.slot, first.code);
    std::vector<int> mates = Mates(first.slot, rules);
    SlotCard[first.slot] = slotCard;
    TopPip[pile] = topPip;
    TopSuit[pile] = topSuit;
    NextSlot[pile] = nextSlot;
    PendingMates = std::move(mates);
    return UndoResult::TookBack;
}

bool ThirlbyState::NoMovesLeft(Rules rules) const {
    for (int i = 0; i < kPiles; ++i) {
        if (TopPip[i] == kKing) {
            return false;
        }
        for (int j = 0; j < kPiles; ++j) {
            // The pair i equal to j is included harmlessly, because no pip doubles to 13.
            if (TopPip[i] != 0 && TopPip[i] + TopPip[j] == kPairTotal) {
                return false;
            }
        }
    }
    if (rules == Rules::Ezr) {
        for (int i = 0; i < kTableauPiles; ++i) {
            // NextSlot 10 or more means a card lies under the top one: with NextSlot 17 the top is
            // slot 12 and the card under it is slot 7.
            if (NextSlot[i] >= 2 * kTableauPiles &&
                PipOf(SlotCard[NextSlot[i] - 2 * kTableauPiles]) + TopPip[i] == kPairTotal) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace vantrell::thirlby
