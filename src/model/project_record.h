#pragma once

// One project as the data-entry screen holds it: the current text of each control, plus the
// method list's index. The program keeps no other copy of a project; this struct is how the
// screen's contents travel to the calculation, the project file and the printed report.

#include "model/plant_model.h"

#include <QString>

#include <array>
#include <optional>

namespace zorvane {

inline constexpr int kFlowLevels = 11; // 0 %, 10 %, ..., 100 % flow
inline constexpr int kFlowStepPercent = 10; // between neighbouring flow levels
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

    bool operator==(const ProjectRecord &) const = default;
};

} // namespace zorvane
