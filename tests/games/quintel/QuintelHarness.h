#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "FakeServices.h"
#include "Framework.h"
#include "QuintelGame.h"
#include "TempFolder.h"
#include "TestCards.h"

namespace vantrell::quintel {

// "10H" -> 23 (the deck's card number).
int CardNumber(const std::string& name);
// The cards of a whole game in turning order, from a text of 25 names.
std::vector<std::string> CardNames(const std::string& names);

// What is wrong between the game's board, its record and its table; empty when all holds.
std::vector<std::string> InvariantProblems(const QuintelGame& game);

#define EXPECT_QUINTEL_INVARIANTS(game) \
    EXPECT_EQ(::vantrell::quintel::InvariantProblems(game), std::vector<std::string>{})

// A Quintel window loaded headless in a fresh program folder.
class QuintelTest : public ::testing::Test {
  protected:
    QuintelTest();
    // Loads the window; settings replace the default settings string when given.
    void Load(const std::string& settings = {});

    // Fixes the coming cards of the game in progress, in turning order.
    void Deal(const std::string& names);
    // A click on the deck, a drop of the face-up card on a cell, a menu item.
    void Turn();
    void Place(int cell);
    void Command(const std::string& name);
    // Turns the next card and places it on cell.
    void TurnAndPlace(int cell);
    // The names of the sounds played so far, in order.
    std::vector<std::string> SoundNames() const;
    // The card the control shows, as a name ("AS"); "" for none.
    std::string Shown(const ControlRef& control) const;

    TempFolder folder;
    FakeServices services;
    std::unique_ptr<Framework> framework;
    std::unique_ptr<QuintelGame> game;
};

}  // namespace vantrell::quintel
