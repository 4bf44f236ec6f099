#pragma once

// One project as the data-entry screen holds it: the current text of each control, plus the
// method list's index. The program keeps no other copy of a project; this struct is how the
// screen's contents travel to the calculation, the project file and the printed report.

#include "model/flow_steps.h"
#include "model/plant_model.h"
#include "model/tariff.h"

#include <QString>

#include <array>
#include <optional>

namespace zorvane {

// Converts horsepower to kW (IEC 60027: 1 hp = 745.7 W). Kept as the 32-bit float nearest to
// 0.7457 on purpose: every calculation multiplies the load power by exactly this float widened to
// 64 bits, so the savings calculation and the tariff price the same kW.
inline constexpr float kHorsepowerFactor = 0.7457f;

struct ProjectRecord
{
    QString projectName;
    QString projectEngineer;
    QString projectDate;
    QString powerUnits; // "kW" or "Hp"
    QString currencyUnits; // "~", "£", "$", "€", "¥" or "¤"
    QString energyRate;
    QString loadPower;
    QString flowControlText; // the method as the list shows it, in the language of the moment
    int flowControlIndex = -1; // -1 none chosen, 0 the blank item, 1..7 the present methods
    QString operation;
    QString inverterCost;
    QString utilityRebate;
    std::array<QString, kFlowLevels> hourEntries; // index i: hours per day at (10 * i) % flow
    QString totalHours;
    // The plant model's figures when the project uses the plant's curves (set on the plant
    // screen); none while it uses the database's curves.
    std::optional<PlantParameters> plant;
    // The project's day types (day_types.h); none while the hour boxes and the days box hold its
    // one average day. With day types, those boxes show the duty cycle the day types make.
    DayTypes dayTypes;
    // Its hourly prices and demand charge (tariff.h), used with day types only; no periods and no
    // charge price every hour at the energy rate.
    Tariff tariff;

    bool operator==(const ProjectRecord &) const = default;
};

} // namespace zorvane
