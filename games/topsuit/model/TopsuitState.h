#pragma once

#include <array>

#include "Card.h"

namespace vantrell::topsuit {

constexpr int kPiles = 4;
constexpr int kRows = 13;
constexpr int kSlots = kPiles * kRows;  // 52
constexpr int kDeals = 13;
// The discard pile's picture follows the 52 tableau slots.
constexpr int kDiscardSlot = kSlots;

// What a click on the discard pile did.
enum class TakeBackResult {
    Nothing,   // the game is over or nothing was discarded
    Refused,   // the last discard cannot go back where it came from
    TakenBack  // the last discard lies on its pile again
};

// The cards of one Topsuit game and the rules that read them. Slot s belongs to pile
// s % 4 and lies in row s / 4; a pile's cards fill its slots from the pile's number up
// in steps of 4, its top card lies at NextSlot - 4.
struct TopsuitState {
    // Suit and pip of each pile's top card; 0 when the pile is empty.
    std::array<int, kPiles> TopSuit{};
    std::array<int, kPiles> TopPip{};
    // The card lying at each slot; kNoCard where no card lies.
    std::array<CardCode, kSlots> SlotCard{};
    std::array<int, kPiles> NextSlot{0, 1, 2, 3};
    int DealsLeft = kDeals;
    // The discard history, counted from 1 (entry 0 unused): the n-th discarded card, the
    // slot it came from and the card that lay under it there (kNoCard when it was the
    // pile's only card).
    std::array<CardCode, kSlots + 1> DiscardCard{};
    std::array<int, kSlots + 1> DiscardSlot{};
    std::array<CardCode, kSlots + 1> DiscardUnder{};
    int Discards = 0;
    // Discards made before the last deal, plus 1: discard n can be taken back only from
    // n = DealMark on.
    int DealMark = 1;

    static constexpr int PileOf(int slot) { return slot % kPiles; }
    bool PileEmpty(int pile) const { return NextSlot[pile] < kPiles; }
    // The slot of the pile's top card, -1 when the pile is empty.
    int TopSlot(int pile) const { return PileEmpty(pile) ? -1 : NextSlot[pile] - kPiles; }
    // Whether a card lies at slot and is the top card of its pile.
    bool IsTop(int slot) const;
    // The card on the discard pile, kNoCard when it is empty.
    CardCode DiscardTop() const { return DiscardCard[Discards]; }
    int CardsOnTableau() const;

    // Whether the top card of slot's pile may be discarded: another pile's top card is of
    // its suit and higher, an ace counting highest. An ace is never discarded.
    bool LegalMove(int slot) const;
    // Every pile holds a card and the four top cards are of four suits.
    bool NoMoves() const;

    // One card onto each pile, pile 0 first; the deal ends the take-backs of earlier
    // discards.
    void Deal(const std::array<CardCode, kPiles>& cards);
    // The top card at slot goes to the discard pile when LegalMove allows it; false when
    // nothing was done.
    bool Discard(int slot);
    // The top card at slot goes into the empty pile; false when nothing was done.
    bool MoveToEmptyPile(int slot, int pile);
    // Whether the last discard could go back where it came from: made since the last deal,
    // its pile grown no further and the card it lay on still under its place.
    bool CanTakeBack() const;
    TakeBackResult TakeBack();

    bool operator==(const TopsuitState&) const = default;

  private:
    void PlaceOnTop(int slot, CardCode card);
    void LiftTop(int pile);
};

}  // namespace vantrell::topsuit
