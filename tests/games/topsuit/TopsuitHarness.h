#pragma once

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "FakeServices.h"
#include "Framework.h"
#include "TempFolder.h"
#include "TestCards.h"
#include "TopsuitGame.h"

namespace vantrell::topsuit {

using testcards::Card;
using testcards::CardName;

// The deals of a game by the cards that matter: deals[d][p] is the card that deal d puts
// onto pile p. Every empty place, and every deal not listed, gets a card named nowhere.
struct DealSpec {
    std::vector<std::array<std::string, kPiles>> deals;
};

// The 52 card names in dealing order.
std::vector<std::string> DealingOrder(const DealSpec& deal);

// What is wrong between the game's cards, its counters and its table; empty when all
// holds. dealt: the cards dealt so far, in order, when the test knows them.
std::vector<std::string> InvariantProblems(const TopsuitGame& game,
                                           const std::vector<std::string>& dealt = {});

// A Topsuit window loaded headless in a fresh program folder.
class TopsuitTest : public ::testing::Test {
  protected:
    TopsuitTest();

    // Fixes the coming game's cards (the rest of the pack is dealt in an order of its own).
    void FixDeals(const DealSpec& deal);
    void FixOrder(const std::vector<std::string>& order);
    // Clicks the stock `count` times.
    void Deal(int count = 1);
    void Click(const std::string& control);
    void Drop(const std::string& source, const std::string& target);
    // Drops the top card of the pile on the discard pile, or into an empty pile.
    void Discard(int pile);
    void Move(int pile, int target);
    std::string Top(int pile) const;
    // The pile's cards from the bottom up.
    std::vector<std::string> Pile(int pile) const;
    // The names of the sounds played so far, in order.
    std::vector<std::string> SoundNames() const;
    // The card a picture shows, "" when none.
    std::string Shown(const std::string& control) const;
    std::string StatsFile() const { return ReadWholeFile(folder.File("Topsuit.Dat")); }
    int Score() const { return game->profile.Current().Score; }
    // Cards dealt so far, when the order was fixed.
    std::vector<std::string> Dealt() const;
    // Plays on until the game ends: a discard where one is legal, else a card into an
    // empty pile from a pile of two or more, else a deal.
    void PlayToEnd();

    TempFolder folder;
    FakeServices services;
    std::unique_ptr<Framework> framework;
    std::unique_ptr<TopsuitGame> game;
    std::vector<std::string> order;
};

#define EXPECT_TOPSUIT_INVARIANTS(game, dealt) \
    EXPECT_EQ(::vantrell::topsuit::InvariantProblems(game, dealt), std::vector<std::string>{})

}  // namespace vantrell::topsuit
