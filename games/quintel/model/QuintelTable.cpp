/*
 * Adds every control of the Quintel table in twips, one private helper per area. The areas are the
 * five-by-five card grid with a score label for each line, the title, face card and deck, the
 * player's score box, and the four top-score lists with a hidden choice frame. AddQuintelControls
 * sets the patience table and then adds each area in the order the controls are drawn.
 * CellPicture, LineLabel and CellOf give other code the names of grid cells and line labels, and
 * map a control back to its cell.
 */
#include "QuintelTable.h"

#include "QuintelScoring.h"
#include "TableDesign.h"

namespace vantrell::quintel {
namespace {

constexpr Rgb kGold = 0xFFD040;
constexpr Rgb kBlue = 0x0000FF;
// The top-score lists and the choice frame over them.
constexpr int kListTop = 2460;
constexpr int kListHeight = 1980;
constexpr int kFrameLeft = 5640;
constexpr int kFrameTop = 2940;
// The tops of the row labels, beside their rows.
constexpr int kRowLabelTop[kSide] = {720, 1980, 3180, 4260, 5280};

// Every label is bold, 8.25 points unless stated.
FontSpec Bold(double points = 8.25, bool italic = false) {
    return FontSpec{"MS Sans Serif", points, true, italic};
}

// With stretch off, the picture keeps its own 49 x 65 pixel size inside a box that may be larger.
Control SmallCard(const ControlRef& name, int left, int top, int width, int height) {
    Control card = PlacedControl(name, ControlKind::Picture, left, top, width, height);
    card.stretch = false;
    card.pictureWidth = kSmallCardWidth;
    card.pictureHeight = kSmallCardHeight;
    return card;
}

// Every label is transparent, so the table shows through behind its text; the defaults make a bold
// cyan left-aligned label.
Control Label(const ControlRef& name, int left, int top, int width, int height,
              const std::string& text = {}, Align align = Align::Left, FontSpec font = Bold(),
              Rgb color = kDesignCyan) {
    Control label = PlacedControl(name, ControlKind::Label, left, top, width, height);
    label.text = text;
    label.align = align;
    label.font = font;
    label.foreColor = color;
    label.transparent = true;
    return label;
}

void AddGrid(Table& table) {
    // Cells run row by row. For example, cell 7 is row 1, column 2, and is placed at left 180 +
    // 1800 = 1980 and top 300 + 1140 = 1440.
    for (int cell = 0; cell < kCells; ++cell) {
        const int row = cell / kSide;
        const int column = cell % kSide;
        Control card =
            SmallCard(CellPicture(cell), 180 + 900 * column, 300 + 1140 * row, 795, 1050);
        card.border = Border::FixedSingle;
        card.dropTarget = true;
        table.Add(card);
    }
    for (int line = 0; line < kLines; ++line) {
        // The first kSide lines are the columns, labelled below the grid at top 6060. The rest are
        // the rows, labelled to the right at left 4680.
        const bool column = line < kSide;
        const int left = column ? 360 + 900 * line : 4680;
        const int top = column ? 6060 : kRowLabelTop[line - kSide];
        Control label =
            Label(LineLabel(line), left, top, 375, 285, " ", Align::Center, Bold(), kDesignYellow);
        label.border = Border::FixedSingle;
        table.Add(label);
    }
}

void AddDeckAndFace(Table& table) {
    // The title banner is lettering on the table.
    table.Add(Label("imgTitle", 5280, 120, 4110, 375, "Q U I N T E L", Align::Center,
                    Bold(16, true), kGold));
    Control face = SmallCard("imgFace", 5640, 720, 765, 1005);
    face.border = Border::FixedSingle;
    table.Add(face);
    // The back card is added after the deck and lies within its area, so it is drawn over the
    // stacked deck picture.
    Control deck = PlacedControl("imgDeck", ControlKind::Picture, 6540, 660, 765, 1065);
    deck.picture = Picture{Picture::Kind::StackedDeck};
    table.Add(deck);
    Control back = SmallCard("imgBack", 6540, 720, 735, 975);
    back.toolTip = "Click to turn a card";
    table.Add(back);
}

void AddScoreBox(Table& table) {
    // An empty bordered box. The name, caption and score labels added after it all fall inside its
    // area, which runs from 7440 to 8955 across and from 720 to 1695 down.
    Control box = Label("Label1", 7440, 720, 1515, 975);
    box.border = Border::FixedSingle;
    table.Add(box);
    table.Add(Label("lblName", 7440, 840, 1515, 195, "", Align::Center));
    table.Add(Label("lblYourScore", 7740, 1080, 1035, 195, "Your Score"));
    table.Add(Label("lblScore", 7860, 1260, 555, 375, "0", Align::Center, Bold(13.5)));
}

void AddTopScoreLists(Table& table) {
    table.Add(Label("Label2", 6660, 2040, 1095, 255, "Top Scores", Align::Left, Bold(),
                    kDesignLightGrey));
    struct Column {
        const char* list;
        int left;
        int width;
        const char* headingName;
        const char* heading;
        int headingLeft;
        int headingWidth;
        Align headingAlign;
    };
    // The four lists stand side by side from 5640 to 8955, all starting at kListTop, each with a
    // heading above it at top 2280.
    const Column columns[] = {
        {"lstHighNum", 5640, 315, "lblHeadNo", "No.", 5700, 315, Align::Left},
        {"lstHighNames", 5940, 1155, "lblHeadPlayer", "Player", 6360, 600, Align::Left},
        {"lstHighScores", 7080, 555, "lblHeadScore", "Score", 7200, 435, Align::Left},
        {"lstHighDates", 7620, 1335, "lblHeadDate", "Date", 7800, 975, Align::Center},
    };
    for (const Column& column : columns) {
        // Headings pass only the font name and size, so they do not use the bold Bold() font the
        // lists get.
        table.Add(Label(column.headingName, column.headingLeft, 2280, column.headingWidth, 195,
                        column.heading, column.headingAlign, FontSpec{"MS Sans Serif", 8.25},
                        kDesignCyan));
        Control list = PlacedControl(column.list, ControlKind::ListBox, column.left, kListTop,
                                     column.width, kListHeight);
        list.font = Bold();
        list.backColor = kButtonFace;
        list.value = -1;
        list.toolTip = "Click a game to play its cards again or to see how it was played";
        table.Add(list);
    }

    // The frame starts at top 2940, inside the lists' height of 2460 to 4440, so when it is shown
    // it lies over them. It and its options start hidden.
    Control frame = PlacedControl("fraOld", ControlKind::Frame, kFrameLeft, kFrameTop, 3315, 1275);
    frame.text = "Choose one";
    frame.font = Bold();
    frame.foreColor = kBlue;
    frame.backColor = kButtonFace;
    frame.visible = false;
    table.Add(frame);
    for (int i = 0; i < 3; ++i) {
        // The options are stacked 300 twips apart inside the frame. The first two get no text
        // here.
        Control option = PlacedControl(Indexed("optOld", i), ControlKind::OptionButton,
                                       kFrameLeft + 120, kFrameTop + 300 + 300 * i, 3075, 255);
        option.font = Bold();
        option.backColor = kButtonFace;
        option.visible = false;
        table.Add(option);
    }
    // The lookup by name must come after the loop has added the option.
    table[Indexed("optOld", 2)].text = "Cancel";
}

void AddButtons(Table& table) {
    const ButtonDesign buttons[] = {
        {"cmdNewGame", 5640, 5160, 1515, 1035, "newgame", "Starts a new game"},
        {"cmdRepeat", 7380, 5160, 1515, 1035, "repeat", "The other player plays the same cards"},
    };
    AddDesigns(table, buttons);
    // The button must be looked up after AddDesigns has added it.
    table["cmdRepeat"].enabled = false;
}

}  // namespace

ControlRef CellPicture(int cell) {
    return Indexed("imgCard", cell);
}

ControlRef LineLabel(int line) {
    return Indexed("lbllineScore", line);
}

void AddQuintelControls(Table& table) {
    SetPatienceTable(table);
    AddGrid(table);
    AddDeckAndFace(table);
    AddScoreBox(table);
    AddTopScoreLists(table);
    // The label sits just below the lists, which end at 4440, and above the buttons at 5160.
    table.Add(Label("lblOld", 5640, 4500, 3435, 795, "", Align::Left, Bold(), kDesignLightGrey));
    AddButtons(table);
    table.Add(Label("lblCredit", 5040, 6240, 4335, 255, "", Align::Center, Bold(8.25, true),
                    kDesignLightGrey));
}

std::optional<int> CellOf(const ControlRef& control) {
    // Only imgCard controls with an index from 0 to kCells - 1 are cells; line labels and every
    // other control give no cell.
    if (control.name == "imgCard" && control.index >= 0 && control.index < kCells) {
        return control.index;
    }
    return std::nullopt;
}

}  // namespace vantrell::quintel
