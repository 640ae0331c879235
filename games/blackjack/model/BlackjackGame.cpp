/*
 * Joins Blackjack to the game shell: the constructor adds the table's controls, rebuilds the menus
 * and maps each action button to a handler. A deal starts in GameStart, which places the bet and
 * runs PlayAction; Split, Surrender and Act act only while the state waits for a decision, and
 * each ends the deal through GameEnd once the mode is over. ShowGameDisplays must run before the
 * first deal, since it reads the casino file, the bankroll and the options. Render copies the
 * state into the table: cards, bets, button states, the money panel, the top score and the deck
 * chooser. DialogRelay forwards each dialog request to the real windows, if any are set.
 */
#include "BlackjackGame.h"

#include "BlackjackHelpFile.h"
#include "BlackjackStats.h"
#include "BlackjackTable.h"
#include "DeckNotice.h"
#include "Format.h"
#include "GameControls.h"
#include "GameCore.h"
#include "GameIntf.h"
#include "InstallLayout.h"
#include "Insurance.h"
#include "Options.h"
#include "Stats.h"
#include "Text.h"

namespace vantrell {

using namespace blackjack;

namespace {

ShellFeatures BlackjackFeatures() {
    ShellFeatures features;
    // These standard menus and features are switched off for Blackjack, and the statistics count
    // is Blackjack's own number of fields.
    features.askNamesMenu = false;
    features.soundMenu = false;
    features.messageSwitches = false;
    features.colorSchemes = false;
    features.aboutHelpButton = false;
    features.statsCount = kStatsFields;
    return features;
}

// Only designs 1 to 18 have pictures.
int DrawnBack(int design) {
    return design >= 1 && design <= kBackDesigns ? design : 1;
}

// Amounts are widened to long long before reaching here, so large or negated values do not
// overflow on the way to FormatNumber.
std::string Money(long long amount, const char* format) {
    return FormatNumber(static_cast<double>(amount), format);
}

}  // namespace

void BlackjackGame::DialogRelay::ShowOptions(blackjack::Options& model) {
    // With no target the request is dropped, and the caller goes on as if the window had closed.
    if (target != nullptr) {
        target->ShowOptions(model);
    }
}

void BlackjackGame::DialogRelay::ShowDeckNotice(DeckNotice& model) {
    if (target != nullptr) {
        target->ShowDeckNotice(model);
    }
}

void BlackjackGame::DialogRelay::ShowGameControls(GameControls& model) {
    if (target != nullptr) {
        target->ShowGameControls(model);
    }
}

void BlackjackGame::DialogRelay::ShowInsurance(Insurance& model) {
    if (target != nullptr) {
        target->ShowInsurance(model);
    } else {
        // The insurance model is closed at once, so code waiting for its answer is not left
        // waiting.
        model.WindowClosed();
    }
}

void BlackjackGame::DialogRelay::ShowHelpFile(const std::string& path, const std::string& page) {
    if (target != nullptr) {
        target->ShowHelpFile(path, page);
    }
}

BlackjackGame::BlackjackGame(Framework& framework)
    : GameShell(framework, BlackjackFeatures()), options_(framework, dialogs_) {
    AddBlackjackControls(table);
    BuildBlackjackMenus();
    OnClick("cmdDeal", [this] { NewGame(); });
    OnClick("cmdHit", [this] { Hit(); });
    OnClick("cmdStand", [this] { Stand(); });
    OnClick("cmdDD", [this] { DoubleDown(); });
    OnClick("cmdSplit", [this] { Split(); });
    OnClick("cmdSurrender", [this] { Surrender(); });
}

void BlackjackGame::BuildBlackjackMenus() {
    MenuItem& game = menu["mnuGame"];
    // The Exit item is copied from the existing menu, and the game menu's children are replaced,
    // so it holds New Deal and Exit only.
    MenuItem exit = menu["gExit"];
    MenuItem newDeal = Command("gNewDeal", "&New Deal", [this] { NewGame(); });
    newDeal.shortcut = "F2";
    game.children = {newDeal, exit};

    MenuItem& options = menu["mnuOptions"];
    MenuItem players = menu["oPlayers"];
    MenuItem separator = menu["osep20"];
    MenuItem deck = menu["oDeck"];
    options.children = {
        players, separator,
        Command("oRules", "Set Casino &Rules", [this] { options_.SetCasinoRules(); }), deck,
        Command("oGame", "Set Game &Controls", [this] { options_.SetGameControls(); })};

    menu["hHow"].handler = [this] {
        HowToPlay(this->framework, dialogs_, RuntimeFilesDir(this->framework.InstallDir()));
    };
    // The record is written at once when the window cleared it.
    MenuItem& statistics = menu["mnuStatistics"];
    // The existing handler is captured by value and wrapped; the record is written only if showing
    // the window changed it.
    statistics.handler = [this, show = statistics.handler] {
        const StatsValues before = StatsRecord;
        if (show) {
            show();
        }
        if (StatsRecord != before && Stats) {
            Stats->WriteStats(profile.Player(1).Name, StatsRecord);
        }
    };
}

// The main window's start, before the first GameStart: the bankroll from the casino
// file, the rules and the shoe, an empty table.
void BlackjackGame::ShowGameDisplays() {
    // The casino file must be located and read before the bankroll of player 1 can be taken from
    // it.
    casino_.LocateCasinoFile(framework.AppDir());
    casino_.CasinoFile("Read");
    bankroll_ = casino_.GetBankroll(profile.Player(1).Name);
    state.ClearTable();
    options_.Load();
}

void BlackjackGame::GameStart(const std::string& kind) {
    // The first start only puts the table at rest; no bet is placed and nothing is dealt.
    if (kind == StartKind::First) {
        state.Idle = true;
        state.Mode = kModeOver;
        SetButtons();
        return;
    }
    state.Idle = false;
    GameInProgress = true;
    GameEnded = false;
    chooserShown_ = false;
    state.ClearTable();
    // The deal's bet is the current table bet, placed on the first hand.
    state.PlaceBet(Rules().CurrentBet, kFirstHand, "Hand");
    state.BetShown[kFirstHand] = true;
    // The bet stays as placed until the deal is settled.
    state.Buttons.bet = false;
    state.Mode = kModeDeal;
    // EndIfDecided ends the deal at once if the opening cards settled it.
    PlayAction([this] { EndIfDecided(); });
}

void BlackjackGame::NewGame() {
    // cmdDeal is the only click accepted during a pause, so a new deal can start while a step of
    // the old one is still waiting; CancelPauses runs first for that case.
    CancelPauses();
    GameStart(StartKind::New);
}

void BlackjackGame::Act(int mode) {
    // Clicks that arrive in any other mode, during a deal or after it, are ignored.
    if (state.Mode != kModeAwait) {
        return;
    }
    state.Mode = mode;
    PlayAction([this] { EndIfDecided(); });
}

void BlackjackGame::Split() {
    if (state.Mode != kModeAwait) {
        return;
    }
    state.Mode = kModeSplit;
    PlayIfSoundOn("Split", true);
    PlayAction([this] { EndIfDecided(); });
}

void BlackjackGame::Surrender() {
    if (state.Mode != kModeAwait) {
        return;
    }
    state.Mode = kModeSurrender;
    // Surrender always leaves the mode over, so it goes straight to GameEnd.
    PlayAction([this] { GameEnd(); });
}

void BlackjackGame::EndIfDecided() {
    if (state.Mode == kModeOver) {
        GameEnd();
    }
}

bool BlackjackGame::AcceptsDuringPause(const ControlEvent& event) const {
    return event.kind == EventKind::Click && event.control == ControlRef("cmdDeal");
}

void BlackjackGame::GameChange(const ControlRef& control, int value) {
    // Only the bet scroll bar counts, and only while betting is enabled.
    if (control.name != "hsbBetAmount" || !state.Buttons.bet) {
        return;
    }
    // The value is held between kMinBet and the rules' maximum: with a MaxBet of 100, a value of
    // 250 becomes 100.
    options_.SetCurrentBet(std::clamp(value, kMinBet, Rules().MaxBet));
}

void BlackjackGame::ChangePlayers() {
    const std::string first = UpperCase(profile.Player(1).Name);
    const std::string second = UpperCase(profile.Player(2).Name);
    AskNames(framework, true);
    // Names are compared in upper case, so a change of case alone keeps the current player and
    // bankroll.
    if (UpperCase(profile.Player(1).Name) == first && UpperCase(profile.Player(2).Name) == second) {
        return;
    }
    // The previous player's record went to the file with each deal.
    ReadCurrentStats();
    casino_.CasinoFile("Write");
    bankroll_ = casino_.GetBankroll(profile.Player(1).Name);
    state.BetTotal = 0;
    profile.Player(1).Score = 0;
    ShowNames();
}

void BlackjackGame::ChangeDeck() {
    chooserShown_ = true;
    // The chooser opens with the current design highlighted, or design 1 for a number without a
    // picture.
    chooserHighlight_ = DrawnBack(profile.DeckNumber);
}

void BlackjackGame::GameClick(const ControlRef& control) {
    if (!chooserShown_) {
        return;
    }
    // A click on a design picks it; a click elsewhere on picBacks closes the chooser, and other
    // controls leave it open.
    if (const std::optional<int> design = ChooserDesign(control)) {
        ChooseBack(*design);
    } else if (control.name == "picBacks") {
        chooserShown_ = false;
    }
}

void BlackjackGame::GameMouseMove(const ControlRef& control) {
    if (const std::optional<int> design = ChooserDesign(control); chooserShown_ && design) {
        chooserHighlight_ = *design;
    }
}

void BlackjackGame::ChooseBack(int design) {
    profile.DeckNumber = design;
    // The design is stored as option 6 in letters: design 1 is 'A', design 3 is 'C'.
    SetOption(profile, std::string(1, static_cast<char>('A' + design - 1)), 6);
    chooserShown_ = false;
}

void BlackjackGame::Render() {
    RenderHands();
    RenderBets();
    ShowPanel();
    ShowTopScore();
    RenderChooser();
    // These menu items work only between deals.
    for (const char* item : {"oPlayers", "oRules", "oDeck"}) {
        menu[item].enabled = state.Idle;
    }
}

void BlackjackGame::RenderHands() {
    for (int hand = 0; hand < kHands; ++hand) {
        const HandRecord& record = state.Hand(hand);
        const int count = record.CardCount();
        for (int i = 0; i < kRowCards; ++i) {
            Control& place = table[CardPlace(hand, i)];
            place.visible = i < count;
            // The left position is computed for at least kRowImages cards, so short hands are laid
            // out as a full row.
            place.left = CardLeft(hand, i, std::max(count, kRowImages));
            if (i >= count) {
                place.picture = Picture::Nothing();
            } else if (hand == kDealer && i == 1 && !state.HoleShown) {
                place.picture = Picture::CardBack(state.HoleBack);
            } else {
                place.picture = Card::FromCode(record.Cards[static_cast<std::size_t>(i)]).Face();
            }
        }
        SetLabel(Indexed("lblHandMsg", hand), record.Message);
    }
    for (int hand = kFirstHand; hand <= kSplitHand; ++hand) {
        SetVisible(Indexed("lblPlaying", hand), state.Playing[static_cast<std::size_t>(hand)]);
    }
    SetLabel("lblInsMsg", state.InsMsg);
}

void BlackjackGame::RenderBets() {
    for (int hand = kFirstHand; hand <= kSplitHand; ++hand) {
        const bool shown = state.BetShown[static_cast<std::size_t>(hand)];
        SetVisible(Indexed("lblBetCaption", hand), shown);
        SetVisible(Indexed("lblBet", hand), shown);
        SetLabel(Indexed("lblBet", hand), Money(state.Hand(hand).Bet, "$##"));
    }
    SetVisible("lblInsCaption", state.InsuranceShown);
    SetVisible("lblInsurance", state.InsuranceShown);
    SetLabel("lblInsurance", Money(state.Hand(kFirstHand).InsBet, "$###"));

    const TableButtons& buttons = state.Buttons;
    // Each control's enabled state comes straight from the state's button flags.
    const std::pair<const char*, bool> enabled[] = {
        {"cmdStand", buttons.stand},         {"cmdHit", buttons.hit},
        {"cmdDD", buttons.doubleDown},       {"cmdSplit", buttons.split},
        {"cmdSurrender", buttons.surrender}, {"cmdDeal", buttons.deal},
        {"lblBetCaption", buttons.bet},      {"lblBetAmount", buttons.bet},
        {"hsbBetAmount", buttons.bet},
    };
    for (const auto& [name, on] : enabled) {
        table[name].enabled = on;
    }
    Control& bar = table["hsbBetAmount"];
    // The bar's maximum and value follow the rules on every render.
    bar.maximum = Rules().MaxBet;
    bar.value = Rules().CurrentBet;
    SetLabel("lblBetAmount", Money(Rules().CurrentBet, "$##"));
}

void BlackjackGame::ShowPanel() {
    SetLabel("lblBankroll", "Bankroll: " + Money(bankroll_, "$#,###,##0"));
    SetLabel("lblBet2", "Bet Total: " + Money(state.BetTotal, "$##0"));
    const std::int32_t winnings = profile.Player(1).Score;
    Control& label = table["lblWinnings"];
    // A loss shows the amount without its sign and in a different colour; the score is widened
    // before negation so its lowest value does not overflow.
    if (winnings < 0) {
        label.foreColor = 0xFF0000;
        label.text = "Net Loses: " + Money(-static_cast<long long>(winnings), "$#,###,##0");
    } else {
        label.foreColor = 0x008000;
        label.text = "Net Winnings: " + Money(winnings, "$#,###,##0");
    }
}

void BlackjackGame::ShowTopScore() {
    const bool known = !profile.BestPlayer.empty();
    // With no best player recorded, all three top-score labels are empty.
    SetLabel("lblScore", known ? TopScoreText(profile.BestScore, GameAttr(profile, 3)) : "");
    SetLabel("lblName", known ? profile.BestPlayer : "");
    SetLabel("lblDate", known ? profile.BestDate : "");
}

void BlackjackGame::RenderChooser() {
    SetVisible("picBacks", chooserShown_);
    SetVisible("lblChooseBack", chooserShown_);
    for (int k = 0; k < kBackDesigns; ++k) {
        Control& frame = table[Indexed("lblDeck", k)];
        frame.visible = chooserShown_;
        // Designs count from 1 and k from 0, so only the highlighted design's frame has a border.
        frame.border = k + 1 == chooserHighlight_ ? Border::FixedSingle : Border::None;
        SetVisible(Indexed("img_Back", k), chooserShown_);
    }
}

}  // namespace vantrell
