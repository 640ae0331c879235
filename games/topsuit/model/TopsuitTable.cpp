/*
 * Lays out the Topsuit table's controls in drawing order: the stock's three pictures, 52 tableau
 * slot pictures in four columns, the discard pile with a drop area in front of it, then the
 * captions and buttons. The slot pictures and the discard pile are the indexed controls imgCard(0)
 * to imgCard(52), and SlotOf and SlotPicture convert between those controls and slot numbers for
 * the game.
 */
#include "TopsuitTable.h"

#include "TableDesign.h"
#include "TopsuitState.h"

namespace vantrell::topsuit {
namespace {

void AddStock(Table& table) {
    // imgDeck, imgBack and imgDone share the stock's place; the game shows imgDone instead of the
    // other two once no deals are left.
    Control deck = DesignPicture("imgDeck", 300, 240, 1170, 1590);
    deck.picture = Picture{Picture::Kind::StackedDeck};
    table.Add(deck);
    table.Add(DesignPicture("imgBack", 420, 360, 1080, 1485));
    Control done = DesignPicture("imgDone", 420, 360, 1080, 1500);
    done.picture = Picture{Picture::Kind::EmptyStock};
    done.visible = false;
    table.Add(done);
}

void AddTableau(Table& table) {
    for (int slot = 0; slot < kSlots; ++slot) {
        const int row = slot / kPiles;
        // Slot s sits in column s % 4, one kRowStep lower per row: slot 9 is in row 2, at left
        // 3240 and top 240 + 375 * 2 = 990.
        Control card = DesignPicture(SlotPicture(slot), kColumnLeft[slot % kPiles],
                                     kFirstRowTop + kRowStep * row, kCardWidth, kCardHeight);
        // Only row 0 starts visible and framed, as the four empty piles.
        card.visible = slot < kPiles;
        card.border = slot < kPiles ? Border::FixedSingle : Border::None;
        table.Add(card);
    }
}

void AddDiscardPile(Table& table) {
    Control discard = DesignPicture(SlotPicture(kDiscardSlot), 7860, 2160, 1110, 1530);
    discard.border = Border::FixedSingle;
    table.Add(discard);
    // In front of the discard pile and the captions beside it, so that drops and clicks on
    // the pile reach it.
    Control area =
        DesignLabel({"lblDropArea", 7080, 120, 2415, 4935, "", DesignFont(8.25), 0x000000});
    // Drops on the discard pile are taken by this label; the discard picture itself is not marked
    // as a drop target.
    area.dropTarget = true;
    area.zOrder = 1;
    table.Add(area);
}

void AddLabelsAndButtons(Table& table) {
    // lblDealsleft starts at 13, the number of deals, and the game rewrites it from DealsLeft on
    // each render; lblScoreSoFar starts green and empty until the score is shown.
    const LabelDesign labels[] = {
        {"lblDeals", 300, 1980, 1170, 255, "Deals Left", DesignFont(9.75), kDesignPaleGrey,
         Align::Center},
        {"lblDealsleft", 300, 2250, 1170, 495, "13", DesignFont(18), kDesignPaleGrey,
         Align::Center},
        {"Label4", 7388, 180, 2055, 255, "Your Lifetime Avg.", DesignFont(9.75), kDesignPaleGrey,
         Align::Center},
        {"lblAvg", 7388, 450, 2055, 435, "", DesignFont(18), kDesignPaleGrey, Align::Center},
        {"lblScore", 7388, 1020, 2055, 255, "Your Score So Far", DesignFont(9.75), kDesignPaleGrey,
         Align::Center},
        {"lblScoreSoFar", 7388, 1290, 2055, 495, "", DesignFont(18), 0x00FF00, Align::Center},
        {"lblDiscard", 7388, 1890, 2055, 255, "Discard Pile", DesignFont(9.75), kDesignPaleGrey,
         Align::Center},
        {"lblUndo", 7388, 3780, 2055, 435, "Undo by clicking on the discarded card",
         DesignFont(8.25), kDesignLightGrey, Align::Center},
        {"lblStatus", 60, 3600, 1815, 315, "Now Playing", DesignFont(12), kDesignCyan},
        {"lblPlayer", 60, 3900, 1815, 315, "", DesignFont(12), kDesignCyan},
        {"lblYourScore", 60, 4500, 1815, 255, "Your Score is", DesignFont(9.75), kDesignCyan},
        {"lblPlScore", 60, 4770, 1815, 585, "", DesignFont(24), kDesignCyan},
        {"lblYouWin", 60, 5460, 1815, 375, "YOU WIN!!", DesignFont(13.5), kDesignYellow},
        {"lblCredit", 1920, 6270, 5040, 210, "", DesignFont(8.25, false), kDesignLightGrey,
         Align::Center},
        {"lblStart", 1920, 2760, 5040, 735,
         "Start game by clicking on the deck to initiate the first deal",
         DesignFont(13.5, true, true), kDesignCyan, Align::Center},
        {"lblNowPlaying", 1920, 2040, 5040, 615, "", DesignFont(24), kDesignYellow, Align::Center},
    };
    AddDesigns(table, labels);
    const ButtonDesign buttons[] = {
        {"cmdNewGame", 8220, 5160, 1155, 495, "newgame", "Starts a new game"},
        {"cmdExit", 8220, 5790, 1155, 495, "exit", "Exits from Topsuit"},
    };
    AddDesigns(table, buttons);
}

}  // namespace

void AddTopsuitControls(Table& table) {
    SetPatienceTable(table);
    AddStock(table);
    AddTableau(table);
    AddDiscardPile(table);
    // The captions after the cards: the start hint and the banner lie over the tableau.
    AddLabelsAndButtons(table);
}

std::optional<int> SlotOf(const ControlRef& control) {
    // Only the imgCard pictures indexed 0 to 52 are slots; any other name or index gives none.
    if (control.name == "imgCard" && control.index >= 0 && control.index <= kDiscardSlot) {
        return control.index;
    }
    return std::nullopt;
}

ControlRef SlotPicture(int slot) {
    return Indexed("imgCard", slot);
}

}  // namespace vantrell::topsuit
