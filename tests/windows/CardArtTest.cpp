/*
 * Checks the card-art renderer through its public entry points. It renders every face, back and
 * special picture at two sizes and several pixel ratios, checks that faces and backs are all
 * distinct, and judges suit colours and pip counts from the pixels. It also covers the render
 * cache, empty results for out-of-range input, button images, per-game icons and the About banner.
 * The helpers measure images instead of comparing them with stored pictures: a raw-byte
 * fingerprint, a capped colour count, a red/dark ink count, a flood-fill pip counter and a scan
 * for the banner's gold frame.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <set>
#include <vector>

#include "CardArt.h"
#include "GameFixtures.h"

namespace vantrell {
namespace {

const QSize kNormal(72, 100);
const QSize kSmall(49, 65);

// Every valid picture: faces 1 to 52, backs 1 to 18 and three special pictures, 73 in all.
std::vector<Picture> EveryCardPicture() {
    std::vector<Picture> pictures;
    for (int card = 1; card <= 52; ++card) {
        pictures.push_back(Picture::CardFace(card));
    }
    for (int design = 1; design <= 18; ++design) {
        pictures.push_back(Picture::CardBack(design));
    }
    pictures.push_back({Picture::Kind::Joker, 0});
    pictures.push_back({Picture::Kind::EmptyStock, 0});
    pictures.push_back({Picture::Kind::StackedDeck, 0});
    return pictures;
}

// Raw ARGB32 bytes of a pixmap, so two pictures compare equal only pixel for pixel. Converting
// first makes the byte layout the same whatever format the pixmap held.
QByteArray Pixels(const QPixmap& pixmap) {
    const QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    return QByteArray(reinterpret_cast<const char*>(image.constBits()),
                      static_cast<qsizetype>(image.sizeInBytes()));
}

// How many distinct colours the picture has (capped), to tell art from a flat fill.
int ColourCount(const QImage& image) {
    // Samples every second pixel in both directions. The cap is checked only between rows, so a
    // count can pass 64 by up to one row of samples.
    std::set<QRgb> colours;
    for (int y = 0; y < image.height() && colours.size() < 64; y += 2) {
        for (int x = 0; x < image.width(); x += 2) {
            colours.insert(image.pixel(x, y));
        }
    }
    return static_cast<int>(colours.size());
}

struct InkCount {
    int red = 0;
    int dark = 0;
};

InkCount CountInk(const QImage& image) {
    InkCount count;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor colour = image.pixelColor(x, y);
            // Pixels with alpha under 200 are skipped, so only solid ink counts.
            if (colour.alpha() < 200) {
                continue;
            }
            // Red ink is strong red with little green or blue. Dark ink has all three channels
            // under 60. Anything else, such as the white card ground, counts as neither.
            if (colour.red() > 140 && colour.green() < 80 && colour.blue() < 90) {
                ++count.red;
            } else if (colour.red() < 60 && colour.green() < 60 && colour.blue() < 60) {
                ++count.dark;
            }
        }
    }
    return count;
}

struct SizeCase {
    QSize size;
    qreal ratio;
};

// Covers both card sizes at ratio 1, the normal size at 2, and the small size at 1.5: 4 × 73
// renders. At 1.5, 49 × 65 becomes 73.5 × 97.5, which toSize rounds to 74 × 98 physical pixels.
TEST(CardArt, EveryPictureRendersAtTheShownSizeAndPixelRatio) {
    for (const SizeCase& shown : {SizeCase{kNormal, 1.0}, SizeCase{kSmall, 1.0},
                                  SizeCase{kNormal, 2.0}, SizeCase{kSmall, 1.5}}) {
        for (const Picture& picture : EveryCardPicture()) {
            SCOPED_TRACE(testing::Message()
                         << "kind " << static_cast<int>(picture.kind) << " number "
                         << picture.number << " at " << shown.size.width() << "x"
                         << shown.size.height() << "@" << shown.ratio);
            const QPixmap pixmap = CardArt::Render(picture, shown.size, shown.ratio);
            ASSERT_FALSE(pixmap.isNull());
            EXPECT_EQ(pixmap.size(), (QSizeF(shown.size) * shown.ratio).toSize());
            EXPECT_DOUBLE_EQ(pixmap.devicePixelRatio(), shown.ratio);
            EXPECT_EQ(pixmap.deviceIndependentSize().toSize(), shown.size);
            // More than four sampled colours tells drawn art from a flat fill.
            EXPECT_GT(ColourCount(pixmap.toImage()), 4);
        }
    }
}

TEST(CardArt, TheFiftyTwoFacesArePairwiseDifferentAtBothSizes) {
    for (const QSize size : {kNormal, kSmall}) {
        std::set<QByteArray> faces;
        for (int card = 1; card <= 52; ++card) {
            faces.insert(Pixels(CardArt::Render(Picture::CardFace(card), size)));
        }
        // The set keeps only distinct byte images, so 52 entries means no two faces render alike
        // at that size.
        EXPECT_EQ(faces.size(), 52u);
    }
}

TEST(CardArt, TheEighteenBacksArePairwiseDifferentAndNoneIsAFace) {
    std::set<QByteArray> backs;
    for (int design = 1; design <= 18; ++design) {
        backs.insert(Pixels(CardArt::Render(Picture::CardBack(design), kNormal)));
    }
    EXPECT_EQ(backs.size(), 18u);
    // No face may produce the same bytes as any back.
    for (int card = 1; card <= 52; ++card) {
        EXPECT_EQ(backs.count(Pixels(CardArt::Render(Picture::CardFace(card), kNormal))), 0u);
    }
}

TEST(CardArt, BacksDifferInTheirMainColour) {
    // The average colour of a patch of pattern is a fair fingerprint of a design's ground
    // and ink; no two designs share it.
    std::set<QRgb> grounds;
    for (int design = 1; design <= 18; ++design) {
        const QImage image = CardArt::Render(Picture::CardBack(design), kNormal).toImage();
        long red = 0, green = 0, blue = 0, count = 0;
        for (int y = 10; y < 30; ++y) {
            for (int x = 10; x < 62; ++x) {
                const QColor colour = image.pixelColor(x, y);
                red += colour.red();
                green += colour.green();
                blue += colour.blue();
                ++count;
            }
        }
        // The patch spans x 10 to 61 and y 10 to 29, 1040 pixels. Dividing each average channel by
        // 16 buckets it into 16 levels, so designs whose averages are nearly equal fall into the
        // same bucket and would count as one.
        grounds.insert(qRgb(static_cast<int>(red / count / 16),
                            static_cast<int>(green / count / 16),
                            static_cast<int>(blue / count / 16)));
    }
    EXPECT_EQ(grounds.size(), 18u);
}

TEST(CardArt, HeartsAndDiamondsAreRedSpadesAndClubsBlack) {
    for (int card = 1; card <= 52; ++card) {
        // Cards 1 to 13 are suit 1, 14 to 26 suit 2, and so on. The test expects suits 2 and 3 to
        // be red.
        const int suit = (card - 1) / 13 + 1;
        const InkCount ink = CountInk(CardArt::Render(Picture::CardFace(card), kNormal).toImage());
        SCOPED_TRACE(card);
        // Pip cards only: court figures carry both colours in their robes.
        if ((card - 1) % 13 + 1 > 10) {
            continue;
        }
        if (suit == 2 || suit == 3) {
            // One colour must outweigh the other twentyfold. max(1, …) keeps the bound above zero
            // when the other colour is absent, so at least 21 ink pixels are needed.
            EXPECT_GT(ink.red, 20 * std::max(1, ink.dark));
        } else {
            EXPECT_GT(ink.dark, 20 * std::max(1, ink.red));
        }
    }
}

// The separate inked shapes between the two corner indices of a face at twice the normal
// size: its pips.
int PipCount(int card) {
    // Rendering at twice the normal card size keeps neighbouring pips from merging into one blob.
    const QImage image = CardArt::Render(Picture::CardFace(card), QSize(144, 200))
                             .toImage()
                             .convertToFormat(QImage::Format_ARGB32);
    // The region covers x 30 to 113 and y 4 to 195, leaving out the side strips.
    const QRect middle(30, 4, 84, 192);
    std::vector<char> seen(static_cast<size_t>(middle.width() * middle.height()), 0);
    // A pixel counts as ink when its grey level is under 200, which takes in red pips as well as
    // black ones.
    auto inked = [&](int x, int y) { return qGray(image.pixel(x, y)) < 200; };
    auto index = [&](int x, int y) {
        return static_cast<size_t>((y - middle.top()) * middle.width() + (x - middle.left()));
    };
    int blobs = 0;
    // Flood fill over 8-connected neighbours with an explicit stack. seen marks each pixel once,
    // so every blob is counted a single time.
    for (int y = middle.top(); y <= middle.bottom(); ++y) {
        for (int x = middle.left(); x <= middle.right(); ++x) {
            if (seen[index(x, y)] || !inked(x, y)) {
                continue;
            }
            int area = 0;
            std::vector<QPoint> stack = {QPoint(x, y)};
            seen[index(x, y)] = 1;
            while (!stack.empty()) {
                const QPoint p = stack.back();
                stack.pop_back();
                ++area;
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx) {
                        const QPoint q(p.x() + dx, p.y() + dy);
                        if (middle.contains(q) && !seen[index(q.x(), q.y())] &&
                            inked(q.x(), q.y())) {
                            seen[index(q.x(), q.y())] = 1;
                            stack.push_back(q);
                        }
                    }
                }
            }
            // Blobs under 12 pixels are specks and are not counted as pips.
            blobs += area >= 12;
        }
    }
    return blobs;
}

// Only ranks 2 to 10 are checked, so aces and court cards are skipped.
TEST(CardArt, SpotCardsShowAsManyPipsAsTheirRank) {
    for (int card = 1; card <= 52; ++card) {
        const int pip = (card - 1) % 13 + 1;
        if (pip >= 2 && pip <= 10) {
            EXPECT_EQ(PipCount(card), pip) << "card " << card;
        }
    }
}

// Within each suit, red plus dark ink must rise strictly with every added pip.
TEST(CardArt, MorePipsMeanMoreInk) {
    for (int suit = 0; suit < 4; ++suit) {
        int previous = 0;
        for (int pip = 2; pip <= 10; ++pip) {
            const InkCount ink =
                CountInk(CardArt::Render(Picture::CardFace(suit * 13 + pip), kNormal).toImage());
            const int total = ink.red + ink.dark;
            EXPECT_GT(total, previous) << "suit " << suit + 1 << " pip " << pip;
            previous = total;
        }
    }
}

TEST(CardArt, TheCornerIndexIsRepeatedUpsideDown) {
    // The picture of a pip card (2) looks the same turned half round.
    for (const int card : {2, 15, 29, 41}) {
        const QImage image = CardArt::Render(Picture::CardFace(card), kNormal).toImage();
        // Mirroring both ways turns the image half round.
        const QImage turned = image.mirrored(true, true);
        int differing = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                // A pixel differs only when its grey level moves by more than 96, so soft edges
                // barely count. At 72 × 100, fewer than 72 pixels may differ.
                differing += qAbs(qGray(image.pixel(x, y)) - qGray(turned.pixel(x, y))) > 96;
            }
        }
        EXPECT_LT(differing, image.width() * image.height() / 100) << card;
    }
}

// A cache key identifies a pixmap's shared data. Equal keys mean the same cached pixmap came back,
// and changing the size, ratio or card gives another. RenderUncached bypasses the cache but must
// give identical pixels.
TEST(CardArt, TheCacheReturnsTheSamePixmapForTheSameRequest) {
    const Picture face = Picture::CardFace(7);
    const QPixmap first = CardArt::Render(face, kNormal, 1.0);
    EXPECT_EQ(CardArt::Render(face, kNormal, 1.0).cacheKey(), first.cacheKey());
    EXPECT_NE(CardArt::Render(face, kSmall, 1.0).cacheKey(), first.cacheKey());
    EXPECT_NE(CardArt::Render(face, kNormal, 2.0).cacheKey(), first.cacheKey());
    EXPECT_NE(CardArt::Render(Picture::CardFace(8), kNormal, 1.0).cacheKey(), first.cacheKey());
    EXPECT_NE(CardArt::RenderUncached(face, kNormal, 1.0).cacheKey(), first.cacheKey());
    EXPECT_EQ(Pixels(CardArt::RenderUncached(face, kNormal, 1.0)), Pixels(first));

    const QPixmap button = CardArt::ButtonImage("ok", QSize(77, 29));
    // Button names are matched without regard to case, so "ok" and "OK" share one cached image.
    EXPECT_EQ(CardArt::ButtonImage("OK", QSize(77, 29)).cacheKey(), button.cacheKey());
    const QPixmap banner = CardArt::Banner(QSize(269, 125));
    EXPECT_EQ(CardArt::Banner(QSize(269, 125)).cacheKey(), banner.cacheKey());
}

TEST(CardArt, NothingToDrawGivesAnEmptyPixmap) {
    for (const Picture& picture :
         {Picture::Nothing(), Picture::CardFace(0), Picture::CardFace(53), Picture::CardFace(-1),
          Picture::CardBack(0), Picture::CardBack(19)}) {
        EXPECT_TRUE(CardArt::Render(picture, kNormal).isNull());
    }
    EXPECT_TRUE(CardArt::Render(Picture::CardFace(1), QSize(0, 100)).isNull());
    EXPECT_TRUE(CardArt::Render(Picture::CardFace(1), kNormal, 0.0).isNull());
    QImage image(kNormal, QImage::Format_ARGB32);
    QPainter painter(&image);
    // Paint's result reports whether it drew: back 26 is out of range, back 1 is in range.
    EXPECT_FALSE(CardArt::Paint(painter, Picture::CardBack(26), QRectF(0, 0, 72, 100)));
    EXPECT_TRUE(CardArt::Paint(painter, Picture::CardBack(1), QRectF(0, 0, 72, 100)));
}

TEST(CardArt, PaintDrawsWhereItIsToldOnAnyPainter) {
    QImage image(200, 200, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        // The back covers x 100 to 172 and y 50 to 150. A point left of it stays transparent,
        // while one at its middle, x 136, becomes opaque.
        CardArt::Paint(painter, Picture::CardBack(3), QRectF(100, 50, 72, 100));
    }
    EXPECT_EQ(qAlpha(image.pixel(50, 100)), 0);
    EXPECT_EQ(qAlpha(image.pixel(136, 100)), 255);
}

TEST(CardArt, EveryButtonImageHasItsPictureAtWideAndTallSizes) {
    std::set<QByteArray> images;
    const std::vector<QString> names = {"ok",   "help", "print", "newgame",
                                        "exit", "sort", "undo",  "repeat"};
    // Renders eight named buttons at four sizes, wide and tall, at ratio 2, so each pixmap is
    // twice its size. Eight distinct 77 × 29 images show that no two buttons share a picture. An
    // unknown name or an empty size gives a null pixmap.
    for (const QString& name : names) {
        EXPECT_TRUE(CardArt::HasButtonImage(name));
        for (const QSize size : {QSize(77, 29), QSize(85, 33), QSize(77, 81), QSize(101, 69)}) {
            const QPixmap pixmap = CardArt::ButtonImage(name, size, 2.0);
            ASSERT_FALSE(pixmap.isNull()) << name.toStdString();
            EXPECT_EQ(pixmap.size(), size * 2);
            EXPECT_GT(ColourCount(pixmap.toImage()), 4) << name.toStdString();
        }
        images.insert(Pixels(CardArt::ButtonImage(name, QSize(77, 29))));
    }
    EXPECT_EQ(images.size(), names.size());
    EXPECT_FALSE(CardArt::HasButtonImage("launch"));
    EXPECT_TRUE(CardArt::ButtonImage("launch", QSize(77, 29)).isNull());
    EXPECT_TRUE(CardArt::ButtonImage("ok", QSize()).isNull());
}

TEST(CardArt, EachGameHasItsOwnProgramIcon) {
    std::set<QByteArray> icons;
    const std::vector<QString> games = {"Lanwick", "Quintel", "Thirlby",
                                        "Topsuit", "Vexmoor", "Blackjack"};
    for (const QString& game : games) {
        // Each game's icon is drawn from its constants' motif. The upper-cased name must give the
        // same pixels, and the QIcon form must carry at least five sizes.
        const IconMotif& motif = GameConstantsFor(game.toStdString()).Icon;
        const QPixmap pixmap = CardArt::ProgramIcon(game, motif, QSize(48, 48));
        ASSERT_FALSE(pixmap.isNull());
        EXPECT_EQ(pixmap.size(), QSize(48, 48));
        icons.insert(Pixels(pixmap));
        EXPECT_EQ(Pixels(CardArt::ProgramIcon(game.toUpper(), motif, QSize(48, 48))),
                  Pixels(pixmap));
        const QIcon icon = CardArt::ProgramIcon(game, motif);
        EXPECT_FALSE(icon.isNull());
        EXPECT_GE(icon.availableSizes().size(), 5);
    }
    // A game without a motif of its own shows the family's.
    icons.insert(Pixels(CardArt::ProgramIcon("Another", IconMotif{}, QSize(48, 48))));
    // Six games plus the motif-less one must give seven distinct icons.
    EXPECT_EQ(icons.size(), games.size() + 1);
}

TEST(CardArt, TheBannerFillsItsSize) {
    for (const QSize size : {QSize(269, 125), QSize(120, 160)}) {
        // Being opaque near both corners and having over 30 colours shows the art fills the whole
        // size, including a tall banner.
        const QImage banner = CardArt::Banner(size, 1.0).toImage();
        ASSERT_EQ(banner.size(), size);
        EXPECT_EQ(qAlpha(banner.pixel(1, 1)), 255);
        EXPECT_EQ(qAlpha(banner.pixel(size.width() - 2, size.height() - 2)), 255);
        EXPECT_GT(ColourCount(banner), 30);
    }
}

// The banner's gold frame: the distance from the edge to the inside of the gold line,
// found along the top edge above the title.
int GoldFrameDepth(const QImage& banner) {
    // Scans down the column three quarters across. It first skips rows that are not gold, then
    // runs through the gold line, and returns the row where gold ends. Gold here means red above
    // 150 and blue under 100. The scan stops at half height, so a banner with no gold there gives
    // half its height.
    const auto gold = [&](int y) {
        const QColor colour = banner.pixelColor(banner.width() * 3 / 4, y);
        return colour.red() > 150 && colour.blue() < 100;
    };
    int y = 0;
    while (y < banner.height() / 2 && !gold(y)) {
        ++y;
    }
    while (y < banner.height() / 2 && gold(y)) {
        ++y;
    }
    return y;
}

// Felt and gold are both far greener than blue; a card's white, grey, black or red is not.
bool FeltOrGold(const QColor& colour) {
    // For example, a gold of (200, 170, 60) gives 170 - 60 = 110, while white gives 0 and pure red
    // a negative value.
    return colour.green() - colour.blue() >= 25;
}

TEST(CardArt, TheBannersFanStaysInsideItsGoldFrame) {
    // The About window's banner at each scale it is shown at, and a tall one.
    for (const QSize size : {QSize(269, 125), QSize(336, 156), QSize(404, 188), QSize(471, 219),
                             QSize(538, 250), QSize(672, 312), QSize(807, 375), QSize(120, 160)}) {
        const QImage banner = CardArt::Banner(size, 1.0).toImage();
        const int depth = GoldFrameDepth(banner);
        ASSERT_GT(depth, 1) << size.width();
        int strays = 0;
        int white = 0;
        for (int y = 0; y < size.height(); ++y) {
            for (int x = 0; x < size.width(); ++x) {
                const QColor colour = banner.pixelColor(x, y);
                // fromEdge is the distance to the nearest side. Any pixel closer than the frame
                // depth must be felt or gold, so no card may stray into the frame.
                const int fromEdge = std::min({x, y, size.width() - 1 - x, size.height() - 1 - y});
                if (fromEdge < depth && !FeltOrGold(colour)) {
                    ++strays;
                }
                if (colour.red() > 235 && colour.green() > 235 && colour.blue() > 235) {
                    ++white;
                }
            }
        }
        EXPECT_EQ(strays, 0) << size.width() << "x" << size.height();
        // The fan is still a fan: its cards cover a good part of the banner.
        EXPECT_GT(white, size.width() * size.height() / 10) << size.width();
    }
}

}  // namespace
}  // namespace vantrell
