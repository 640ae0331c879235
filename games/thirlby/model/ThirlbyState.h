#pragma once

#include <array>
#include <functional>
#include <vector>

#include "Card.h"

namespace vantrell::thirlby {

constexpr int kTableauPiles = 5;
// Piles 0-4 are the tableau, 5 and 6 the two extra piles of the last deal.
constexpr int kPiles = 7;
// Slots 0-49 hold the tableau (slot 5 * deal + pile), 50 and 51 the extra piles; the
// slot number is also the index of the card's picture, and 52 is the discard pile's.
constexpr int kSlots = 52;
constexpr int kDiscardSlot = 52;
constexpr int kFirstExtraSlot = 50;
constexpr int kDeals = 11;
constexpr int kMaxMates = 4;
constexpr int kPairTotal = 13;

// The pairing rule: Standard pairs a card only with cards that were top cards when it was
// discarded; EZR also with the card lying directly under it.
enum class Rules { Standard, Ezr };

struct DiscardRecord {
    CardCode code = kNoCard;
    int slot = -1;
    bool operator==(const DiscardRecord&) const = default;
};

// What a click on the discard pile did.
enum class UndoResult {
    Nothing,      // no card was ever discarded
    NotThisDeal,  // every discard came before the latest deal
    TookBack,
};

// The cards of one Thirlby game and the rules that read them.
struct ThirlbyState {
    // The card in each slot, kNoCard while the slot is empty.
    std::array<CardCode, kSlots> SlotCard{};
    // The pip and suit of each pile's top card, 0 while the pile is empty.
    std::array<int, kPiles> TopPip{};
    std::array<int, kPiles> TopSuit{};
    // The slot a pile's next card goes into; its top card lies in the slot 5 before.
    std::array<int, kPiles> NextSlot{0, 1, 2, 3, 4, 50, 51};
    int DealsLeft = kDeals;
    // Discards[n] is the n-th card discarded (n from 1); DiscardCount of them so far.
    std::array<DiscardRecord, kSlots + 1> Discards{};
    int DiscardCount = 0;
    // The number the first discard after the latest deal gets: only discards from it on
    // can be taken back.
    int FirstDiscardOfDeal = 1;
    // While the first card of a pair is discarded and its partner not yet: the slots of
    // the cards that may complete the pair, in pile order. Empty otherwise.
    std::vector<int> PendingMates;

    // The pile a slot belongs to: slot mod 5 in the tableau, 5 and 6 for slots 50 and 51.
    static int PileOf(int slot);
    // The pile's top slot, -1 when the pile is empty.
    int TopSlot(int pile) const;
    // Whether the slot holds a pile's top card: the only cards that can be played.
    bool IsTop(int slot) const;
    int CardsLeft() const { return kSlots - DiscardCount; }
    bool PairPending() const { return !PendingMates.empty(); }
    // The card on top of the discard pile, kNoCard when it is empty.
    CardCode DiscardTop() const { return Discards[DiscardCount].code; }
    // The piles the next deal goes to, in dealing order: 0 to 4, or on the last deal 5, 6.
    std::vector<int> PilesOfNextDeal() const;

    // One deal: the piles of the next deal each get the next card.
    void Deal(const std::function<CardCode()>& nextCard);

    // The slots of the cards that would complete a pair with the top card in slot.
    std::vector<int> Mates(int slot, Rules rules) const;
    void FindMates(int slot, Rules rules) { PendingMates = Mates(slot, rules); }
    bool ValidMate(int slot) const;
    // Whether the top card in slot may be discarded now.
    bool MayDiscard(int slot, Rules rules) const;
    // Discards the top card in slot when the rules allow it (a king alone, the first card
    // of a pair that has mates, or a pending pair's mate); false changes nothing.
    bool DiscardCard(int slot, Rules rules);
    // Takes back the latest discard of the current deal.
    UndoResult Undo(Rules rules);
    // No king and no pair is among the top cards (with EZR, nor a top card and the one
    // under it).
    bool NoMovesLeft(Rules rules) const;

    bool operator==(const ThirlbyState&) const = default;

  private:
    void Place(int slot, CardCode card);
    void TakeOff(int slot);
};

}  // namespace vantrell::thirlby
