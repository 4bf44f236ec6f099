#pragma once

// What evaluating one project file gives the batch: the eight result texts or the warning, and
// the figures the summary adds up. Filled by project_evaluation, read by the result formats and
// the summary.

#include <QString>
#include <QStringList>

#include <optional>

namespace zorvane::cli {

struct ProjectOutcome
{
    QString file; // as named on the command line

    // Refused: the text of the warning the program shows (a check, or a file it cannot load).
    std::optional<QString> warning;
    // Evaluated: the eight result texts, in the order of the result labels.
    QStringList resultTexts;

    // Of an evaluated project, for the summary: its currency, the inverter cost less the rebate,
    // and the daily and yearly saving as shown (none when a saving does not fit and shows "ERR").
    QString currency;
    double netInvestment = 0;
    std::optional<double> dailySaving;
    std::optional<double> yearlySaving;

    bool evaluated() const { return !warning.has_value(); }
};

} // namespace zorvane::cli
