/*
 * Builds the Blackjack main window over a new BlackjackGame, using the Blackjack statistics
 * layout. The window lends the game its Qt dialogs for as long as it lives.
 */
#include "BlackjackWindow.h"

#include "BlackjackGame.h"
#include "BlackjackStats.h"
#include "ChmHelpViewer.h"
#include "QtBlackjackDialogs.h"

namespace vantrell {

namespace {

class BlackjackWindow : public GameWindow {
  public:
    BlackjackWindow(Framework& framework, std::unique_ptr<BlackjackGame> game,
                    GameWindowOptions options)
        : GameWindow(framework, std::move(game), std::move(options)),
          dialogs_(this, framework.profile.GameName + " Help") {
        // The game reaches its dialogs through this pointer. The destructor sets it back to null
        // so the game keeps no pointer to dialogs being destroyed.
        static_cast<BlackjackGame&>(Game()).SetDialogs(&dialogs_);
    }
    ~BlackjackWindow() override { static_cast<BlackjackGame&>(Game()).SetDialogs(nullptr); }

  private:
    blackjack::QtBlackjackDialogs dialogs_;
};

}  // namespace

std::unique_ptr<GameWindow> MakeBlackjackWindow(Framework& framework) {
    GameWindowOptions options;
    options.statsLayout = blackjack::BlackjackStatsLayout();
    return std::make_unique<BlackjackWindow>(framework, std::make_unique<BlackjackGame>(framework),
                                             std::move(options));
}

}  // namespace vantrell
