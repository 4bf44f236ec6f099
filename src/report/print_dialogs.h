#pragma once

// The printer dialog behind an interface, so that tests print without a person. QtPrintDialogs
// shows Qt's print dialog; tests answer with a PDF file or a cancel (tests/report).

class QPrinter;
class QWidget;

namespace zorvane {

class PrintDialogs
{
public:
    virtual ~PrintDialogs() = default;

    // Lets the user choose a printer and its page settings for printer, modal over parent. The
    // choice is written into printer. true when the user accepts, false on Cancel.
    virtual bool choosePrinter(QPrinter &printer, QWidget *parent) = 0;
};

// Qt's print dialog, preset with the printer's current choice. The report is one page, so the
// page-range, current-page and selection choices are off; printing to a PDF file stays available
// as one of the printers.
class QtPrintDialogs final : public PrintDialogs
{
public:
    bool choosePrinter(QPrinter &printer, QWidget *parent) override;
};

} // namespace zorvane
