#pragma once

// zorvane-calc's "bin-log" command: a flow log read and binned into a day's duty cycle as it is
// read (the model's flow_log and duty_cycle_bins), the hours written out or into a project.

#include "cli/cli_options.h"
#include "cli/cli_run.h"

namespace zorvane::cli {

ExitStatus binLog(const BinLogOptions &options, const CliEnvironment &environment);

} // namespace zorvane::cli
