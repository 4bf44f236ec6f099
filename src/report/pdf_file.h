#pragma once

// Writing a PDF file whole or not at all, and the pages of the program's PDF files: one page
// set-up for the printed report, the analysis page and zorvane-calc's PDFs.

#include <QList>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QString>

#include <functional>
#include <optional>

class QPdfWriter;
class QPrinter;
class QWidget;

namespace zorvane {

class ProgramTexts;

// Draws a document in memory and replaces the file at path with it only once it is complete and
// every byte is on disk, so a failed drawing, a full disk or a refused folder leaves an existing
// file as it was. draw sets the writer's page settings, paints, and returns false when the
// painting failed. The reason, in texts' language, when nothing was written.
std::optional<QString> writePdfFile(const QString &path,
                                    const std::function<bool(QPdfWriter &)> &draw,
                                    const ProgramTexts &texts);

// The page settings of a PDF document.
struct PdfPageSetUp
{
    int dotsPerInch = 0;
    QPageLayout layout;
    QString creator;
    QString title;
    QPagedPaintDevice::PdfVersion version = QPagedPaintDevice::PdfVersion_1_4;
};

// The page settings a printer would print with (its "print to file" PDF).
PdfPageSetUp pdfPageSetUp(const QPrinter &printer);

// Writes each page, scaled to fit its printable area and centred, onto a page of its own, whole
// or not at all (writePdfFile). The reason, in texts' language, when nothing was written.
std::optional<QString> writePdfPages(const QString &path, const PdfPageSetUp &setUp,
                                     const QList<QWidget *> &pages, const ProgramTexts &texts);

} // namespace zorvane
