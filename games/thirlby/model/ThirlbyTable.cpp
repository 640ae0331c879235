/*
 * Lays out the Thirlby table in twips and maps its controls to slots. AddThirlbyControls adds the
 * labels and buttons, the stock, the card pictures and the drop area in that order, which is also
 * their drawing order. SlotPicture and SlotOf convert between slots and the indexed imgCard
 * pictures, and IsDiscardPile tells ThirlbyGame which drop targets take discards. The card
 * pictures are added without faces; ThirlbyGame::RenderCards fills in their faces, borders and
 * visibility from the state.
 */
#include "ThirlbyTable.h"

#include "TableDesign.h"
#include "ThirlbyState.h"

namespace vantrell::thirlby {
namespace {

void AddStock(Table& table) {
    Control deck = DesignPicture("imgDeck", 300, 240, 1170, 1590);
    deck.picture = Picture{Picture::Kind::StackedDeck};
    table.Add(deck);
    // imgBack lies on the stacked deck, and ThirlbyGame deals when it is clicked.
    table.Add(DesignPicture("imgBack", 420, 360, kCardWidth, kCardHeight));
    // Shown in the stock's place once the stock is used up.
    Control done = DesignPicture("imgDone", 420, 360, kCardWidth, kCardHeight);
    done.picture = Picture{Picture::Kind::EmptyStock};
    done.visible = false;
    table.Add(done);
}

void AddCards(Table& table) {
    // Slot 5 * deal + pile: slot 23 is pile 3 of deal 4, at x 1800 + 3600 = 5400 and y 60 + 1440 =
    // 1500.
    for (int slot = 0; slot < kFirstExtraSlot; ++slot) {
        const int pile = slot % kTableauPiles;
        const int deal = slot / kTableauPiles;
        Control card = DesignPicture(SlotPicture(slot), kTableauLeft + kPileStep * pile,
                                     kTableauTop + kDealStep * deal, kCardWidth, kCardHeight);
        // The piles' bases show an outline while they are empty; later slots only a card.
        card.border = slot < kTableauPiles ? Border::FixedSingle : Border::None;
        card.visible = slot < kTableauPiles;
        table.Add(card);
    }
    for (int slot = kFirstExtraSlot; slot < kSlots; ++slot) {
        // The two extra piles lie side by side at y 4800, slot 50 at x 3600 and slot 51 at x 4800.
        Control card = DesignPicture(SlotPicture(slot), 3600 + kPileStep * (slot - kFirstExtraSlot),
                                     4800, kCardWidth, kCardHeight);
        card.visible = false;
        table.Add(card);
    }
    // The discard pile's own picture is also a drop target, besides the drop area over it.
    Control discards = DesignPicture(SlotPicture(kDiscardSlot), 8100, 1800, 1110, 1530);
    discards.border = Border::FixedSingle;
    discards.dropTarget = true;
    table.Add(discards);
}

void AddLabelsAndButtons(Table& table) {
    const LabelDesign labels[] = {
        {"lblDiscards", 8100, 1500, 1095, 195, "Discard Pile", DesignFont(8.25), kDesignLightGrey,
         Align::Center, Border::None},
        {"Label1", 7980, 3480, 1335, 615, "Undo by clicking on the discarded card",
         DesignFont(8.25), kDesignLightGrey, Align::Center, Border::None},
        {"Label4", 7740, 60, 1695, 240, "Your Lifetime Avg.", DesignFont(8.25), kDesignPaleGrey,
         Align::Center, Border::None},
        {"lblAvg", 8100, 300, 1095, 375, "", DesignFont(13.5), kDesignPaleGrey, Align::Center,
         Border::FixedSingle},
        {"Label2", 7980, 720, 1335, 240, "Score So Far", DesignFont(8.25), kDesignPaleGrey,
         Align::Center, Border::None},
        {"lblScoreSoFar", 8100, 960, 1095, 375, "", DesignFont(13.5), 0x00FF00, Align::Center,
         Border::FixedSingle},
        {"Label3", 240, 3540, 1215, 240, "Deals Left", DesignFont(8.25), kDesignPaleGrey,
         Align::Center, Border::None},
        {"lblDealsleft", 480, 3780, 735, 300, "", DesignFont(9.75), kDesignPaleGrey, Align::Center,
         Border::FixedSingle},
        {"lblStatus", 0, 4320, 1815, 375, "Now Playing", DesignFont(12, true, true), kDesignCyan,
         Align::Center, Border::None},
        {"lblPlayer", 0, 4740, 1815, 255, "", DesignFont(9.75), kDesignCyan, Align::Center,
         Border::None},
        {"lblYourScore", 0, 5100, 1815, 255, "Your Score is", DesignFont(9.75), kDesignCyan,
         Align::Center, Border::None},
        {"lblPlScore", 0, 5340, 1815, 555, "", DesignFont(24), kDesignCyan, Align::Center,
         Border::None},
        {"lblYouWin", 0, 5880, 1815, 555, "YOU WIN!!", DesignFont(13.5), kDesignYellow,
         Align::Center, Border::None},
        {"lblNowPlaying", 1800, 1860, 5895, 915, "", DesignFont(24), kDesignYellow, Align::Center,
         Border::None},
        {"lblStart", 2700, 2640, 4275, 855,
         "Start game by clicking on the deck to initiate the first deal",
         DesignFont(13.5, true, true), kDesignCyan, Align::Center, Border::None},
        {"lblCredit", 6000, 6270, 3420, 195, "", DesignFont(8.25, false), kDesignLightGrey,
         Align::Right, Border::None},
    };
    for (const LabelDesign& design : labels) {
        Control label = DesignLabel(design);
        // The three end-of-game captions start hidden; every other label starts visible.
        label.visible =
            label.name != "lblYourScore" && label.name != "lblPlScore" && label.name != "lblYouWin";
        table.Add(label);
    }
    const ButtonDesign buttons[] = {
        {"cmdNewGame", 8040, 4980, 1155, 495, "newgame", "Starts a new game"},
        {"cmdExit", 8040, 5640, 1155, 495, "exit", "Exits from Thirlby"},
    };
    AddDesigns(table, buttons);
}

// Lies over the discard pile and its caption, above every other control, so that a card
// dropped there and a click there reach the discard and the undo alike.
void AddDropArea(Table& table) {
    // Spans x 7980 to 9315 and y 1440 to 3390, covering lblDiscards at y 1500 and the discard
    // picture from y 1800 to 3330.
    Control area = PlacedControl("lblDropArea", ControlKind::Label, 7980, 1440, 1335, 1950);
    area.transparent = true;
    area.dropTarget = true;
    area.toolTip = "Drop a card here to discard it; click to take back the last discard";
    // A z-order of 1 puts the area above the pictures it covers, so it gets the clicks and drops
    // there.
    area.zOrder = 1;
    table.Add(area);
}

}  // namespace

void AddThirlbyControls(Table& table) {
    // The common patience table settings are set first, before any control is added.
    SetPatienceTable(table);
    // The captions over the tableau come first, so that dealt cards lie above them.
    AddLabelsAndButtons(table);
    AddStock(table);
    AddCards(table);
    AddDropArea(table);
}

ControlRef SlotPicture(int slot) {
    return Indexed("imgCard", slot);
}

std::optional<int> SlotOf(const ControlRef& control) {
    // imgCard(52), the discard pile, gives no slot, so it can never be the source of a discard.
    if (control.name == "imgCard" && control.index >= 0 && control.index < kSlots) {
        return control.index;
    }
    return std::nullopt;
}

bool IsDiscardPile(const ControlRef& control) {
    // Either control counts, so a drop on the picture and a drop on the area over it both discard.
    return control == ControlRef("lblDropArea") || control == SlotPicture(kDiscardSlot);
}

}  // namespace vantrell::thirlby
