#pragma once

// Where a project's day types and tariff meet the savings calculation: the project's entries and
// curve rows, read the way the savings calculation reads them, as the numbers calculateTariff()
// takes.

#include "model/project_record.h"
#include "model/savings_calculation.h"
#include "model/tariff.h"

#include <optional>
#include <vector>

namespace zorvane {

// Whether the project has day types, which then make its duty cycle.
bool hasDayTypes(const ProjectRecord &project);

// Whether the project prices its hours: price periods or a demand charge.
bool hasTariff(const ProjectRecord &project);

// The tariff input of a project with day types: its flat rate, load power and units, net
// investment, and the power curves of curveRows (row k: (10 * k) % flow). Nothing when the table
// has fewer than kFlowLevels rows. The entries are read as the calculation reads them
// (leadingNumber), so the caller checks them first.
std::optional<TariffInput> tariffInputOf(const ProjectRecord &project,
                                         const std::vector<CurveRow> &curveRows);

// Decimals of the hour boxes and the days box while day types fill them: the boxes show the
// duty cycle to the hundredth, the calculation uses it unrounded.
inline constexpr int kDayTypeBoxDecimals = 2;

// Writes the duty cycle of the project's day types into its hour boxes, the total ("24") and the
// days box, as the data-entry screen shows them while the project has day types: each figure
// rounded to kDayTypeBoxDecimals (halves away from zero), so the hours shown may add up to a
// hundredth or two off 24. Gives the problem, and changes nothing, when the day types are refused
// (or there are none).
std::optional<DayTypeProblem> showDayTypeDutyCycle(ProjectRecord &project);

// The hours per flow step a calculation of the project uses: with day types their exact duty
// cycle, otherwise the hour boxes as the calculation reads them. Refused day types give the hour
// boxes as well.
std::array<double, kFlowLevels> hoursPerFlowStepOf(const ProjectRecord &project);

} // namespace zorvane
