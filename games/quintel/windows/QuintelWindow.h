#pragma once

#include <QPointer>

#include "GameWindow.h"

namespace vantrell {

class DeckChooser;
class QuintelGame;

// Quintel's main window: the common window with Quintel's own rules window, its scoring
// window and a card-back chooser that stays loaded, so that it opens again on the back
// last chosen.
class QuintelWindow : public GameWindow {
    Q_OBJECT
  public:
    explicit QuintelWindow(Framework& framework, QWidget* parent = nullptr);
    ~QuintelWindow() override;

    QuintelGame& Quintel();

    std::string ShowDeckChooser() override;
    void ShowHelp() override;
    void ShowAbout() override;
    void ShowScoring();

  private:
    Framework& framework_;
    QPointer<DeckChooser> smDecks_;
};

}  // namespace vantrell
