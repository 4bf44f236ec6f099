#pragma once

// Putting a binned duty cycle into a saved project: lines 12 (the eleven hours) and 13 (the day
// total) are replaced and every other byte of the file stays as it was, so a project keeps its
// method line and anything a person added, whatever the language it was saved in.

#include "model/project_record.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <optional>
#include <variant>

namespace zorvane::cli {

// The bytes of a project file with new hours and their total; the reason when the bytes are no
// project file or their fields do not stand one line per value as saving writes them.
std::variant<QByteArray, QString> withDutyCycle(const QByteArray &projectBytes,
                                                const std::array<QString, kFlowLevels> &hourTexts);

// Loads the file as the program loads it, replaces its hours and total, and writes it back the
// way saving does (a complete new file or none). The warning text on failure, also for a project
// with day types, whose hours follow them.
std::optional<QString> replaceDutyCycle(const QString &projectPath,
                                        const std::array<QString, kFlowLevels> &hourTexts);

// Loads the file as the program loads it, gives it these day types (its prices and demand charge
// stay), shows their duty cycle in its hours, total and days, and writes it back the way saving
// writes a project. The warning text on failure.
std::optional<QString> replaceDayTypes(const QString &projectPath, const DayTypes &dayTypes);

} // namespace zorvane::cli
