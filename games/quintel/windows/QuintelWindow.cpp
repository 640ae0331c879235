/*
 * Connects Quintel's game to its window. The constructor builds the common window over a new
 * QuintelGame with Quintel's stats layout and points the game's showScoring hook at this window;
 * the destructor clears that hook. The deck chooser is made once and kept through a QPointer, so
 * each later opening reuses the same dialog and its chosen back.
 */
#include "QuintelWindow.h"

#include "AboutWindow.h"
#include "DeckChooser.h"
#include "QuintelGame.h"
#include "QuintelHelpWindow.h"
#include "QuintelScoringWindow.h"
#include "QuintelStats.h"

namespace vantrell {

QuintelWindow::QuintelWindow(Framework& framework, QWidget* parent)
    : GameWindow(framework, std::make_unique<QuintelGame>(framework),
                 GameWindowOptions{.statsLayout = QuintelStatsLayout()}, parent),
      framework_(framework) {
    // The lambda captures this, so the hook is valid only while this window exists.
    Quintel().showScoring = [this] { ShowScoring(); };
}

QuintelWindow::~QuintelWindow() {
    // Cleared so the game holds no callback into this window once the window is gone.
    Quintel().showScoring = nullptr;
}

QuintelGame& QuintelWindow::Quintel() {
    return static_cast<QuintelGame&>(Game());
}

std::string QuintelWindow::ShowDeckChooser() {
    // A QPointer also reads null if the dialog was deleted elsewhere, and then a new one is made.
    if (smDecks_.isNull()) {
        smDecks_ = new DeckChooser(this);
    } else {
        // Loaded from an earlier choice: it marks the back chosen then.
        smDecks_->PictureMouseMove(std::stoi(smDecks_->Tag()));
    }
    smDecks_->exec();
    // An empty string when the dialog closed without a choice; otherwise the chosen back's tag.
    return smDecks_->Chosen() ? smDecks_->Tag() : std::string();
}

void QuintelWindow::ShowHelp() {
    ShowQuintelHelp(this, Game().HelpLines());
}

void QuintelWindow::ShowAbout() {
    ShowAboutWindow(framework_, this,
                    [this](QWidget* parent) { ShowQuintelHelp(parent, Game().HelpLines()); });
}

void QuintelWindow::ShowScoring() {
    ShowQuintelScoring(this);
}

}  // namespace vantrell
