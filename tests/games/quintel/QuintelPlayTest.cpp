/*
 * Plays Quintel games through the QuintelTest fixture: turning cards from the deck, dropping them
 * on grid cells, undo, new games, and stored or repeated deals. After each step it checks the
 * state, the table controls, the sounds and the messages. Most tests fix the coming cards with
 * Deal right after Load, so every score and record string can be traced from the names given. The
 * last two tests work on QuintelState alone.
 */
#include <gtest/gtest.h>

#include "CardDeck.h"
#include "QuintelHarness.h"
#include "QuintelTable.h"

namespace vantrell::quintel {
namespace {

// A whole game by rows: a royal flush, a straight flush, four nines, a full house and a
// flush (270), while the columns make a pair of threes (2) and nothing else.
const char* const kWholeGame =
    "10H JH QH KH AH  2C 3C 4C 5C 6C  9S 9H 9D 9C 2S  3S 3H 3D 7C 7S  4S 6S 8S JS KS";

// A fresh load has 25 cards to turn, nothing in hand, a shuffled deck, a zero score and blank line
// captions, with undo and repeat off.
TEST_F(QuintelTest, ANewGameWaitsWithAnEmptyBoardAndAFullDeck) {
    Load();
    const QuintelState& s = game->state;
    EXPECT_EQ(s.cardsToTurn, 25);
    EXPECT_EQ(s.cardInHand, 0);
    EXPECT_EQ(s.dealSlot, kShuffledDeck);
    EXPECT_EQ(game->Deck->HoldCount(), 27);
    EXPECT_EQ(game->Deck->CardsLeft(), 25);
    EXPECT_FALSE(game->GameEnded);
    EXPECT_EQ(game->table["lblScore"].text, "0");
    EXPECT_EQ(game->table[LineLabel(0)].text, " ");
    EXPECT_EQ(game->table["imgBack"].picture, Picture::CardBack(1));
    EXPECT_EQ(game->table["imgFace"].picture, Picture::Nothing());
    EXPECT_EQ(game->table["imgFace"].border, Border::FixedSingle);
    EXPECT_FALSE(game->menu["gUndo"].enabled);
    EXPECT_FALSE(game->table["cmdRepeat"].enabled);
}

TEST_F(QuintelTest, TurningPutsTheDeckCardInHandAndTheDeckIgnoresClicksUntilItIsPlaced) {
    Load();
    Deal("QS 3D");
    Turn();
    EXPECT_EQ(game->state.cardInHand, CardNumber("QS"));
    EXPECT_EQ(game->Cardnum(), CardNumber("QS"));
    EXPECT_EQ(game->state.cardsToTurn, 24);
    EXPECT_EQ(Shown("imgFace"), "QS");
    EXPECT_TRUE(game->table["imgFace"].draggable);
    EXPECT_EQ(game->table["imgFace"].border, Border::None);
    EXPECT_EQ(SoundNames(), std::vector<std::string>{"DEALCARD"});

    // While a card is held, clicks on imgDeck and imgBack are ignored: no new card is turned and
    // no second sound plays.
    game->Click("imgDeck");
    Turn();
    EXPECT_EQ(game->state.cardInHand, CardNumber("QS"));
    EXPECT_EQ(game->state.cardsToTurn, 24);
    EXPECT_EQ(SoundNames().size(), 1U);

    Place(7);
    EXPECT_EQ(Shown(CellPicture(7)), "QS");
    EXPECT_EQ(game->table["imgFace"].picture.kind, Picture::Kind::UndoMark);
    EXPECT_FALSE(game->table["imgFace"].draggable);
    EXPECT_EQ(SoundNames().back(), "DROPCARD");
    // Once the card is placed, a click on imgDeck turns the next card.
    game->Click("imgDeck");
    EXPECT_EQ(Shown("imgFace"), "3D");
}

TEST_F(QuintelTest, TheMoveRecordKeepsOnlyTheLastPlacementOfAnUndoneCard) {
    Load();
    Deal("AS 10H KC");
    TurnAndPlace(12);
    // Each group is the two-digit cell followed by the two-digit card number, so AS on cell 12
    // gives "1201".
    EXPECT_EQ(game->state.moveRecord.substr(0, 4), "1201");
    TurnAndPlace(0);
    EXPECT_EQ(game->state.moveRecord.substr(0, 8), "12010023");
    Command("gUndo");
    EXPECT_EQ(game->state.moveRecord.substr(0, 8), "12010023") << "undo leaves the record";
    EXPECT_EQ(Shown("imgFace"), "10H");
    // Undo leaves the turn count as it was, so 10H placed again writes "2423" over "0023" at the
    // same place. KC on cell 0 then adds "0052", and the rest stays blank.
    Place(24);
    TurnAndPlace(0);
    EXPECT_EQ(game->state.moveRecord, "120124230052" + std::string(kRecordLength - 12, ' '));
}

TEST_F(QuintelTest, ADropOnATakenCellLeavesTheCardInHand) {
    Load();
    Deal("AS 2S");
    TurnAndPlace(3);
    Turn();
    const std::string record = game->state.moveRecord;
    services.sounds.clear();
    Place(3);
    EXPECT_EQ(game->state.cardInHand, CardNumber("2S"));
    EXPECT_TRUE(game->table["imgFace"].draggable);
    EXPECT_EQ(Shown(CellPicture(3)), "AS");
    EXPECT_EQ(game->state.moveRecord, record);
    EXPECT_TRUE(SoundNames().empty());
    // Only free cells light up while the card is carried.
    EXPECT_FALSE(game->MayDrop("imgFace", CellPicture(3)));
    EXPECT_TRUE(game->MayDrop("imgFace", CellPicture(4)));
    EXPECT_FALSE(game->MayDrop("imgBack", CellPicture(4)));
    Place(4);
    EXPECT_EQ(Shown(CellPicture(4)), "2S");
}

TEST_F(QuintelTest, UndoTakesBackTheLastCardOnceAndOnlyUntilTheNextTurn) {
    Load();
    Deal("AS 2S 3S");
    TurnAndPlace(10);
    EXPECT_TRUE(game->menu["gUndo"].enabled);
    // A click on the face while it shows the undo mark takes the last card back into hand.
    game->Click("imgFace");
    EXPECT_QUINTEL_INVARIANTS(*game);
    EXPECT_EQ(game->state.grid[10], 0);
    EXPECT_EQ(Shown("imgFace"), "AS");
    EXPECT_TRUE(game->table["imgFace"].draggable);
    EXPECT_FALSE(game->menu["gUndo"].enabled);
    // The card may go back to the cell it came from.
    Place(10);
    EXPECT_EQ(Shown(CellPicture(10)), "AS");

    Turn();
    EXPECT_FALSE(game->menu["gUndo"].enabled) << "the next card ends the chance to undo";
    // After the next turn, neither the menu undo nor the face click changes anything. Later, two
    // undos in a row step back only once.
    Command("gUndo");
    game->Click("imgFace");
    EXPECT_EQ(game->state.grid[10], CardNumber("AS"));
    EXPECT_EQ(Shown("imgFace"), "2S");
    Place(11);
    Command("gUndo");
    Command("gUndo");
    EXPECT_EQ(game->state.cardInHand, CardNumber("2S")) << "one step only";
    EXPECT_EQ(game->state.grid[10], CardNumber("AS"));
}

TEST_F(QuintelTest, TheTotalAfterAnUndoLeavesOutTheUndoneRowAndColumn) {
    Load();
    // Row 0 gets a pair of kings in cells 0..4; column 4 gets a flush in cells 4, 9 .. 24.
    Deal("KS KH 2D 3C  5H 7H 9H JH  4H 8C");
    // Cells 0 to 3 get KS KH 2D 3C, and cells 9 to 24 of column 4 get four hearts, so 4H on cell 4
    // finishes both lines.
    for (const int cell : {0, 1, 2, 3, 9, 14, 19, 24}) {
        TurnAndPlace(cell);
    }
    EXPECT_EQ(game->table["lblScore"].text, "0");
    TurnAndPlace(4);  // 4H completes row 0 (a pair) and column 4 (a flush)
    EXPECT_EQ(game->table[LineLabel(5)].text, "2");
    EXPECT_EQ(game->table[LineLabel(4)].text, "20");
    EXPECT_EQ(game->table["lblScore"].text, "22");
    Command("gUndo");
    // Undo clears the captions of both lines the card completed, and the total drops back to 0.
    EXPECT_EQ(game->table[LineLabel(5)].text, "");
    EXPECT_EQ(game->table[LineLabel(4)].text, "");
    EXPECT_EQ(game->table[LineLabel(0)].text, " ");
    EXPECT_EQ(game->table["lblScore"].text, "0");
    // The held 4H goes to cell 5 instead and finishes nothing. The next card, 8C, then completes
    // row 0 as a pair again, while column 4 is no longer a flush and scores 0.
    Place(5);
    EXPECT_EQ(game->table["lblScore"].text, "0");
    Turn();
    Place(4);  // 8C: row 0 a pair again, column 4 no longer a flush
    EXPECT_EQ(game->table[LineLabel(5)].text, "2");
    EXPECT_EQ(game->table[LineLabel(4)].text, "0");
    EXPECT_EQ(game->table["lblScore"].text, "2");
}

TEST_F(QuintelTest, AWholeGamePlacedThroughTheModelEndsWithItsScore) {
    Load();
    Deal(kWholeGame);
    std::string record;
    const std::vector<std::string> cards = CardNames(kWholeGame);
    for (int cell = 0; cell < kCells; ++cell) {
        EXPECT_FALSE(game->GameEnded);
        TurnAndPlace(cell);
        record += MoveGroup(cell, CardNumber(cards[static_cast<std::size_t>(cell)]));
    }
    EXPECT_TRUE(game->GameEnded);
    EXPECT_EQ(game->state.cardsToTurn, 0);
    EXPECT_EQ(game->state.moveRecord, record);
    const std::vector<std::string> rows = {"100", "75", "50", "25", "20"};
    const std::vector<std::string> columns = {"0", "2", "0", "0", "0"};
    for (int i = 0; i < kSide; ++i) {
        EXPECT_EQ(game->table[LineLabel(kSide + i)].text, rows[static_cast<std::size_t>(i)]);
        EXPECT_EQ(game->table[LineLabel(i)].text, columns[static_cast<std::size_t>(i)]);
    }
    EXPECT_EQ(game->table["lblScore"].text, "272");
    EXPECT_EQ(SoundNames().back(), "GAMEOVER");
    EXPECT_TRUE(services.messages.empty()) << "the end shows no message box";
    EXPECT_EQ(game->table["imgBack"].picture.kind, Picture::Kind::EmptyStock);
    EXPECT_EQ(game->table["imgFace"].picture, Picture::Nothing());
    EXPECT_EQ(game->table["imgFace"].border, Border::FixedSingle);
    EXPECT_FALSE(game->menu["gUndo"].enabled) << "the last placement cannot be undone";

    // Nothing more happens on the board until a new game starts.
    Turn();
    // After the end, neither the turn just made nor this undo changes anything; only gNewGame
    // resets the board.
    Command("gUndo");
    EXPECT_EQ(game->state.cardInHand, 0);
    EXPECT_EQ(game->table["lblScore"].text, "272");
    Command("gNewGame");
    EXPECT_FALSE(game->GameEnded);
    EXPECT_EQ(game->table["lblScore"].text, "0");
    EXPECT_EQ(game->table["imgBack"].picture, Picture::CardBack(1));
}

TEST_F(QuintelTest, ANewGameInTheMiddleDiscardsTheBoardWithoutAQuestion) {
    Load();
    Deal("AS 2S 3S");
    TurnAndPlace(0);
    Turn();
    game->Click("cmdNewGame");
    EXPECT_QUINTEL_INVARIANTS(*game);
    EXPECT_TRUE(services.messages.empty());
    EXPECT_EQ(game->state.grid[0], 0);
    EXPECT_EQ(game->state.cardInHand, 0);
    EXPECT_EQ(game->state.cardsToTurn, 25);
    EXPECT_EQ(game->state.hint, "Play a New Game");
    EXPECT_FALSE(game->table["imgFace"].draggable);
    EXPECT_EQ(game->state.moveRecord, std::string(kRecordLength, ' '));
    // Dragging from the empty face spot places nothing.
    game->Drop("imgFace", CellPicture(6));
    EXPECT_EQ(game->state.grid[6], 0);
}

TEST_F(QuintelTest, AStoredDealGivesItsCardsInOrderAndACorruptFieldEndsTheGame) {
    Load();
    // Each turn deals the card of the next four-character group of dealRecord, and the deck itself
    // stays untouched. The third group's cell part is not a number, yet its card is still dealt.
    // The fourth group's card part cannot be read, so that turn shows kCorruptDeal and ends the
    // game in viewing mode.
    game->state.dealSlot = kRepeatedDeal;
    game->state.dealRecord =
        "0713"
        "2401"
        "xx52"
        "00zz";
    Turn();
    EXPECT_EQ(Shown("imgFace"), "KS");
    Place(0);
    TurnAndPlace(1);
    EXPECT_EQ(Shown(CellPicture(1)), "AS");
    TurnAndPlace(2);
    EXPECT_EQ(Shown(CellPicture(2)), "KC");
    EXPECT_EQ(game->state.cardsToTurn, 22);
    EXPECT_EQ(game->Deck->CardsLeft(), 25) << "the deck deals nothing";
    Turn();
    ASSERT_EQ(services.messages.size(), 1U);
    EXPECT_EQ(services.messages[0].text, QuintelGame::kCorruptDeal);
    EXPECT_EQ(services.messages[0].icon, BoxIcon::Information);
    EXPECT_TRUE(game->GameEnded);
    EXPECT_TRUE(game->state.viewing);
    EXPECT_FALSE(game->menu["gUndo"].enabled) << "a finished game cannot be changed";
    // After the stop, a click on the face takes nothing back, and further turns give no message or
    // sound.
    game->Click("imgFace");
    EXPECT_EQ(game->state.grid[2], CardNumber("KC"));
    const std::size_t sounds = SoundNames().size();
    Turn();
    EXPECT_EQ(services.messages.size(), 1U) << "the stopped game's deck ignores clicks";
    EXPECT_EQ(SoundNames().size(), sounds);
}

TEST_F(QuintelTest, RepeatDealsTheCardsOfTheGameJustPlayed) {
    Load();
    Deal(kWholeGame);
    // The first game fills cells 24 down to 0. The repeat fills cells 0 up to 24, so the same
    // cards, dealt in the same order, score by rows as in kWholeGame.
    for (int cell = 0; cell < kCells; ++cell) {
        TurnAndPlace(kCells - 1 - cell);
    }
    ASSERT_TRUE(game->GameEnded);
    game->GameStart("repeat");
    EXPECT_TRUE(game->state.repeating);
    for (int cell = 0; cell < kCells; ++cell) {
        TurnAndPlace(cell);
    }
    EXPECT_TRUE(game->GameEnded);
    EXPECT_EQ(game->table["lblScore"].text, "272") << "the same cards in the same order";
}

TEST(QuintelFaceDrag, TheWordsAreReadInAnyCase) {
    QuintelState s;
    // "enable" in any case, and also "Sideways", set the flag; "DISABLE" and the empty string
    // clear it.
    s.SetFaceDrag("enable");
    EXPECT_TRUE(s.faceDrag);
    s.SetFaceDrag("Sideways");
    EXPECT_TRUE(s.faceDrag);
    s.SetFaceDrag("DISABLE");
    EXPECT_FALSE(s.faceDrag);
    s.SetFaceDrag("");
    EXPECT_FALSE(s.faceDrag);
    s.SetFaceDrag("EnAbLe");
    EXPECT_TRUE(s.faceDrag);
}

TEST(QuintelRecord, EachTurnWritesTheGroupAtItsPlace) {
    QuintelState s;
    s.cardsToTurn = 24;
    // GroupStart gives the 1-based position of the current turn's group, at four characters per
    // turn. With 24 cards left it gives 1; with none left it gives 1 + 4 * 24 = 97.
    EXPECT_EQ(s.GroupStart(), 1);
    s.cardsToTurn = 0;
    EXPECT_EQ(s.GroupStart(), 97);
    EXPECT_EQ(MoveGroup(4, 52), "0452");
    EXPECT_EQ(MoveGroup(24, 1), "2401");
}

}  // namespace
}  // namespace vantrell::quintel
