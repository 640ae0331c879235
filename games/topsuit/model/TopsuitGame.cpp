/*
 * Runs a Topsuit game on the shell. The constructor lays out the table and routes stock clicks to
 * DealClick and clicks on the drop area to TakeBackClick, while drags reach GameMayDrop and
 * GameDrop. Each handler checks GameEnded first, changes `state`, then updates the score and calls
 * EndIfOver, which ends the game once the stock is spent and no move remains. Render rebuilds
 * every pile picture, the stock and the discard pile from `state`, and the click and drop handlers
 * leave the card pictures to it. GameStart resets the state and shuffles a new deal before play.
 */
#include "TopsuitGame.h"

#include "CardDeck.h"
#include "Text.h"
#include "TopsuitHelp.h"

namespace vantrell {

using namespace topsuit;

namespace {

// Shown when TakeBack refuses, that is, when the last discard cannot return to its place.
const std::string kNoTakeBack = "There are no cards, on this deal, that can be moved back.";

}  // namespace

TopsuitGame::TopsuitGame(Framework& framework) : GameShell(framework) {
    AddTopsuitControls(table);
    // DealClick also refuses once DealsLeft reaches 0, whatever the picture's visibility.
    OnClick("imgBack", [this] { DealClick(); });
    // The drop area lies in front of the discard pile, so a click on the pile lands here.
    OnClick("lblDropArea", [this] { TakeBackClick(); });
}

std::vector<std::string> TopsuitGame::HelpLines() const {
    return TopsuitHelpLines(profile.Contribution);
}

void TopsuitGame::ShowGameDisplays() {
    SetScore();
}

void TopsuitGame::GameStart(const std::string& kind) {
    (void)kind;
    GameEnded = false;
    GameInProgress = false;
    BoardInit();
    // A fresh deal, shuffled; DealCard draws four cards from it on each deal.
    Deck->NewDeal();
    Deck->Shuffle();
    SetScore();
}

void TopsuitGame::BoardInit() {
    state = TopsuitState{};
    ShowNames();
    ClearEndDisplays();
}

void TopsuitGame::SetScore() {
    // The score is the number of cards not yet discarded: 48 discards give 52 - 48 = 4, the
    // winning score.
    profile.Current().Score = kSlots - state.Discards;
    ShowScoreSoFar();
}

CardCode TopsuitGame::DealCard() {
    // Deck->Deal gives a card number, which Card turns into the code the state stores.
    return Card::FromNumber(Deck->Deal()).Code();
}

void TopsuitGame::DealClick() {
    if (GameEnded || state.DealsLeft <= 0) {
        return;
    }
    // Introduction captions are not reset by GameStart, so after the first deal they stay hidden
    // for the rest of the run.
    introShown_ = false;
    PlayIfSoundOn("DEALCARD");
    GameInProgress = true;
    // Four cards drawn in pile order, cards[0] going onto pile 0; thirteen deals use all 52 cards.
    std::array<CardCode, kPiles> cards{};
    for (CardCode& card : cards) {
        card = DealCard();
    }
    state.Deal(cards);
    // The last deal may leave no move at once, so the end check runs here too.
    EndIfOver();
}

void TopsuitGame::DiscardDrop(int slot) {
    // A card that is not its pile's top is ignored silently; only an illegal discard of a top card
    // is reported as an invalid move.
    if (GameEnded || !state.IsTop(slot)) {
        return;
    }
    if (!state.LegalMove(slot)) {
        InvalidMove();
        return;
    }
    PlayIfSoundOn("DROPCARD");
    // Discard repeats the checks and records the card, its slot and the card under it for
    // TakeBack.
    state.Discard(slot);
    SetScore();
    EndIfOver();
}

void TopsuitGame::MoveToEmptyPile(int slot, int target) {
    // The state rejects a target that is not an empty pile; the score is left alone because
    // nothing is discarded.
    if (GameEnded || !state.MoveToEmptyPile(slot, target)) {
        return;
    }
    EndIfOver();
}

void TopsuitGame::TakeBackClick() {
    if (GameEnded) {
        return;
    }
    switch (state.TakeBack()) {
        case TakeBackResult::Nothing:
            return;
        case TakeBackResult::Refused:
            Inform(kNoTakeBack, BoxIcon::Information);
            return;
        // Only a successful take-back changes the discard count, so only it updates the score.
        case TakeBackResult::TakenBack:
            SetScore();
            return;
    }
}

void TopsuitGame::EndIfOver() {
    // NoMoves is false while any pile is empty, so the game waits for the player to fill it.
    if (!GameEnded && state.DealsLeft == 0 && state.NoMoves()) {
        GameEnd();
    }
}

// The shell's message with this game's average line: marked with a star unless the game
// was won.
std::string TopsuitGame::GameOverText(const std::string& headline, int score) const {
    std::string text = GameShell::GameOverText(headline, score);
    const std::string average = "\n  Your new average is ";
    // A non-winning score gets a star on the average line; text without that line is returned
    // unchanged.
    if (const std::size_t at = text.find(average); !IsWin(score) && at != std::string::npos) {
        text.replace(at, average.size(), "\n * Your new average is ");
    }
    return text;
}

std::optional<int> TopsuitGame::LiftableSlot(const ControlRef& source) const {
    // SlotOf also accepts the discard pile's picture, 52, but IsTop rejects it, so that picture
    // cannot be lifted.
    const std::optional<int> slot = SlotOf(source);
    if (GameEnded || !slot || !state.IsTop(*slot)) {
        return std::nullopt;
    }
    return slot;
}

void TopsuitGame::GameDrop(const ControlRef& source, const ControlRef& target) {
    const std::optional<int> slot = LiftableSlot(source);
    if (!slot) {
        return;
    }
    if (target == ControlRef("lblDropArea")) {
        DiscardDrop(*slot);
    } else if (const std::optional<int> onto = SlotOf(target)) {
        MoveToEmptyPile(*slot, *onto);
    }
}

bool TopsuitGame::GameMayDrop(const ControlRef& source, const ControlRef& target) const {
    const std::optional<int> slot = LiftableSlot(source);
    if (!slot) {
        return false;
    }
    if (target == ControlRef("lblDropArea")) {
        return state.LegalMove(*slot);
    }
    const std::optional<int> onto = SlotOf(target);
    // Only first-row pictures 0 to 3 stand for piles as targets: a drop on picture 2 is allowed
    // only while pile 2 is empty.
    return onto && *onto < kPiles && state.PileEmpty(*onto);
}

void TopsuitGame::CardChange(const std::string& verb, int slot) {
    if (slot < 0 || slot >= kSlots) {
        return;
    }
    // Slots outside 0 to 51, the discard pile among them, were turned away above.
    Control& card = table[SlotPicture(slot)];
    if (EqualsIgnoringCase(verb, "Show")) {
        // Showing a card above row 0 makes the card it covers undraggable.
        if (slot >= kPiles) {
            table[SlotPicture(slot - kPiles)].draggable = false;
        }
        card.picture = Card::FromCode(state.SlotCard[slot]).Face();
        card.draggable = true;
        card.visible = true;
    } else if (EqualsIgnoringCase(verb, "Remove")) {
        card.picture = Picture::Nothing();
        card.draggable = false;
        // Removing a card above row 0 hides its picture and frees the card under it; a row-0
        // picture stays visible as the pile's frame.
        if (slot >= kPiles) {
            table[SlotPicture(slot - kPiles)].draggable = true;
            card.visible = false;
        }
    }
}

void TopsuitGame::Render() {
    SetVisible("lblStart", introShown_);
    SetVisible("lblNowPlaying", introShown_);
    for (int pile = 0; pile < kPiles; ++pile) {
        RenderPile(pile);
    }
    RenderStockAndDiscard();
    ShowScoreSoFar();
}

// The pile's empty slots are cleared from the last row up, then its cards shown from the
// first row down, which leaves only the top card free to be dragged.
void TopsuitGame::RenderPile(int pile) {
    const int next = state.NextSlot[pile];
    // Starts at the pile's last-row slot, 48 + pile, and walks up to NextSlot: pile 1 with two
    // cards (NextSlot 9) clears 49, 45, down to 9, then shows 1 and 5.
    for (int slot = kSlots - kPiles + pile; slot >= next; slot -= kPiles) {
        CardChange("Remove", slot);
    }
    for (int slot = pile; slot < next; slot += kPiles) {
        CardChange("Show", slot);
    }
    Control& base = table[SlotPicture(pile)];
    base.border = state.PileEmpty(pile) ? Border::FixedSingle : Border::None;
    // An empty pile's base picture accepts drops only while a game is running.
    base.dropTarget = state.PileEmpty(pile) && GameInProgress && !GameEnded;
    // After the end no card can be dragged, not even the tops CardChange has just freed.
    if (GameEnded) {
        for (int slot = pile; slot < next; slot += kPiles) {
            table[SlotPicture(slot)].draggable = false;
        }
    }
}

void TopsuitGame::RenderStockAndDiscard() {
    const bool cardsLeft = state.DealsLeft > 0;
    SetVisible("imgDone", !cardsLeft);
    SetVisible("imgDeck", cardsLeft);
    SetVisible("imgBack", cardsLeft);
    SetLabel("lblDealsleft", std::to_string(state.DealsLeft));
    Control& discard = table[SlotPicture(kDiscardSlot)];
    discard.picture = Card::FromCode(state.DiscardTop()).Face();
    // The frame marks the discard pile as empty.
    discard.border = state.Discards == 0 ? Border::FixedSingle : Border::None;
}

}  // namespace vantrell
