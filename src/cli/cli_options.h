#pragma once

// The command line of zorvane-calc, the batch companion of the program.
//
// zorvane-calc runs the program's own project reader, entry checks, savings calculation and print
// layout over project files, without a window: the layers are
//   cli_options      what the user asked for (this file), and the help text
//   batch_context    what the database contributes, read once per run
//   project_evaluation  one project file -> the eight result texts or the warning
//   result_format / batch_summary / progress_counter   what is written, and where
//   duty_cycle_log   the "bin-log" command: logged flow -> eleven hour values
//   cli_run          the two commands put together; main.cpp only picks the application type.
// Nothing here parses options in more than this one place.

#include "cli/flow_log.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <variant>

namespace zorvane::cli {

enum class ExitStatus {
    Success = 0, // every project evaluated, or the log binned
    Refused = 1, // a project refused by a check or unreadable, a log unusable, a file not written
    Usage = 2, // a wrong command line, or a database that cannot serve the run
};

enum class OutputFormat { Text, Json, Csv };

struct EvaluateOptions
{
    QStringList projectFiles;
    QString databasePath; // empty: the database beside the executable
    std::optional<QString> language; // none: the remembered language
    OutputFormat format = OutputFormat::Text;
    QString pdfPath; // empty: no printed report
    bool summary = false;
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
};

struct HelpRequest
{
};

struct UsageError
{
    QString message;
};

using Command = std::variant<EvaluateOptions, BinLogOptions, HelpRequest, UsageError>;

// arguments: the command line without the program's name.
Command parseArguments(const QStringList &arguments);

QString helpText();

} // namespace zorvane::cli
