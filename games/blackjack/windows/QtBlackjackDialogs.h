#pragma once

#include <QPointer>
#include <QWidget>
#include <string>

#include "BlackjackDialogs.h"
#include "TableWidget.h"

namespace vantrell::blackjack {

class ChmHelpViewer;

// Blackjack's dialogs as Qt windows over the main window: each dialog modal, the help
// viewer open beside the game (one at a time, brought forward when asked for again).
class QtBlackjackDialogs : public BlackjackDialogs {
  public:
    // title: the help window's caption.
    QtBlackjackDialogs(QWidget* parent, std::string helpTitle);
    ~QtBlackjackDialogs() override;

    void ShowOptions(Options& model) override;
    void ShowDeckNotice(DeckNotice& model) override;
    void ShowGameControls(GameControls& model) override;
    void ShowInsurance(Insurance& model) override;
    void ShowHelpFile(const std::string& path, const std::string& page) override;

    ChmHelpViewer* HelpViewer() const { return viewer_; }

  private:
    template <typename Dialog, typename Model>
    void RunModal(Model& model) {
        // A dialog in the middle of a deal shows over the cards dealt so far.
        ShowTablesAsTheyAre();
        Dialog dialog(model, parent_);
        dialog.exec();
    }

    QPointer<QWidget> parent_;
    std::string helpTitle_;
    QPointer<ChmHelpViewer> viewer_;
};

}  // namespace vantrell::blackjack
