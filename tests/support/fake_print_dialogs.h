#pragma once

// A printer dialog that answers without a person: it accepts by choosing the PDF writer with a
// given file, or cancels when no file is given.

#include "report/print_dialogs.h"

#include <QList>
#include <QPrinter>
#include <QString>

#include <functional>

namespace zorvane::test {

class FakePrintDialogs final : public PrintDialogs
{
public:
    bool choosePrinter(QPrinter &printer, QWidget *parent) override
    {
        owners << parent;
        if (whenShown)
            whenShown(printer);
        if (pdfPath.isEmpty())
            return false;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdfPath);
        return true;
    }

    QString pdfPath; // empty: the user cancels
    std::function<void(QPrinter &)> whenShown; // runs while the dialog "is open"
    QList<QWidget *> owners; // one per showing
};

} // namespace zorvane::test
