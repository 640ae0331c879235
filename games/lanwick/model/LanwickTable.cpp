#include "LanwickTable.h"

#include "LanwickState.h"
#include "TableDesigns.h"

namespace vantrell::lanwick {
namespace {

constexpr Rgb kCyan = 0x00FFFF;
constexpr Rgb kYellow = 0xFFFF00;
constexpr Rgb kLightGrey = 0xC0C0C0;
constexpr Rgb kPaleGrey = 0xE0E0E0;

Control PictureControl(const ControlRef& name, int left, int top, int width, int height) {
    return PlacedControl(name, ControlKind::Picture, left, top, width, height);
}

void AddStock(Table& table) {
    Control deck = PictureControl("imgDeck", 240, 240, 1170, 1590);
    deck.picture = Picture{Picture::Kind::StackedDeck};
    table.Add(deck);
    table.Add(PictureControl("imgBack", 360, 360, 1080, 1485));
    Control done = PictureControl("imgDone", 360, 360, 1080, 1500);
    done.picture = Picture{Picture::Kind::EmptyStock};
    done.visible = false;
    table.Add(done);
    for (int i = 0; i < kDealSize; ++i) {
        table.Add(
            PictureControl(Indexed("imgStockUp", i), 180 + 240 * i, 1980 + 60 * i, 1110, 1530));
    }
}

void AddTableau(Table& table) {
    for (int pile = 0; pile < kPiles; ++pile) {
        Control strip =
            PictureControl(Indexed("imgPile", pile), 1920, kRowTop[pile] + 60, 135, 1395);
        strip.picture = Picture{Picture::Kind::StackedDeck};
        strip.visible = false;
        table.Add(strip);
        Control card =
            PictureControl(Indexed("imgPileCard", pile), 1980, kRowTop[pile], 1110, 1530);
        card.border = Border::FixedSingle;
        table.Add(card);
    }
}

void AddFoundations(Table& table) {
    for (int row = 0; row < kRows; ++row) {
        const std::string caption = "Foundation For Suit " + std::to_string(row + 1);
        Control label =
            DesignedLabel({"", kFoundationLeft, kRowTop[row], 4755, 1515, "", DesignFont(18),
                           0x000000, Align::Center, Border::FixedSingle});
        label.name = "lblFound";
        label.index = row;
        label.text = caption;
        label.dropTarget = true;
        table.Add(label);
    }
    for (int row = 0; row < kRows; ++row) {
        for (int k = 0; k < kRowCards; ++k) {
            Control card =
                PictureControl(Indexed("imgCard", kRowCards * row + k),
                               kFoundationLeft + kFoundationStep * k, kRowTop[row], 1110, 1530);
            card.visible = false;
            card.dropTarget = true;
            table.Add(card);
        }
    }
}

void AddLabelsAndButtons(Table& table) {
    const LabelDesign labels[] = {
        {"lblUndo", 300, 3780, 1395, 735, "", DesignFont(9.75), kLightGrey, Align::Center,
         Border::FixedSingle},
        {"lblStart", 2760, 2460, 6015, 435, "Start game by clicking on the deck",
         DesignFont(13.5, true, true), kCyan, Align::Center, Border::None},
        {"lblNowPlaying", 3240, 2040, 5115, 615, "", DesignFont(24), kYellow, Align::Center,
         Border::None},
        {"Label4", 8220, 60, 1215, 615, "Your Lifetime Avg.", DesignFont(8.25), kPaleGrey,
         Align::Center, Border::None},
        {"lblAvg", 8280, 720, 1095, 435, "", DesignFont(18), kPaleGrey, Align::Center,
         Border::None},
        {"lblScore", 8280, 1260, 1095, 435, "Your Score so Far", DesignFont(9.75), kPaleGrey,
         Align::Center, Border::None},
        {"lblScoreSoFar", 8340, 1680, 975, 495, "", DesignFont(18), 0x00FF00, Align::Center,
         Border::None},
        {"lblStatus", 60, 4620, 1815, 315, "Now Playing", DesignFont(12), kCyan, Align::Left,
         Border::None},
        {"lblPlayer", 60, 4920, 1815, 315, "", DesignFont(12), kCyan, Align::Left, Border::None},
        {"lblYourScore", 60, 5280, 1815, 255, "Your Score is", DesignFont(9.75), kCyan, Align::Left,
         Border::None},
        {"lblPlScore", 60, 5520, 1815, 435, "", DesignFont(18), kCyan, Align::Left, Border::None},
        {"lblYouWin", 0, 6000, 1935, 375, "YOU WIN!!", DesignFont(13.5), kYellow, Align::Left,
         Border::None},
        {"lblCredit", 3360, 6300, 4755, 195, "", DesignFont(8.25, false), kLightGrey, Align::Left,
         Border::None},
    };
    for (const LabelDesign& design : labels) {
        table.Add(DesignedLabel(design));
    }
    const ButtonDesign buttons[] = {
        {"cmdSort", 8220, 2580, 1155, 1215, "sort", "Sorts foundation (except first card)"},
        {"cmdNewGame", 8220, 5100, 1155, 495, "newgame", "Starts a new game"},
        {"cmdExit", 8220, 5760, 1155, 495, "exit", "Exits from Lanwick"},
    };
    for (const ButtonDesign& design : buttons) {
        table.Add(DesignedButton(design));
    }
}

}  // namespace

void AddLanwickControls(Table& table) {
    table.width = 9480;
    table.height = 6510;
    table.background = 0x008000;
    // Labels first: the foundation rows lie under their cards and the big captions under
    // the tableau, so the cards are drawn above them.
    AddFoundations(table);
    AddLabelsAndButtons(table);
    AddStock(table);
    AddTableau(table);
}

std::optional<CardSource> SourceOf(const ControlRef& control) {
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
    if (control.name == "imgCard" && control.index >= 0 && control.index < kRows * kRowCards) {
        return control.index / kRowCards;
    }
    return std::nullopt;
}

}  // namespace vantrell::lanwick
