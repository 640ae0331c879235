/*
 * Lays out the Lanwick table's controls in design twips and maps controls back to game places.
 * AddLanwickControls adds them in drawing order, so later controls cover earlier ones. SourceOf
 * and DropRow use a control's name and index to turn a dragged picture into a CardSource and a
 * drop target into a foundation row. They return nullopt for any other control or an index out of
 * range.
 */
#include "LanwickTable.h"

#include "LanwickState.h"
#include "TableDesign.h"

namespace vantrell::lanwick {
namespace {

void AddStock(Table& table) {
    // DesignPicture's numbers are left, top, width and height. The deck sits at 240,240, and
    // imgBack lies over it, offset 120 to the right and down.
    Control deck = DesignPicture("imgDeck", 240, 240, 1170, 1590);
    deck.picture = Picture{Picture::Kind::StackedDeck};
    table.Add(deck);
    table.Add(DesignPicture("imgBack", 360, 360, 1080, 1485));
    // imgDone occupies the same place as imgBack and starts hidden.
    Control done = DesignPicture("imgDone", 360, 360, 1080, 1500);
    done.picture = Picture{Picture::Kind::EmptyStock};
    done.visible = false;
    table.Add(done);
    // Each waste picture is 240 further right and 60 lower than the one before; picture 2 sits at
    // left 660, top 2100. The pictures overlap, and each later one draws over the one before.
    for (int i = 0; i < kDealSize; ++i) {
        table.Add(
            DesignPicture(Indexed("imgStockUp", i), 180 + 240 * i, 1980 + 60 * i, 1110, 1530));
    }
}

void AddTableau(Table& table) {
    for (int pile = 0; pile < kPiles; ++pile) {
        // A narrow 135-wide stacked-deck strip sits 60 to the left of the pile card and 60 lower.
        // It starts hidden.
        Control strip =
            DesignPicture(Indexed("imgPile", pile), 1920, kRowTop[pile] + 60, 135, 1395);
        strip.picture = Picture{Picture::Kind::StackedDeck};
        strip.visible = false;
        table.Add(strip);
        Control card = DesignPicture(Indexed("imgPileCard", pile), 1980, kRowTop[pile], 1110, 1530);
        card.border = Border::FixedSingle;
        table.Add(card);
    }
}

void AddFoundations(Table& table) {
    for (int row = 0; row < kRows; ++row) {
        const std::string caption = "Foundation For Suit " + std::to_string(row + 1);
        // The label takes the row's top and kFoundationLeft, the same corner as the row's first
        // card. Since the label is added before the cards, the cards draw over it.
        Control label = DesignLabel({"", kFoundationLeft, kRowTop[row], 4755, 1515, "",
                                     DesignFont(18), 0x000000, Align::Center, Border::FixedSingle});
        // The name and index are set after the design, so the row's label becomes lblFound(row),
        // which DropRow maps back to that row.
        label.name = "lblFound";
        label.index = row;
        label.text = caption;
        label.dropTarget = true;
        table.Add(label);
    }
    for (int row = 0; row < kRows; ++row) {
        for (int k = 0; k < kRowCards; ++k) {
            // imgCard indices run row by row: card k of row r is 13r + k, so row 2, card 4 is
            // index 30. Each card steps 300 right while being 1110 wide, so cards overlap.
            Control card =
                DesignPicture(Indexed("imgCard", kRowCards * row + k),
                              kFoundationLeft + kFoundationStep * k, kRowTop[row], 1110, 1530);
            card.visible = false;
            // Every card of a row is a drop target. DropRow sends a drop on any of them to the
            // row, just as it does for the row's label.
            card.dropTarget = true;
            table.Add(card);
        }
    }
}

void AddLabelsAndButtons(Table& table) {
    const LabelDesign labels[] = {
        {"lblUndo", 300, 3780, 1395, 735, "", DesignFont(9.75), kDesignLightGrey, Align::Center,
         Border::FixedSingle},
        {"lblStart", 2760, 2460, 6015, 435, "Start game by clicking on the deck",
         DesignFont(13.5, true, true), kDesignCyan, Align::Center, Border::None},
        {"lblNowPlaying", 3240, 2040, 5115, 615, "", DesignFont(24), kDesignYellow, Align::Center,
         Border::None},
        {"Label4", 8220, 60, 1215, 615, "Your Lifetime Avg.", DesignFont(8.25), kDesignPaleGrey,
         Align::Center, Border::None},
        {"lblAvg", 8280, 720, 1095, 435, "", DesignFont(18), kDesignPaleGrey, Align::Center,
         Border::None},
        {"lblScore", 8280, 1260, 1095, 435, "Your Score so Far", DesignFont(9.75), kDesignPaleGrey,
         Align::Center, Border::None},
        {"lblScoreSoFar", 8340, 1680, 975, 495, "", DesignFont(18), 0x00FF00, Align::Center,
         Border::None},
        {"lblStatus", 60, 4620, 1815, 315, "Now Playing", DesignFont(12), kDesignCyan, Align::Left,
         Border::None},
        {"lblPlayer", 60, 4920, 1815, 315, "", DesignFont(12), kDesignCyan, Align::Left,
         Border::None},
        {"lblYourScore", 60, 5280, 1815, 255, "Your Score is", DesignFont(9.75), kDesignCyan,
         Align::Left, Border::None},
        {"lblPlScore", 60, 5520, 1815, 435, "", DesignFont(18), kDesignCyan, Align::Left,
         Border::None},
        {"lblYouWin", 0, 6000, 1935, 375, "YOU WIN!!", DesignFont(13.5), kDesignYellow, Align::Left,
         Border::None},
        {"lblCredit", 3360, 6300, 4755, 195, "", DesignFont(8.25, false), kDesignLightGrey,
         Align::Left, Border::None},
    };
    // Labels are added before the stock and tableau pictures, so the big captions lie under those
    // cards.
    AddDesigns(table, labels);
    const ButtonDesign buttons[] = {
        {"cmdSort", 8220, 2580, 1155, 1215, "sort", "Sorts foundation (except first card)"},
        {"cmdNewGame", 8220, 5100, 1155, 495, "newgame", "Starts a new game"},
        {"cmdExit", 8220, 5760, 1155, 495, "exit", "Exits from Lanwick"},
    };
    AddDesigns(table, buttons);
}

}  // namespace

void AddLanwickControls(Table& table) {
    SetPatienceTable(table);
    // Labels first: the foundation rows lie under their cards and the big captions under
    // the tableau, so the cards are drawn above them.
    AddFoundations(table);
    AddLabelsAndButtons(table);
    AddStock(table);
    AddTableau(table);
}

std::optional<CardSource> SourceOf(const ControlRef& control) {
    // The index check keeps a control with a matching name but an unexpected index from being
    // treated as a source.
    if (control.name == "imgStockUp" && control.index >= 0 && control.index < kDealSize) {
        return CardSource{false, control.index};
    }
    if (control.name == "imgPileCard" && control.index >= 0 && control.index < kPiles) {
        return CardSource{true, control.index};
    }
    return std::nullopt;
}

std::optional<int> DropRow(const ControlRef& control) {
    if (control.name == "lblFound" && control.index >= 0 && control.index < kRows) {
        return control.index;
    }
    // Dividing by kRowCards gives the row: index 30 / 13 = 2.
    if (control.name == "imgCard" && control.index >= 0 && control.index < kRows * kRowCards) {
        return control.index / kRowCards;
    }
    return std::nullopt;
}

}  // namespace vantrell::lanwick
