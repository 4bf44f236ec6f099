#include "pdf_report.h"

#include "calculation/savings_calculation.h"
#include "cli/batch_context.h"
#include "report/frm_print.h"
#include "report/print_request.h"
#include "report/report_contents.h"

#include <QPrinter>

namespace zorvane::cli {

std::optional<QString> writeReportPdf(const QString &pdfPath, const ProjectRecord &project,
                                      const SavingsResult &result, const BatchContext &context)
{
    // The screens the print request copies from hold, after loading and calculating, the
    // translated captions, the project's texts with its unit symbols, and the result texts.
    ReportSources sources;
    sources.titleHeading = context.screenText(ScreenId::Title, u"LblTitle");
    sources.dataEntryCaption
        = [&context](const QString &name) { return context.screenText(ScreenId::DataInput, name); };
    sources.resultsCaption = [&context, &result](const QString &name) {
        for (const auto &[label, member] : kSavingsResultLabels) {
            if (name == QLatin1String(label))
                return result.*member;
        }
        return context.screenText(ScreenId::Results, name);
    };
    sources.project = project;
    sources.currencySymbol = project.currencyUnits;
    sources.powerSymbol = project.powerUnits;

    FrmPrint layout;
    layout.fill(composeReport(sources));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdfPath);
    return printOnePage(layout, printer, context.texts());
}

} // namespace zorvane::cli
