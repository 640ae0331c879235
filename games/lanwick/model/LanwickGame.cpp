/*
 * Plays Lanwick solitaire on the framework's GameShell: the state struct holds the deal, the
 * handlers change it, and Render draws every table control from it. The first stock click deals
 * the tableau, the first foundation card and the stock. Later stock clicks deal three cards at a
 * time to the waste, or turn the waste back into stock once the stock is empty. Cards are dragged
 * from pile tops, or from the waste's top picture, onto foundation rows. The score starts at 52
 * and falls by one for each card placed on a foundation.
 */
#include "LanwickGame.h"

#include <algorithm>

#include "CardDeck.h"
#include "Format.h"
#include "LanwickHelp.h"

namespace vantrell {

using namespace lanwick;

namespace {

const std::string kUndoOffer = "Click here to UNDO the last deal";

ControlRef StockUp(int i) {
    return Indexed("imgStockUp", i);
}
ControlRef PileCard(int pile) {
    return Indexed("imgPileCard", pile);
}
// Foundation pictures are numbered row by row: position 2 of row 1 is picture kRowCards + 2.
ControlRef FoundationCard(int row, int position) {
    return Indexed("imgCard", kRowCards * row + position);
}

}  // namespace

// Both the stock's back and its done picture call StockClick, so clicking an empty stock re-forms
// it from the waste.
LanwickGame::LanwickGame(Framework& framework) : GameShell(framework) {
    AddLanwickControls(table);
    OnClick("imgBack", [this] { StockClick(); });
    OnClick("imgDone", [this] { StockClick(); });
    OnClick("lblUndo", [this] { UndoClick(); });
    OnClick("cmdSort", [this] { SortClick(); });
}

std::vector<std::string> LanwickGame::HelpLines() const {
    return LanwickHelpLines(profile.Contribution);
}

void LanwickGame::ShowGameDisplays() {
    profile.Current().Score = 52;
    ShowScoreSoFar();
}

void LanwickGame::GameStart(const std::string& kind) {
    (void)kind;
    // Flags, score and board are reset, then a new deck is shuffled; DealLayout draws the cards
    // from it later.
    GameEnded = false;
    GameInProgress = false;
    profile.Current().Score = 52;
    BoardInit();
    Deck->NewDeal();
    Deck->Shuffle();
}

void LanwickGame::BoardInit() {
    // A fresh LanwickState clears every pile, count and flag at once.
    state = LanwickState{};
    ShowNames();
    ClearEndDisplays();
    ShowScoreSoFar();
}

void LanwickGame::GameDrop(const ControlRef& source, const ControlRef& target) {
    // SourceOf and DropRow map the dragged control and the target control to a card source and a
    // foundation row; any other control gives nothing.
    const std::optional<CardSource> from = SourceOf(source);
    const std::optional<int> row = DropRow(target);
    // Only a picture that can be lifted has a card to play.
    if (!from || !row || LiftableCard(*from) == kNoCard) {
        return;
    }
    // Legality is checked again inside, where an illegal drop becomes InvalidMove.
    DropOnFoundation(*from, *row);
}

bool LanwickGame::GameMayDrop(const ControlRef& source, const ControlRef& target) const {
    const std::optional<CardSource> from = SourceOf(source);
    const std::optional<int> row = DropRow(target);
    if (!from || !row) {
        return false;
    }
    // This is the same test DropOnFoundation makes, but nothing is changed.
    const CardCode card = LiftableCard(*from);
    return card != kNoCard && state.LegalMove(*row, SuitOf(card), PipOf(card));
}

std::vector<ControlRef> LanwickGame::Foundations() const {
    std::vector<ControlRef> rows;
    for (int row = 0; row < kRows; ++row) {
        rows.push_back(Indexed("lblFound", row));
    }
    return rows;
}

CardCode LanwickGame::LiftableCard(const CardSource& source) const {
    // No card can be lifted before the layout is dealt or after the game has ended.
    if (state.LayoutPending || GameEnded) {
        return kNoCard;
    }
    if (source.fromPile) {
        return state.ExposedCard(source.index);
    }
    // From the waste, only the last shown picture lifts: with three shown, that is index 2.
    return source.index == state.WasteShown - 1 ? state.WastePictureCard(source.index) : kNoCard;
}

void LanwickGame::StockClick() {
    // The first click deals the layout, then deals the first three as well, because DealLayout
    // leaves the stock full.
    if (state.LayoutPending) {
        DealLayout();
    }
    // DealThree sets the shown count to the cards it dealt, while Reform leaves it at zero, so no
    // waste picture shows.
    state.WasteShown = 0;
    if (state.StockLeft > 0) {
        DealThree();
    } else {
        Reform();
    }
    EndIfOver();
}

void LanwickGame::DealLayout() {
    state.LayoutPending = false;
    state.PlayedSincePass = false;
    GameInProgress = true;
    introShown_ = false;
    for (int pile = 0; pile < kPiles; ++pile) {
        // Each pile is filled from its last row up to row 0 before the next pile starts.
        for (int row = kPileCards - 1; row >= 0; --row) {
            state.Tableau[row][pile] = DealCard();
        }
    }
    // The first foundation card's pip is kept as BaseRank.
    PlaceOnFoundation(0, DealCard());
    state.BaseRank = PipOf(state.FoundationCards[0][0]);
    // This card counts against the score like a played one: 52 becomes 51.
    LowerScore();
    state.StockNext = 0;
    // The stock takes the remaining deal in order, and StockNext walks it from index 0.
    for (CardCode& card : state.Stock) {
        card = DealCard();
    }
    state.WasteCount = 0;
    state.StockLeft = kStockCards;
    state.Waste.fill(kNoCard);
}

void LanwickGame::DealThree() {
    ++state.DealsSincePlay;
    PlayIfSoundOn("DEALCARD");
    // The last deal may be short: with 2 cards left, n is 2, so 2 are shown and the stock is
    // empty.
    const int n = std::min(kDealSize, state.StockLeft);
    for (int i = 0; i < n; ++i) {
        // Cards move in order from the stock's next index to the end of the waste; neither array
        // is shifted.
        state.Waste[state.WasteCount++] = state.Stock[state.StockNext++];
    }
    state.WasteShown = n;
    state.StockLeft -= n;
}

void LanwickGame::Reform() {
    state.DealsSincePlay = 0;
    // With an empty waste there is nothing to turn over, so the stock stays empty.
    if (state.WasteCount == 0) {
        return;
    }
    state.PlayedSincePass = false;
    state.Stock.fill(kNoCard);
    // The waste becomes the stock in the same order, so the next pass deals the same groups unless
    // plays removed cards.
    std::copy_n(state.Waste.begin(), state.WasteCount, state.Stock.begin());
    state.Waste.fill(kNoCard);
    state.StockLeft = state.WasteCount;
    state.WasteCount = 0;
    state.StockNext = 0;
}

void LanwickGame::UndoClick() {
    if (!state.UndoOffered() || state.LayoutPending) {
        return;
    }
    const int shown = state.WasteShown;
    // There is nothing to undo when no deal is showing, as after a re-form, or when the shown
    // count exceeds the waste.
    if (shown == 0 || shown > state.WasteCount) {
        return;
    }
    TakeBackDeal(shown);
    state.WasteShown = 0;
    CountDownDeals();
    // Without a full earlier deal in both the stock and the waste, there is no earlier group to
    // show again, so the waste stays hidden.
    if (state.StockNext < kDealSize || state.WasteCount < kDealSize) {
        return;
    }
    // Take the deal before it back too and deal it again, so that the waste shows it.
    TakeBackDeal(kDealSize);
    CountDownDeals();
    // StockClick deals those three again and adds one back to DealsSincePlay, so the undo leaves
    // one deal fewer in all.
    StockClick();
}

// Rolls back the counters for that many cards and blanks the waste from the new count onward. The
// stock array still holds those cards, so moving StockNext back restores them.
void LanwickGame::TakeBackDeal(int cards) {
    state.StockNext -= cards;
    state.WasteCount -= cards;
    state.StockLeft += cards;
    std::fill(state.Waste.begin() + state.WasteCount, state.Waste.end(), kNoCard);
}

void LanwickGame::CountDownDeals() {
    --state.DealsSincePlay;
}

void LanwickGame::DropOnFoundation(const CardSource& source, int row) {
    // A row outside 0..kRows-1 is ignored.
    if (row < 0 || row >= kRows) {
        return;
    }
    const CardCode card = LiftableCard(source);
    if (card == kNoCard) {
        return;
    }
    if (!state.LegalMove(row, SuitOf(card), PipOf(card))) {
        InvalidMove();
        return;
    }
    // A play resets the deal count and marks the pass as having a play, which IsGameOver reads.
    state.PlayedSincePass = true;
    PlayIfSoundOn("DROPCARD");
    state.DealsSincePlay = 0;
    if (source.fromPile) {
        // A pile play only deepens PileDepth; the Tableau array is left as it was.
        ++state.PileDepth[source.index];
    } else {
        AfterPlayFromWaste();
    }
    PlaceOnFoundation(row, card);
    LowerScore();
    EndIfOver();
}

// The picture under the played one becomes the top; when the last of the deal's pictures
// was played, the first shows the waste card below it.
void LanwickGame::AfterPlayFromWaste() {
    // Example: with 3 shown and 10 in the waste, playing the top leaves 9 cards and 2 shown. With
    // 1 shown, 1 stays shown, now the card below. Once the waste is empty, 0 are shown.
    state.Waste[--state.WasteCount] = kNoCard;
    state.WasteShown = std::min(std::max(state.WasteShown - 1, 1), state.WasteCount);
}

void LanwickGame::PlaceOnFoundation(int row, CardCode card) {
    // Post-increment puts the card at the old count, so a row's first card sits at position 0.
    const int position = state.FoundationCount[row]++;
    state.FoundationCards[row][position] = card;
    // Each placed card sets the row's suit to its own.
    state.FoundationSuit[row] = SuitOf(card);
}

void LanwickGame::LowerScore() {
    --profile.Current().Score;
    ShowScoreSoFar();
}

bool LanwickGame::IsGameOver() const {
    // The score is lowered only when a card is placed, so zero means all 52 cards are on the
    // foundations.
    if (profile.Current().Score == 0) {
        return true;
    }
    if (!state.NoMoves()) {
        return false;
    }
    if (state.StockLeft == 0 && state.WasteCount < 4) {
        return true;
    }
    // After a pass with a play the groups of three differ on the next pass.
    return !state.PlayedSincePass;
}

void LanwickGame::EndIfOver() {
    if (!GameEnded && IsGameOver()) {
        GameEnd();
    }
}

void LanwickGame::SortClick() {
    // SortCards gets each row's last index, the count minus one, so an empty row passes -1.
    for (int row = 0; row < kRows; ++row) {
        SortCards(state.FoundationCount[row] - 1, state.FoundationCards, row);
    }
}

CardCode LanwickGame::DealCard() {
    // Deck numbers become card codes through Card::FromNumber.
    const int number = Deck->Deal();
    return Card::FromNumber(number).Code();
}

void LanwickGame::Render() {
    SetVisible("lblStart", introShown_);
    SetVisible("lblNowPlaying", introShown_);
    // The undo offer shows only once the layout is dealt and the state allows an undo.
    SetLabel("lblUndo", !state.LayoutPending && state.UndoOffered() ? kUndoOffer : "");
    RenderFoundations();
    RenderTableau();
    RenderStockAndWaste();
}

void LanwickGame::RenderFoundations() {
    for (int row = 0; row < kRows; ++row) {
        SetLabel(Indexed("lblFound", row),
                 introShown_ ? "Foundation For Suit " + std::to_string(row + 1) : "");
        for (int k = 0; k < kRowCards; ++k) {
            const bool placed = k < state.FoundationCount[row];
            // Positions past a row's count show no card and are hidden.
            ShowCard(FoundationCard(row, k), placed ? state.FoundationCards[row][k] : kNoCard);
            SetVisible(FoundationCard(row, k), placed);
        }
    }
}

void LanwickGame::RenderTableau() {
    for (int pile = 0; pile < kPiles; ++pile) {
        const bool dealt = !state.LayoutPending;
        const CardCode exposed = dealt ? state.ExposedCard(pile) : kNoCard;
        Control& card = table[PileCard(pile)];
        ShowCard(PileCard(pile), exposed);
        // An empty pile shows a single-line border in place of a card.
        card.border = exposed == kNoCard ? Border::FixedSingle : Border::None;
        card.draggable = LiftableCard({true, pile}) != kNoCard;
        // The pile's back picture shows while fewer than kPileCards - 1 of its cards have been
        // played.
        SetVisible(Indexed("imgPile", pile), dealt && state.PileDepth[pile] < kPileCards - 1);
    }
}

void LanwickGame::RenderStockAndWaste() {
    // Before the layout is dealt, the whole deck is still to come, so the stock shows as full.
    const bool cardsLeft = state.LayoutPending || state.StockLeft > 0;
    SetVisible("imgDone", !cardsLeft);
    SetVisible("imgDeck", cardsLeft);
    SetVisible("imgBack", cardsLeft);
    table["imgBack"].toolTip = state.LayoutPending ? "" : CardsLeftText(state.StockLeft);
    for (int i = 0; i < kDealSize; ++i) {
        ShowCard(StockUp(i), state.WastePictureCard(i));
        table[StockUp(i)].draggable = LiftableCard({false, i}) != kNoCard;
        // Later waste pictures stack above earlier ones, at z-orders 1, 2 and 3.
        table[StockUp(i)].zOrder = i + 1;
    }
}

void LanwickGame::ShowCard(const ControlRef& picture, CardCode card) {
    table[picture].picture = Card::FromCode(card).Face();
}

}  // namespace vantrell
