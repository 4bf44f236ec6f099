#pragma once

// The two commands of zorvane-calc put together: evaluating project files and binning a flow
// log. Output goes through the environment's two sinks, so the commands run the same in the
// executable and in tests.

#include "cli/cli_options.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

namespace zorvane::cli {

// Why bytes could not be written; none when they were.
using WriteFailure = std::optional<QString>;

struct CliEnvironment
{
    QString programFolder; // where the database lies when --db is not given
    std::function<WriteFailure(const QByteArray &)> out; // results
    std::function<void(const QByteArray &)> err; // messages and the progress counter
    bool errIsTerminal = false;
    bool outIsTerminal = false; // then results and the progress counter share the screen
};

// Runs a parsed command line. --pdf needs a QApplication; everything else a QCoreApplication.
ExitStatus runCommand(const Command &command, const CliEnvironment &environment);

// True when the command draws the print layout, which needs widgets.
bool needsWidgets(const Command &command);

} // namespace zorvane::cli
