#include "pdf_report.h"

#include "cli/batch_context.h"
#include "model/savings_calculation.h"
#include "report/frm_print.h"
#include "report/pdf_file.h"
#include "report/print_request.h"
#include "report/report_contents.h"

#include "analysis/analysis_page.h"
#include "analysis/analysis_view.h"
#include "localisation/program_texts.h"
#include "model/flow_control_method.h"

#include <QDir>
#include <QPrinter>

namespace zorvane::cli {

namespace {

// The analysis page as the analysis screen fills it after loading and calculating the project.
AnalysisView analysisView(const ProjectRecord &project, const AnalysisPageSource &analysis,
                          const BatchContext &context)
{
    AnalysisView view;
    view.result = analysis.result;
    view.settings = analysis.settings;
    view.currency = project.currencyUnits;
    view.locale = context.locale();
    for (int listIndex = 1; listIndex <= kPresentMethodCount; ++listIndex)
        view.methodNames << context.methodName(listIndex);
    view.header = analysisHeader(
        project,
        [&context](const QString &label) { return context.screenText(ScreenId::DataInput, label); },
        project.currencyUnits, project.powerUnits);
    return view;
}

} // namespace

std::optional<QString> writeReportPdf(const QString &pdfPath, const ProjectRecord &project,
                                      const SavingsResult &result, const BatchContext &context,
                                      std::optional<AnalysisPageSource> analysis)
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
    if (!analysis)
        return printOnePage(layout, printer, context.texts());

    // Both pages with the printer's page settings, the file written whole or not at all, as the
    // one-page report is written.
    const ProgramTexts &texts = context.texts();
    AnalysisPage analysisPage;
    analysisPage.fill(analysisView(project, *analysis, context), texts);
    const auto refused
        = writePdfPages(pdfPath, pdfPageSetUp(printer), {&layout, &analysisPage}, texts);
    if (refused)
        return texts(ProgramText::ReportNotSaved).arg(QDir::toNativeSeparators(pdfPath), *refused);
    return std::nullopt;
}

} // namespace zorvane::cli
