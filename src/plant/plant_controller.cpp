#include "plant_controller.h"

#include "entry/frm_data_input.h"
#include "frm_plant.h"
#include "model/number_text.h"
#include "model/plant_curve_rows.h"

namespace zorvane {

PlantController::PlantController(FrmDataInput &dataInput, std::function<FrmPlant &()> plant,
                                 PlantMethodCurves curves, QObject *parent)
    : QObject(parent)
    , m_dataInput(dataInput)
    , m_plant(std::move(plant))
    , m_curves(std::move(curves))
{
    connect(&m_dataInput, &FrmDataInput::plantRequested, this, &PlantController::open);
}

void PlantController::open()
{
    FrmPlant &screen = m_plant();
    if (!m_connected) {
        connect(&screen, &FrmPlant::accepted, this,
                [this](const std::optional<PlantParameters> &plant) {
                    m_dataInput.setPlant(plant);
                    backToDataInput();
                });
        connect(&screen, &FrmPlant::cancelled, this, &PlantController::backToDataInput);
        m_connected = true;
    }

    const ProjectRecord project = m_dataInput.project();
    PlantScreenInput input;
    input.plant = project.plant;
    input.machine = machineKindOf(project.flowControlIndex);
    if (project.flowControlIndex >= 1 && project.flowControlIndex <= kPresentMethodCount)
        input.databaseRows = m_curves[std::size_t(project.flowControlIndex - 1)];
    // The power units as the calculation applies them: "Hp" converts, anything else is kW.
    input.loadPower = leadingNumber(project.loadPower);
    input.powerUnit
        = project.powerUnits == QLatin1String("Hp") ? PowerUnit::Horsepower : PowerUnit::Kilowatt;
    screen.open(input);
    screen.show();
    m_dataInput.hide();
}

void PlantController::backToDataInput()
{
    m_plant().hide();
    m_dataInput.show();
}

} // namespace zorvane
