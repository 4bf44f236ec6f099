#include "cli_run.h"

#include "cli/bin_log_command.h"
#include "cli/evaluate_command.h"
#include "cli/output_destination.h"

namespace zorvane::cli {

bool needsWidgets(const Command &command)
{
    const auto *options = std::get_if<EvaluateOptions>(&command);
    return options && !options->pdfPath.isEmpty();
}

ExitStatus runCommand(const Command &command, const CliEnvironment &environment)
{
    const bool help = std::holds_alternative<HelpRequest>(command);
    if (help || std::holds_alternative<VersionRequest>(command)) {
        if (const auto failure = environment.out((help ? helpText() : versionLine()).toUtf8())) {
            message(environment,
                    QStringLiteral("standard output could not be written: %1").arg(*failure));
            return ExitStatus::Refused;
        }
        return ExitStatus::Success;
    }
    if (const auto *error = std::get_if<UsageError>(&command)) {
        message(environment, error->message);
        environment.err("Try 'zorvane-calc --help'.\n");
        return ExitStatus::Usage;
    }
    if (const auto *options = std::get_if<BinLogOptions>(&command))
        return binLog(*options, environment);
    return evaluate(std::get<EvaluateOptions>(command), environment);
}

} // namespace zorvane::cli
