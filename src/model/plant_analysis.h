#pragma once

// The analysis of a project on the plant model. The analysis itself (savings_analysis.h) works on
// curve rows, so here it is run on the plant's rows: the project's method and, for the comparison
// of every method, each method's column put through the same plant. Beside it stand what the
// database's generic curves would have saved, and how the NPV moves with the static head, the
// figure of the plant that is least often known well.

#include "model/plant_model.h"
#include "model/savings_analysis.h"

#include <optional>

namespace zorvane {

// The static head moves this many points of the rated head either way in the sensitivity (kept
// within its limits).
inline constexpr double kStaticHeadSensitivityPoints = 10.0;

// input with every curve row of the database replaced by the plant's; rows too short stay.
AnalysisInput withPlantCurves(AnalysisInput input, const PlantParameters &plant);

struct PlantAnalysis
{
    // On the plant's curves, its sensitivity with the static head added in order of swing.
    AnalysisResult result;
    // The yearly saving of the same project on the database's curves.
    AnalysisFigure databaseYearlySaving;
};

// databaseInput: the analysis input with the database's curve rows. Nothing when a curve table is
// too short for the calculation.
std::optional<PlantAnalysis> analysePlant(const AnalysisInput &databaseInput,
                                          const PlantParameters &plant);

} // namespace zorvane
