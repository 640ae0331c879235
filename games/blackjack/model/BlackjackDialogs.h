#pragma once

#include <string>

namespace vantrell::blackjack {

class DeckNotice;
class GameControls;
class Insurance;
class Options;

// Blackjack's own windows, each shown modally until its model has closed. The Qt program
// hands in the real windows; tests play the models instead.
class BlackjackDialogs {
  public:
    virtual ~BlackjackDialogs() = default;
    virtual void ShowOptions(Options& model) = 0;
    virtual void ShowDeckNotice(DeckNotice& model) = 0;
    virtual void ShowGameControls(GameControls& model) = 0;
    virtual void ShowInsurance(Insurance& model) = 0;
    // The compiled help file at one of its pages.
    virtual void ShowHelpFile(const std::string& path, const std::string& page) = 0;
};

}  // namespace vantrell::blackjack
