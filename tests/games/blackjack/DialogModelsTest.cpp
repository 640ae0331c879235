/*
 * Tests the models behind the game controls, insurance and casino rules dialogs without any
 * window. Each test loads a rules string through the BlackjackTest fixture and either builds a
 * model on its own or sets a dialogs hook that the fixture calls when options opens that dialog.
 * The hook plays the player's part and then applies, cancels or closes. The test then checks the
 * rules string, the profile settings and the parsed rules. kDefault is the base rules string;
 * single characters or digit pairs of it are replaced to set one rule.
 */
#include <gtest/gtest.h>

#include <string>

#include "BlackjackFixture.h"
#include "GameControls.h"
#include "GameIntf.h"
#include "Insurance.h"
#include "Options.h"

namespace vantrell::blackjack {
namespace {

constexpr const char* kDefault = "1020180FTFFTTTTFFF00TT";

using GameControlsTest = BlackjackTest;

TEST_F(GameControlsTest, TheDelayShowsInSecondsFromTheMomentItOpens) {
    const std::pair<const char*, const char*> cases[] = {
        {"07", "0.7 seconds"}, {"00", "0.0 seconds"}, {"20", "2.0 seconds"}, {"15", "1.5 seconds"}};
    for (const auto& [stored, shown] : cases) {
        // Characters 18 and 19 of the rules string hold the deal delay in tenths of a second, so
        // "07" reads as 0.7 seconds.
        LoadRules(std::string(kDefault).replace(18, 2, stored));
        BlackjackRules rules = options->Rules();
        GameControls controls(framework->profile, rules);
        EXPECT_EQ(controls.DelayLabel(), shown) << stored;
    }
    BlackjackRules rules = options->Rules();
    GameControls controls(framework->profile, rules);
    controls.SetDelay(3);
    EXPECT_EQ(controls.DelayLabel(), "0.3 seconds");
    controls.SetDelay(25);
    // Delays above 20 tenths are held at 20.
    EXPECT_EQ(controls.Delay(), 20);
}

TEST_F(GameControlsTest, OpensWithTheCurrentValuesAndAppliesEveryControl) {
    // "05TF" sets the delay to 5, shows the shuffle notice and turns the insurance question off,
    // as the first checks in the hook expect.
    LoadRules(std::string(kDefault).replace(18, 4, "05TF"));
    // In Settings, index 1 holds the sound letter and index 2 the letter for when to ask; here
    // those are S and N.
    framework->profile.Settings = "1SN01AXR";
    framework->profile.SoundOn = true;
    dialogs.onGameControls = [](GameControls& controls) {
        EXPECT_EQ(controls.Delay(), 5);
        EXPECT_EQ(controls.SoundChoice(), GameControls::kSoundOn);
        EXPECT_EQ(controls.AskChoice(), GameControls::kAskNever);
        EXPECT_TRUE(controls.NoInsuranceQuestion());
        EXPECT_FALSE(controls.NoShuffleNotice());
        controls.SetDelay(12);
        controls.ChooseSound(GameControls::kSoundOff);
        controls.ChooseAsk(GameControls::kAskAlways);
        controls.SetNoInsuranceQuestion(false);
        controls.SetNoShuffleNotice(true);
        controls.ClickApply();
    };
    options->SetGameControls();
    EXPECT_EQ(dialogs.controlsShown, 1);
    // Applying writes 12 as the delay, then F so the shuffle notice is off, then T so insurance is
    // offered again.
    EXPECT_EQ(RulesString(), "1020180FTFFTTTTFFF12FT");
    // Sound off is written as F and asking always as A.
    EXPECT_EQ(framework->profile.Settings, "1FA01AXR");
    EXPECT_FALSE(framework->profile.SoundOn);
    EXPECT_EQ(options->Rules().DealDelay, 12);
    EXPECT_FALSE(options->Rules().ShowShuffleMsg);
    EXPECT_TRUE(options->Rules().OfferInsurance);
}

TEST_F(GameControlsTest, CancelChangesNothing) {
    LoadRules(kDefault);
    const std::string settings = framework->profile.Settings;
    dialogs.onGameControls = [](GameControls& controls) {
        controls.SetDelay(9);
        controls.ChooseSound(GameControls::kSoundOff);
        controls.SetNoShuffleNotice(true);
        // Cancel drops every change made to the controls above.
        controls.ClickCancel();
    };
    options->SetGameControls();
    EXPECT_EQ(RulesString(), kDefault);
    EXPECT_EQ(framework->profile.Settings, settings);
    EXPECT_TRUE(framework->profile.SoundOn);
    EXPECT_EQ(options->Rules().DealDelay, 0);
}

TEST_F(GameControlsTest, AnUnknownPolicyLetterOpensWithNoneChosenAndAppliesAsDaily) {
    LoadRules(kDefault);
    BlackjackRules rules = options->Rules();
    // The known letters N, D and A give options 0 to 2; any other letter leaves no option chosen,
    // which is -1.
    for (const auto& [letter, option] : {std::pair{'N', 0}, {'D', 1}, {'A', 2}, {'X', -1}}) {
        framework->profile.Settings[2] = letter;
        GameControls controls(framework->profile, rules);
        EXPECT_EQ(controls.AskChoice(), option) << letter;
    }
    GameControls controls(framework->profile, rules);
    controls.ClickApply();
    // Applying with no option chosen stores D, the letter of option 1.
    EXPECT_EQ(GetOption(framework->profile, 3), "D");
}

using InsuranceTest = BlackjackTest;

TEST_F(InsuranceTest, TheAmountRunsFromOneToHalfTheBet) {
    LoadRules(kDefault);
    // The largest amount is half the bet, rounded down, so a bet of 7 allows at most 3.
    const std::pair<int, int> cases[] = {{2, 1}, {7, 3}, {10, 5}, {20, 10}};
    for (const auto& [bet, most] : cases) {
        dialogs.onInsurance = [most = most](Insurance& insurance) {
            EXPECT_EQ(insurance.AmountRange().minimum, 1);
            EXPECT_EQ(insurance.AmountRange().maximum, most);
            // The amount starts at the largest allowed value.
            EXPECT_EQ(insurance.Amount(), most);
            EXPECT_EQ(insurance.AmountLabel(), "$" + std::to_string(most));
            insurance.SetAmount(0);
            // SetAmount holds its value within 1 to most.
            EXPECT_EQ(insurance.Amount(), 1);
            insurance.SetAmount(most + 1);
            EXPECT_EQ(insurance.Amount(), most);
            insurance.Choose(Insurance::kYes);
            insurance.ClickOk();
        };
        EXPECT_EQ(options->AskInsurance(bet), most) << bet;
    }
}

TEST_F(InsuranceTest, OpensOnNoWithTheAmountDisabled) {
    LoadRules(kDefault);
    dialogs.onInsurance = [](Insurance& insurance) {
        EXPECT_EQ(insurance.ChoiceMade(), Insurance::kNo);
        EXPECT_FALSE(insurance.AmountEnabled());
        EXPECT_EQ(insurance.ButtonCaption(), "NO");
        insurance.Choose(Insurance::kYes);
        EXPECT_TRUE(insurance.AmountEnabled());
        EXPECT_EQ(insurance.ButtonCaption(), "YES");
        insurance.SetAmount(2);
        EXPECT_EQ(insurance.AmountLabel(), "$2");
        insurance.Choose(Insurance::kNo);
        EXPECT_FALSE(insurance.AmountEnabled());
        insurance.ClickOk();
    };
    // Answering No returns 0 even after an amount was chosen, and no rule changes.
    EXPECT_EQ(options->AskInsurance(10), 0);
    EXPECT_EQ(RulesString(), kDefault);
}

TEST_F(InsuranceTest, NeverAskStillPlacesThisBetAndTurnsTheQuestionOff) {
    LoadRules(kDefault);
    dialogs.onInsurance = [](Insurance& insurance) {
        insurance.SetNeverAsk(true);
        insurance.Choose(Insurance::kYes);
        insurance.SetAmount(4);
        insurance.ClickOk();
    };
    // The chosen amount still counts for this hand, while character 21 of the rules string turns
    // to F.
    EXPECT_EQ(options->AskInsurance(10), 4);
    EXPECT_FALSE(options->Rules().OfferInsurance);
    EXPECT_EQ(RulesString()[21], 'F');
}

TEST_F(InsuranceTest, ClosingTheWindowIsNoAndChangesNothingElse) {
    LoadRules(kDefault);
    dialogs.onInsurance = [](Insurance& insurance) {
        insurance.Choose(Insurance::kYes);
        insurance.SetNeverAsk(true);
        // Closing the window drops both the Yes and the never-ask box.
        insurance.WindowClosed();
    };
    EXPECT_EQ(options->AskInsurance(10), 0);
    EXPECT_TRUE(options->Rules().OfferInsurance);
    EXPECT_EQ(RulesString(), kDefault);
}

using OptionsTest = BlackjackTest;

TEST_F(OptionsTest, OpensWithTheRulesAndTheirLabels) {
    LoadRules("1016455TFTFFFTFFFF00TT");
    dialogs.onOptions = [](Options& rules) {
        // The bet limit, the deck count and the reshuffle percentage come from digits 2 to 6 of
        // the rules string; here those are 16, 4 and 55.
        EXPECT_EQ(rules.MaxBet(), 16);
        EXPECT_EQ(rules.MaxBetLabel(), "$16");
        EXPECT_EQ(rules.NumDecks(), 4);
        EXPECT_EQ(rules.NumDecksLabel(), "4");
        EXPECT_EQ(rules.Shuffle(), 55);
        EXPECT_EQ(rules.ShuffleLabel(), "55%");
        EXPECT_TRUE(rules.HitSoft17());
        EXPECT_EQ(rules.DoubleDownChoice(), Options::k9to11);
        EXPECT_FALSE(rules.DDRepeatable());
        EXPECT_FALSE(rules.DDOnSplits());
        EXPECT_TRUE(rules.AceSplitting());
        EXPECT_FALSE(rules.SurrenderOK());
        rules.SetMaxBet(2);
        EXPECT_EQ(rules.MaxBetLabel(), "$2");
        rules.SetShuffle(20);
        EXPECT_EQ(rules.ShuffleLabel(), "20%");
    };
    options->SetCasinoRules();
    // The hook never applies or cancels, so its changes reach neither the rules string nor the
    // rules.
    EXPECT_EQ(RulesString(), "1016455TFTFFFTFFFF00TT");
}

TEST_F(OptionsTest, ApplyWritesEveryRuleOfItsPositions) {
    LoadRules(kDefault);
    dialogs.onOptions = [](Options& rules) {
        rules.SetMaxBet(13);  // the bet limit moves in steps of 2
        rules.SetNumDecks(2);
        rules.SetShuffle(75);
        rules.SetHitSoft17(true);
        rules.ChooseDoubleDown(Options::k10or11);
        rules.SetDDRepeatable(false);
        rules.SetDDOnSplits(false);
        rules.SetAceSplitting(false);
        rules.SetSurrenderOK(false);
        rules.ClickApply();
    };
    options->SetCasinoRules();
    // 14, 2 and 75 land in digits 2 to 6; the letters after them change to match the new choices.
    EXPECT_EQ(RulesString(), "1014275TFFTFFFFFFF00TT");
    const BlackjackRules& r = options->Rules();
    EXPECT_EQ(r.MaxBet, 14);
    EXPECT_EQ(r.NumDecks, 2);
    EXPECT_EQ(r.ReshufflePct, 75);
    EXPECT_TRUE(r.DD10or11);
    EXPECT_FALSE(r.DDAnyTotal || r.DD9to11);
    // Reading the profile again gives the same double-down choice, so the choice was stored in the
    // rules string and not only in memory.
    EXPECT_EQ(ReadRules(framework->profile).DD10or11, true);
}

TEST_F(OptionsTest, ValuesOutsideTheScrollBarsAreHeldAtTheirEnds) {
    LoadRules(kDefault);
    BlackjackRules rules = options->Rules();
    Options dialog(framework->profile, rules);
    dialog.SetMaxBet(40);
    dialog.SetNumDecks(0);
    dialog.SetShuffle(95);
    dialog.ChooseDoubleDown(3);
    // The bet limit is held at 20, the decks at 1 to 8 at least from below, and the reshuffle
    // point at 80; a double-down choice of 3 falls back to kAnyTotal.
    EXPECT_EQ(dialog.MaxBet(), 20);
    EXPECT_EQ(dialog.NumDecks(), 1);
    EXPECT_EQ(dialog.Shuffle(), 80);
    EXPECT_EQ(dialog.DoubleDownChoice(), Options::kAnyTotal);
}

}  // namespace
}  // namespace vantrell::blackjack
