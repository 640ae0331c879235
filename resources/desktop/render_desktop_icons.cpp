// Writes the games' program icons (each game's motif from its constants) into an icon theme
// folder, drawn by the card-art module:
//   render_desktop_icons OUTPUT_DIR ID_PREFIX GAME...
// gives OUTPUT_DIR/hicolor/<N>x<N>/apps/<ID_PREFIX><game>.png at the usual sizes and
// OUTPUT_DIR/hicolor/scalable/apps/<ID_PREFIX><game>.svg, the game's name in lower case.
#include <QDir>
#include <QGuiApplication>
#include <QPainter>
#include <QSvgGenerator>
#include <cstdio>

#include "CardArt.h"
#include "CardArtPainter.h"
#include "GameList.h"
#include "QuietMessages.h"

namespace {

// Pixel sides of the PNG icons; each side gets its own hicolor folder.
constexpr int kSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};
// The scalable icon's design size: the card-art icons are laid out on a 64-pixel grid.
constexpr int kDesignSide = 64;

bool WritePng(const QString& themeDir, const QString& iconName, const QString& game,
              const vantrell::IconMotif& motif, int side) {
    // The side fills both %2 slots, so side 48 gives hicolor/48x48/apps.
    const QString folder = QStringLiteral("%1/hicolor/%2x%2/apps").arg(themeDir).arg(side);
    if (!QDir().mkpath(folder)) {
        return false;
    }
    const QPixmap icon = vantrell::CardArt::ProgramIcon(game, motif, QSize(side, side));
    // A null pixmap counts as failure, and no file is written for it.
    return !icon.isNull() && icon.save(folder + "/" + iconName + ".png", "PNG");
}

bool WriteSvg(const QString& themeDir, const QString& iconName, const QString& game,
              const vantrell::IconMotif& motif) {
    const QString folder = themeDir + "/hicolor/scalable/apps";
    if (!QDir().mkpath(folder)) {
        return false;
    }
    QSvgGenerator svg;
    svg.setFileName(folder + "/" + iconName + ".svg");
    svg.setSize(QSize(kDesignSide, kDesignSide));
    // Size and view box are both 64, so the painter's units match the 64-unit design grid one to
    // one.
    svg.setViewBox(QRect(0, 0, kDesignSide, kDesignSide));
    svg.setTitle(game);
    QPainter painter;
    if (!painter.begin(&svg)) {
        return false;
    }
    painter.setRenderHint(QPainter::Antialiasing);
    vantrell::art::PaintProgramIcon(painter, motif, QSizeF(kDesignSide, kDesignSide));
    // Ending the painter finishes the SVG, and its result is this function's success.
    return painter.end();
}

}  // namespace

int main(int argc, char** argv) {
    vantrell::InstallQuietMessageFilter();
    // Must exist before any QPixmap is drawn in WritePng.
    QGuiApplication app(argc, argv);
    const QStringList args = QGuiApplication::arguments();
    // Needs the output folder, the ID prefix and at least one game. Usage errors return 2, and
    // write failures return 1.
    if (args.size() < 4) {
        std::fprintf(stderr, "usage: render_desktop_icons OUTPUT_DIR ID_PREFIX GAME...\n");
        return 2;
    }
    const QString themeDir = args.at(1);
    for (const QString& game : args.mid(3)) {
        // An unknown game stops the run at that point, while icons already written for earlier
        // games stay on disk.
        const vantrell::GameConstants* constants = vantrell::FindGameConstants(game.toStdString());
        if (constants == nullptr) {
            std::fprintf(stderr, "render_desktop_icons: no game %s in this build\n",
                         qPrintable(game));
            return 2;
        }
        // The prefix and game name are lowercased together, so prefix "abc." with game "Vexmoor"
        // gives "abc.vexmoor".
        const QString iconName = (args.at(2) + game).toLower();
        bool written = WriteSvg(themeDir, iconName, game, constants->Icon);
        for (const int side : kSizes) {
            // Because && short-circuits, no further PNG is attempted for this game after the first
            // failure.
            written = written && WritePng(themeDir, iconName, game, constants->Icon, side);
        }
        if (!written) {
            std::fprintf(stderr, "render_desktop_icons: cannot write the icons of %s into %s\n",
                         qPrintable(game), qPrintable(themeDir));
            return 1;
        }
    }
    return 0;
}
