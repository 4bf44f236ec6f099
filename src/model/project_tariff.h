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

} // namespace zorvane
