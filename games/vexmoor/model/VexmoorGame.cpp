/*
 * Runs a Vexmoor game on the shell. Both stock pictures lead to StockClick: the first click deals
 * the whole shuffled pack into `state`, later clicks pick the tableau up, and every click ends
 * with a tableau deal and a check for no moves. Drags go through GameMayDrop and GameDrop to
 * DropOnPile, which moves one top card and counts each card sent to a foundation off the score;
 * the game ends when the score reaches 0. Render redraws every pile from `state`.
 */
#include "VexmoorGame.h"

#include "CardDeck.h"
#include "VexmoorHelp.h"
#include "VexmoorTable.h"

namespace vantrell {

using namespace vexmoor;

VexmoorGame::VexmoorGame(Framework& framework) : GameShell(framework) {
    AddVexmoorControls(table);
    // Render shows imgBack before the first deal and imgDone after it, so these two handlers take
    // the stock clicks in turn.
    OnClick("imgBack", [this] { StockClick(); });
    OnClick("imgDone", [this] { StockClick(); });
}

std::vector<std::string> VexmoorGame::HelpLines() const {
    return VexmoorHelpLines(profile.Contribution);
}

void VexmoorGame::GameStart(const std::string& kind) {
    (void)kind;
    GameEnded = false;
    GameInProgress = false;
    BoardInit();
    Deck->NewDeal();
    Deck->Shuffle();
}

void VexmoorGame::BoardInit() {
    state = VexmoorState{};
    profile.Current().Score = kPackCards;
    ShowScoreSoFar();
    ShowNames();
    ClearEndDisplays();
}

void VexmoorGame::StockClick() {
    if (GameEnded) {
        return;
    }
    // Cards still in the deck mean the pack has not been dealt yet.
    if (Deck->CardsLeft() > 0) {
        DealPack();
    } else {
        state.TableauPickUp();
    }
    PlayIfSoundOn("DEALCARD");
    GameInProgress = true;
    state.TableauDeal();
    ShowScoreSoFar();
    // A deal that leaves no move ends the game at once.
    if (state.NoMoves()) {
        GameEnd();
    }
}

void VexmoorGame::DealPack() {
    introShown_ = false;
    std::vector<CardCode> pack;
    // Deals until Deck->Deal gives 0 or less, taking every card left in the deck.
    for (int number = Deck->Deal(); number > 0; number = Deck->Deal()) {
        pack.push_back(Card::FromNumber(number).Code());
    }
    state.SortOutPack(pack);
    // From here on the score counts down from kDealCardCount as cards reach the foundations.
    profile.Current().Score = kDealCardCount;
}

void VexmoorGame::GameDrop(const ControlRef& source, const ControlRef& target) {
    const std::optional<int> from = PileOf(source);
    const std::optional<int> to = PileOf(target);
    // Only a tableau pile's card can be lifted.
    if (from && to && IsTableau(*from)) {
        DropOnPile(*from, *to);
    }
}

void VexmoorGame::DropOnPile(int source, int target) {
    // Dropping a card back on its own pile does nothing, not even an invalid-move message.
    if (GameEnded || source == target) {
        return;
    }
    if (!state.LegalMove(source, target)) {
        InvalidMove();
        return;
    }
    PlayIfSoundOn("DROPCARD");
    const CardCode card = state.Top(source);
    state.TopCardRemove(source);
    state.TopCardAdd(target, card);
    // Only a card that reaches a foundation changes the score.
    if (!IsFoundation(target)) {
        return;
    }
    --profile.Current().Score;
    ShowScoreSoFar();
    // The game ends once the score has counted down to 0.
    if (profile.Current().Score == 0) {
        GameEnd();
    }
}

bool VexmoorGame::GameMayDrop(const ControlRef& source, const ControlRef& target) const {
    const std::optional<int> from = PileOf(source);
    const std::optional<int> to = PileOf(target);
    return !GameEnded && from && to && state.LegalMove(*from, *to);
}

std::vector<ControlRef> VexmoorGame::Foundations() const {
    std::vector<ControlRef> foundations;
    // Foundations are piles 1 to kFoundationCount.
    for (int pile = 1; pile <= kFoundationCount; ++pile) {
        foundations.push_back(PilePicture(pile));
    }
    return foundations;
}

void VexmoorGame::Render() {
    SetVisible("lblStart", introShown_);
    SetVisible("lblNowPlaying", introShown_);
    SetVisible("imgDone", GameInProgress);
    SetVisible("imgDeck", !GameInProgress);
    SetVisible("imgBack", !GameInProgress);
    for (int pile = 1; pile <= kPileCount; ++pile) {
        RenderPile(pile);
    }
}

void VexmoorGame::RenderPile(int pile) {
    Control& picture = table[PilePicture(pile)];
    const CardCode top = state.Top(pile);
    picture.picture = Card::FromCode(top).Face();
    if (IsFoundation(pile) && state.FoundationFull(pile)) {
        // A full foundation shows the card back taken from imgBack's picture.
        picture.picture = table["imgBack"].picture;
    }
    // An empty pile is drawn as a frame.
    picture.border = top == kNoCard ? Border::FixedSingle : Border::None;
    picture.draggable = IsTableau(pile) && top != kNoCard && !GameEnded;
    if (IsTableau(pile)) {
        // No border: it would show at the top card's rounded corners.
        table[UnderPicture(pile)].picture = Card::FromCode(state.At(pile, 2)).Face();
        // One card gives "1 card in this pile" and three give "3 cards in this pile"; an empty
        // pile has no tooltip.
        const int cards = state.CardsIn(pile);
        picture.toolTip = cards == 0 ? ""
                                     : std::to_string(cards) + (cards == 1 ? " card" : " cards") +
                                           " in this pile";
    }
}

}  // namespace vantrell
