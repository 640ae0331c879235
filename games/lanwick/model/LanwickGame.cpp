#include "LanwickGame.h"

#include <algorithm>

#include "CardDeck.h"
#include "LanwickHelp.h"
#include "LanwickTable.h"

namespace vantrell {

using namespace lanwick;

namespace {

const std::string kUndoOffer = "Click here to UNDO the last deal";

std::string StockUp(int i) {
    return Indexed("imgStockUp", i);
}
std::string PileCard(int pile) {
    return Indexed("imgPileCard", pile);
}
std::string FoundationCard(int row, int position) {
    return Indexed("imgCard", kRowCards * row + position);
}

}  // namespace

LanwickGame::LanwickGame(Framework& framework) : GameShell(framework) {
    AddLanwickControls(table);
}

std::vector<std::string> LanwickGame::HelpLines() const {
    return LanwickHelpLines(profile.Contribution);
}

void LanwickGame::ShowGameDisplays() {
    profile.Current().Score = 52;
    ShowScoreSoFar();
}

void LanwickGame::GameStart() {
    GameEnded = false;
    state.LayoutPending = true;
    GameInProgress = false;
    profile.Current().Score = 52;
    BoardInit();
    Deck->NewDeal();
    Deck->Shuffle();
}

void LanwickGame::BoardInit() {
    state = LanwickState{};
    for (int i = 0; i < kRows * kRowCards; ++i) {
        ClearPicture(Indexed("imgCard", i));
        SetVisible(Indexed("imgCard", i), false);
    }
    for (int pile = 0; pile < kPiles; ++pile) {
        SetVisible(Indexed("imgPile", pile), false);
        ClearPicture(PileCard(pile));
        SetDraggable(PileCard(pile), false);
        table[PileCard(pile)].border = Border::FixedSingle;
    }
    ClearWastePictures();
    SetLabel("lblUndo", "");
    ShowNames();
    SetLabel("lblStatus", "Now Playing");
    for (const char* hidden : {"lblYourScore", "lblPlScore", "lblYouWin"}) {
        SetVisible(hidden, false);
    }
    ShowStock(true);
    ShowScoreSoFar();
}

void LanwickGame::GameClick(const std::string& control) {
    if (control == "imgBack" || control == "imgDone") {
        StockClick();
    } else if (control == "lblUndo") {
        UndoClick();
    } else if (control == "cmdSort") {
        SortClick();
    }
}

void LanwickGame::GameDrop(const std::string& source, const std::string& target) {
    const std::string tag = DragTag(source);
    const std::optional<int> row = DropRow(target);
    // Only a picture that can be lifted has a card to play.
    if (tag.empty() || !row || !table[source].draggable) {
        return;
    }
    DropOnFoundation(tag, *row);
}

void LanwickGame::StockClick() {
    if (state.LayoutPending) {
        DealLayout();
    }
    ClearWastePictures();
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
    SetVisible("lblStart", false);
    SetVisible("lblNowPlaying", false);
    for (int row = 0; row < kRows; ++row) {
        SetLabel(Indexed("lblFound", row), "");
    }
    for (int pile = 0; pile < kPiles; ++pile) {
        SetVisible(Indexed("imgPile", pile), true);
        table[PileCard(pile)].border = Border::None;
    }
    for (int pile = 0; pile < kPiles; ++pile) {
        for (int row = kPileCards - 1; row >= 0; --row) {
            state.Tableau[row][pile] = DealCard();
        }
        ShowCard(PileCard(pile), state.Tableau[0][pile]);
        SetDraggable(PileCard(pile), true);
    }
    PlaceOnFoundation(0, DealCard());
    state.BaseRank = PipOf(state.FoundationCards[0][0]);
    LowerScore();
    state.StockNext = 0;
    for (CardCode& card : state.Stock) {
        card = DealCard();
    }
    state.WasteCount = 0;
    state.StockLeft = kStockCards;
    state.Waste.fill(kNoCard);
}

void LanwickGame::DealThree() {
    if (++state.DealsSincePlay == 2) {
        SetLabel("lblUndo", kUndoOffer);
    }
    PlayIfSoundOn(profile.Sounds.DealCard);
    const int n = std::min(kDealSize, state.StockLeft);
    for (int i = 0; i < n; ++i) {
        const CardCode card = state.Stock[state.StockNext++];
        state.Waste[state.WasteCount++] = card;
        ShowCard(StockUp(i), card);
        BringToFront(StockUp(i));
    }
    SetDraggable(StockUp(n - 1), true);
    BringToFront(StockUp(n - 1));
    state.StockLeft -= n;
    if (state.StockLeft == 0) {
        ShowStock(false);
    }
}

void LanwickGame::Reform() {
    state.DealsSincePlay = 0;
    SetLabel("lblUndo", "");
    if (state.WasteCount == 0) {
        return;
    }
    state.PlayedSincePass = false;
    state.Stock.fill(kNoCard);
    std::copy_n(state.Waste.begin(), state.WasteCount, state.Stock.begin());
    state.Waste.fill(kNoCard);
    state.StockLeft = state.WasteCount;
    state.WasteCount = 0;
    state.StockNext = 0;
    ShowStock(true);
}

void LanwickGame::UndoClick() {
    if (table["lblUndo"].text.empty()) {
        return;
    }
    int shown = 0;
    for (int i = 0; i < kDealSize && shown == 0; ++i) {
        if (table[StockUp(i)].draggable) {
            shown = i + 1;
        }
    }
    if (shown == 0 || shown > state.WasteCount) {
        return;
    }
    TakeBackDeal(shown);
    ClearWastePictures();
    CountDownDeals();
    if (state.StockNext < kDealSize || state.WasteCount < kDealSize) {
        return;
    }
    // Take the deal before it back too and deal it again, so that the waste shows it.
    TakeBackDeal(kDealSize);
    CountDownDeals();
    StockClick();
}

void LanwickGame::TakeBackDeal(int cards) {
    state.StockNext -= cards;
    state.WasteCount -= cards;
    state.StockLeft += cards;
    std::fill(state.Waste.begin() + state.WasteCount, state.Waste.end(), kNoCard);
    ShowStock(true);
}

void LanwickGame::CountDownDeals() {
    if (state.DealsSincePlay-- < 3) {
        SetLabel("lblUndo", "");
    }
}

void LanwickGame::DropOnFoundation(const std::string& tag, int row) {
    if (tag.empty() || row < 0 || row >= kRows) {
        return;
    }
    const bool fromPile = tag.find("PILE") != std::string::npos;
    const int index = tag.back() - '0';
    const CardCode card = fromPile ? state.ExposedCard(index) : state.LastWasteCard();
    if (card == kNoCard) {
        return;
    }
    if (!state.LegalMove(row, SuitOf(card), PipOf(card))) {
        InvalidMove();
        return;
    }
    state.PlayedSincePass = true;
    PlayIfSoundOn(profile.Sounds.DropCard);
    state.DealsSincePlay = 0;
    SetLabel("lblUndo", "");
    if (fromPile) {
        AfterPlayFromPile(index);
    } else {
        AfterPlayFromWaste(index);
    }
    PlaceOnFoundation(row, card);
    LowerScore();
    EndIfOver();
}

void LanwickGame::AfterPlayFromPile(int pile) {
    ClearPicture(PileCard(pile));
    const int depth = ++state.PileDepth[pile];
    if (depth == kPileCards) {
        table[PileCard(pile)].border = Border::FixedSingle;
        SetDraggable(PileCard(pile), false);
        return;
    }
    ShowCard(PileCard(pile), state.ExposedCard(pile));
    if (depth == kPileCards - 1) {
        SetVisible(Indexed("imgPile", pile), false);
    }
}

void LanwickGame::AfterPlayFromWaste(int picture) {
    ClearPicture(StockUp(picture));
    SetDraggable(StockUp(picture), false);
    state.Waste[--state.WasteCount] = kNoCard;
    if (picture == 0) {
        if (state.WasteCount == 0) {
            return;
        }
        ShowCard(StockUp(0), state.LastWasteCard());
    }
    const int top = std::max(picture - 1, 0);
    SetDraggable(StockUp(top), true);
    BringToFront(StockUp(top));
}

void LanwickGame::PlaceOnFoundation(int row, CardCode card) {
    const int position = state.FoundationCount[row]++;
    const std::string picture = FoundationCard(row, position);
    ShowCard(picture, card);
    SetVisible(picture, true);
    table[picture].border = Border::None;
    state.FoundationCards[row][position] = card;
    state.FoundationSuit[row] = SuitOf(card);
}

void LanwickGame::LowerScore() {
    --profile.Current().Score;
    ShowScoreSoFar();
}

bool LanwickGame::IsGameOver() const {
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

void LanwickGame::GameEndSteps() {
    for (int pile = 0; pile < kPiles; ++pile) {
        SetDraggable(PileCard(pile), false);
    }
    for (int i = 0; i < kDealSize; ++i) {
        SetDraggable(StockUp(i), false);
    }
}

void LanwickGame::SortClick() {
    for (int row = 0; row < kRows; ++row) {
        const int last = state.FoundationCount[row] - 1;
        SortCards(last, state.FoundationCards, row);
        for (int k = 1; k <= last; ++k) {
            ClearPicture(FoundationCard(row, k));
            ShowCard(FoundationCard(row, k), state.FoundationCards[row][k]);
        }
    }
}

void LanwickGame::ShowStock(bool cardsLeft) {
    SetVisible("imgDone", !cardsLeft);
    SetVisible("imgDeck", cardsLeft);
    SetVisible("imgBack", cardsLeft);
}

void LanwickGame::ClearWastePictures() {
    for (int i = 0; i < kDealSize; ++i) {
        ClearPicture(StockUp(i));
        SetDraggable(StockUp(i), false);
    }
}

void LanwickGame::ShowCard(const std::string& picture, CardCode card) {
    table[picture].picture = Picture::CardFace(FaceNumber(card));
}

void LanwickGame::ClearPicture(const std::string& picture) {
    table[picture].picture = Picture::Nothing();
}

void LanwickGame::SetDraggable(const std::string& picture, bool draggable) {
    table[picture].draggable = draggable;
}

void LanwickGame::BringToFront(const std::string& picture) {
    table[picture].zOrder = ++frontmost_;
}

CardCode LanwickGame::DealCard() {
    const int number = Deck->Deal();
    return number >= 1 && number <= 52 ? CardFromNumber(number) : kNoCard;
}

}  // namespace vantrell
