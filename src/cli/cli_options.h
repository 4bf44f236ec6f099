#pragma once

// The command line of zorvane-calc, the batch companion of the program.
//
// zorvane-calc runs the program's own project reader, entry checks, savings calculation and print
// layout over project files, without a window: the layers are
//   cli_options      what the user asked for (this file), and the help text
//   file_names       arguments and list entries (bytes) as names Qt can open
//   project_list     the projects of a batch, from the command line and --files-from
//   batch_context    what the database contributes, read once per run
//   project_evaluation  one project file -> the eight result texts or the warning
//   result_format / batch_summary / progress_counter   what is written
//   output_destination  where it is written: standard output or a file, and the messages
//   evaluate_command the evaluation of project files
//   bin_log_command  the "bin-log" command: logged flow (the model's flow_log and
//                    duty_cycle_bins) -> eleven hour values in a project
//   cli_run          the two commands put together; main.cpp only picks the application type.
// Nothing here parses options in more than this one place.

#include "model/day_types.h"
#include "model/flow_log.h"
#include "model/plant_model.h"
#include "model/savings_analysis.h"
#include "model/tariff.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <variant>

namespace zorvane::cli {

enum class ExitStatus {
    Success = 0, // every project evaluated, or the log binned
    Refused = 1, // a project refused by a check or unreadable, a log unusable, a file not written
    Usage = 2, // a wrong command line, or a database that cannot serve the run
};

enum class OutputFormat { Text, Json, Csv };

// The name that stands for standard input, as a project or as the list of --files-from.
inline constexpr QLatin1StringView kStandardInputName("-");

// Figures of the plant model given on the command line, by PlantParameter (in the order of
// kPlantParameterOrder); any of them turns the plant model on for every project of the batch.
using PlantOverrides = std::array<std::optional<double>, kPlantParameterOrder.size()>;

inline bool anyPlantOverride(const PlantOverrides &overrides)
{
    for (const std::optional<double> &given : overrides) {
        if (given)
            return true;
    }
    return false;
}

struct DayTariffOverrides
{
    std::optional<DayTypes> dayTypes; // --day-type, given once or more
    std::optional<std::vector<PricePeriod>> pricePeriods; // --hour-prices
    std::optional<DemandCharge> demandCharge; // --demand-charge
};

struct EvaluateOptions
{
    QStringList projectFiles; // "-": one project read from standard input
    QString filesFrom; // a list of project paths, "-" for standard input; empty: none
    bool nullSeparated = false; // the list's paths end with a NUL rather than a line end
    QString databasePath; // empty: the database beside the executable
    std::optional<QString> language; // none: the remembered language
    OutputFormat format = OutputFormat::Text;
    QString outputPath; // empty: the results go to standard output
    QString pdfPath; // empty: no printed report
    bool summary = false;
    QString summaryPath; // empty: the summary follows the results, or stands alone on standard
                         // output when the results go to outputPath
    bool quiet = false; // no progress counter, no notes on standard error
    bool analysis = false; // the analysis of each evaluated project, and plant totals
    // Settings of the analysis given on the command line, by AnalysisSetting; none: the
    // remembered one.
    std::array<std::optional<double>, kAnalysisSettingCount> analysisSettings;
    PlantOverrides plant;
    // Day types, hourly prices and a demand charge given on the command line; each replaces the
    // project's own.
    DayTariffOverrides dayTariff;
};

// Percent of flow is taken against this when --flow-max is not given.
inline constexpr double kDefaultFlowMax = 100.0;

struct BinLogOptions
{
    QString logFile;
    QString column; // empty: the first numeric column other than the timestamp
    double flowMax = kDefaultFlowMax;
    QString intoProject; // empty: only print the hours
    DateOrder dateOrder = DateOrder::FromFile; // how dates with slashes are read
    bool quiet = false; // no report of what was used of the log
    bool dayTypes = false; // day types from the log's calendar rather than one average day
};

struct HelpRequest
{
};

struct VersionRequest
{
};

struct UsageError
{
    QString message;
};

using Command
    = std::variant<EvaluateOptions, BinLogOptions, HelpRequest, VersionRequest, UsageError>;

// The price periods of 24 hourly prices: each run of hours with the same price is one period.
std::vector<PricePeriod> pricePeriodsOf(const std::array<double, kHoursInDay> &prices);

// arguments: the command line without the program's name.
Command parseArguments(const QStringList &arguments);

QString helpText();

// The options of each command as the option table lists them: the long name and the short
// letter (0 for none).
struct OptionName
{
    QString longName;
    QChar shortName;
};
QList<OptionName> evaluateOptionNames();
QList<OptionName> binLogOptionNames();
// "zorvane-calc" and the program's version.
QString versionLine();

} // namespace zorvane::cli
