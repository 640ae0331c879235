/*
 * Lays out the Vexmoor window in twips. AddVexmoorControls first sets up the patience table, then
 * adds the stock pictures, the sixteen pile pictures, and then the labels and buttons; this order
 * of adding is the drawing order. Foundations sit in the top row over the first four of six
 * columns, and the tableau fills two rows of six below them. PilePicture, UnderPicture and PileOf
 * map between 1-based pile numbers and the 0-based indexed controls imgCard and imgUnder.
 */
#include "VexmoorTable.h"

#include "TableDesign.h"
#include "VexmoorState.h"

namespace vantrell::vexmoor {
namespace {

constexpr int kCardWidth = 1080;
constexpr int kCardHeight = 1500;
constexpr int kColumns = 6;
// Columns are 1260 twips apart, which is one card width of 1080 plus a gap of 180.
constexpr int kColumnLeft[kColumns] = {1920, 3180, 4440, 5700, 6960, 8220};
constexpr int kFoundationTop = 120;
constexpr int kRowTop[2] = {2100, 3720};

Control PictureControl(const ControlRef& name, int left, int top, int width, int height) {
    return PlacedControl(name, ControlKind::Picture, left, top, width, height);
}

void AddPiles(Table& table) {
    for (int pile = 1; pile <= kPileCount; ++pile) {
        // Foundations 1 to 4 lie over the first four columns; the tableau fills two rows.
        const int place = IsTableau(pile) ? pile - kFirstTableauPile : pile - 1;
        const int left = kColumnLeft[place % kColumns];
        const int top = IsTableau(pile) ? kRowTop[place / kColumns] : kFoundationTop;
        if (IsTableau(pile)) {
            // The under picture is added before the pile picture at the same rectangle, so the
            // pile picture is drawn over it. Foundations get no under picture.
            table.Add(PictureControl(UnderPicture(pile), left, top, kCardWidth, kCardHeight));
        }
        Control card = PictureControl(PilePicture(pile), left, top, kCardWidth, kCardHeight);
        card.border = Border::FixedSingle;
        // Every pile, foundations included, accepts drops; whether a given drop is allowed is not
        // decided here.
        card.dropTarget = true;
        table.Add(card);
    }
}

void AddStock(Table& table) {
    // The deck picture is slightly larger than a card and lies left of the column grid. imgBack
    // sits 120 twips inside it.
    Control deck = PictureControl("imgDeck", 300, 120, 1170, 1590);
    deck.picture = Picture{Picture::Kind::StackedDeck};
    table.Add(deck);
    Control back = PictureControl("imgBack", 420, 240, kCardWidth, kCardHeight);
    back.toolTip = "Click to deal";
    table.Add(back);
    // Moved onto the stock's place: the circle left when the pack is dealt out.
    Control done = PictureControl("imgDone", 420, 240, kCardWidth, kCardHeight);
    done.picture = Picture{Picture::Kind::EmptyStock};
    done.toolTip = "Click to pick up the piles and deal them again";
    // Starts hidden; it covers exactly the same rectangle as imgBack.
    done.visible = false;
    table.Add(done);
}

void AddLabelsAndButtons(Table& table) {
    const LabelDesign labels[] = {
        {"Label4", 7560, 60, 1815, 255, "Your Lifetime Avg.", DesignFont(8.25), kDesignPaleGrey,
         Align::Center},
        {"lblAvg", 7920, 300, 1095, 435, "", DesignFont(18), kDesignPaleGrey, Align::Center},
        {"Label2", 7620, 900, 1695, 255, "Your Score so Far", DesignFont(8.25), kDesignPaleGrey,
         Align::Center},
        {"lblScoreSoFar", 7920, 1140, 1095, 495, "", DesignFont(18), 0x00FF00, Align::Center},
        {"lblStatus", 0, 3120, 1815, 315, "Now Playing", DesignFont(12), kDesignCyan},
        {"lblPlayer", 0, 3480, 1815, 315, "", DesignFont(12), kDesignCyan},
        {"lblYourScore", 240, 3780, 1575, 255, "Your Score is", DesignFont(9.75), kDesignCyan},
        {"lblPlScore", 420, 4020, 1395, 435, "", DesignFont(18), kDesignCyan},
        {"lblYouWin", -60, 4680, 1935, 375, "YOU WIN!!", DesignFont(13.5), kDesignYellow,
         Align::Center},
        {"lblCredit", 1800, 6180, 7575, 255, "", DesignFont(8.25, false), kDesignLightGrey},
        // Drawn above the empty piles they cross before the first deal.
        {"lblStart", 3180, 3240, 4275, 855,
         "Start game by clicking on the deck to initiate the first deal",
         DesignFont(13.5, true, true), kDesignCyan, Align::Center},
        {"lblNowPlaying", 2340, 2580, 5895, 615, "", DesignFont(24), kDesignYellow, Align::Center},
    };
    AddDesigns(table, labels);
    const ButtonDesign buttons[] = {
        {"cmdNewGame", 6840, 5640, 1155, 495, "newgame", "Starts a new game"},
        {"cmdExit", 8160, 5640, 1155, 495, "exit", "Exits from Vexmoor"},
    };
    AddDesigns(table, buttons);
}

}  // namespace

void AddVexmoorControls(Table& table) {
    SetPatienceTable(table);
    AddStock(table);
    AddPiles(table);
    AddLabelsAndButtons(table);
}

ControlRef PilePicture(int pile) {
    // Pile 1 maps to imgCard index 0 and pile 16 to index 15.
    return Indexed("imgCard", pile - 1);
}

ControlRef UnderPicture(int pile) {
    // Takes the same pile-to-index mapping as PilePicture, but is only added for tableau piles 5
    // to 16.
    return Indexed("imgUnder", pile - 1);
}

std::optional<int> PileOf(const ControlRef& control) {
    // Only imgCard with an index from 0 to 15 maps back to a pile. imgUnder, imgDeck and every
    // other control give nullopt.
    if (control.name == "imgCard" && control.index >= 0 && control.index < kPileCount) {
        return control.index + 1;
    }
    return std::nullopt;
}

}  // namespace vantrell::vexmoor
