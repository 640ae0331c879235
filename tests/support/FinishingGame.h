#pragma once

#include "GameShell.h"

namespace vantrell {

// A game that has no rules of its own: it only ends, with the score given, through the
// game-over flow every game shares.
class FinishingGame : public GameShell {
  public:
    using GameShell::GameShell;
    void Finish(int score) {
        profile.Current().Score = score;
        GameEnd();
    }

  protected:
    void GameStart(const std::string& kind) override { (void)kind; }
};

}  // namespace vantrell
