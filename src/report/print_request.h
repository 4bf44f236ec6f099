#pragma once

// The print request behind the results screen's "Print Report" button.
//
// In this order: the first access to the program's printer (created at the first request and kept
// for the run, so that the printer and page settings chosen in the dialog stay chosen); the
// report's texts and bars copied from the title, data-entry and results screens into the print
// layout; the printer dialog over the results screen; and the whole layout drawn onto one page,
// scaled to fit and centred. Cancel in the dialog ends the request quietly, with the layout
// filled. Any failure ends it with a warning ": " followed by the failure's description; a failure
// at the first printer access leaves the layout as it was. A report printed to a PDF file replaces
// that file only once the whole page is written, so a failure leaves any earlier file whole.

#include <QString>

#include <functional>
#include <memory>
#include <optional>

class QPainter;
class QPrinter;
class QWidget;

namespace zorvane {

class Dialogs;
class FrmDataInput;
class FrmPrint;
class PrintDialogs;
class ProgramTexts;
struct ReportSources;

class PrintRequest
{
public:
    // Messages are worded in texts, which may change language while the request lives. layout
    // gives the print layout when a request first needs it.
    PrintRequest(std::function<FrmPrint &()> layout, Dialogs &dialogs, PrintDialogs &printDialogs,
                 const ProgramTexts &texts);
    ~PrintRequest();
    PrintRequest(const PrintRequest &) = delete;
    PrintRequest &operator=(const PrintRequest &) = delete;

    // One request. title provides LblTitle; results the payback captions and values and is the
    // dialogs' owner window.
    void run(const QWidget &title, const FrmDataInput &dataInput, QWidget &results);

    // The program's printer; nothing before the first request.
    QPrinter *printer() const { return m_printer.get(); }

private:
    // Names the print job and the proposed PDF file after the project.
    void nameDocument(const QString &projectName);

    std::function<FrmPrint &()> m_layout;
    Dialogs &m_dialogs;
    PrintDialogs &m_printDialogs;
    const ProgramTexts &m_texts;
    std::unique_ptr<QPrinter> m_printer;
};

// The report's sources as the three screens hold them at this moment, read by control name.
// The returned functions refer to the screens, which must outlive its use.
ReportSources reportSources(const QWidget &title, const FrmDataInput &dataInput,
                            const QWidget &results);

// Draws page (a whole screen with its controls and pictures) with painter onto its device's page,
// scaled to fit and centred, as drawing commands; for a document of several pages.
void paintFittedPage(QWidget &page, QPainter &painter);

// Draws page (a whole screen with its controls and pictures) onto printer as one page, scaled to
// fit the printable area and centred, and ends the job. A printer that writes a PDF file gets the
// file complete or not at all. A description of the failure, worded in texts, or nothing.
std::optional<QString> printOnePage(QWidget &page, QPrinter &printer, const ProgramTexts &texts);

} // namespace zorvane
