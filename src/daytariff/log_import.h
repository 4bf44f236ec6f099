#pragma once

// The seam between the day-and-tariff screen and the log import: "Import log…" asks a
// LogImporter for day types made from a logged flow series. The importer shows its own dialog
// (parent is the day-and-tariff screen) and gives the day types, or nothing when the user
// cancels. The shell hands one to the day-and-tariff controller; without one the button stays
// disabled.

#include "model/day_types.h"

#include <functional>
#include <optional>

class QWidget;

namespace zorvane {

using LogImporter = std::function<std::optional<DayTypes>(QWidget *parent)>;

} // namespace zorvane
