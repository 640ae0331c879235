#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "FakeServices.h"
#include "Framework.h"
#include "TempFolder.h"
#include "TestCards.h"
#include "ThirlbyGame.h"

namespace vantrell::thirlby {

// "9C" -> 409; "10H" -> 210.
CardCode Code(const std::string& name);
std::string Name(CardCode card);

// The 52 cards in dealing order, which is slot order: the named ones first ("" for a card
// not named anywhere), completed with the cards not named, from the King of Clubs down.
std::vector<std::string> DealingOrder(const std::vector<std::string>& slots);

// What is wrong between the game's cards, its counters and its table; empty when all holds.
std::vector<std::string> InvariantProblems(const ThirlbyGame& game);

#define EXPECT_THIRLBY_INVARIANTS(game) \
    EXPECT_EQ(::vantrell::thirlby::InvariantProblems(game), std::vector<std::string>{})

extern const char kInvalidMove[];
extern const char kPairPending[];
extern const char kNothingToTakeBack[];

// A Thirlby window loaded headless in a fresh program folder, played through the same
// handlers as the window's; the invariants are checked after every event.
class ThirlbyTest : public ::testing::Test {
  protected:
    ThirlbyTest();

    // Fixes the deck to these cards in slot order, then deals the first five.
    void StartWith(const std::vector<std::string>& slots);
    void Click(const std::string& control);
    void Drop(const std::string& source, const std::string& target);
    void Deal() { Click("imgBack"); }
    void Discard(int slot) { Drop(SlotPicture(slot), "lblDropArea"); }
    void Undo() { Click("lblDropArea"); }
    void Menu(const std::string& item);
    // Deals, with no discard, until that many deals are left.
    void DealUntilLeft(int dealsLeft);
    // A refused discard: the "Invalid Move!" box, and nothing else changes.
    void ExpectRefused(int slot);
    // The text of the latest message box, "" when none was shown since the last call.
    std::string NewMessage();
    // The names of the sounds played so far, in order.
    std::vector<std::string> SoundNames() const;
    // The card a picture shows as its name; "" when it shows none.
    std::string Shown(int slot) const;
    // Discards every king and pair it can find, first cards in pile order, until none
    // is left; the number of cards discarded.
    int PlayAll();
    // Plays and deals until the game ends.
    void PlayToEnd();
    std::string StatsFile() const;

    TempFolder folder;
    FakeServices services;
    std::unique_ptr<Framework> framework;
    std::unique_ptr<ThirlbyGame> game;

  private:
    std::size_t messagesSeen_ = 0;
};

}  // namespace vantrell::thirlby
