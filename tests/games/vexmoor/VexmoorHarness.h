#pragma once

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "CardDeck.h"
#include "FakeServices.h"
#include "Framework.h"
#include "TempFolder.h"
#include "TestCards.h"
#include "VexmoorGame.h"

namespace vantrell::vexmoor {

using testcards::CardName;

// The first deal described by the cards that matter: Piles[k][d] is the card at depth
// d + 1 of pile k + 5 (depth 1 the top). Every empty place gets a card not named anywhere:
// the tops take odd ranks (King, Jack, 9, 7, 5, 3), which neither build on each other nor go
// to an ace, so an unnamed pile offers no move.
struct Layout {
    std::array<std::array<std::string, kCardsPerPile>, kTableauPileCount> Piles{};
    // Sets pile `pile` (5 to 16) from its top down.
    Layout& Pile(int pile, std::array<std::string, kCardsPerPile> cards);
};

// The 52 card names in dealing order: the tableau cards pile by pile, each pile from its
// top down, with the four aces dealt in between.
std::vector<std::string> DealingOrder(const Layout& layout);

// What is wrong between the game's piles, its score and its table; empty when all holds.
std::vector<std::string> InvariantProblems(const VexmoorGame& game);

#define EXPECT_VEXMOOR_INVARIANTS(game) \
    EXPECT_EQ(::vantrell::vexmoor::InvariantProblems(game), std::vector<std::string>{})

// A Vexmoor window loaded headless in a fresh program folder.
class VexmoorTest : public ::testing::Test {
  protected:
    VexmoorTest();

    // Fixes the coming deal, then clicks the stock to deal it.
    void StartWith(const Layout& layout);
    // The stock picture a player sees: the pack before the first deal, the circle after.
    void ClickStock();
    void Drop(const std::string& source, const std::string& target);
    void DoubleClick(const std::string& control);
    // Pile `pile` from its top down, as card names.
    std::vector<std::string> PileCards(int pile) const;
    // Plays the way a player would: a card to a foundation when one can go (by
    // double-click), else a card onto another pile, else a click on the stock; until the
    // game ends. The number of redeals.
    int PlayToEnd();
    std::string StatsFile() const { return ReadWholeFile(folder.File("Vexmoor.Dat")); }

    TempFolder folder;
    FakeServices services;
    std::unique_ptr<Framework> framework;
    std::unique_ptr<VexmoorGame> game;
};

}  // namespace vantrell::vexmoor
