#pragma once

#include "GameShell.h"

namespace vantrell {

// The common shell with an empty table: the menus, the credit line and the window's close
// steps, for a program whose game has no rules of its own yet.
class EmptyGame : public GameShell {
  public:
    explicit EmptyGame(Framework& framework);

  protected:
    void GameStart(const std::string& kind) override { (void)kind; }
};

}  // namespace vantrell
