#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "BlackjackDialogs.h"
#include "BlackjackOptions.h"
#include "BlackjackState.h"
#include "Casino.h"
#include "GameShell.h"

namespace vantrell {

// Blackjack: one player against the dealer. The bet, the deal with its paced pauses, the
// player's actions, the dealer's turn and the settlement go through `state`; the casino
// file keeps each player's bankroll, the statistics file nineteen numbers a player.
// Render shows the state on the table. The dialogs come from the window (SetDialogs);
// without them every dialog closes at once as if cancelled.
class BlackjackGame : public GameShell {
  public:
    explicit BlackjackGame(Framework& framework);

    blackjack::BlackjackState state;

    void SetDialogs(blackjack::BlackjackDialogs* dialogs) { dialogs_.target = dialogs; }
    blackjack::BlackjackOptions& Options() { return options_; }
    const blackjack::BlackjackRules& Rules() const { return options_.Rules(); }
    blackjack::Casino& CasinoTable() { return casino_; }
    std::int32_t Bankroll() const { return bankroll_; }
    bool ChooserShown() const { return chooserShown_; }

    // New Deal, at any time: a deal in progress is dropped unsettled.
    void NewGame() override;
    void ChangePlayers() override;
    void ChangeDeck() override;
    void GameStart(const std::string& kind) override;

    // The action buttons.
    void Hit() { Act(blackjack::kModeHit); }
    void Stand() { Act(blackjack::kModeStand); }
    void DoubleDown() { Act(blackjack::kModeDouble); }
    void Split();
    void Surrender();

  protected:
    void Render() override;
    void ShowGameDisplays() override;
    void GameClick(const ControlRef& control) override;
    void GameChange(const ControlRef& control, int value) override;
    void GameMouseMove(const ControlRef& control) override;
    bool AcceptsDuringPause(const ControlEvent& event) const override;

  private:
    using Step = std::function<void()>;

    // The dialogs of the window, or none: a dialog then closes unanswered.
    struct DialogRelay : blackjack::BlackjackDialogs {
        blackjack::BlackjackDialogs* target = nullptr;
        void ShowOptions(blackjack::Options& model) override;
        void ShowDeckNotice(blackjack::DeckNotice& model) override;
        void ShowGameControls(blackjack::GameControls& model) override;
        void ShowInsurance(blackjack::Insurance& model) override;
        void ShowHelpFile(const std::string& path, const std::string& page) override;
    };

    void BuildBlackjackMenus();
    // An action button: its mode, the state machine, and the settlement when decided.
    void Act(int mode);
    void EndIfDecided();

    // The deal (BlackjackDeal.cpp). Each runs `done` once its cards are dealt; paced
    // steps run later, so nothing may follow a call but through `done`.
    void PlayAction(Step done);
    void DealCards(bool withDelay, Step done);
    void DealerDraws(bool withDelay, Step done);
    void DealOneCard(int hand, bool faceUp);
    // Runs next after the dealing pause (or at once without delay).
    void AfterPause(bool withDelay, Step next);
    void EvaluateHands();
    void AwaitDecision(const Step& done);
    void StandNow(Step done);
    void MoveToSplitHand(Step done);
    void DealerPlays(Step done);
    void AfterBust(Step done);
    void ShowHoleCard() { state.HoleShown = true; }
    void SetButtons() { state.SetButtons(options_.Rules()); }

    // The end of a deal (BlackjackEnd.cpp): money, messages, records, the casino file.
    void GameEnd();
    void ShowHandResults();
    void RecordRoundStats();

    void RenderHands();
    void RenderBets();
    void ShowPanel();
    void ShowTopScore();
    void RenderChooser();
    void ChooseBack(int design);

    DialogRelay dialogs_;
    blackjack::BlackjackOptions options_;
    blackjack::Casino casino_;
    std::int32_t bankroll_ = blackjack::kNewBankroll;
    bool chooserShown_ = false;
    int chooserHighlight_ = 0;  // the bordered back, 1 to 18
};

}  // namespace vantrell
