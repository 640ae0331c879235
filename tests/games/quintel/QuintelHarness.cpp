/*
 * Provides the checks and helpers the Quintel tests share: card names to numbers, move records
 * built from card and cell lists, and a fixture that loads a headless game and acts on it through
 * clicks, drops and menu commands. InvariantProblems runs four checks over the state, the table
 * controls and the menu, and returns each mismatch as a readable line. Every fixture action runs
 * it afterwards through EXPECT_QUINTEL_INVARIANTS, so a test fails at the first step that breaks
 * the board. Load must run before any action, since it creates the game. Restart rebuilds the
 * framework over the same folder so the new game reads files the previous run left.
 */
#include "QuintelHarness.h"

#include <algorithm>
#include <set>
#include <sstream>

#include "Card.h"
#include "CardDeck.h"
#include "EntryRoutine.h"
#include "GameFixtures.h"
#include "IniFile.h"
#include "QuintelTable.h"

namespace vantrell::quintel {
namespace {

// Formats a mismatch as "what: got (wanted wanted)", for example "total: 20 (wanted 22)".
std::string Problem(const std::string& what, long long got, long long wanted) {
    return what + ": " + std::to_string(got) + " (wanted " + std::to_string(wanted) + ")";
}

// The points a full line scores, from the cards on the grid; "" while it is not full.
std::string ExpectedLinePoints(const QuintelState& s, int line) {
    Hand hand{};
    for (int k = 0; k < kSide; ++k) {
        const int cell = line < kSide ? line + kSide * k : kSide * (line - kSide) + k;
        hand[static_cast<std::size_t>(k)] = s.grid[static_cast<std::size_t>(cell)];
        if (hand[static_cast<std::size_t>(k)] == 0) {
            return "";
        }
    }
    return HandPoints(hand);
}

void CheckCards(const QuintelState& s, std::vector<std::string>& problems) {
    // seen catches a card number that is placed twice or lies outside 1 to 52. A 0 marks an empty
    // cell and is skipped.
    std::set<int> seen;
    int placed = 0;
    for (const int card : s.grid) {
        if (card == 0) {
            continue;
        }
        ++placed;
        if (card < 1 || card > 52 || !seen.insert(card).second) {
            problems.push_back("card " + std::to_string(card) + " on the grid twice or unknown");
        }
    }
    // The card in hand is added to seen, so a card both held and placed is reported.
    if (s.cardInHand != 0 && !seen.insert(s.cardInHand).second) {
        problems.push_back("the card in hand is also on the grid");
    }
    // Each turned card is either on the grid or in hand, so their count must equal the turns made.
    // Shown games and a refused replay are exempt.
    const int turned = kCardsPerGame - s.cardsToTurn;
    // A refused replay leaves the deck dealing nothing, on a board that may be empty.
    const bool refusedOnReadyBoard = s.cardsToTurn == 0 && placed == 0 && s.cardInHand == 0;
    if (placed + (s.cardInHand != 0 ? 1 : 0) != turned && !s.viewing && !refusedOnReadyBoard) {
        problems.push_back(Problem("cards placed and in hand", placed, turned));
    }
    // Every placed card has its group in the record, at the place of its turn; a shown
    // game's cards, in the record shown.
    const std::string& record = s.viewing && s.repeating ? s.dealRecord : s.moveRecord;
    // While a repeated game is viewed, its groups come from dealRecord, otherwise from moveRecord.
    // Each occupied cell's group may match anywhere in that record.
    for (int cell = 0; cell < kCells; ++cell) {
        const int card = s.grid[static_cast<std::size_t>(cell)];
        if (card != 0 && record.find(MoveGroup(cell, card)) == std::string::npos) {
            problems.push_back("no group " + MoveGroup(cell, card) + " in the record");
        }
    }
    // moveRecord keeps a fixed length whatever the number of turns; the play tests show it padded
    // with blanks.
    if (s.moveRecord.size() != kRecordLength) {
        problems.push_back(
            Problem("record length", static_cast<long long>(s.moveRecord.size()), kRecordLength));
    }
}

void CheckScores(const QuintelGame& game, std::vector<std::string>& problems) {
    const QuintelState& s = game.state;
    for (int line = 0; line < kLines; ++line) {
        // A line that is not yet full must show no points, as either an empty caption or a single
        // blank. A full line must show exactly the HandPoints of its cards.
        const std::string expected = ExpectedLinePoints(s, line);
        const std::string& caption = s.lineScores[static_cast<std::size_t>(line)];
        const bool unscored = caption.empty() || caption == " ";
        if (expected.empty() ? !unscored : caption != expected) {
            problems.push_back("line " + std::to_string(line) + " shows \"" + caption + "\"");
        }
        // The label on the table must carry the same caption as the state, blank captions
        // included.
        if (game.table[LineLabel(line)].text != caption) {
            problems.push_back("line label " + std::to_string(line) + " is not its caption");
        }
    }
    // The total must equal the sum LinesTotal gives over the captions.
    if (s.total != LinesTotal(s.lineScores)) {
        problems.push_back(Problem("total", s.total, LinesTotal(s.lineScores)));
    }
    if (game.table["lblScore"].text != std::to_string(s.total)) {
        problems.push_back("lblScore shows " + game.table["lblScore"].text);
    }
}

void CheckTopScores(const QuintelGame& game, std::vector<std::string>& problems) {
    const QuintelState& s = game.state;
    // The four state vectors and the four list controls are paired by index: numbers, names,
    // scores and dates.
    const std::vector<std::string>* rows[] = {&s.lists.numbers, &s.lists.names, &s.lists.scores,
                                              &s.lists.dates};
    const char* const lists[] = {"lstHighNum", "lstHighNames", "lstHighScores", "lstHighDates"};
    for (std::size_t i = 0; i < 4; ++i) {
        const Control& list = game.table[lists[i]];
        if (list.rows != *rows[i]) {
            problems.push_back(std::string(lists[i]) + " does not show the list");
        }
        // Each list that shows anything must show topCount rows; an empty list is accepted.
        if (list.rows.size() != static_cast<std::size_t>(s.topScores.topCount) &&
            !list.rows.empty()) {
            problems.push_back(std::string(lists[i]) + " shows another number of entries");
        }
    }
    // fraOld is visible exactly while optionsOpen holds. An open choice also needs a listed chosen
    // entry that MayChooseListedGame allows.
    if (game.table["fraOld"].visible != s.optionsOpen) {
        problems.push_back("fraOld shown while no choice is open, or hidden during one");
    }
    if (s.optionsOpen && (!s.topScores.IsListed(s.chosenEntry) || !s.MayChooseListedGame())) {
        problems.push_back("a choice is open for entry " + std::to_string(s.chosenEntry));
    }
    // topCount must lie between 0 and kTopScoreEntries inclusive.
    if (s.topScores.topCount < 0 || s.topScores.topCount > kTopScoreEntries) {
        problems.push_back(Problem("topCount", s.topScores.topCount, kTopScoreEntries));
    }
}

void CheckTable(const QuintelGame& game, std::vector<std::string>& problems) {
    const QuintelState& s = game.state;
    for (int cell = 0; cell < kCells; ++cell) {
        const Control& picture = game.table[CellPicture(cell)];
        // Each cell's picture is the face of its grid card, with 0 also passed through
        // Card::FromNumber for an empty cell. Every cell stays a drop target.
        if (picture.picture != Card::FromNumber(s.grid[static_cast<std::size_t>(cell)]).Face() ||
            !picture.dropTarget) {
            problems.push_back("cell " + std::to_string(cell) + " does not show its card");
        }
    }
    const Control& face = game.table["imgFace"];
    // The face may be dragged only while a card is in hand, in both the state flag and the
    // control.
    if (s.faceDrag != (s.cardInHand != 0)) {
        problems.push_back("the face can be dragged without a card in hand, or not with one");
    }
    if (face.draggable != (s.cardInHand != 0)) {
        problems.push_back("imgFace draggable does not match the card in hand");
    }
    // The face shows the held card first; with none held, the undo mark while undo is possible;
    // otherwise nothing.
    Picture expected = Picture::Nothing();
    if (s.cardInHand != 0) {
        expected = Card::FromNumber(s.cardInHand).Face();
    } else if (s.undoEnabled) {
        expected = Picture{Picture::Kind::UndoMark};
    }
    if (face.picture != expected) {
        problems.push_back("imgFace shows the wrong picture");
    }
    if (game.menu["gUndo"].enabled != s.undoEnabled) {
        problems.push_back("gUndo enabled does not match the undo state");
    }
    // Undo is never offered while a card is held or after the game has ended.
    if (s.undoEnabled && (s.cardInHand != 0 || game.GameEnded)) {
        problems.push_back("undo offered with a card in hand or after the end");
    }
    const Picture::Kind back = game.table["imgBack"].picture.kind;
    // The back shows the empty-stock picture exactly when the game has ended.
    if ((back == Picture::Kind::EmptyStock) != game.GameEnded) {
        problems.push_back("imgBack does not show whether the game is over");
    }
}

}  // namespace

// Parses a name such as "10H". An unknown name adds a non-fatal failure and yields 0, so the test
// goes on.
int CardNumber(const std::string& name) {
    const std::optional<Card> card = Card::Parse(name);
    if (!card) {
        ADD_FAILURE() << "no card " << name;
        return 0;
    }
    return card->Number();
}

std::vector<std::string> CardNames(const std::string& names) {
    // Splits on any whitespace, so the extra blanks that group five cards in the tests do not
    // matter.
    std::istringstream words(names);
    std::vector<std::string> cards;
    for (std::string name; words >> name;) {
        cards.push_back(name);
    }
    return cards;
}

std::string RecordOf(const std::string& cards, const std::vector<int>& cells) {
    const std::vector<std::string> names = CardNames(cards);
    std::string record;
    // Pairs names and cells by position and stops at the shorter list. For example, "AS 10H" with
    // cells {12, 0} gives "1201" then "0023".
    for (std::size_t i = 0; i < names.size() && i < cells.size(); ++i) {
        record += MoveGroup(cells[i], CardNumber(names[i]));
    }
    return record;
}

std::vector<int> InOrder() {
    std::vector<int> cells;
    for (int cell = 0; cell < kCells; ++cell) {
        cells.push_back(cell);
    }
    return cells;
}

// Runs the card, score, table and top-score checks in that order and returns all their problems
// together.
std::vector<std::string> InvariantProblems(const QuintelGame& game) {
    std::vector<std::string> problems;
    CheckCards(game.state, problems);
    CheckScores(game, problems);
    CheckTable(game, problems);
    CheckTopScores(game, problems);
    return problems;
}

QuintelTest::QuintelTest() {
    framework = std::make_unique<Framework>(services, folder.Path());
}

void QuintelTest::Load(const std::string& settings) {
    const GameConstants& constants = GameConstantsFor("Quintel");
    ASSERT_EQ(PrepareGame(*framework, constants), 0);
    // An empty string keeps the settings PrepareGame set. A given string replaces them, and
    // DeriveOptions recomputes the options from it before the game is built.
    if (!settings.empty()) {
        framework->profile.Settings = settings;
        DeriveOptions(*framework, constants);
    }
    game = std::make_unique<QuintelGame>(*framework);
    game->Load();
    // Sounds and messages from the load are cleared so that a test sees only what its own actions
    // cause.
    services.sounds.clear();
    services.messages.clear();
    EXPECT_QUINTEL_INVARIANTS(*game) << "after the load";
}

void QuintelTest::Deal(const std::string& names) {
    const std::vector<std::string> cards = CardNames(names);
    // FixCards gets the count and the names in turning order; a refusal fails the test at once.
    ASSERT_TRUE(game->Deck->FixCards(static_cast<int>(cards.size()), cards));
}

void QuintelTest::Turn() {
    // A click on the deck back turns the next card.
    game->Click("imgBack");
    EXPECT_QUINTEL_INVARIANTS(*game) << "after a turn";
}

void QuintelTest::Place(int cell) {
    // Drops the face-up card onto the cell's picture control.
    game->Drop("imgFace", CellPicture(cell));
    EXPECT_QUINTEL_INVARIANTS(*game) << "after a drop on cell " << cell;
}

void QuintelTest::Command(const std::string& name) {
    game->MenuCommand(name);
    EXPECT_QUINTEL_INVARIANTS(*game) << "after " << name;
}

void QuintelTest::TurnAndPlace(int cell) {
    Turn();
    Place(cell);
}

void QuintelTest::PlayGame(const std::string& cards, const std::vector<int>& cells) {
    if (game->GameEnded) {
        Command("gNewGame");
    }
    // A stored deal supplies its own cards, so Deal is used only with a shuffled deck.
    if (game->state.dealSlot == kShuffledDeck) {
        Deal(cards);
    }
    for (const int cell : cells) {
        TurnAndPlace(cell);
    }
}

void QuintelTest::ClickRow(int row, const ControlRef& list) {
    // Sends a row click on the list, which is the names list unless another is given.
    game->Handle(ControlEvent::RowClick(list, row));
    EXPECT_QUINTEL_INVARIANTS(*game) << "after a click on row " << row;
}

void QuintelTest::ChooseOption(int option) {
    // Sets option button optOld(option) to 1, as a user selecting it would.
    game->Handle(ControlEvent::Change(Indexed("optOld", option), 1));
    EXPECT_QUINTEL_INVARIANTS(*game) << "after option " << option;
}

void QuintelTest::WriteTopScores(const std::vector<std::vector<std::string>>& entries) {
    // Builds the file text as the section header, then one value per line, each ending in CRLF, in
    // the order given.
    std::string text = "[High Scores]\r\n";
    for (const auto& entry : entries) {
        for (const std::string& value : entry) {
            text += value + "\r\n";
        }
    }
    WriteWholeFile(folder.File(TopScoresFile::kFileName), text);
}

std::vector<std::string> QuintelTest::TopScoresOnFile() const {
    IniFile file;
    file.SetINIpath(folder.Path());
    file.SetIniName(TopScoresFile::kFileName);
    file.SetSecName(TopScoresFile::kSection);
    int count = 0;
    std::vector<std::string> values;
    file.ReadSection(count, values);
    // The vector is cut or padded to count + 1 entries. When the file reports an error, no values
    // are returned.
    values.resize(static_cast<std::size_t>(count) + 1);
    return file.ErrorState() == 0 ? values : std::vector<std::string>{};
}

void QuintelTest::Restart(const std::string& settings) {
    // The game is closed before it is destroyed. The framework is then rebuilt over the same
    // folder, so the next Load reads what the closed run wrote.
    game->Close();
    game.reset();
    framework = std::make_unique<Framework>(services, folder.Path());
    Load(settings);
}

std::vector<std::string> QuintelTest::SoundNames() const {
    return services.SoundNames();
}

std::string QuintelTest::Shown(const ControlRef& control) const {
    return testcards::Shown(game->table, control);
}

}  // namespace vantrell::quintel
