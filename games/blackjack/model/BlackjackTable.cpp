/*
 * Builds every control of the Blackjack table window, in twips, and maps a card's position in a
 * hand to its picture control and left edge. Controls are added in drawing order. The green board
 * comes first, then the three card rows with their labels and play buttons, then the right column
 * (top winner, player panel, bet frame, deal button). The deck chooser comes last; it starts
 * hidden and lies above the rest through kChooserZ. CardPlace and CardLeft share the row layout
 * used here: eleven fixed picture places per row, then the imgMore places.
 */
#include "BlackjackTable.h"

#include "TableDesign.h"

namespace vantrell::blackjack {
namespace {

constexpr Rgb kGreen = 0x008000;
constexpr Rgb kBrightGreen = 0x00FF00;
constexpr Rgb kMagenta = 0xC000C0;
constexpr Rgb kPanelGrey = 0xC0C0C0;
constexpr Rgb kChooserGrey = 0xE0E0E0;

constexpr int kCardWidth = 1080;
constexpr int kCardHeight = 1500;
// Tops of the dealer's row, the first hand's row and the split hand's row, 1800 twips apart.
constexpr int kRowTop[3] = {120, 1920, 3720};
constexpr int kCardStep = 480;
// The eleventh card's left edge. For player rows it is 660 + 10 × 480 = 5460, and for the dealer
// 1140 + 9 × 480 = 5460, so both kinds of row end level.
constexpr int kLastCardLeft = 5460;
constexpr int kChooserZ = 10;

// A designed label given its own background. With `transparent` false, the label paints its back
// colour over what lies beneath.
Control Label(const LabelDesign& design, Rgb back, bool transparent) {
    Control label = DesignLabel(design);
    label.backColor = back;
    label.transparent = transparent;
    return label;
}

Control TextButton(const char* name, int left, int top, int width, int height, const char* text,
                   double points) {
    Control button = PlacedControl(name, ControlKind::Button, left, top, width, height);
    button.text = text;
    button.font = DesignFont(points);
    button.backColor = kButtonFace;
    return button;
}

Control Frame(const char* name, int left, int top, int width, int height, const char* caption,
              Rgb captionColour) {
    Control frame = PlacedControl(name, ControlKind::Frame, left, top, width, height);
    frame.text = caption;
    frame.font = DesignFont(8.25, true, true);
    frame.foreColor = captionColour;
    frame.backColor = kButtonFace;
    return frame;
}

void AddBoard(Table& table) {
    // The board is added first, so the card pictures and labels added after it are drawn over it.
    table.Add(Label({"lblBoard", 60, 60, 6675, 6075, "", DesignFont(8.25), 0x000000, Align::Left,
                     Border::FixedSingle},
                    kGreen, false));
    // Each of the three rows gets all 23 places. They are placed as for an eleven-card row, so a
    // place past the eleventh keeps stepping right: place 22 of a player row starts at 660 + 22 ×
    // 480 = 11220.
    for (int hand = 0; hand < 3; ++hand) {
        for (int i = 0; i < kRowCards; ++i) {
            table.Add(DesignPicture(CardPlace(hand, i), CardLeft(hand, i, kRowImages),
                                    kRowTop[hand], kCardWidth, kCardHeight));
        }
    }
    const LabelDesign labels[] = {
        {"lblDealer", 300, 420, 300, 1500, "D\nE\nA\nL\nE\nR", DesignFont(9.75), kDesignYellow,
         Align::Center},
        {"lblBetCaption(1)", 120, 2160, 495, 255, "BET", DesignFont(8.25), kBrightGreen,
         Align::Center},
        {"lblBetCaption(2)", 120, 4080, 495, 255, "BET", DesignFont(8.25), kBrightGreen,
         Align::Center},
        {"lblInsCaption", 120, 3120, 495, 255, "INS.", DesignFont(8.25), kDesignCyan,
         Align::Center},
        {"lblHandMsg(0)", 3120, 1620, 3495, 285, "", DesignFont(9.75), kDesignYellow},
        {"lblHandMsg(1)", 3120, 3420, 3495, 285, "", DesignFont(9.75), kBrightGreen},
        {"lblHandMsg(2)", 3120, 5220, 3495, 285, "", DesignFont(9.75), kBrightGreen},
        {"lblPlaying(1)", 2760, 2640, 2535, 285, "<----- Play this hand", DesignFont(9.75),
         kBrightGreen},
        {"lblPlaying(2)", 2820, 4380, 2535, 285, "<----- Play this hand", DesignFont(9.75),
         kBrightGreen},
        {"lblInsMsg", 660, 3420, 2400, 285, "", DesignFont(9.75), kDesignCyan},
        {"lblCredit", 120, 6150, 6555, 255, "", DesignFont(8.25, true, true), 0x808080,
         Align::Center},
    };
    for (const LabelDesign& design : labels) {
        table.Add(DesignLabel(design));
    }
    const LabelDesign bets[] = {
        {"lblBet(1)", 120, 2400, 495, 375, "", DesignFont(12), 0x000000, Align::Center},
        {"lblBet(2)", 120, 4320, 495, 375, "", DesignFont(12), 0x000000, Align::Center},
        {"lblInsurance", 120, 3360, 495, 375, "", DesignFont(12), 0x000000, Align::Center},
    };
    // The bet labels are opaque. The two hand bets show on bright green and the insurance bet on
    // cyan, matching their captions.
    table.Add(Label(bets[0], kBrightGreen, false));
    table.Add(Label(bets[1], kBrightGreen, false));
    table.Add(Label(bets[2], kDesignCyan, false));

    table.Add(TextButton("cmdStand", 660, 5520, 975, 435, "Stand", 8.25));
    table.Add(TextButton("cmdHit", 1650, 5520, 975, 435, "Hit", 8.25));
    table.Add(TextButton("cmdDD", 3660, 5520, 975, 435, "Double Down", 8.25));
    table.Add(TextButton("cmdSplit", 4620, 5520, 975, 435, "Split", 8.25));
    table.Add(TextButton("cmdSurrender", 5580, 5520, 975, 435, "Surrender", 8.25));
}

void AddRightColumn(Table& table) {
    table.Add(Frame("fraTopWinner", 6840, 0, 2175, 1215, "Top Winner", kMagenta));
    const LabelDesign top[] = {
        {"lblAmountCaption", 6960, 300, 840, 255, "Amount:", DesignFont(8.25), kMagenta},
        {"lblByCaption", 6960, 585, 840, 255, "By:", DesignFont(8.25), kMagenta},
        {"lblDateCaption", 6960, 870, 840, 255, "Date:", DesignFont(8.25), kMagenta},
        {"lblScore", 7800, 300, 1155, 255, "", DesignFont(8.25), 0x000000},
        {"lblName", 7800, 585, 1155, 255, "", DesignFont(8.25), 0x000000},
        {"lblDate", 7800, 870, 1155, 255, "", DesignFont(8.25), 0x000000},
    };
    for (const LabelDesign& design : top) {
        table.Add(DesignLabel(design));
    }

    // The player panel is a captionless frame made opaque grey. Its four white labels below stack
    // 375 twips apart, from 1620 down to 2745.
    Control panel = Frame("fraPlayer", 6840, 1440, 2235, 1695, "", 0x000000);
    panel.backColor = kPanelGrey;
    panel.transparent = false;
    table.Add(panel);
    const char* panelLabels[] = {"lblPlayer", "lblBankroll", "lblBet2", "lblWinnings"};
    for (int i = 0; i < 4; ++i) {
        table.Add(Label({panelLabels[i], 6960, 1620 + i * 375, 1995, 315, "", DesignFont(8.25),
                         0x000000, Align::Center, Border::FixedSingle},
                        0xFFFFFF, false));
    }

    table.Add(Frame("fraBet", 6840, 3420, 2235, 1455, "", 0x000000));
    table.Add(DesignLabel({"lblBetCaption", 6960, 3600, 1995, 285, "Bet Amount", DesignFont(9.75),
                           0x000000, Align::Center}));
    table.Add(DesignLabel(
        {"lblBetAmount", 6960, 3900, 1995, 375, "", DesignFont(12), 0x000000, Align::Center}));
    Control bar = PlacedControl("hsbBetAmount", ControlKind::ScrollBar, 7080, 4380, 1755, 255);
    bar.minimum = 2;
    bar.maximum = 20;
    bar.smallChange = 2;
    bar.largeChange = 10;
    bar.value = 10;
    bar.toolTip = "The bet for the next deal";
    table.Add(bar);
    // The doubled ampersand makes the caption show a single "&" instead of marking an access key.
    table.Add(TextButton("cmdDeal", 6840, 5100, 2235, 915, "Bet && Deal", 9.75));
}

void AddDeckChooser(Table& table) {
    Control panel = Label({"picBacks", 60, 60, 9075, 6075, "", DesignFont(8.25), 0x000000,
                           Align::Left, Border::FixedSingle},
                          kChooserGrey, false);
    // Every chooser control starts hidden and shares kChooserZ, so once shown they cover the board
    // together.
    panel.visible = false;
    panel.zOrder = kChooserZ;
    table.Add(panel);
    constexpr int kColumns[6] = {120, 1560, 3000, 4500, 5940, 7380};
    constexpr int kRows[3] = {60, 1920, 3780};
    // The 18 backs lie in six columns and three rows. For example, k = 7 sits in column 1 and row
    // 1, at left 60 + 1560 = 1620 and top 60 + 1920 = 1980.
    for (int k = 0; k < kBackDesigns; ++k) {
        const int left = 60 + kColumns[k % 6];
        const int top = 60 + kRows[k / 6];
        // The frame is transparent and 1320 × 1740 twips. The back picture sits 120 twips inside
        // it, and both share index k so that ChooserDesign maps either one to the same design.
        Control frame = Label({"lblDeck", left, top, 1320, 1740, "", DesignFont(8.25), 0x000000},
                              kChooserGrey, true);
        frame.index = k;
        frame.visible = false;
        frame.zOrder = kChooserZ;
        table.Add(frame);
        Control back =
            DesignPicture(Indexed("img_Back", k), left + 120, top + 120, kCardWidth, kCardHeight);
        // Back designs are numbered from 1, so chooser index k shows design k + 1.
        back.picture = Picture::CardBack(k + 1);
        back.visible = false;
        back.zOrder = kChooserZ;
        back.toolTip = "Deal face-down cards with this back";
        table.Add(back);
    }
    Control hint =
        DesignLabel({"lblChooseBack", 120, 5640, 8955, 375, "Click on the deck you prefer",
                     DesignFont(13.5, true, true), 0x804000, Align::Center});
    hint.visible = false;
    hint.zOrder = kChooserZ;
    table.Add(hint);
}

}  // namespace

void AddBlackjackControls(Table& table) {
    table.width = 9165;
    table.height = 6435;
    table.background = kButtonFace;
    AddBoard(table);
    AddRightColumn(table);
    AddDeckChooser(table);
}

ControlRef CardPlace(int hand, int i) {
    // The first eleven cards of a row use imgCard and the rest use imgMore. For example, hand 2,
    // card 13 is imgMore(2 × 12 + 13 − 11) = imgMore(26).
    if (i < kRowImages) {
        return Indexed("imgCard", hand * kRowImages + i);
    }
    return Indexed("imgMore", hand * kMorePerRow + i - kRowImages);
}

int CardLeft(int hand, int i, int count) {
    // The dealer's row starts 60 twips further right. Its later cards start at 1140, only 420
    // twips after the first, and from there keep the 480-twip step.
    const int first = hand == 0 ? 720 : 660;
    if (count <= kRowImages) {
        return hand == 0 && i > 0 ? 1140 + (i - 1) * kCardStep : first + i * kCardStep;
    }
    // A row longer than eleven spreads its cards evenly between the first left edge and 5460,
    // using integer division. For hand 1 with 16 cards, card 1 lies at 660 + 4800 / 15 = 980 and
    // card 15 lies at 5460. This branch runs only when count exceeds 11, so count − 1 is never
    // zero.
    return first + (kLastCardLeft - first) * i / (count - 1);
}

std::optional<int> ChooserDesign(const ControlRef& control) {
    // Only the chooser's frames and back pictures with an index from 0 to 17 stand for a design.
    // Any other control gives no design.
    if ((control.name == "lblDeck" || control.name == "img_Back") && control.index >= 0 &&
        control.index < kBackDesigns) {
        return control.index + 1;
    }
    return std::nullopt;
}

}  // namespace vantrell::blackjack
