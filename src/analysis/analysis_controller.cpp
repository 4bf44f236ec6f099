#include "analysis_controller.h"

#include "analysis_page.h"
#include "analysis_texts.h"
#include "frm_analysis.h"

#include "common/captions.h"
#include "common/dialogs.h"
#include "entry/frm_data_input.h"
#include "localisation/program_texts.h"
#include "model/plant_analysis.h"
#include "model/plant_curve_rows.h"
#include "model/project_tariff.h"
#include "report/print_dialogs.h"
#include "results/frm_results.h"

#include <QDir>
#include <QPrinter>
#include <QStandardPaths>

namespace zorvane {

AnalysisController::AnalysisController(FrmDataInput &dataInput, FrmResults &results,
                                       std::function<FrmAnalysis &()> analysis, MethodCurves curves,
                                       AnalysisSettings &settings, const ProgramTexts &texts,
                                       Dialogs &dialogs, PrintDialogs &printDialogs,
                                       QObject *parent)
    : QObject(parent)
    , m_dataInput(dataInput)
    , m_results(results)
    , m_screen(std::move(analysis))
    , m_curves(std::move(curves))
    , m_settings(settings)
    , m_texts(texts)
    , m_dialogs(dialogs)
    , m_printDialogs(printDialogs)
{
    connect(&m_results, &FrmResults::analysisRequested, this, &AnalysisController::open);
}

FrmAnalysis &AnalysisController::screen()
{
    if (!m_analysis) {
        m_analysis = &m_screen();
        connect(m_analysis, &FrmAnalysis::closeRequested, this, &AnalysisController::close);
        connect(m_analysis, &FrmAnalysis::printRequested, this, &AnalysisController::print);
        connect(m_analysis, &FrmAnalysis::pdfRequested, this, &AnalysisController::savePdf);
        connect(m_analysis, &FrmAnalysis::settingsChanged, this,
                [this](const AnalysisSettings &changed) {
                    m_settings = changed;
                    recompute();
                });
    }
    return *m_analysis;
}

AnalysisController::~AnalysisController() = default;

std::optional<TariffView> AnalysisController::tariffView(const ProjectRecord &project,
                                                         const std::vector<CurveRow> &curveRows)
{
    if (!hasDayTypes(project) || !hasTariff(project))
        return std::nullopt;
    // The curves the calculation priced: the plant's on the plant model.
    std::vector<CurveRow> rows = curveRows;
    if (project.plant) {
        if (const std::optional<PlantCurves> plant = plantCurvesFor(*project.plant, rows))
            rows = plantCurveRows(*plant);
    }
    const std::optional<TariffInput> input = tariffInputOf(project, rows);
    if (!input)
        return std::nullopt;
    const TariffOutcome outcome = calculateTariff(*input);
    const auto *result = std::get_if<TariffResult>(&outcome);
    if (!result)
        return std::nullopt; // refused: the calculation said why already
    return TariffView {*result, project.tariff};
}

void AnalysisController::open()
{
    const ProjectRecord project = m_dataInput.project();
    AnalysisInput input;
    input.savings.project = project;
    if (project.flowControlIndex >= 1 && project.flowControlIndex <= kPresentMethodCount)
        input.savings.curveRows = m_curves[static_cast<std::size_t>(project.flowControlIndex - 1)];
    input.savings.inverterTraceName = QString();
    input.savings.locale = QLocale::system();
    input.methodCurves = m_curves;
    m_input = std::move(input);

    screen().setSettings(m_settings, QLocale::system());
    recompute();
    screen().show();
    m_results.hide();
}

void AnalysisController::recompute()
{
    if (!m_input)
        return;
    m_input->settings = m_settings;
    const ProjectRecord &project = m_input->savings.project;
    AnalysisView view;
    // On the plant model the analysis uses the plant's curves, as the calculation did.
    if (project.plant) {
        std::optional<PlantAnalysis> plant = analysePlant(*m_input, *project.plant);
        if (!plant)
            return; // a curve table too short: the calculation refused it already
        view.result = std::move(plant->result);
        view.databaseYearlySaving = plant->databaseYearlySaving;
    } else {
        std::optional<AnalysisResult> result = analyseSavings(*m_input);
        if (!result)
            return; // a curve table too short: the calculation refused it already
        view.result = std::move(*result);
    }
    view.settings = m_settings;
    view.currency = project.currencyUnits;
    view.locale = m_input->savings.locale;
    view.methodNames = m_dataInput.methodNames();
    view.projectName = project.projectName;
    view.tariff = tariffView(project, m_input->savings.curveRows);
    view.header = analysisHeader(
        project, [this](const QString &label) { return captionOf(&m_dataInput, label); },
        m_dataInput.currencySymbol(), m_dataInput.powerSymbol(), view.locale);
    m_view = std::move(view);
    screen().showAnalysis(*m_view);
}

void AnalysisController::close()
{
    m_results.show();
    screen().hide();
}

AnalysisPage &AnalysisController::page()
{
    if (!m_page)
        m_page = std::make_unique<AnalysisPage>();
    return *m_page;
}

void AnalysisController::print()
{
    if (!m_view)
        return;
    if (!m_printer)
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    if (!m_printer->isValid()) {
        m_dialogs.warning(&screen(), QStringLiteral(": ") + m_texts(ProgramText::NoPrinter));
        return;
    }
    if (!m_printDialogs.choosePrinter(*m_printer, &screen()))
        return; // Cancel: nothing printed, no message
    page().fill(*m_view, m_texts);
    if (const std::optional<QString> failure = printAnalysisPage(page(), *m_printer, m_texts))
        m_dialogs.warning(&screen(), QStringLiteral(": ") + *failure);
}

void AnalysisController::savePdf()
{
    if (!m_view)
        return;
    const QString folder = m_pdfSupport.startFolder
        ? m_pdfSupport.startFolder()
        : QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString path = m_dialogs.saveFileName(
        &screen(), m_texts(ProgramText::PdfFileFilter),
        QDir(folder).filePath(analysisPdfFileName(m_view->projectName, m_texts)));
    if (path.isEmpty())
        return;
    if (m_pdfSupport.rememberFolder)
        m_pdfSupport.rememberFolder(path);
    page().fill(*m_view, m_texts);
    QWidget *report = screen().includesReport() && m_pdfSupport.filledReport
        ? &m_pdfSupport.filledReport()
        : nullptr;
    if (const std::optional<QString> failure = writeAnalysisPdf(page(), path, m_texts, report))
        m_dialogs.warning(
            &screen(),
            m_texts(ProgramText::PdfNotSaved).arg(QDir::toNativeSeparators(path), *failure));
}

} // namespace zorvane
