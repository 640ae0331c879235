/*
 * Runs a Quintel game on the game shell. Cards are turned from a shuffled deck or from a stored
 * deal, and the card in hand is dragged from the face picture onto a grid cell. The game also
 * handles undo, game end with score and statistics records, and turn-taking for two players.
 * Clicks, drops and menu commands change `state` and the shell's fields, and Render copies them
 * onto the table's controls. GameStart has to prepare the board and deck before TurnCard, and
 * TurnCard turns a card before PlaceCard can place it.
 */
#include "QuintelGame.h"

#include "CardDeck.h"
#include "GameCore.h"
#include "GameIntf.h"
#include "QuintelHelp.h"
#include "QuintelTable.h"
#include "Stats.h"
#include "Text.h"

namespace vantrell {

using namespace quintel;

// The stored colour keeps blue in its low byte. The number is truncated to an integer, cut to 24
// bits and has its outer bytes swapped, so 0x123456 becomes 0x563412.
Rgb PlayerColor(double colour) {
    const auto bgr = static_cast<std::uint32_t>(static_cast<long long>(colour) & 0xFFFFFF);
    return ((bgr & 0xFF) << 16) | (bgr & 0xFF00) | ((bgr >> 16) & 0xFF);
}

QuintelGame::QuintelGame(Framework& framework)
    : GameShell(framework, ShellFeatures{.messageSwitches = false}) {
    AddQuintelControls(table);
    AddMenus();
    // Both deck pictures turn a card, and clicking the face picture takes back the last placement
    // when undo is enabled.
    OnClick("imgBack", [this] { TurnCard(); });
    OnClick("imgDeck", [this] { TurnCard(); });
    OnClick("imgFace", [this] { Undo(); });
    OnClick("cmdRepeat", [this] { GameStart(StartKind::Repeat); });
}

void QuintelGame::AddMenus() {
    menu.Insert("mnuGame", Command("gUndo", "&Undo", [this] { Undo(); }), "gExit");
    menu["gUndo"].shortcut = "Ctrl+Z";
    menu["oDeck"].caption = "Change Deck";
    menu.Insert("mnuOptions", Command("oSep30", "-", {}), "oSep40");
    menu.Insert(
        "mnuOptions",
        Command("oTopScore", "Start a new Top Score List", [this] { StartNewTopScoreList(); }),
        "oSep40");
    menu.Insert("",
                Command("mnuScoring", "&Scoring",
                        [this] {
                            // showScoring may be empty, in which case the Scoring menu does
                            // nothing.
                            if (showScoring) {
                                showScoring();
                            }
                        }),
                "mnuStatistics");
}

std::vector<std::string> QuintelGame::SchemeButtons() const {
    return {"cmdNewGame",   "cmdRepeat", "lstHighNum", "lstHighNames", "lstHighScores",
            "lstHighDates", "fraOld",    "optOld(0)",  "optOld(1)",    "optOld(2)"};
}

std::vector<std::string> QuintelGame::HelpLines() const {
    return QuintelHelpLines(profile.Contribution);
}

// Load, after the shell's common steps: the colour items follow the stored scheme, which
// stays as it is (another value than "1" marks scheme 2 and leaves the colours alone).
void QuintelGame::ShowGameDisplays() {
    const std::string stored = GetOption(profile, 5);
    // An empty option reads as a blank, which is not '1', so oColor(1) is checked.
    profile.ColorScheme = stored.empty() ? ' ' : stored[0];
    menu["oColor(0)"].checked = profile.ColorScheme == '1';
    menu["oColor(1)"].checked = profile.ColorScheme != '1';
    SetColors();
    topScoresFile_.Open(framework);
    IOHighScores("Read");
    ShowTopScoreList();
}

void QuintelGame::GameStart(const std::string& kind) {
    state.repeatOffered = false;
    ShowNames();
    state.CloseOptions();
    // The repeat offer and the options are cleared before PrepareStart runs. An unknown kind
    // returns false and leaves the board, record and deck untouched.
    if (!PrepareStart(kind)) {
        return;
    }
    state.ClearBoard();
    // Nothing can be dragged from the empty face spot, whatever the last game left.
    state.SetFaceDrag("Disable");
    // This has to follow PrepareStart, because a Repeat copies the old moveRecord into the deal
    // records before it is reset here to kRecordLength blanks.
    state.moveRecord.assign(kRecordLength, ' ');
    Deck->NewDeal();
    Deck->Shuffle();
    Deck->SetHoldCount(Deck->FullDeck() - kCardsPerGame);
    GameEnded = false;
}

bool QuintelGame::PrepareStart(const std::string& kind) {
    // Kinds are compared without regard to case. First and New both use a fresh shuffle; First
    // shows the top-score hint, and New shows a centred prompt.
    if (EqualsIgnoringCase(kind, StartKind::First) || EqualsIgnoringCase(kind, StartKind::New)) {
        if (EqualsIgnoringCase(kind, StartKind::First)) {
            ShowTopScoreHint();
        } else {
            state.hint = "Play a New Game";
            state.hintCentred = true;
        }
        state.dealSlot = kShuffledDeck;
        state.viewing = false;
        state.repeating = false;
        return true;
    }
    if (EqualsIgnoringCase(kind, StartKind::Repeat)) {
        // The second player gets the cards of the game just played, in the same order.
        state.dealSlot = kRepeatedDeal;
        // The finished game's record is copied into the current-game entry, the repeated-deal slot
        // and dealRecord.
        state.topScores[kCurrentGameEntry].History = state.moveRecord;
        state.topScores[kRepeatedDeal].History = state.moveRecord;
        state.dealRecord = state.moveRecord;
        state.viewing = false;
        state.repeating = true;
        return true;
    }
    if (EqualsIgnoringCase(kind, StartKind::Old)) {
        return PrepareOldGame();
    }
    return false;
}

// Suits count from 1: suit 2, pip 5 gives 26 + 5 - 13 = 18. A pip of 0 or less gives 0, which
// Render treats as an empty hand.
int QuintelGame::Cardnum() const {
    const int pip = Deck->CardPip();
    if (pip <= 0) {
        return 0;
    }
    return Deck->CardSuit() * 13 + pip - 13;
}

void QuintelGame::TurnCard() {
    // A game stopped by a damaged stored deal still has cards to turn; its deck is dead.
    if (GameEnded || !state.MayTurn()) {
        return;
    }
    PlayIfSoundOn("DEALCARD");
    // The options close on the turn made while the game's full count of cards is still left to
    // turn.
    if (state.cardsToTurn == kCardsPerGame) {
        state.CloseOptions();
    }
    if (state.dealSlot == kShuffledDeck) {
        Deck->Deal();
        state.cardInHand = Cardnum();
        state.cardsToTurn = Deck->CardsLeft();
    } else {
        const std::optional<int> card = state.StoredCard();
        // A missing stored card ends the game as viewed. GameEnd then records no statistics and
        // offers no repeat.
        if (!card) {
            Inform(kCorruptDeal, BoxIcon::Information);
            state.viewing = true;
            GameEnd();
            return;
        }
        state.cardInHand = *card;
        --state.cardsToTurn;
    }
    // The new card can be dragged, and undo is turned off until it is placed.
    state.SetFaceDrag("enable");
    state.undoEnabled = false;
}

void QuintelGame::PlaceCard(int cell) {
    if (!state.MayPlace(cell)) {
        return;
    }
    PlayIfSoundOn("DROPCARD");
    state.Place(cell);
    // The placement that leaves no card to turn ends the game.
    if (state.cardsToTurn == 0) {
        GameEnd();
    }
}

void QuintelGame::Undo() {
    if (!state.undoEnabled) {
        return;
    }
    state.Undo();
}

void QuintelGame::GameEnd() {
    PlayIfSoundOn("GAMEOVER");
    GameEnded = true;
    // Nothing is left to take back once the game is over.
    state.undoEnabled = false;
    state.SetFaceDrag("Disable");
    ShowTopScoreHint();
    RecordTopScore();
    // Statistics are kept only for one-player games that were played rather than viewed.
    if (!state.viewing && profile.NumPlayers == 1) {
        RecordStatistics();
    }
    // A shown game, or one whose stored deal proved corrupt, leaves nothing to repeat.
    if (profile.NumPlayers == 2 && !state.repeating && !state.viewing) {
        state.repeatOffered = true;
    }
    // The next player's turn: 1 and 2 alternate with two players, 1 stays with one.
    const int next = profile.NumPlayers - profile.CurrentPlayer + 1;
    // With two players, current 1 gives next 2 and current 2 gives next 1. With one player,
    // current 1 gives next 1, and a leftover current 2 gives 0, which maps to 1.
    profile.CurrentPlayer = next == 2 ? 2 : 1;
}

void QuintelGame::GameDrop(const ControlRef& source, const ControlRef& target) {
    (void)source;
    // Drops outside the grid are ignored. PlaceCard checks MayPlace again, so a drop it does not
    // allow changes nothing.
    if (const std::optional<int> cell = CellOf(target)) {
        PlaceCard(*cell);
    }
}

bool QuintelGame::GameMayDrop(const ControlRef& source, const ControlRef& target) const {
    const std::optional<int> cell = CellOf(target);
    // A drop is allowed only from the face picture, while face dragging is on, onto a cell that
    // MayPlace accepts.
    return source == ControlRef("imgFace") && state.faceDrag && cell && state.MayPlace(*cell);
}

void QuintelGame::NewGame() {
    GameStart(StartKind::New);
}

void QuintelGame::ShowNames() {
    const PlayerRecord& player = profile.Current();
    SetLabel("lblName", player.Name);
    for (const char* label : {"lblName", "lblYourScore"}) {
        if (Control* control = table.Find(label)) {
            control->foreColor = PlayerColor(player.Colour);
        }
    }
}

void QuintelGame::ReadPlayerOneStats() {
    // The stats record starts zeroed, so it stays zero when there is no Stats object.
    StatsRecord = ZeroStats(Features().statsCount);
    if (Stats) {
        Stats->ReadStats(profile.Player(1).Name, StatsRecord);
    }
}

void QuintelGame::ChangePlayers() {
    const int playersBefore = profile.NumPlayers;
    const std::string namesBefore[] = {profile.Player(1).Name, profile.Player(2).Name};
    AskNames(framework, true);
    // Option 1 means two players only when its value is 2; any other value means one player.
    profile.NumPlayers = NumericValue(GetOption(profile, 1)) == 2 ? 2 : 1;
    if (profile.NumPlayers == 1) {
        ReadPlayerOneStats();
    }
    // A change in the player count always restarts as First. Dropping to one player also makes
    // player 1 current.
    if (profile.NumPlayers != playersBefore) {
        if (profile.NumPlayers == 1) {
            profile.CurrentPlayer = 1;
        }
        GameStart(StartKind::First);
        return;
    }
    // Names are compared without case, so changing only the letter case does not count as a
    // rename.
    const bool renamed = !EqualsIgnoringCase(namesBefore[0], profile.Player(1).Name) ||
                         !EqualsIgnoringCase(namesBefore[1], profile.Player(2).Name);
    if (!renamed) {
        return;
    }
    // In an unfinished game the player chooses whether to restart. Otherwise only the names and
    // their colours are redrawn.
    if (!GameEnded && AskYesNo("Start a new game?") == BoxAnswer::Yes) {
        GameStart(StartKind::First);
    } else {
        ShowNames();
    }
}

void QuintelGame::Render() {
    menu["gUndo"].enabled = state.undoEnabled;
    menu["mnuStatistics"].enabled = profile.NumPlayers == 1;
    RenderBoard();
    RenderFaceAndDeck();
    SetLabel("lblScore", std::to_string(state.total));
    Control& hint = table["lblOld"];
    hint.text = state.hint;
    hint.align = state.hintCentred ? Align::Center : Align::Left;
    table["cmdRepeat"].enabled = state.repeatOffered;
    RenderTopScores();
}

void QuintelGame::RenderBoard() {
    for (int cell = 0; cell < kCells; ++cell) {
        table[CellPicture(cell)].picture = Card::FromNumber(state.grid[cell]).Face();
    }
    for (int line = 0; line < kLines; ++line) {
        SetLabel(LineLabel(line), state.lineScores[line]);
    }
}

void QuintelGame::RenderFaceAndDeck() {
    Control& face = table["imgFace"];
    if (state.cardInHand != 0) {
        face.picture = Card::FromNumber(state.cardInHand).Face();
    } else if (state.undoEnabled) {
        face.picture = Picture{Picture::Kind::UndoMark};
    } else {
        face.picture = Picture::Nothing();
    }
    // The empty face spot keeps its outline; a card or the undo picture fills it.
    face.border = face.picture == Picture::Nothing() ? Border::FixedSingle : Border::None;
    face.draggable = state.faceDrag && state.cardInHand != 0;
    face.toolTip = state.cardInHand != 0 ? "Drag the card to a free cell"
                   : state.undoEnabled   ? "Click to take the card back"
                                         : "";

    // Deck numbers outside 1 to 18 fall back to design 1, so 0 or 25 both show design 1.
    const int design = profile.DeckNumber >= 1 && profile.DeckNumber <= 18 ? profile.DeckNumber : 1;
    const bool over = GameEnded;
    Control& back = table["imgBack"];
    // When the game is over, the back shows the empty stock with no tooltip, and the deck picture
    // is hidden.
    back.picture = over ? Picture{Picture::Kind::EmptyStock} : Picture::CardBack(design);
    back.toolTip = over ? "" : "Click to turn a card";
    table["imgDeck"].visible = !over;
}

}  // namespace vantrell
