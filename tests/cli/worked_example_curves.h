#pragma once

// The tests' database: the built one with the curves at 50 % and 100 % flow of the published
// worked example (present method 70 and 100, inverter 15 and 100), and the pump pair swapped so
// that the inverter uses more. The expected figures of the tests are worked out from these values.

#include "support/test_database.h"

#include <QStringList>

namespace zorvane::test {

inline bool useWorkedExampleCurves(const TestDatabase &database)
{
    const QStringList changes {
        QStringLiteral("UPDATE \"Flow_Data_Table\" SET \"Fan - Outlet Damper\" = 70, "
                       "\"Fan - Inverter\" = 15, \"Pump - Cyclic Valve\" = 15, "
                       "\"Pump - Inverter\" = 70 WHERE rowid = 6"),
        QStringLiteral("UPDATE \"Flow_Data_Table\" SET \"Fan - Outlet Damper\" = 100, "
                       "\"Fan - Inverter\" = 100, \"Pump - Cyclic Valve\" = 100, "
                       "\"Pump - Inverter\" = 100 WHERE rowid = 11"),
        QStringLiteral("UPDATE \"User_Settings\" SET \"Value\" = 'English' WHERE rowid = 1")};
    for (const QString &sql : changes) {
        if (!database.exec(sql))
            return false;
    }
    return true;
}

} // namespace zorvane::test
