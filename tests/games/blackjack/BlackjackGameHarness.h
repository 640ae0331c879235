#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "BlackjackFixture.h"
#include "BlackjackGame.h"
#include "BlackjackTable.h"
#include "FakeServices.h"
#include "Framework.h"
#include "Pacer.h"
#include "Random.h"
#include "Stats.h"
#include "TempFolder.h"

namespace vantrell::blackjack {

// The default rules string with some positions changed: {{position, "T"}, ...}.
std::string RulesWith(const std::vector<std::pair<int, std::string>>& changes);

// Holds paced steps until the test runs them, noting each pause.
class HeldPacer : public Pacer {
  public:
    void After(int milliseconds, std::function<void()> step) override {
        pauses.push_back(milliseconds);
        steps.push_back(std::move(step));
    }
    // Runs the held steps, and those they hold in turn, in order.
    void RunAll();

    std::vector<int> pauses;
    std::vector<std::function<void()>> steps;
};

// A Blackjack main window loaded headless in a fresh program folder, its shoe dealing the
// cards the test names, its dialogs played by the test.
class BlackjackGameTest : public ::testing::Test {
  protected:
    BlackjackGameTest();

    // Loads the window with that rules string, for a player of that name.
    void Load(const std::string& rules = RulesWith({}), const std::string& player = "Ann");
    // The coming cards of the shoe, in dealing order ("AS", "10H", ...).
    void Next(const std::vector<std::string>& cards);
    // A new deal of those cards; then the buttons (control names) clicked in order.
    void Deal(const std::vector<std::string>& cards, const std::vector<std::string>& clicks = {});
    void Click(const std::string& control) { game->Click(control); }
    // What a card place shows: a card name ("AS"), "back", or "" for nothing.
    std::string Shown(int hand, int i) const;
    std::string Text(const std::string& control) const;
    bool Enabled(const std::string& control) const;
    const HandRecord& Hand(int hand) const { return game->state.Hand(hand); }
    // Answers the next insurance question with that amount (0: "No").
    void InsureWith(int amount);
    int TimesPlayed(const std::string& sound) const;
    std::string RecordText() const;

    TempFolder folder;
    FakeServices services;
    std::unique_ptr<Framework> framework;
    FakeDialogs dialogs;
    ScriptedRandom script;
    std::unique_ptr<BlackjackGame> game;
};

}  // namespace vantrell::blackjack
