#pragma once

// The power curves of the built database (Flow_Data_Table), for tests and benchmarks that need
// every method without opening the database: each present method paired with its inverter curve,
// as the curve reader shows them once that method is chosen.

#include "model/flow_control_method.h"
#include "model/savings_calculation.h"

#include <array>
#include <vector>

namespace zorvane::test {

// Rows 0 % .. 100 % flow; columns in the curve table's order: the seven present methods, then
// "Fan - Inverter" and "Pump - Inverter".
inline constexpr const char *kDatabaseCurves[kFlowLevels][9] = {
    {"4", "16", "35", "63", "0", "45", "100", "0.5", "0.5"},
    {"5", "16", "37", "66", "10", "51", "100", "0.8", "6.3"},
    {"8", "16", "40", "69", "20", "56", "100", "1.8", "8.1"},
    {"13", "20", "44", "72", "30", "62", "100", "3.9", "11.2"},
    {"19", "27", "49", "76", "40", "67", "100", "7.9", "15.8"},
    {"28", "37", "55", "79", "50", "73", "100", "14.2", "22.5"},
    {"39", "48", "62", "83", "60", "78", "100", "23.5", "31.7"},
    {"51", "60", "70", "87", "70", "84", "100", "36.5", "43.9"},
    {"65", "73", "79", "91", "80", "89", "100", "53.6", "59.5"},
    {"82", "87", "89", "95", "90", "95", "100", "75.7", "79.1"},
    {"100", "100", "100", "100", "100", "100", "100", "103.2", "103.2"},
};

// The curve rows of the method at list index 1..7 against its inverter.
inline std::vector<CurveRow> databaseCurveRows(int listIndex)
{
    constexpr int kFanInverterColumn = 7;
    constexpr int kPumpInverterColumn = 8;
    const int drive = listIndex <= 4 ? kFanInverterColumn : kPumpInverterColumn;
    std::vector<CurveRow> rows;
    for (const auto &row : kDatabaseCurves)
        rows.push_back({QString::fromLatin1(row[drive]), QString::fromLatin1(row[listIndex - 1])});
    return rows;
}

inline std::array<std::vector<CurveRow>, kPresentMethodCount> allDatabaseCurveRows()
{
    std::array<std::vector<CurveRow>, kPresentMethodCount> methods;
    for (int listIndex = 1; listIndex <= kPresentMethodCount; ++listIndex)
        methods[static_cast<std::size_t>(listIndex - 1)] = databaseCurveRows(listIndex);
    return methods;
}

} // namespace zorvane::test
