/*
 * GameShell builds the menu and click bindings, loads the window state from the profile, and
 * routes control events and menu commands to its handlers and to per-game hooks. A handler depth
 * counter defers Settle until the outermost handler returns; Settle then runs the queued pause
 * steps and renders. Pause hands a step to the pacer when there is one and queues it otherwise.
 * CancelPauses turns all outstanding steps into no-ops by bumping a generation number. Option
 * changes are saved through numbered positions of SetOption and SetGameOption.
 */
#include "GameShell.h"
#include "FrameworkStart.h"

#include <optional>

#include "CardDeck.h"
#include "ColorScheme.h"
#include "Format.h"
#include "GameCore.h"
#include "GameIntf.h"
#include "Stats.h"
#include "Text.h"

namespace vantrell {

namespace {

// Menu item i of the ask-for-names group stores letter i of this string at option 3: 0 gives "N",
// 1 gives "D" and 2 gives "A".
constexpr const char* kAskPolicies = "NDA";

// An item built without a handler does nothing when chosen, because MenuCommand only calls
// non-empty handlers.
MenuItem Item(std::string name, std::string caption, std::function<void()> handler = {}) {
    MenuItem item;
    item.name = std::move(name);
    item.caption = std::move(caption);
    item.handler = std::move(handler);
    return item;
}

MenuItem Separator(std::string name) {
    return Item(std::move(name), "-");
}

}  // namespace

// The menu is built here so that it exists before Load sets its checks and captions.
GameShell::GameShell(Framework& framework_, ShellFeatures features)
    : framework(framework_), profile(framework_.profile), features_(features) {
    BuildMenu();
}

GameShell::~GameShell() = default;

MenuItem GameShell::Command(std::string name, std::string caption, std::function<void()> handler) {
    return Item(std::move(name), std::move(caption), std::move(handler));
}

void GameShell::BuildMenu() {
    MenuItem game = Item("mnuGame", "&Game");
    game.children = {Item("gNewGame", "&New Game", [this] { NewGame(); }),
                     Item("gExit", "E&xit", [this] { Exit(); })};
    game.children[0].shortcut = "F2";
    game.children[1].shortcut = "Ctrl+Q";

    MenuItem options = Item("mnuOptions", "&Options");
    options.children.push_back(Item("oPlayers", "Change &Players", [this] { ChangePlayers(); }));
    // Load and SetAskPolicy address these three items by position 0 to 2, so their order has to
    // match kAskPolicies.
    if (features_.askNamesMenu) {
        const char* captions[] = {"Never ask for names unless requested",
                                  "Ask for names only once per day",
                                  "Ask for names each time game is started"};
        options.children.push_back(Separator("osep10"));
        for (int i = 0; i < 3; ++i) {
            options.children.push_back(
                Item(Indexed("oAsk", i).Text(), captions[i], [this, i] { SetAskPolicy(i); }));
        }
    }
    options.children.push_back(Separator("osep20"));
    options.children.push_back(Item("oDeck", "Change &Deck", [this] { ChangeDeck(); }));
    if (features_.soundMenu) {
        options.children.push_back(Item("oSound", "Turn &Sound OFF", [this] { ToggleSound(); }));
    }
    if (features_.messageSwitches) {
        options.children.push_back(Item("oIMmsg", "Suppress \"Invalid Move\" messages",
                                        [this] { ToggleInvalidMoveMessages(); }));
        options.children.push_back(Item("oGOmsg", "Suppress \"Game is Over\" message",
                                        [this] { ToggleGameOverMessage(); }));
    }
    if (features_.colorSchemes) {
        options.children.push_back(Separator("oSep40"));
        for (int i = 0; i < 2; ++i) {
            options.children.push_back(Item(Indexed("oColor", i).Text(),
                                            "Set color scheme &" + std::to_string(i + 1),
                                            [this, i] { SetColorScheme(i); }));
        }
    }

    // Without windows_, choosing Statistics, How to play or About does nothing.
    MenuItem statistics = Item("mnuStatistics", "&Statistics", [this] {
        if (windows_) {
            windows_->ShowStatistics();
        }
    });
    MenuItem help = Item("mnuHelp", "&Help");
    help.children = {Item("hHow", "&How to play",
                          [this] {
                              if (windows_) {
                                  windows_->ShowHelp();
                              }
                          }),
                     Item("hAbout", "&About", [this] {
                         if (windows_) {
                             windows_->ShowAbout();
                         }
                     })};
    help.children[0].shortcut = "F1";

    menu.bar = {game, options, statistics, help};
    // The two buttons share their handlers with the Game menu items.
    OnClick("cmdNewGame", [this] { NewGame(); });
    OnClick("cmdExit", [this] { Exit(); });
}

// Binding the same control twice keeps only the later handler.
void GameShell::OnClick(const ControlRef& control, std::function<void()> handler) {
    clickHandlers_[control] = std::move(handler);
}

// Stats must be read before lblAvg is set, because LTAverage works from StatsRecord. The final
// Settle renders once all labels are filled.
void GameShell::Load() {
    // Bound controls that the table does not hold are skipped.
    for (const auto& [control, handler] : clickHandlers_) {
        if (Control* clicked = table.Find(control)) {
            clicked->clickable = true;
        }
    }
    // Step 1 (centring) and the caption are the window's; the credit label is filled here.
    SetLabel("lblCredit", profile.NoticeLine + " by Dorvik");

    if (features_.askNamesMenu) {
        const std::string policy = GetOption(profile, 3);
        for (int i = 0; i < 3; ++i) {
            // For example, option 3 holding "D" checks only the second item, and a letter outside
            // "NDA" leaves all three unchecked.
            menu[Indexed("oAsk", i).Text()].checked = policy == std::string(1, kAskPolicies[i]);
        }
    }
    if (features_.soundMenu && !profile.SoundOn) {
        menu["oSound"].caption = "Turn &Sound ON";
    }
    // Any stored scheme other than '2' is normalised to '1' before the checks and colours use it.
    if (profile.ColorScheme != '2') {
        profile.ColorScheme = '1';
    }
    if (features_.colorSchemes) {
        menu["oColor(0)"].checked = profile.ColorScheme == '1';
        menu["oColor(1)"].checked = profile.ColorScheme == '2';
    }
    SetColors();

    // "S" suppresses the message; any other stored value shows it.
    ShowInvalidMove = GetGameOption(profile, 1) != "S";
    ShowGameOver = GetGameOption(profile, 2) != "S";
    if (features_.messageSwitches) {
        SetSwitchCaption("oIMmsg", ShowInvalidMove, "Invalid Move", " messages");
        SetSwitchCaption("oGOmsg", ShowGameOver, "Game is Over", " message");
    }

    Deck = std::make_unique<CardDeck>(framework.random);
    Deck->OpenPack(1);
    ShowStockBack();

    Stats = std::make_unique<StatsFile>();
    Stats->OpenStats(framework, profile.DataFileName, features_.statsCount);
    ReadCurrentStats();

    SetLabel("lblNowPlaying", "*** " + profile.Current().Name + " ***");
    ShowGameDisplays();
    SetLabel("lblAvg", LTAverage());
    ShowNames();
    GameStart(StartKind::First);
    Settle();
}

// closed_ makes a second Close do nothing. EndFramework runs before the statistics file is closed.
void GameShell::Close() {
    if (closed_) {
        return;
    }
    closed_ = true;
    EndFramework(framework, true);
    if (Stats) {
        Stats->CloseStats();
    }
    Deck.reset();
}

void GameShell::ShowStockBack() {
    if (Control* back = table.Find("imgBack")) {
        // Only designs 1 to 18 have pictures; a stored letter beyond "R" shows design 1.
        const int design =
            profile.DeckNumber >= 1 && profile.DeckNumber <= 18 ? profile.DeckNumber : 1;
        back->picture = Picture::CardBack(design);
    }
}

// A menu item with a handler wins; otherwise a click binding of the same name runs, so
// "cmdNewGame" also works as a command. The depth count keeps Settle inside the handler from
// running early.
void GameShell::MenuCommand(const std::string& name) {
    ++handlerDepth_;
    if (const MenuItem* item = menu.Find(name); item != nullptr && item->handler) {
        item->handler();
    } else if (const auto bound = clickHandlers_.find(ControlRef(name));
               bound != clickHandlers_.end()) {
        bound->second();
    }
    --handlerDepth_;
    Settle();
}

void GameShell::Handle(const ControlEvent& event) {
    // During a pause, events are dropped unless AcceptsDuringPause lets them through.
    if (Paused() && !AcceptsDuringPause(event)) {
        return;
    }
    ++handlerDepth_;
    Dispatch(event);
    --handlerDepth_;
    Settle();
}

void GameShell::Dispatch(const ControlEvent& event) {
    switch (event.kind) {
        case EventKind::Click:
            if (const auto bound = clickHandlers_.find(event.control);
                bound != clickHandlers_.end()) {
                bound->second();
            } else {
                // A click on a control with no binding is passed to the game's own click handler.
                GameClick(event.control);
            }
            break;
        case EventKind::DoubleClick:
            PlayOnFoundation(event.control);
            break;
        case EventKind::Drop:
            GameDrop(event.source, event.control);
            break;
        case EventKind::Change:
            GameChange(event.control, event.value);
            break;
        case EventKind::RowClick:
            GameRowClick(event.control, event.value);
            break;
        case EventKind::MouseMove:
            GameMouseMove(event.control);
            break;
    }
}

// No drop is allowed while paused.
bool GameShell::MayDrop(const ControlRef& source, const ControlRef& target) const {
    return !Paused() && GameMayDrop(source, target);
}

// A double click plays only when exactly one foundation accepts the card; none or several does
// nothing.
void GameShell::PlayOnFoundation(const ControlRef& source) {
    std::vector<ControlRef> legal;
    for (const ControlRef& target : Foundations()) {
        if (GameMayDrop(source, target)) {
            legal.push_back(target);
        }
    }
    if (legal.size() == 1) {
        GameDrop(source, legal.front());
    }
}

// The step remembers the generation at the time of the call and returns unused if CancelPauses has
// run since. Without a pacer the delay is not applied: the step is queued and runs at once, or
// when the outermost handler settles.
void GameShell::Pause(int milliseconds, std::function<void()> next) {
    ++pausesPending_;
    const int generation = pauseGeneration_;
    auto step = [this, generation, next = std::move(next)] {
        if (generation != pauseGeneration_) {
            return;
        }
        --pausesPending_;
        ++handlerDepth_;
        next();
        --handlerDepth_;
        Settle();
    };
    if (pacer_ != nullptr) {
        pacer_->After(milliseconds, std::move(step));
    } else {
        queuedSteps_.push_back(std::move(step));
        Settle();
    }
}

// Pending steps still held by the pacer become no-ops through the generation change; queued steps
// are dropped.
void GameShell::CancelPauses() {
    ++pauseGeneration_;
    pausesPending_ = 0;
    queuedSteps_.clear();
}

void GameShell::Settle() {
    if (handlerDepth_ > 0) {
        return;
    }
    while (!queuedSteps_.empty()) {
        // The step is moved out before it runs, so a step that queues further pauses adds them to
        // the same loop.
        std::function<void()> step = std::move(queuedSteps_.front());
        queuedSteps_.pop_front();
        step();
    }
    Render();
}

// The question is asked only for a game that is running and not yet ended. Pauses are cancelled so
// the old game's steps cannot act on the new one.
void GameShell::NewGame() {
    if (GameInProgress && !GameEnded) {
        const BoxAnswer answer =
            AskYesNo("Current game will be terminated and a new one started.\r\r\nAre you sure?");
        if (answer != BoxAnswer::Yes) {
            return;
        }
    }
    CancelPauses();
    GameStart(StartKind::New);
}

void GameShell::Exit() {
    if (windows_) {
        windows_->ExitProgram();
    } else {
        Close();
    }
}

// Names are compared in upper case, so a change of case alone counts as no change and reloads
// nothing.
void GameShell::ChangePlayers() {
    const std::string before = UpperCase(profile.Player(1).Name);
    AskNames(framework, true);
    if (UpperCase(profile.Player(1).Name) == before) {
        return;
    }
    ReadCurrentStats();
    SetLabel("lblAvg", LTAverage());
    BoxAnswer answer = BoxAnswer::No;
    // After an ended game there is no question; the answer stays No and only the names are
    // refreshed.
    if (!GameEnded) {
        answer = AskYesNo("Start a new game?");
    }
    if (NowPlayingShown()) {
        SetLabel("lblNowPlaying", "*** " + profile.Current().Name + " ***");
    }
    if (answer == BoxAnswer::Yes) {
        CancelPauses();
        GameStart(StartKind::New);
    } else {
        ShowNames();
    }
}

void GameShell::SetAskPolicy(int item) {
    for (int i = 0; i < 3; ++i) {
        menu[Indexed("oAsk", i).Text()].checked = i == item;
    }
    SetOption(profile, std::string(1, kAskPolicies[item]), 3);
}

void GameShell::ChangeDeck() {
    // Without windows_ the tag "0" selects the first back.
    const std::string tag = windows_ ? windows_->ShowDeckChooser() : std::string("0");
    // A chooser closed without a click holds no choice: the back in use stays.
    const long long index = NumericValue(tag);
    if (tag.empty() || index < 0 || index > 17) {
        return;
    }
    // Index 0..17 gives decks 1..18, saved as letters "A" to "R" at option 6. For example, tag "4"
    // gives deck 5 and stores "E".
    profile.DeckNumber = static_cast<int>(index) + 1;
    ShowStockBack();
    SetOption(profile, std::string(1, static_cast<char>('A' + profile.DeckNumber - 1)), 6);
}

void GameShell::ToggleSound() {
    profile.SoundOn = !profile.SoundOn;
    // Option 2 holds "S" when sound is on and "F" when it is off.
    SetOption(profile, profile.SoundOn ? "S" : "F", 2);
    menu["oSound"].caption = profile.SoundOn ? "Turn &Sound OFF" : "Turn &Sound ON";
}

// The caption names the action the item would take, so a shown message offers "Suppress".
void GameShell::SetSwitchCaption(const std::string& item, bool shown, const std::string& what,
                                 const std::string& ending) {
    menu[item].caption =
        std::string(shown ? "Suppress " : "Activate ") + "\"" + what + "\"" + ending;
}

void GameShell::ToggleInvalidMoveMessages() {
    ShowInvalidMove = !ShowInvalidMove;
    // Game option 1 holds "Z" when the message is shown and "S" when it is suppressed.
    SetGameOption(profile, ShowInvalidMove ? "Z" : "S", 1);
    SetSwitchCaption("oIMmsg", ShowInvalidMove, "Invalid Move", " messages");
}

void GameShell::ToggleGameOverMessage() {
    ShowGameOver = !ShowGameOver;
    SetGameOption(profile, ShowGameOver ? "Z" : "S", 2);
    SetSwitchCaption("oGOmsg", ShowGameOver, "Game is Over", " message");
}

void GameShell::SetColorScheme(int item) {
    menu["oColor(0)"].checked = item == 0;
    menu["oColor(1)"].checked = item == 1;
    profile.ColorScheme = item == 0 ? '1' : '2';
    // The scheme digit is saved at option 5.
    SetOption(profile, std::string(1, profile.ColorScheme), 5);
    SetColors();
}

void GameShell::SetColors() {
    // A scheme with no colour leaves the buttons as they are.
    const std::optional<Rgb> colour = SchemeColor(profile.ColorScheme);
    if (!colour) {
        return;
    }
    for (const std::string& name : SchemeButtons()) {
        if (Control* button = table.Find(name)) {
            button->backColor = *colour;
        }
    }
}

void GameShell::RefreshAverage() {
    SetLabel("lblAvg", LTAverage());
    ShowScoreSoFar();
}

void GameShell::ShowNames() {
    SetLabel("lblPlayer", profile.Current().Name);
}

void GameShell::ShowScoreSoFar() {
    Control* label = table.Find("lblScoreSoFar");
    if (label == nullptr) {
        return;
    }
    const int score = profile.Current().Score;
    label->text = std::to_string(score);
    // One colour marks a long-term average above the score; the other marks an average equal to or
    // below it.
    label->foreColor = DecimalValue(LTAverage()) > score ? 0x00FF00 : 0xFF0000;
}

std::string GameShell::LTAverage() const {
    return vantrell::LTAverage(StatsRecord);
}

// For example, "5" with amount 3 gives "8". The sum saturates rather than wrapping.
std::string GameShell::StringAdd(const std::string& text, long long amount) {
    return std::to_string(AddSaturating(NumericValue(text), amount));
}

void GameShell::ReadCurrentStats() {
    // The record starts from zeros so that whatever ReadStats does not fill reads as 0.
    StatsRecord = ZeroStats(features_.statsCount);
    if (Stats) {
        Stats->ReadStats(profile.Current().Name, StatsRecord);
    }
}

void GameShell::UpdateStats(int score) {
    if (Stats) {
        Stats->RecordGame(profile.Current().Name, StatsRecord, score, IsWin(score));
    }
    SetLabel("lblAvg", LTAverage());
}

void GameShell::ClearEndDisplays() {
    SetLabel("lblStatus", "Now Playing");
    for (const char* hidden : {"lblYourScore", "lblPlScore", "lblYouWin"}) {
        SetVisible(hidden, false);
    }
}

void GameShell::GameEnd() {
    PlayIfSoundOn("GAMEOVER");
    GameEnded = true;
    const int score = profile.Current().Score;
    SetLabel("lblStatus", "Game Over");
    SetVisible("lblYourScore", true);
    SetLabel("lblPlScore", std::to_string(score));
    SetVisible("lblPlScore", true);
    GameEndSteps();
    // The player's own statistics are written before the files shared with the launcher,
    // whose damage ends the program.
    UpdateStats(score);
    // RecordBest without force stores the score only when it beats the stored best.
    RecordBest(framework, profile.CurrentPlayer, false);

    std::string headline = "**  The Game is Over **";
    if (IsWin(score)) {
        SetVisible("lblYouWin", true);
        PlayIfSoundOn("WINNER");
        headline = "YOU WIN!!    YOU WIN!!    YOU WIN!!    YOU WIN!    HALLELUJAH!!!";
    }
    if (ShowGameOver) {
        Inform(GameOverText(headline, score));
    }
}

std::string GameShell::GameOverText(const std::string& headline, int score) const {
    const std::string lineBreak = "\r\n\n";
    // Entry 1 of the record is the games count and entry 2 the wins; a shorter record shows "0".
    const std::string games = StatsRecord.size() > 1 ? StatsRecord[1] : "0";
    const std::string wins = StatsRecord.size() > 2 ? StatsRecord[2] : "0";
    return headline + lineBreak + "  Your score was " + std::to_string(score) + lineBreak +
           "  Your new average is " + LTAverage() + lineBreak + "  Your have won " + wins +
           " times in " + games + " games" + lineBreak +
           "(You may use the options menu to suppress this message in the future.)";
}

// The window is rendered before the modal box so it shows the current state behind the question.
BoxAnswer GameShell::AskYesNo(const std::string& text, BoxAnswer defaultButton) {
    MessageRequest box;
    box.title = profile.GameName;
    box.text = text;
    box.icon = BoxIcon::Question;
    box.buttons = BoxButtons::YesNo;
    box.defaultButton = defaultButton;
    Render();
    return framework.services.ShowMessage(box);
}

void GameShell::Inform(const std::string& text, BoxIcon icon) {
    MessageRequest box;
    box.title = profile.GameName;
    box.text = text;
    box.icon = icon;
    box.buttons = BoxButtons::Ok;
    Render();
    framework.services.ShowMessage(box);
}

void GameShell::InvalidMove() {
    if (ShowInvalidMove) {
        Inform(
            "Invalid Move!\r\n\n(You may use the options menu to suppress this message in the "
            "future.)",
            BoxIcon::Information);
    }
}

void GameShell::SetLabel(const ControlRef& name, const std::string& text) {
    if (Control* control = table.Find(name)) {
        control->text = text;
    }
}

void GameShell::SetVisible(const ControlRef& name, bool visible) {
    if (Control* control = table.Find(name)) {
        control->visible = visible;
    }
}

}  // namespace vantrell
