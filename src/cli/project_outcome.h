#pragma once

// What evaluating one project file gives the batch: the eight result texts or the warning, the
// same figures as numbers for other programs, and what the summary adds up. Filled by
// project_evaluation, read by the result formats and the summary.

#include "model/plant_model.h"
#include "model/savings_analysis.h"
#include "model/savings_calculation.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace zorvane::cli {

enum class ProjectStatus {
    Evaluated, // the eight result texts
    Refused, // loaded, but a check of "Calculate Saving" refused it
    Unreadable, // the file could not be loaded
};

// The eight figures, in the order of the result labels.
using ResultFigures = std::array<std::optional<double>, kResultFigureCount>;
inline constexpr int kDailySavingFigure = 4;
inline constexpr int kYearlySavingFigure = 5;

struct ProjectOutcome
{
    QString file; // as named on the command line or in the list
    ProjectStatus status = ProjectStatus::Evaluated;

    // Refused or unreadable: the text of the warning the program shows (a check, or a file it
    // cannot load).
    std::optional<QString> warning;
    // Evaluated: the eight result texts, in the order of the result labels.
    QStringList resultTexts;
    // Evaluated: each text's figure as the screen shows it (money to the cent, paybacks as
    // rounded); none where the text is "N/A" or "ERR".
    ResultFigures figures;

    // Of a project that loaded: its currency and power units as the file holds them.
    QString currency;
    QString powerUnits;
    // Of an evaluated project, for the summary: the inverter cost less the rebate.
    double netInvestment = 0;
    // Of an evaluated project when the analysis was asked for.
    std::optional<AnalysisResult> analysis;
    // Of a loaded project whose plant line or day-type lines were not taken: the warnings the
    // program shows after loading it (the project is evaluated on the database's curves, or
    // without day types and prices).
    QStringList notes;
    // Of a loaded project whose plant model is on: the plant's curves, which the figures use.
    std::optional<PlantCurves> plant;
    // Of a loaded project: the hours per day at each flow step that the calculation uses (with
    // day types their exact duty cycle).
    std::optional<std::array<double, kFlowLevels>> hoursPerFlowStep;
    // Of an evaluated project with prices or a demand charge: the tariff's figures.
    std::optional<TariffResult> tariff;

    bool evaluated() const { return status == ProjectStatus::Evaluated; }
    bool loaded() const { return status != ProjectStatus::Unreadable; }
    // The daily and yearly saving as shown; none when a saving does not fit and shows "ERR".
    std::optional<double> dailySaving() const { return figures[kDailySavingFigure]; }
    std::optional<double> yearlySaving() const { return figures[kYearlySavingFigure]; }
};

} // namespace zorvane::cli
