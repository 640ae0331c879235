/*
 * Prints a list of text lines through the print dialog. When the system has no printers, the
 * dialog is preset to write a PDF in the user's documents folder, or home if that folder does not
 * exist. Once the user accepts, each line is drawn word-wrapped in a sans-serif font at the given
 * point size. A new page starts when the next line would not fit. A wait cursor shows while pages
 * are drawn and is always restored afterwards.
 */
#include "TextPrinter.h"

#include <QApplication>
#include <QDir>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>

namespace vantrell {

namespace {

// Without any printer the dialog offers printing to a PDF file; it proposes this one.
QString DefaultPdfFile() {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // An empty or missing documents folder falls back to the home folder.
    if (folder.isEmpty() || !QDir(folder).exists()) {
        folder = QDir::homePath();
    }
    return QDir(folder).filePath("Printout.pdf");
}

}  // namespace

void PrintLines(const std::vector<std::string>& lines, int pointSize) {
    QPrinter printer(QPrinter::HighResolution);
    if (QPrinterInfo::availablePrinters().isEmpty()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(DefaultPdfFile());
    }
    QPrintDialog dialog(&printer, QApplication::activeWindow());
    dialog.setWindowTitle("Print");
    // Cancelling leaves without drawing anything.
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }

    QApplication::setOverrideCursor(Qt::WaitCursor);
    QPainter painter;
    // If the painter cannot start on the printer, nothing is printed, but the cursor below is
    // still restored.
    if (painter.begin(&printer)) {
        QFont font("sans-serif");
        font.setStyleHint(QFont::SansSerif);
        font.setPointSize(pointSize);
        painter.setFont(font);
        painter.setPen(Qt::black);
        // The viewport gives the printable page size in device pixels, which all positions below
        // use.
        const QRect page = painter.viewport();
        const int lineHeight = painter.fontMetrics().lineSpacing();
        int top = 0;
        for (const std::string& line : lines) {
            const QString text = QString::fromStdString(line);
            // A line wider than the page goes on to the next lines rather than being cut.
            const QRect needed =
                painter.boundingRect(QRect(0, 0, page.width(), page.height()),
                                     Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, text);
            // Each line takes at least one line spacing, so empty lines still leave a gap.
            const int height = std::max(lineHeight, needed.height());
            // A line starting a page is drawn there even if it is taller than the page. This
            // prevents it from forcing page after page.
            if (top > 0 && top + height > page.height()) {
                printer.newPage();
                top = 0;
            }
            painter.drawText(QRect(0, top, page.width(), height),
                             Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, text);
            top += height;
        }
        painter.end();
    }
    QApplication::restoreOverrideCursor();
}

}  // namespace vantrell
