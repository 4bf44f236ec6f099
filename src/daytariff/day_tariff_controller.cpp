/*
 * Connects the data-entry screen's day-and-tariff request to the day-and-tariff screen and leads
 * back again. The constructor only listens for the request. open() gets the screen through the
 * screen function and connects its OK, Cancel and import signals on the first call only. It then
 * fills the screen with the project and its curve rows, shows it and hides the data-entry screen.
 * OK first writes the day types and tariff into the data-entry screen; both OK and Cancel then
 * swap the windows back.
 */
#include "day_tariff_controller.h"

#include "entry/frm_data_input.h"
#include "frm_day_tariff.h"
#include "model/plant_curve_rows.h"

namespace zorvane {

DayTariffController::DayTariffController(FrmDataInput &dataInput,
                                         std::function<FrmDayTariff &()> screen,
                                         MethodCurves curves, QObject *parent)
    : QObject(parent)
    , m_dataInput(dataInput)
    , m_screen(std::move(screen))
    , m_curves(std::move(curves))
{
    connect(&m_dataInput, &FrmDataInput::dayTariffRequested, this, &DayTariffController::open);
}

void DayTariffController::setLogImporter(LogImporter importer)
{
    m_importer = std::move(importer);
}

std::vector<CurveRow> DayTariffController::curveRowsFor(const ProjectRecord &project,
                                                        const MethodCurves &curves)
{
    // flowControlIndex counts the present methods from 1, so index 3 reads curves[2]; 0 or
    // anything above kPresentMethodCount gives no rows.
    if (project.flowControlIndex < 1 || project.flowControlIndex > kPresentMethodCount)
        return {};
    std::vector<CurveRow> rows = curves[std::size_t(project.flowControlIndex - 1)];
    // On the plant model the calculation walks the plant's curves, as the savings controller
    // hands them over.
    if (project.plant) {
        // When plantCurvesFor gives nothing, the chosen method's own rows stay.
        if (const std::optional<PlantCurves> plant = plantCurvesFor(*project.plant, rows))
            rows = plantCurveRows(*plant);
    }
    return rows;
}

void DayTariffController::open()
{
    FrmDayTariff &screen = m_screen();
    // The same screen object comes back on every opening, so connecting on each call would run
    // every handler once more per click.
    if (!m_connected) {
        connect(&screen, &FrmDayTariff::accepted, this,
                [this](const DayTypes &dayTypes, const Tariff &tariff) {
                    m_dataInput.setDayTariff(dayTypes, tariff);
                    backToDataInput();
                });
        connect(&screen, &FrmDayTariff::cancelled, this, &DayTariffController::backToDataInput);
        connect(&screen, &FrmDayTariff::importLogRequested, this, &DayTariffController::importLog);
        m_connected = true;
    }
    DayTariffScreenInput input;
    input.project = m_dataInput.project();
    input.curveRows = curveRowsFor(input.project, m_curves);
    screen.setImportAvailable(bool(m_importer));
    screen.open(input);
    screen.show();
    m_dataInput.hide();
}

void DayTariffController::importLog()
{
    // The button stays disabled without an importer; this guard covers a call made anyway.
    if (!m_importer)
        return;
    FrmDayTariff &screen = m_screen();
    // An empty result leaves the day types on the screen as they are.
    if (const std::optional<DayTypes> dayTypes = m_importer(&screen))
        screen.replaceDayTypes(*dayTypes);
}

void DayTariffController::backToDataInput()
{
    m_screen().hide();
    m_dataInput.show();
}

} // namespace zorvane
