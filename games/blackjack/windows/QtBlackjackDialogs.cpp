/*
 * Implements BlackjackDialogs with Qt. Each Show call for a model runs its dialog modally over the
 * parent and returns when the dialog closes. Help goes to a single ChmHelpViewer that is kept
 * between calls.
 */
#include "QtBlackjackDialogs.h"

#include "ChmHelpViewer.h"
#include "DeckNoticeDialog.h"
#include "GameControlsDialog.h"
#include "InsuranceDialog.h"
#include "OptionsDialog.h"

namespace vantrell::blackjack {

QtBlackjackDialogs::QtBlackjackDialogs(QWidget* parent, std::string helpTitle)
    : parent_(parent), helpTitle_(std::move(helpTitle)) {}

// viewer_ is a QPointer, so it reads null once the viewer has closed and deleted itself, and
// deleting null does nothing.
QtBlackjackDialogs::~QtBlackjackDialogs() {
    delete viewer_;
}

void QtBlackjackDialogs::ShowOptions(Options& model) {
    RunModal<OptionsDialog>(model);
}

void QtBlackjackDialogs::ShowDeckNotice(DeckNotice& model) {
    RunModal<DeckNoticeDialog>(model);
}

void QtBlackjackDialogs::ShowGameControls(GameControls& model) {
    RunModal<GameControlsDialog>(model);
}

void QtBlackjackDialogs::ShowInsurance(Insurance& model) {
    RunModal<InsuranceDialog>(model);
}

void QtBlackjackDialogs::ShowHelpFile(const std::string& path, const std::string& page) {
    // A viewer open on another file is deleted; the QPointer then reads null, so a new viewer is
    // made below.
    if (viewer_ != nullptr && viewer_->Path() != path) {
        delete viewer_;
    }
    if (viewer_ == nullptr) {
        viewer_ = new ChmHelpViewer(path, helpTitle_, parent_);
        // The viewer deletes itself on close, and viewer_ clears when it does.
        viewer_->setAttribute(Qt::WA_DeleteOnClose);
    }
    viewer_->ShowPage(page);
    viewer_->show();
    viewer_->raise();
    viewer_->activateWindow();
}

}  // namespace vantrell::blackjack
