/*
 * Applies Topsuit's moves to the slot arrays: a pile's cards sit at slots pile, pile + 4, pile + 8
 * and so on, and NextSlot marks where its next card goes. PlaceOnTop and LiftTop are the only
 * steps that change a pile, and each keeps TopSuit and TopPip equal to the suit and pip of the
 * card at NextSlot - 4, or 0 for an empty pile; LegalMove and NoMoves read only those marks.
 * Discards are logged from index 1 so TakeBack can undo them, the latest first.
 */
#include "TopsuitState.h"

namespace vantrell::topsuit {

bool TopsuitState::IsTop(int slot) const {
    // Slot 9 lies in pile 1, for example, and is its top only while NextSlot[1] is 13.
    return slot >= 0 && slot < kSlots && TopSlot(PileOf(slot)) == slot;
}

int TopsuitState::CardsOnTableau() const {
    int cards = 0;
    for (int pile = 0; pile < kPiles; ++pile) {
        // NextSlot / 4 is the pile's card count: NextSlot 10 means pile 2 holds slots 2 and 6,
        // while an empty pile's NextSlot is below 4 and counts 0.
        cards += NextSlot[pile] / kPiles;
    }
    return cards;
}

bool TopsuitState::LegalMove(int slot) const {
    if (slot < 0 || slot >= kSlots) {
        return false;
    }
    const int pile = PileOf(slot);
    if (TopPip[pile] == kAce) {
        return false;
    }
    for (int other = 0; other < kPiles; ++other) {
        // Empty piles, with suit 0, never count; when slot's own pile is empty its suit 0 matches
        // no other pile.
        if (other == pile || TopSuit[other] == 0 || TopSuit[other] != TopSuit[pile]) {
            continue;
        }
        // An ace counts above every pip, whatever its value.
        if (TopPip[other] > TopPip[pile] || TopPip[other] == kAce) {
            return true;
        }
    }
    return false;
}

bool TopsuitState::NoMoves() const {
    for (int pile = 0; pile < kPiles; ++pile) {
        if (TopSuit[pile] == 0) {
            return false;
        }
        // Any two tops of one suit leave a possible discard.
        for (int other = pile + 1; other < kPiles; ++other) {
            if (TopSuit[other] == TopSuit[pile]) {
                return false;
            }
        }
    }
    return true;
}

void TopsuitState::PlaceOnTop(int slot, CardCode card) {
    const int pile = PileOf(slot);
    SlotCard[slot] = card;
    TopSuit[pile] = SuitOf(card);
    TopPip[pile] = PipOf(card);
    // The slot is expected to be the pile's next slot; the card after it goes 4 slots further on.
    NextSlot[pile] = slot + kPiles;
}

// The pile's top card leaves it; the card under it, if any, becomes the top.
void TopsuitState::LiftTop(int pile) {
    const int slot = TopSlot(pile);
    if (slot < 0) {
        return;
    }
    SlotCard[slot] = kNoCard;
    NextSlot[pile] = slot;
    // Lifting a row-0 card empties the pile, so its top marks go back to 0.
    if (slot - kPiles < 0) {
        TopSuit[pile] = 0;
        TopPip[pile] = 0;
    } else {
        TopSuit[pile] = SuitOf(SlotCard[slot - kPiles]);
        TopPip[pile] = PipOf(SlotCard[slot - kPiles]);
    }
}

void TopsuitState::Deal(const std::array<CardCode, kPiles>& cards) {
    if (DealsLeft <= 0) {
        return;
    }
    for (int pile = 0; pile < kPiles; ++pile) {
        PlaceOnTop(NextSlot[pile], cards[pile]);
    }
    --DealsLeft;
    // Only discards numbered from DealMark on, those made after this deal, can be taken back.
    DealMark = Discards + 1;
}

bool TopsuitState::Discard(int slot) {
    if (!IsTop(slot) || !LegalMove(slot)) {
        return false;
    }
    ++Discards;
    DiscardCard[Discards] = SlotCard[slot];
    DiscardSlot[Discards] = slot;
    // Recorded so that CanTakeBack can tell whether the card it lay on is still there.
    DiscardUnder[Discards] = slot - kPiles < 0 ? kNoCard : SlotCard[slot - kPiles];
    LiftTop(PileOf(slot));
    return true;
}

bool TopsuitState::MoveToEmptyPile(int slot, int pile) {
    if (!IsTop(slot) || pile < 0 || pile >= kPiles || !PileEmpty(pile)) {
        return false;
    }
    const CardCode card = SlotCard[slot];
    LiftTop(PileOf(slot));
    PlaceOnTop(pile, card);
    return true;
}

bool TopsuitState::CanTakeBack() const {
    if (Discards <= 0 || Discards < DealMark) {
        return false;
    }
    const int slot = DiscardSlot[Discards];
    // A card moved into the emptied place since then would have raised NextSlot past the slot.
    if (NextSlot[PileOf(slot)] != slot) {
        return false;
    }
    const CardCode under = slot - kPiles < 0 ? kNoCard : SlotCard[slot - kPiles];
    return under == DiscardUnder[Discards];
}

TakeBackResult TopsuitState::TakeBack() {
    if (Discards <= 0) {
        return TakeBackResult::Nothing;
    }
    if (!CanTakeBack()) {
        return TakeBackResult::Refused;
    }
    const int slot = DiscardSlot[Discards];
    // Puts the card back at its own slot, where NextSlot points, which restores its pile's top
    // marks.
    PlaceOnTop(slot, DiscardCard[Discards]);
    DiscardCard[Discards] = kNoCard;
    DiscardSlot[Discards] = 0;
    DiscardUnder[Discards] = kNoCard;
    --Discards;
    return TakeBackResult::TakenBack;
}

}  // namespace vantrell::topsuit
