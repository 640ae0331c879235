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

// The move record of a game whose cards (names in turning order) went to those cells.
std::string RecordOf(const std::string& cards, const std::vector<int>& cells);
// Cells 0 to 24 in order.
std::vector<int> InOrder();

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

    // Plays a whole game (a new one when the last is over): the cards are fixed on the
    // deck unless they come from a stored deal, and go to the cells in order.
    void PlayGame(const std::string& cards, const std::vector<int>& cells = InOrder());
    // A click on row of a top-score list, then on option i of the choice frame.
    void ClickRow(int row, const ControlRef& list = "lstHighNames");
    void ChooseOption(int option);
    // The top-score file as the program would find it, written before the load.
    void WriteTopScores(const std::vector<std::vector<std::string>>& entries);
    // The values of the file's "High Scores" section, numbered from 1; none when there
    // is no such section.
    std::vector<std::string> TopScoresOnFile() const;
    // Closes the window and loads it again in the same folder, as a new run would.
    void Restart(const std::string& settings = {});

    TempFolder folder;
    FakeServices services;
    std::unique_ptr<Framework> framework;
    std::unique_ptr<QuintelGame> game;
};

}  // namespace vantrell::quintel
