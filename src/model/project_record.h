#pragma once

// One project as the data-entry screen holds it: the current text of each control, plus the
// method list's index. The program keeps no other copy of a project; this struct is how the
// screen's contents travel to the calculation, the project file and the printed report.

#include <QString>

#include <array>

namespace zorvane {

inline constexpr int kFlowLevels = 11; // 0 %, 10 %, ..., 100 % flow
inline constexpr int kFlowStepPercent = 10; // between neighbouring flow levels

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

    bool operator==(const ProjectRecord &) const = default;
};

} // namespace zorvane
