#pragma once

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CardDeck.h"
#include "FakeServices.h"
#include "Framework.h"
#include "LanwickGame.h"
#include "TempFolder.h"
#include "TestCards.h"

namespace vantrell::lanwick {

using testcards::Card;
using testcards::CardName;

// A deal described by the cards that matter; every empty place gets a card not named
// anywhere, cards that neither follow the base suit nor share the base rank first.
struct DealSpec {
    // piles[p][row]: row 0 is the exposed card, row 3 the bottom one.
    std::array<std::array<std::string, kPileCards>, kPiles> piles{};
    std::string base;
    // The stock from its first card; a shorter list is completed.
    std::vector<std::string> stock;
};

// The 52 card names in dealing order: each pile bottom (row 3) first, the base card,
// then the stock.
std::vector<std::string> DealingOrder(const DealSpec& deal);

// What is wrong between the game's cards, its counters and its table; empty when all holds.
std::vector<std::string> InvariantProblems(const LanwickGame& game);

// How a scripted player acts on a game: its drops and its clicks on the stock.
struct PlayerHands {
    std::function<void(const std::string& source, const std::string& target)> drop;
    std::function<void(const std::string& control)> click;
};
// Plays every card that can go anywhere, the piles first (unless left out), until none
// can; the number of cards played.
int PlayEveryCard(LanwickGame& game, const PlayerHands& hands, bool fromPiles = true);
// Plays the game to its end: every playable card, else a click on the stock. False when
// it did not end.
bool PlayGameToEnd(LanwickGame& game, const PlayerHands& hands);

#define EXPECT_LANWICK_INVARIANTS(game) \
    EXPECT_EQ(::vantrell::lanwick::InvariantProblems(game), std::vector<std::string>{})

// A Lanwick window loaded headless in a fresh program folder.
class LanwickTest : public ::testing::Test {
  protected:
    LanwickTest();

    // Fixes the coming deal, then clicks the stock to deal the layout.
    void StartWith(const DealSpec& deal);
    void Click(const std::string& control);
    void Drop(const std::string& source, const std::string& target);
    // The names of the sounds played so far, in order.
    std::vector<std::string> SoundNames() const;
    // The table as the player sees it: every control, drawing order left out.
    std::vector<Control> Seen() const;
    // The picture shown by a control, as a card name; "" when it shows none.
    std::string Shown(const std::string& control) const;
    // Plays every card that can go anywhere, the piles first (unless left out), until none
    // can; the number of cards played.
    int PlayAll(bool fromPiles = true);
    // Plays the game to its end: every playable card, else a click on the stock.
    void PlayToEnd();
    // Drops and clicks that check the invariants after each.
    PlayerHands Hands();

    TempFolder folder;
    FakeServices services;
    std::unique_ptr<Framework> framework;
    std::unique_ptr<LanwickGame> game;
};

}  // namespace vantrell::lanwick
