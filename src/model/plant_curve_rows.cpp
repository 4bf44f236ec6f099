#include "plant_curve_rows.h"

#include "model/number_text.h"

namespace zorvane {

namespace {

constexpr int kLastFanMethod = 4; // "Fan - Outlet Damper"; the pumps follow

} // namespace

MachineKind machineKindOf(int methodListIndex)
{
    return methodListIndex >= 1 && methodListIndex <= kLastFanMethod ? MachineKind::Fan
                                                                     : MachineKind::Pump;
}

std::optional<PlantCurves> plantCurvesFor(const PlantParameters &plant,
                                          const std::vector<CurveRow> &databaseRows)
{
    if (databaseRows.size() < std::size_t(kPlantSteps))
        return std::nullopt;
    PlantInput input;
    input.parameters = plant;
    for (std::size_t step = 0; step < std::size_t(kPlantSteps); ++step)
        input.presentCurvePercent[step] = leadingNumber(databaseRows[step].alternate);
    return plantCurves(input);
}

std::vector<CurveRow> plantCurveRows(const PlantCurves &curves)
{
    std::vector<CurveRow> rows;
    rows.reserve(curves.size());
    for (const PlantStep &step : curves)
        rows.push_back(
            {numberText(step.inverterInputPercent), numberText(step.presentInputPercent)});
    return rows;
}

} // namespace zorvane
