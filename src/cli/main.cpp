// zorvane-calc: the savings calculation of Zorvane Calculator over project files, on the command
// line. See cli_options.h for the layers and `zorvane-calc --help` for the use.

#include "cli/cli_run.h"
#include "common/program_folder.h"

#include <QApplication>
#include <QCoreApplication>

#include <cstdio>
#include <memory>
#include <unistd.h>

namespace {

void write(std::FILE *stream, const QByteArray &bytes)
{
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stream);
    std::fflush(stream);
}

// Qt's own notes (a missing runtime folder, font fallbacks) are not for the user of a command
// line: standard error carries this program's messages, and Qt's only when something broke.
void qtMessage(QtMsgType type, const QMessageLogContext &, const QString &text)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        write(stderr, text.toLocal8Bit() + '\n');
}

} // namespace

int main(int argc, char *argv[])
{
    qInstallMessageHandler(qtMessage);
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    if (arguments == QStringList {QStringLiteral("--version")}) {
        write(stdout, QByteArrayLiteral("zorvane-calc " ZORVANE_VERSION_TEXT "\n"));
        return 0;
    }
    const zorvane::cli::Command command = zorvane::cli::parseArguments(arguments);

    // Only the printed report draws widgets; it needs no display.
    std::unique_ptr<QCoreApplication> application;
    if (zorvane::cli::needsWidgets(command)) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        application = std::make_unique<QApplication>(argc, argv);
    } else {
        application = std::make_unique<QCoreApplication>(argc, argv);
    }

    zorvane::cli::CliEnvironment environment;
    environment.programFolder = zorvane::programDataFolder();
    environment.out = [](const QByteArray &bytes) { write(stdout, bytes); };
    environment.err = [](const QByteArray &bytes) { write(stderr, bytes); };
    environment.errIsTerminal = isatty(fileno(stderr)) != 0;
    environment.outIsTerminal = isatty(fileno(stdout)) != 0;
    return static_cast<int>(zorvane::cli::runCommand(command, environment));
}
