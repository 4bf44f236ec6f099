#include "plant_analysis.h"

#include "plant_curve_rows.h"

#include <algorithm>
#include <cmath>

namespace zorvane {

namespace {

std::vector<CurveRow> plantRows(const std::vector<CurveRow> &databaseRows,
                                const PlantParameters &plant)
{
    const std::optional<PlantCurves> curves = plantCurvesFor(plant, databaseRows);
    return curves ? plantCurveRows(*curves) : databaseRows;
}

AnalysisFigure npvWithStaticHead(const AnalysisInput &databaseInput, PlantParameters plant,
                                 double staticHeadPercent)
{
    plant.staticHeadPercent = staticHeadPercent;
    AnalysisInput input = databaseInput;
    input.savings.curveRows = plantRows(input.savings.curveRows, plant);
    const std::optional<SavingsFigures> figures = savingsFigures(input.savings);
    if (!figures || !figures->yearlySaving)
        return AnalysisFigure::error();
    return lifetimeEconomics(figures->yearlySaving, figures->netInvestment, input.settings).npv;
}

} // namespace

AnalysisInput withPlantCurves(AnalysisInput input, const PlantParameters &plant)
{
    input.savings.curveRows = plantRows(input.savings.curveRows, plant);
    for (std::vector<CurveRow> &rows : input.methodCurves)
        rows = plantRows(rows, plant);
    return input;
}

std::optional<PlantAnalysis> analysePlant(const AnalysisInput &databaseInput,
                                          const PlantParameters &plant)
{
    std::optional<AnalysisResult> onPlant = analyseSavings(withPlantCurves(databaseInput, plant));
    const std::optional<SavingsFigures> onDatabase = savingsFigures(databaseInput.savings);
    if (!onPlant || !onDatabase)
        return std::nullopt;

    PlantAnalysis analysis;
    analysis.result = std::move(*onPlant);
    analysis.databaseYearlySaving = onDatabase->yearlySaving
        ? AnalysisFigure::of(*onDatabase->yearlySaving)
        : AnalysisFigure::error();

    const PlantLimits limits = plantLimits(PlantParameter::StaticHead);
    SensitivityAnalysis row;
    row.factor = SensitivityFactor::StaticHead;
    row.variedLow
        = std::max(limits.minimum, plant.staticHeadPercent - kStaticHeadSensitivityPoints);
    row.variedHigh
        = std::min(limits.maximum, plant.staticHeadPercent + kStaticHeadSensitivityPoints);
    row.npvLow = npvWithStaticHead(databaseInput, plant, row.variedLow);
    row.npvHigh = npvWithStaticHead(databaseInput, plant, row.variedHigh);
    if (row.npvLow.isNumber() && row.npvHigh.isNumber())
        row.swing = AnalysisFigure::of(std::fabs(row.npvHigh.value - row.npvLow.value));
    // In its place by swing, as analyseSavings orders the others; without a swing it goes last.
    std::vector<SensitivityAnalysis> &rows = analysis.result.sensitivity;
    const auto place = std::find_if(rows.begin(), rows.end(), [&row](const SensitivityAnalysis &r) {
        if (!row.swing.isNumber())
            return false;
        return !r.swing.isNumber() || r.swing.value < row.swing.value;
    });
    rows.insert(place, row);
    return analysis;
}

} // namespace zorvane
