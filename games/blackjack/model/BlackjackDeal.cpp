// The deal: the state machine that the action buttons drive, the cards it deals with
// their pauses, and what is checked after every card.
#include "BlackjackGame.h"
#include "Format.h"

namespace vantrell {

using namespace blackjack;

namespace {

// DealDelay counts tenths of a second: a DealDelay of 3 gives a pause of 300 ms.
constexpr int kMillisecondsPerTenth = 100;

std::string YouHave(int total) {
    return "You have " + std::to_string(total);
}

}  // namespace

// With no delay, or a delay of zero or less, the next step runs at once inside this call;
// otherwise Pause runs it later, so callers must not rely on state after this returns.
void BlackjackGame::AfterPause(bool withDelay, Step next) {
    const int pause = withDelay ? Rules().DealDelay * kMillisecondsPerTenth : 0;
    if (pause <= 0) {
        next();
    } else {
        Pause(pause, std::move(next));
    }
}

// The player decides on the current hand.
void BlackjackGame::AwaitDecision(const Step& done) {
    // The mode is set before SetButtons so the buttons offered are those of a waiting hand; done
    // is then called, and EndIfDecided, the usual continuation, finds the deal not over and does
    // nothing.
    state.Mode = kModeAwait;
    SetButtons();
    done();
}

// The hand stands without a click: at 21, after a double, and split aces.
void BlackjackGame::StandNow(Step done) {
    // Re-entering PlayAction in stand mode either moves play to the split hand or lets the dealer
    // play, exactly as a click on Stand would.
    state.Mode = kModeStand;
    PlayAction(std::move(done));
}

void BlackjackGame::DealOneCard(int hand, bool faceUp) {
    if (options_.Shoe().NeedsReshuffle()) {
        // The reshuffle notice comes over the cards dealt so far.
        Render();
    }
    // The shoe gives a card number, which the hand stores as the card's code.
    const int number = options_.DealOneCard();
    state.Hand(hand).Add(Card::FromNumber(number).Code());
    PlayIfSoundOn("DealCard", true);
    if (!faceUp) {
        // Only a face-down card sets the back design of the hole card; designs outside 1 to 18
        // show design 1.
        state.HoleBack =
            profile.DeckNumber >= 1 && profile.DeckNumber <= 18 ? profile.DeckNumber : 1;
    }
}

// Each mode deals its own cards, and done runs only after the last of them, so EvaluateHands in
// the continuation sees every card.
void BlackjackGame::DealCards(bool withDelay, Step done) {
    switch (state.Mode) {
        case kModeDeal:
            DealOneCard(kFirstHand, true);
            // The opening four cards alternate player, dealer, player, dealer, with the dealer's
            // second card face down; each pause nests the next card, so that order holds even when
            // pauses are timed. The steps capture done by value because this call has returned by
            // the time they run.
            AfterPause(withDelay, [this, withDelay, done] {
                DealOneCard(kDealer, true);
                AfterPause(withDelay, [this, withDelay, done] {
                    DealOneCard(kFirstHand, true);
                    AfterPause(withDelay, [this, done] {
                        DealOneCard(kDealer, false);
                        done();
                    });
                });
            });
            break;
        case kModeHit:
        case kModeDouble:
            AfterPause(withDelay, [this, done] {
                DealOneCard(state.CurrentHand, true);
                done();
            });
            break;
        case kModeSplit:
            // The pair is divided before any card is dealt; the first hand then takes a new second
            // card here, and the split hand gets its own in MoveToSplitHand.
            state.SplitPair();
            AfterPause(withDelay, [this, done] {
                DealOneCard(kFirstHand, true);
                done();
            });
            break;
        case kModeDealer:
            DealerDraws(withDelay, std::move(done));
            break;
        // A mode that deals nothing still calls done, so the continuation is never lost.
        default:
            done();
            break;
    }
}

void BlackjackGame::DealerDraws(bool withDelay, Step done) {
    // The rule is checked before each card, so a dealer who need not draw at the start takes no
    // card and no pause.
    if (!state.DealerMustDraw(Rules())) {
        done();
        return;
    }
    AfterPause(withDelay, [this, withDelay, done] {
        DealOneCard(kDealer, true);
        // Each card schedules the next test through a pause, so the dealer's cards appear one at a
        // time.
        DealerDraws(withDelay, done);
    });
}

void BlackjackGame::EvaluateHands() {
    HandRecord& first = state.Hand(kFirstHand);
    HandRecord& dealer = state.Hand(kDealer);
    switch (state.Mode) {
        case kModeDeal: {
            first.Total = HandTotal(first).Total();
            dealer.Total = HandTotal(dealer).Total();
            // A total of 21 on the opening two cards is a blackjack: the hole card is shown at
            // once, and a dealer blackjack as well makes a push.
            if (first.Total == 21) {
                PlayIfSoundOn("Blackjack");
                first.Message = "*** Blackjack ***";
                ShowHoleCard();
                if (dealer.Total == 21) {
                    PlayIfSoundOn("Blackjack");
                    dealer.Message = "*** Blackjack ***";
                    first.Status = kPush;
                } else {
                    dealer.Message = "Dealer has " + std::to_string(dealer.Total);
                    first.Status = kBlackjack;
                }
                return;
            }
            // Values[0] is the dealer's up card: with an ace (1) or a ten-value card (10) the hole
            // card could make 21. With any other card there is no check, and the player's total is
            // shown.
            const int up = dealer.Values[0];
            if (up != 1 && up != 10) {
                first.Message = YouHave(first.Total);
                return;
            }
            // Insurance is offered only against an ace, and only if the rules allow it; the hand's
            // InsBet is set through PlaceBet.
            if (up == 1 && Rules().OfferInsurance) {
                // The question comes over the four cards dealt.
                Render();
                state.PlaceBet(options_.AskInsurance(first.Bet), kFirstHand, "Ins");
                state.InsuranceShown = first.InsBet > 0;
            }
            if (dealer.Total == 21) {
                PlayIfSoundOn("Blackjack");
                dealer.Message = "*** Blackjack ***";
                ShowHoleCard();
                first.Message = YouHave(first.Total);
                first.Status = kLostToBlackjack;
                // Insurance pays twice its stake: a $5 insurance bet shows "Win Insurance $10".
                if (first.InsBet >= 1) {
                    first.InsStatus = kInsuranceWon;
                    state.InsMsg = "Win Insurance " + FormatNumber(2.0 * first.InsBet, "$###");
                }
                return;
            }
            // With no dealer blackjack any insurance bet is lost, and play goes on.
            if (first.InsBet > 0) {
                first.InsStatus = kInsuranceLost;
                state.InsMsg = "Lose Insurance " + FormatNumber(first.InsBet, "$###");
            }
            first.Message = YouHave(first.Total);
            return;
        }
        case kModeHit:
        case kModeDouble:
        // After a hit, a double or a split only the current hand is totalled; over 21 it is bust.
        case kModeSplit: {
            HandRecord& hand = state.Current();
            hand.Total = HandTotal(hand).Total();
            if (hand.Total > 21) {
                PlayIfSoundOn("Bust");
                hand.Message = "==BUST==";
                hand.Status = kBust;
            } else {
                hand.Message = YouHave(hand.Total);
            }
            return;
        }
        case kModeDealer: {
            dealer.Total = HandTotal(dealer).Total();
            if (dealer.Total < 22) {
                dealer.Message = "Dealer has " + std::to_string(dealer.Total);
            } else {
                PlayIfSoundOn("Bust");
                dealer.Message = "==BUST==";
            }
            // The dealer's final total, bust or not, settles the hands still in play.
            state.SettleAgainstDealer(dealer.Total);
            return;
        }
        default:
            return;
    }
}

// The dealer turns his hole card and draws for the hands still standing.
void BlackjackGame::DealerPlays(Step done) {
    // Dealer mode sends DealCards to DealerDraws, always with pauses; afterwards the mode is over,
    // so the continuation EndIfDecided ends the deal.
    state.CurrentHand = kDealer;
    state.Mode = kModeDealer;
    ShowHoleCard();
    DealCards(true, [this, done] {
        EvaluateHands();
        state.Mode = kModeOver;
        SetButtons();
        done();
    });
}

// The first hand of a split is finished: the split hand takes its second card.
void BlackjackGame::MoveToSplitHand(Step done) {
    // Hit mode makes DealCards deal one card, without a pause, to the current hand, now the split
    // hand.
    state.Playing[kSplitHand] = true;
    state.CurrentHand = kSplitHand;
    state.Mode = kModeHit;
    DealCards(false, [this, done] {
        EvaluateHands();
        done();
    });
}

// The current hand went bust by a hit or a double.
void BlackjackGame::AfterBust(Step done) {
    // If this was not the last hand (a first hand of a split went bust), play moves to the split
    // hand and waits for the player.
    if (!state.HandQuery("LastHand", Rules())) {
        MoveToSplitHand([this, done] { AwaitDecision(done); });
        return;
    }
    // A bust split hand with the first hand still open leaves the dealer to play against that
    // first hand.
    if (state.CurrentHand == kSplitHand && state.Hand(kFirstHand).Status == kOpen) {
        DealerPlays(done);
        return;
    }
    // Otherwise every hand is lost, so the hole card is shown and the deal is over without the
    // dealer drawing.
    ShowHoleCard();
    state.Mode = kModeOver;
    SetButtons();
    done();
}

void BlackjackGame::PlayAction(Step done) {
    switch (state.Mode) {
        case kModeDeal:
            state.CurrentHand = kFirstHand;
            DealCards(true, [this, done] {
                EvaluateHands();
                // The deal waits for a decision only if the opening check left the first hand
                // open; a blackjack or a dealer blackjack ends it.
                state.Mode = state.Hand(kFirstHand).Status == kOpen ? kModeAwait : kModeOver;
                SetButtons();
                done();
            });
            return;
        case kModeStand:
            SetButtons();
            state.Playing = {};
            // After the last hand the dealer plays; otherwise the split hand takes its second card
            // and is played in turn.
            if (state.HandQuery("LastHand", Rules())) {
                DealerPlays(done);
                return;
            }
            MoveToSplitHand([this, done] {
                if (PipOf(state.Hand(kSplitHand).Cards[0]) == 1) {
                    // Split aces take one card each.
                    StandNow(done);
                    return;
                }
                AwaitDecision(done);
            });
            return;
        case kModeHit:
            SetButtons();
            state.Playing = {};
            DealCards(false, [this, done] {
                EvaluateHands();
                if (state.Current().Status == kBust) {
                    AfterBust(done);
                } else if (state.Current().Total == 21) {
                    StandNow(done);
                } else {
                    AwaitDecision(done);
                }
            });
            return;
        case kModeDouble:
            SetButtons();
            state.Playing = {};
            // Doubling adds a second bet equal to the current hand's bet.
            state.PlaceBet(state.Current().Bet, state.CurrentHand, "+Hand");
            DealCards(true, [this, done] {
                EvaluateHands();
                if (state.Current().Status == kBust) {
                    AfterBust(done);
                } else if (state.HandQuery("IsDoubleDownRepeatOK", Rules())) {
                    AwaitDecision(done);
                } else {
                    StandNow(done);
                }
            });
            return;
        case kModeSplit:
            SetButtons();
            state.Playing = {false, true, false};
            // The split hand's bet is the current table bet.
            state.PlaceBet(Rules().CurrentBet, kSplitHand, "Hand");
            state.BetShown[kSplitHand] = true;
            DealCards(true, [this, done] {
                EvaluateHands();
                const HandRecord& first = state.Hand(kFirstHand);
                // A split ace, or 21 on the first hand, stands at once.
                if (PipOf(first.Cards[0]) == 1 || first.Total == 21) {
                    StandNow(done);
                } else {
                    AwaitDecision(done);
                }
            });
            return;
        case kModeSurrender:
            // Surrender ends the deal with no further cards; Surrender's continuation is GameEnd,
            // which sets the buttons.
            state.Hand(kFirstHand).Status = kSurrendered;
            ShowHoleCard();
            state.Mode = kModeOver;
            done();
            return;
        default:
            done();
            return;
    }
}

}  // namespace vantrell
