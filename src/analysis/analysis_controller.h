#pragma once

// The analysis action: opens the analysis screen from the results screen's "Analysis" button,
// recomputes when a setting changes, prints the analysis page, saves it as PDF, and closes back
// to the results screen.
//
// On opening it gathers the project from the data-entry screen (which holds exactly what was just
// calculated: the results screen is only reached by a calculation or back from the office
// directory), the curves of all seven methods and the remembered settings, runs analyseSavings()
// and fills the screen. The settings it changes are the screen set's, so the exit sequence stores
// them with the others.

#include "analysis_view.h"

#include <QObject>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QPrinter;
class QWidget;

namespace zorvane {

class AnalysisPage;
class Dialogs;
class FrmAnalysis;
class FrmDataInput;
class FrmResults;
class PrintDialogs;
class ProgramTexts;
class RecordSet;

// What "Save as PDF" shares with the rest of the program: the folder the file dialogs used last
// (read and remembered), and the printed report, filled from the live screens, for the PDF's
// first page when the user asks for it.
struct AnalysisPdfSupport
{
    std::function<QString()> startFolder;
    std::function<void(const QString &)> rememberFolder;
    std::function<QWidget &()> filledReport;
};

class AnalysisController : public QObject
{
    Q_OBJECT
public:
    // texts and settings belong to the screen set and outlive the controller. analysis gives the
    // analysis screen, made when first asked for: the controller asks at the first opening, so
    // the charts cost nothing at start-up.
    AnalysisController(FrmDataInput &dataInput, FrmResults &results,
                       std::function<FrmAnalysis &()> analysis, MethodCurves curves,
                       AnalysisSettings &settings, const ProgramTexts &texts, Dialogs &dialogs,
                       PrintDialogs &printDialogs, QObject *parent = nullptr);
    ~AnalysisController() override;

    // Without it, "Save as PDF" starts in the user's documents folder and writes the analysis
    // alone.
    void setPdfSupport(AnalysisPdfSupport support) { m_pdfSupport = std::move(support); }

    void open();
    void close();
    void print();
    void savePdf();

    // The tariff part of the analysis of project priced on curveRows (the method's database
    // rows): none without day types and a tariff, or when the model refuses them.
    static std::optional<TariffView> tariffView(const ProjectRecord &project,
                                                const std::vector<CurveRow> &curveRows);

    // What the screen shows now; nothing before the first opening.
    const std::optional<AnalysisView> &view() const { return m_view; }

private:
    void recompute();
    AnalysisPage &page();
    FrmAnalysis &screen();

    FrmDataInput &m_dataInput;
    FrmResults &m_results;
    std::function<FrmAnalysis &()> m_screen;
    FrmAnalysis *m_analysis = nullptr; // connected once made
    MethodCurves m_curves;
    AnalysisSettings &m_settings;
    const ProgramTexts &m_texts;
    Dialogs &m_dialogs;
    PrintDialogs &m_printDialogs;
    std::optional<AnalysisInput> m_input;
    std::optional<AnalysisView> m_view;
    std::unique_ptr<AnalysisPage> m_page;
    std::unique_ptr<QPrinter> m_printer;
    AnalysisPdfSupport m_pdfSupport;
};

} // namespace zorvane
