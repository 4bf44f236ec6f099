#include "print_request.h"

#include "frm_print.h"
#include "page_fit.h"
#include "pdf_file.h"
#include "print_dialogs.h"
#include "report_contents.h"

#include "common/captions.h"
#include "common/dialogs.h"
#include "entry/frm_data_input.h"
#include "localisation/program_texts.h"

#include <QDir>
#include <QPainter>
#include <QPicture>
#include <QPrinter>

namespace zorvane {

namespace {

QString failureMessage(const QString &description)
{
    return QStringLiteral(": ") + description;
}

enum class Painting { Done, NotStarted, NotFinished };

} // namespace

void paintFittedPage(QWidget &page, QPainter &painter)
{
    QPaintDevice &device = *painter.device();
    painter.save(); // the next page starts without this page's fit
    // Qt paints widgets for a printer into one bitmap at the printer's resolution, which makes
    // the page's text an image and the job hundreds of megabytes. Recording the page as drawing
    // commands first keeps text and lines as they are: sharp at any resolution, and small.
    QPicture recording;
    page.render(&recording, QPoint(), QRegion(),
                QWidget::DrawWindowBackground | QWidget::DrawChildren);
    const QRectF target = fitCentred(QSizeF(page.size()), QSizeF(device.width(), device.height()));
    painter.translate(target.topLeft());
    // A picture plays back at its physical size: it scales itself by the device's resolution
    // over its own, so only the rest of the fit is applied here.
    const double playbackX = double(device.logicalDpiX()) / recording.logicalDpiX();
    const double playbackY = double(device.logicalDpiY()) / recording.logicalDpiY();
    painter.scale(target.width() / (page.width() * playbackX),
                  target.height() / (page.height() * playbackY));
    painter.drawPicture(0, 0, recording);
    painter.restore();
}

namespace {

// Draws page onto device, scaled to fit its printable area and centred.
Painting paintOnePage(QWidget &page, QPaintDevice &device)
{
    QPainter painter;
    if (!painter.begin(&device))
        return Painting::NotStarted;
    paintFittedPage(page, painter);
    return painter.end() ? Painting::Done : Painting::NotFinished;
}

// The PDF printer writes the file whole or not at all, with the printer's page settings.
std::optional<QString> printToPdfFile(QWidget &page, const QPrinter &printer,
                                      const ProgramTexts &texts)
{
    const QString path = printer.outputFileName();
    const auto refused = writePdfPages(path, pdfPageSetUp(printer), {&page}, texts);
    if (refused)
        return texts(ProgramText::ReportNotSaved).arg(QDir::toNativeSeparators(path), *refused);
    return std::nullopt;
}

} // namespace

PrintRequest::PrintRequest(std::function<FrmPrint &()> layout, Dialogs &dialogs,
                           PrintDialogs &printDialogs, const ProgramTexts &texts)
    : m_layout(std::move(layout)), m_dialogs(dialogs), m_printDialogs(printDialogs), m_texts(texts)
{ }

PrintRequest::~PrintRequest() = default;

void PrintRequest::run(const QWidget &title, const FrmDataInput &dataInput, QWidget &results)
{
    // The first access to the printer comes before anything of the layout changes, so a program
    // without any printer warns and leaves the layout as it was. Qt falls back to its PDF writer
    // when no printer is installed, which counts as a printer.
    if (!m_printer)
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    if (!m_printer->isValid()) {
        m_dialogs.warning(&results, failureMessage(m_texts(ProgramText::NoPrinter)));
        return;
    }

    FrmPrint &layout = m_layout();
    layout.fill(composeReport(reportSources(title, dataInput, results)));

    if (!m_printDialogs.choosePrinter(*m_printer, &results))
        return; // Cancel: no message, nothing printed; the layout keeps the texts

    if (const std::optional<QString> failure = printOnePage(layout, *m_printer, m_texts))
        m_dialogs.warning(&results, failureMessage(*failure));
}

ReportSources reportSources(const QWidget &title, const FrmDataInput &dataInput,
                            const QWidget &results)
{
    ReportSources sources;
    sources.titleHeading = captionOf(&title, QStringLiteral("LblTitle"));
    sources.dataEntryCaption
        = [&dataInput](const QString &name) { return captionOf(&dataInput, name); };
    sources.resultsCaption = [&results](const QString &name) { return captionOf(&results, name); };
    sources.project = dataInput.project();
    sources.currencySymbol = dataInput.currencySymbol();
    sources.powerSymbol = dataInput.powerSymbol();
    return sources;
}

std::optional<QString> printOnePage(QWidget &page, QPrinter &printer, const ProgramTexts &texts)
{
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty())
        return printToPdfFile(page, printer, texts);
    const Painting painting = paintOnePage(page, printer);
    if (painting == Painting::NotStarted)
        return QStringLiteral("The printer \"%1\" cannot start the print job.")
            .arg(printer.printerName());
    if (painting == Painting::NotFinished || printer.printerState() == QPrinter::Error)
        return QStringLiteral("The printer \"%1\" could not finish the print job.")
            .arg(printer.printerName());
    return std::nullopt;
}

} // namespace zorvane
