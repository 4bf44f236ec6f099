#pragma once

// zorvane-calc's evaluation of project files: the projects of the command line and --files-from
// evaluated one by one, their results written as they come, the summary and the PDF reports.

#include "cli/cli_options.h"
#include "cli/cli_run.h"

namespace zorvane::cli {

ExitStatus evaluate(const EvaluateOptions &options, const CliEnvironment &environment);

} // namespace zorvane::cli
