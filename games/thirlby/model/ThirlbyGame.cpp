/*
 * Plays Thirlby on the shared game shell. The constructor adds the table's controls and the rules
 * menu items, and maps a click on the stock to Deal and a click on the drop area to Undo. Drags
 * reach GameMayDrop and GameDrop. Each action changes `state` through ThirlbyState, refreshes the
 * score, and after a deal or a discard checks whether the game has ended. The rules variant lives
 * in the profile's settings and is read again at each check, so a change takes effect at once.
 */
#include "ThirlbyGame.h"

#include "CardDeck.h"
#include "GameIntf.h"
#include "ThirlbyHelp.h"

namespace vantrell {

using namespace thirlby;

namespace {

const std::string kPairPending =
    "You only discarded the first card of a pair.\r\r\nEither discard the second card of the "
    "pair or undo the first card of the pair.";
const std::string kNothingToTakeBack = "There are no cards, on this deal, that can be moved back.";
// Indexed by rules item: 0 the Standard game, 1 the EZR game, as in SetRules.
const char* kRulesCaptions[] = {"Play the Standard game", "Play the EZR game"};

ControlRef RulesItem(int item) {
    return Indexed("oRules", item);
}

}  // namespace

ThirlbyGame::ThirlbyGame(Framework& framework) : GameShell(framework) {
    AddThirlbyControls(table);
    AddRulesMenu();
    OnClick("imgBack", [this] { Deal(); });
    OnClick("lblDropArea", [this] { Undo(); });
}

// The two rules items between separators, after the ask-for-names items.
void ThirlbyGame::AddRulesMenu() {
    // Each insertion goes before oDeck, so the items end up in order item 0, item 1, then the
    // separator, then oDeck.
    for (int item = 0; item < 2; ++item) {
        menu.Insert(
            "mnuOptions",
            Command(RulesItem(item), kRulesCaptions[item], [this, item] { SetRules(item); }),
            "oDeck");
    }
    menu.Insert("mnuOptions", Command("osep30", "-", {}), "oDeck");
}

std::vector<std::string> ThirlbyGame::HelpLines() const {
    return ThirlbyHelpLines(profile.Contribution);
}

Rules ThirlbyGame::RulesVariant() const {
    // Any other value at position 8 means the Standard game.
    return GetOption(profile, 8) == "1" ? Rules::Ezr : Rules::Standard;
}

void ThirlbyGame::SetRules(int item) {
    // Item 1 writes "1"; any other item writes "0", the Standard game.
    SetOption(profile, item == 1 ? "1" : "0", 8);
}

void ThirlbyGame::ShowGameDisplays() {
    // Before the first deal the display shows 52, the score with no card discarded.
    profile.Current().Score = kSlots;
    ShowScoreSoFar();
}

void ThirlbyGame::GameStart(const std::string& kind) {
    (void)kind;
    GameEnded = false;
    GameInProgress = false;
    // A fresh state: no card placed, all 11 deals left, no discards and no pending pair.
    state = ThirlbyState{};
    ShowScore();
    ShowNames();
    ClearEndDisplays();
    Deck->NewDeal();
    // The deck is renewed after the state, and Deal draws the next card from this shuffled deck.
    Deck->Shuffle();
}

void ThirlbyGame::ShowScore() {
    // Cards not yet discarded, stock included: after 3 discards the score reads 49.
    profile.Current().Score = state.CardsLeft();
    ShowScoreSoFar();
}

void ThirlbyGame::Deal() {
    // Once the stock is used up, a click on it does nothing.
    if (GameEnded || state.DealsLeft == 0) {
        return;
    }
    // No deal while a pair's first card waits for its partner.
    if (state.PairPending()) {
        Inform(kPairPending, BoxIcon::Information);
        return;
    }
    // Hides the opening captions from the first deal on; Render reads this flag.
    introShown_ = false;
    PlayIfSoundOn("DEALCARD");
    GameInProgress = true;
    // Each placed card takes the deck's next number, turned into a card code.
    state.Deal([this] { return Card::FromNumber(Deck->Deal()).Code(); });
    // On the last deal this can end the game at once when nothing can be discarded.
    EndIfNoMoves();
}

void ThirlbyGame::GameDrop(const ControlRef& source, const ControlRef& target) {
    const std::optional<int> slot = SlotOf(source);
    // Only a top card can be lifted; anything else is not a move at all.
    if (slot && IsDiscardPile(target) && state.IsTop(*slot)) {
        Discard(*slot);
    }
}

bool ThirlbyGame::GameMayDrop(const ControlRef& source, const ControlRef& target) const {
    const std::optional<int> slot = SlotOf(source);
    // Checks the rules as well as the target; Discard checks them again through DiscardCard.
    return !GameEnded && slot && IsDiscardPile(target) && state.MayDiscard(*slot, RulesVariant());
}

void ThirlbyGame::Discard(int slot) {
    // A card that is not a top card is ignored silently; a top card the rules refuse gets
    // InvalidMove.
    if (GameEnded || !state.IsTop(slot)) {
        return;
    }
    if (!state.DiscardCard(slot, RulesVariant())) {
        InvalidMove();
        return;
    }
    PlayIfSoundOn("DROPCARD");
    ShowScore();
    EndIfNoMoves();
}

void ThirlbyGame::Undo() {
    if (GameEnded) {
        return;
    }
    // Undo may make a pair pending again, and needs the rules to rebuild its mates.
    switch (state.Undo(RulesVariant())) {
        case UndoResult::Nothing:
            return;
        case UndoResult::NotThisDeal:
            Inform(kNothingToTakeBack, BoxIcon::Information);
            return;
        case UndoResult::TookBack:
            ShowScore();
            return;
    }
}

void ThirlbyGame::EndIfNoMoves() {
    // The game ends only after the last deal and while no first card of a pair is waiting.
    if (state.DealsLeft == 0 && !state.PairPending() && state.NoMovesLeft(RulesVariant())) {
        GameEnd();
    }
}

void ThirlbyGame::Render() {
    SetVisible("lblStart", introShown_);
    SetVisible("lblNowPlaying", introShown_);
    SetLabel("lblDealsleft", std::to_string(state.DealsLeft));
    const Rules rules = RulesVariant();
    for (int item = 0; item < 2; ++item) {
        // Exactly one item is checked: item 1 under EZR, item 0 otherwise.
        menu[RulesItem(item)].checked = (item == 1) == (rules == Rules::Ezr);
    }
    RenderCards();
    RenderStock();
    ShowScoreSoFar();
}

void ThirlbyGame::RenderCards() {
    for (int slot = 0; slot < kSlots; ++slot) {
        Control& picture = table[SlotPicture(slot)];
        const CardCode card = state.SlotCard[slot];
        picture.picture = Card::FromCode(card).Face();
        // Only top cards can be dragged, and none once the game has ended.
        picture.draggable = !GameEnded && state.IsTop(slot);
        if (slot < kTableauPiles) {
            // An empty pile shows the outline of its place.
            picture.border = card == kNoCard ? Border::FixedSingle : Border::None;
        } else {
            // The extra piles' slots show only while they hold a card.
            picture.visible = card != kNoCard;
        }
    }
    Control& discards = table[SlotPicture(kDiscardSlot)];
    discards.picture = Card::FromCode(state.DiscardTop()).Face();
    // An empty discard pile shows an outline, as an empty tableau pile does.
    discards.border = state.DiscardTop() == kNoCard ? Border::FixedSingle : Border::None;
}

void ThirlbyGame::RenderStock() {
    const bool cardsLeft = state.DealsLeft > 0;
    SetVisible("imgDone", !cardsLeft);
    SetVisible("imgDeck", cardsLeft);
    SetVisible("imgBack", cardsLeft);
}

}  // namespace vantrell
