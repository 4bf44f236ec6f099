#include "pdf_file.h"

#include "print_request.h"

#include "common/safe_file.h"
#include "localisation/file_texts.h"
#include "localisation/program_texts.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

namespace zorvane {

std::optional<QString> writePdfFile(const QString &path,
                                    const std::function<bool(QPdfWriter &)> &draw,
                                    const ProgramTexts &texts)
{
    // Qt's PDF writers write straight into their file and do not notice when the disk refuses
    // the bytes, which would leave a cut-off file over the old one.
    QBuffer document;
    document.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&document);
        if (!draw(writer))
            return texts(ProgramText::FileNotWritten);
    }
    if (const std::optional<FileFailure> refused = replaceFile(path, document.data()))
        return fileFailureReason(*refused, texts);
    return std::nullopt;
}

PdfPageSetUp pdfPageSetUp(const QPrinter &printer)
{
    return {printer.resolution(), printer.pageLayout(), printer.creator(), printer.docName(),
            printer.pdfVersion()};
}

std::optional<QString> writePdfPages(const QString &path, const PdfPageSetUp &setUp,
                                     const QList<QWidget *> &pages, const ProgramTexts &texts)
{
    return writePdfFile(
        path,
        [&](QPdfWriter &writer) {
            writer.setPdfVersion(setUp.version);
            writer.setResolution(setUp.dotsPerInch);
            writer.setPageLayout(setUp.layout);
            writer.setCreator(setUp.creator);
            writer.setTitle(setUp.title);
            QPainter painter;
            if (!painter.begin(&writer))
                return false;
            for (qsizetype i = 0; i < pages.size(); ++i) {
                if (i > 0)
                    writer.newPage();
                paintFittedPage(*pages[i], painter);
            }
            return painter.end();
        },
        texts);
}

} // namespace zorvane
