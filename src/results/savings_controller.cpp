#include "savings_controller.h"

#include "common/captions.h"
#include "common/dialogs.h"
#include "common/power_graph.h"
#include "common/shared_state.h"
#include "entry/curve_reader.h"
#include "entry/frm_data_input.h"
#include "frm_results.h"
#include "model/plant_curve_rows.h"
#include "model/savings_calculation.h"

#include <QDir>

namespace zorvane {

SavingsController::SavingsController(FrmDataInput &dataInput, FrmResults &results, Dialogs &dialogs,
                                     const SharedState &shared, QString artWorkFolder,
                                     QObject *parent)
    : QObject(parent)
    , m_dataInput(dataInput)
    , m_results(results)
    , m_dialogs(dialogs)
    , m_shared(shared)
    , m_artWorkFolder(std::move(artWorkFolder))
{
    connect(&m_dataInput, &FrmDataInput::calculateRequested, this, &SavingsController::calculate);
}

SavingsInput SavingsController::gatherInput()
{
    SavingsInput input;
    input.project = m_dataInput.project();
    const auto caption
        = [this](const char *name) { return captionOf(&m_dataInput, QLatin1String(name)); };
    input.captions
        = {caption("LblEnergyRate"), caption("LblLoadPower"),    caption("LblFlowControl"),
           caption("LblOperation"),  caption("LblInverterCost"), caption("LblTotalHours")};

    // The walk leaves the curve table past its last row, as the next method choice or
    // calculation expects to find it.
    CurveReader &curves = m_dataInput.curveReader();
    curves.moveFirst();
    for (int level = 0; level < kFlowLevels && !curves.atEnd(); ++level) {
        input.curveRows.push_back({curves.driveValue(), curves.alternateValue()});
        curves.moveNext();
    }

    // On the plant model the calculation walks the plant's curves; the graph is drawn from them.
    m_plantCurves.reset();
    if (const std::optional<PlantParameters> &plant = m_dataInput.plant()) {
        m_plantCurves = plantCurvesFor(*plant, input.curveRows);
        if (m_plantCurves)
            input.curveRows = plantCurveRows(*m_plantCurves);
    }

    input.inverterTraceName = m_shared.inverterTraceName;
    input.dayTariffTexts = m_shared.dayTariffTexts;
    input.locale = QLocale(); // the regional settings, unless a test sets another default
    return input;
}

void SavingsController::calculate()
{
    CurveReader &curves = m_dataInput.curveReader();
    const int startRow = curves.position();
    const SavingsOutcome outcome = calculateSavings(gatherInput());

    if (const SavingsWarning *warning = outcome.warning()) {
        // A refused project leaves the curve table where it stood, as if it had not been read.
        curves.moveFirst();
        for (int row = 0; row < startRow; ++row)
            curves.moveNext();
        m_dialogs.warning(&m_dataInput, warning->text);
        if (!warning->focusControl.isEmpty())
            m_dataInput.focusControl(warning->focusControl);
    } else if (const SavingsResult *result = outcome.result()) {
        m_results.showResult(*result);
        m_results.show();
        m_dataInput.hide();
    }

    const ClosingSteps &closing = outcome.closing;
    if (closing.utilityRebateText)
        m_dataInput.setUtilityRebateText(*closing.utilityRebateText);
    // A chosen method gets its graph: the plant's curves drawn, or the database's picture.
    if (m_plantCurves && closing.graphFileName) {
        PowerGraphCurves graph;
        for (const PlantStep &step : *m_plantCurves) {
            graph.presentPercent.push_back(step.presentInputPercent);
            graph.inverterPercent.push_back(step.inverterInputPercent);
        }
        m_results.setGraphImage(drawPowerGraph(graph));
    } else if (closing.graphFileName) {
        m_results.setGraphPicture(QDir(m_artWorkFolder).filePath(*closing.graphFileName));
    }
    m_results.setGraphTitle(closing.graphTitle);
    m_results.setTraceLegends(closing.inverterLegend, closing.alternateLegend);
}

} // namespace zorvane
