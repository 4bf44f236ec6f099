#pragma once

// The example projects that several tests and the benchmark start from.

#include "model/project_record.h"

namespace zorvane::test {

// The calculation's reference example: rate 0.1, 10 kW, method 4 (Fan - Outlet Damper), 365 days,
// inverter cost 2000, no rebate, 12 h at 50 % and 12 h at 100 % flow.
inline ProjectRecord workedExampleProject()
{
    ProjectRecord p;
    p.powerUnits = QStringLiteral("kW");
    p.currencyUnits = QStringLiteral("$");
    p.energyRate = QStringLiteral("0.1");
    p.loadPower = QStringLiteral("10");
    p.flowControlText = QStringLiteral("Fan - Outlet Damper");
    p.flowControlIndex = 4;
    p.operation = QStringLiteral("365");
    p.inverterCost = QStringLiteral("2000");
    p.hourEntries.fill(QStringLiteral("0"));
    p.hourEntries[5] = QStringLiteral("12");
    p.hourEntries[10] = QStringLiteral("12");
    p.totalHours = QStringLiteral("24");
    return p;
}

// The project file format's example: "Pump station 3", 55 kW, method 4, 365 days, cost 4500,
// rebate 500, 6 h each at 50 %, 60 %, 70 % and 80 % flow.
inline ProjectRecord pumpStationProject()
{
    ProjectRecord p;
    p.projectName = QStringLiteral("Pump station 3");
    p.projectEngineer = QStringLiteral("Plant Engineering");
    p.projectDate = QStringLiteral("12/05/2004");
    p.powerUnits = QStringLiteral("kW");
    p.currencyUnits = QStringLiteral("$");
    p.energyRate = QStringLiteral("0.1");
    p.loadPower = QStringLiteral("55");
    p.flowControlText = QStringLiteral("Fan - Outlet Damper");
    p.flowControlIndex = 4;
    p.operation = QStringLiteral("365");
    p.inverterCost = QStringLiteral("4500");
    p.utilityRebate = QStringLiteral("500");
    p.hourEntries.fill(QStringLiteral("0"));
    for (const int i : {5, 6, 7, 8})
        p.hourEntries[i] = QStringLiteral("6");
    p.totalHours = QStringLiteral("24");
    return p;
}

} // namespace zorvane::test
