// The end of a deal: the money moves, the hands show their results, and the top winner,
// the statistics and the casino file take the deal.
#include <cmath>

#include "BlackjackGame.h"
#include "BlackjackStats.h"
#include "Format.h"
#include "GameCore.h"
#include "Stats.h"

namespace vantrell {

using namespace blackjack;

void BlackjackGame::GameEnd() {
    state.Idle = true;
    state.Mode = kModeOver;
    GameEnded = true;
    SetButtons();

    HandRecord& first = state.Hand(kFirstHand);
    HandRecord& split = state.Hand(kSplitHand);
    first.Amount = static_cast<int>(HandResult(first, "Hand"));
    split.Amount = static_cast<int>(HandResult(split, "Hand"));
    first.InsResult = HandResult(first, "Insurance");
    const auto net =
        static_cast<std::int32_t>(std::lround(first.Amount + first.InsResult + split.Amount));

    PlayerRecord& player = profile.Player(1);
    bankroll_ += net;
    casino_.SaveBankroll(player.Name, bankroll_);
    player.Score += net;
    state.BetTotal = 0;
    ShowHandResults();

    RecordBest(framework, 1, false);
    RecordRoundStats();
    casino_.CasinoFile("Write");
}

void BlackjackGame::ShowHandResults() {
    for (const int index : {kFirstHand, kSplitHand}) {
        HandRecord& hand = state.Hand(index);
        if (index == kSplitHand && !state.IsSplit()) {
            continue;
        }
        std::string result;
        if (hand.Amount > 0) {
            result = "WIN  " + FormatNumber(hand.Amount, "$###");
        } else if (hand.Status == kPush) {
            result = "PUSH";
        }
        if (hand.Amount < 0) {
            if (hand.Status == kSurrendered) {
                hand.Message = "Surrender";
            }
            result = "LOSE  " + FormatNumber(-hand.Amount, "$###");
        }
        hand.Message += "  -  " + result;
    }
}

// Each deal reaches the statistics file as it ends, under the file's lock, so a program
// stopped later loses none of it.
void BlackjackGame::RecordRoundStats() {
    const std::array<HandRecord, kHands> hands = state.Hands;
    const int dealBet = Rules().CurrentBet;
    const StatsUpdate update = [hands, dealBet](StatsValues& record) {
        AddRoundToStats(record, hands, dealBet);
    };
    if (Stats) {
        Stats->RecordUpdate(profile.Player(1).Name, StatsRecord, update);
    } else {
        update(StatsRecord);
    }
}

}  // namespace vantrell
