#pragma once

// One project file evaluated as the program would: loaded by the project-file loader (a file it
// cannot load gives the loader's warning), its values put through what loading does to the
// data-entry screen, then the "Calculate Saving" checks and calculation.

#include "cli/cli_options.h"
#include "cli/project_outcome.h"
#include "model/project_record.h"
#include "model/savings_analysis.h"
#include "model/savings_calculation.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

namespace zorvane::cli {

class BatchContext;

struct ProjectEvaluation
{
    ProjectOutcome outcome;
    // When the file loaded: the project as the data-entry screen holds it after the click,
    // closing steps included (an empty rebate box shows "0").
    std::optional<ProjectRecord> project;
    // When the checks passed.
    std::optional<SavingsResult> result;
};

// The names of the result labels, in the order of ProjectOutcome::resultTexts.
QStringList resultLabelNames();

// What loading does to a read project's values on the data-entry screen: the method by its list
// index alone (1..7 that item, in the chosen language; anything else the blank item) and empty
// hour texts as "0"; every other text, the total included, as read.
ProjectRecord asLoaded(ProjectRecord project, const BatchContext &context);

// The plant model a project is evaluated with: its own plant line, changed by the figures given on
// the command line; with any figure given and no plant line, the defaults for the method's
// machine. None: the database's curves.
std::optional<PlantParameters> plantOf(const ProjectRecord &project,
                                       const PlantOverrides &overrides);

// The analysis of every evaluated project of a batch.
struct AnalysisRequest
{
    AnalysisSettings settings;
    // Without the method comparison and the sensitivity (see AnalysisInput).
    bool ownFiguresOnly = false;
    // The year factors of settings, worked out once for the batch.
    std::shared_ptr<const YearFactors> yearFactors;
};

// The project with the day types, prices and demand charge given for the batch in place of its
// own; with day types its hour boxes, total and days box show their duty cycle.
ProjectRecord withDayTariff(ProjectRecord project, const DayTariffOverrides &dayTariff);

// path: a file name as decodeFileName gives it, or "-" for a project on standard input.
// analysis: when an evaluated project is to be analysed too; plant: the plant model's figures
// given for the batch; dayTariff: the day types and tariff given for the batch.
ProjectEvaluation evaluateProjectFile(const QString &path, const BatchContext &context,
                                      const std::optional<AnalysisRequest> &analysis = {},
                                      const PlantOverrides &plant = {},
                                      const DayTariffOverrides &dayTariff = {});

} // namespace zorvane::cli
