// Writes one PNG with every picture of the card art, to look at: the faces, the joker,
// the backs, the empty stock and the stacked deck at the normal and the small size, then
// the banner, the program icons and the button images. The file goes to the path in
// VANTRELL_GALLERY, or "vantrell-gallery.png" in the temporary folder.

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QPainter>

#include "CardArt.h"

namespace vantrell {
namespace {

// One gap separates pictures within a row, rows from each other, and the first row and column from
// the sheet's edge.
constexpr int kGap = 8;
const QSize kNormal(72, 100);
const QSize kSmall(49, 65);

// Lays pictures out left to right from a cursor (x_, y_), tracking the tallest picture of the
// current row in rowHeight_. Nothing wraps by itself: callers must call NewRow, and anything past
// the fixed sheet size is clipped.
class Gallery {
  public:
    explicit Gallery(QPainter& painter) : painter_(painter) {}

    void Put(const QPixmap& pixmap) {
        // deviceIndependentSize divides by the pixmap's device pixel ratio, so a high-resolution
        // pixmap advances the cursor by its logical size.
        const QSize size = pixmap.deviceIndependentSize().toSize();
        painter_.drawPixmap(QPoint(x_, y_), pixmap);
        x_ += size.width() + kGap;
        rowHeight_ = std::max(rowHeight_, size.height());
    }
    void Title(const QString& text) {
        NewRow();
        painter_.setPen(Qt::white);
        painter_.setFont(QFont("DejaVu Sans", 9, QFont::Bold));
        // The baseline sits 12 pixels below the row top, and the title takes 18 pixels in all
        // before the next row starts.
        painter_.drawText(QPoint(kGap, y_ + 12), text);
        y_ += 18;
    }
    void NewRow() {
        // The cursor moves down only if the row holds something. After one 72-wide picture x_ is
        // 88, which is more than kGap; a second NewRow, or a Title right after NewRow, therefore
        // adds no empty row.
        if (x_ > kGap) {
            y_ += rowHeight_ + kGap;
        }
        x_ = kGap;
        rowHeight_ = 0;
    }
    void PutOnPanel(const QPixmap& pixmap, const QColor& panel) {
        const QSize size = pixmap.deviceIndependentSize().toSize();
        // The panel colour is filled behind the image first, so its transparent parts show the
        // button face instead of the green sheet.
        painter_.fillRect(QRect(QPoint(x_, y_), size), panel);
        Put(pixmap);
    }

  private:
    QPainter& painter_;
    int x_ = kGap;
    int y_ = kGap;
    int rowHeight_ = 0;
};

void PutPack(Gallery& gallery, QSize size) {
    for (int card = 1; card <= 52; ++card) {
        gallery.Put(CardArt::Render(Picture::CardFace(card), size));
        // Each suit gets its own row of 13 cards.
        if (card % 13 == 0) {
            gallery.NewRow();
        }
    }
    gallery.Put(CardArt::Render({Picture::Kind::Joker, 0}, size));
    gallery.Put(CardArt::Render({Picture::Kind::EmptyStock, 0}, size));
    // The stacked deck is drawn 78/72 wider and 106/100 taller than a card: 78 x 106 at the normal
    // size, and 53 x 68 at the small one after integer division.
    gallery.Put(CardArt::Render({Picture::Kind::StackedDeck, 0},
                                QSize(size.width() * 78 / 72, size.height() * 106 / 100)));
    gallery.NewRow();
    for (int design = 1; design <= 18; ++design) {
        gallery.Put(CardArt::Render(Picture::CardBack(design), size));
        // At the normal size the backs form two rows of nine, because 18 pictures at 80 pixels
        // each would exceed the 1240-pixel sheet. At the small size all 18 take 1026 pixels and
        // fit in one row.
        if (design == 9 && size.width() >= 72) {
            gallery.NewRow();
        }
    }
}

TEST(CardArtGallery, WritesAPictureOfEveryDesign) {
    QImage sheet(1240, 1900, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(QColor(0x00, 0x80, 0x00));
    QPainter painter(&sheet);
    Gallery gallery(painter);

    gallery.Title("Normal size (72 x 100)");
    PutPack(gallery, kNormal);
    gallery.Title("Quintel's small size (49 x 65)");
    PutPack(gallery, kSmall);

    gallery.Title("Banner, program icons");
    gallery.Put(CardArt::Banner(QSize(269, 125)));
    for (const char* game : {"Lanwick", "Quintel", "Thirlby", "Topsuit", "Vexmoor", "Blackjack"}) {
        gallery.Put(CardArt::ProgramIcon(game, QSize(64, 64)));
    }
    gallery.NewRow();
    for (const char* game : {"Lanwick", "Quintel", "Thirlby", "Topsuit", "Vexmoor", "Blackjack"}) {
        for (const int side : {16, 32, 48}) {
            gallery.Put(CardArt::ProgramIcon(game, QSize(side, side)));
        }
    }
    gallery.Title("Buttons");
    const QColor buttonFace(0xE0, 0xE0, 0xE0);
    for (const char* name : {"ok", "help", "print", "newgame", "exit", "undo", "repeat"}) {
        gallery.PutOnPanel(CardArt::ButtonImage(name, QSize(77, 29)), buttonFace);
    }
    gallery.NewRow();
    gallery.PutOnPanel(CardArt::ButtonImage("print", QSize(85, 33)), buttonFace);
    gallery.PutOnPanel(CardArt::ButtonImage("sort", QSize(77, 81)), buttonFace);
    gallery.PutOnPanel(CardArt::ButtonImage("newgame", QSize(101, 69)), buttonFace);
    gallery.PutOnPanel(CardArt::ButtonImage("repeat", QSize(101, 69)), buttonFace);
    gallery.Title("Twice the size");
    for (const int card : {1, 12, 24, 37, 50}) {
        // kNormal * 2 is 144 x 200, the size the card benchmark calls twice normal.
        gallery.Put(CardArt::Render(Picture::CardFace(card), kNormal * 2));
    }
    gallery.Put(CardArt::Render({Picture::Kind::Joker, 0}, kNormal * 2));
    gallery.Put(CardArt::Render(Picture::CardBack(1), kNormal * 2));
    gallery.Put(CardArt::Render(Picture::CardBack(10), kNormal * 2));
    gallery.NewRow();
    // The painter must finish before the image is saved, so that all drawing is in the file.
    painter.end();

    // If the variable is set, even to an empty value, its value is used as the path as it stands.
    const QString target = qEnvironmentVariableIsSet("VANTRELL_GALLERY")
                               ? qEnvironmentVariable("VANTRELL_GALLERY")
                               : QDir::temp().filePath("vantrell-gallery.png");
    ASSERT_TRUE(sheet.save(target, "PNG")) << target.toStdString();
}

}  // namespace
}  // namespace vantrell
