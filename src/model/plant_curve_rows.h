#pragma once

// Where the plant model meets the savings calculation: the calculation walks eleven curve rows of
// texts (CurveRow), so a project on the plant model hands it the plant's curves as such rows in
// place of the database's. The window's calculation controller and zorvane-calc both gather their
// rows and, when the project's plant model is on, swap them here; nothing else changes.

#include "model/plant_model.h"
#include "model/savings_calculation.h"

#include <optional>
#include <vector>

namespace zorvane {

// Fan for the four fan methods (list indexes 1 to 4), pump for the others.
MachineKind machineKindOf(int methodListIndex);

// The plant's curves for the present method whose database rows are given (its column is the
// present method's curve of one unit); nothing when the table has fewer than kPlantSteps rows.
std::optional<PlantCurves> plantCurvesFor(const PlantParameters &plant,
                                          const std::vector<CurveRow> &databaseRows);

// The curves as the calculation's rows: the inverter's input as the drive's value, the present
// method's as the alternate's.
std::vector<CurveRow> plantCurveRows(const PlantCurves &curves);

} // namespace zorvane
