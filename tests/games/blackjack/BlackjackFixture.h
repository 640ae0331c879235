#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "BlackjackDialogs.h"
#include "BlackjackOptions.h"
#include "FakeServices.h"
#include "Framework.h"
#include "TempFolder.h"

namespace vantrell::blackjack {

// Blackjack's dialogs played by the test: each is handed to the handler the test set,
// or closed without a change when it set none.
class FakeDialogs : public BlackjackDialogs {
  public:
    void ShowOptions(Options& model) override;
    void ShowDeckNotice(DeckNotice& model) override;
    void ShowGameControls(GameControls& model) override;
    void ShowInsurance(Insurance& model) override;
    void ShowHelpFile(const std::string& path, const std::string& page) override;

    std::function<void(Options&)> onOptions;
    std::function<void(DeckNotice&)> onDeckNotice;
    std::function<void(GameControls&)> onGameControls;
    std::function<void(Insurance&)> onInsurance;

    int optionsShown = 0;
    int noticesShown = 0;
    int controlsShown = 0;
    int insuranceShown = 0;
    std::string helpPath;
    std::string helpPage;
};

// A Blackjack program started in a fresh program folder, with its rules string set
// before the rules are read.
class BlackjackTest : public ::testing::Test {
  protected:
    BlackjackTest();

    // Puts the rules string in place and reads it as the main window's load does.
    void LoadRules(const std::string& rulesString);
    const std::string& RulesString() const { return framework->profile.GameString; }
    // How often the sound of that upper-case resource name has been played.
    int TimesPlayed(const std::string& sound) const;

    TempFolder folder;
    FakeServices services;
    std::unique_ptr<Framework> framework;
    FakeDialogs dialogs;
    std::unique_ptr<BlackjackOptions> options;
};

}  // namespace vantrell::blackjack
