#pragma once

// The print request behind the results screen's "Print Report" button.
//
// In this order: the first access to the program's printer (created at the first request and kept
// for the run, so that the printer and page settings chosen in the dialog stay chosen); the
// report's texts and bars copied from the title, data-entry and results screens into the print
// layout; the printer dialog over the results screen; and the whole layout drawn onto one page,
// scaled to fit and centred. Cancel in the dialog ends the request quietly, with the layout
// filled. Any failure ends it with a warning ": " followed by the failure's description; a failure
// at the first printer access leaves the layout as it was.

#include <QString>

#include <memory>
#include <optional>

class QPrinter;
class QWidget;

namespace zorvane {

class Dialogs;
class FrmDataInput;
class FrmPrint;
class PrintDialogs;
struct ReportSources;

class PrintRequest
{
public:
    PrintRequest(FrmPrint &layout, Dialogs &dialogs, PrintDialogs &printDialogs);
    ~PrintRequest();
    PrintRequest(const PrintRequest &) = delete;
    PrintRequest &operator=(const PrintRequest &) = delete;

    // One request. title provides LblTitle; results the payback captions and values and is the
    // dialogs' owner window.
    void run(const QWidget &title, const FrmDataInput &dataInput, QWidget &results);

    // The program's printer; nothing before the first request.
    QPrinter *printer() const { return m_printer.get(); }

private:
    FrmPrint &m_layout;
    Dialogs &m_dialogs;
    PrintDialogs &m_printDialogs;
    std::unique_ptr<QPrinter> m_printer;
};

// The report's sources as the three screens hold them at this moment, read by control name.
// The returned functions refer to the screens, which must outlive its use.
ReportSources reportSources(const QWidget &title, const FrmDataInput &dataInput,
                            const QWidget &results);

// Draws page (a whole screen with its controls and pictures) onto printer as one page, scaled to
// fit the printable area and centred, and ends the job. A description of the failure, or nothing.
std::optional<QString> printOnePage(QWidget &page, QPrinter &printer);

} // namespace zorvane
