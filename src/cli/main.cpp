// zorvane-calc: the savings calculation of Zorvane Calculator over project files, on the command
// line. See cli_options.h for the layers and `zorvane-calc --help` for the use.

#include "cli/cli_run.h"
#include "cli/file_names.h"
#include "cli/terminal_text.h"
#include "common/program_folder.h"

#include <QApplication>
#include <QCoreApplication>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <unistd.h>

namespace {

// Set when the program was started with standard output closed: results have nowhere to go.
bool g_outputClosed = false;

// A standard stream the program was started without gets /dev/null, so that the first file the
// run opens (the database, a project) cannot take its number and receive what is meant for it.
// True when the stream was closed.
bool reopenIfClosed(int descriptor, int flags)
{
    if (::fcntl(descriptor, F_GETFD) != -1 || errno != EBADF)
        return false;
    const int opened = ::open("/dev/null", flags);
    if (opened >= 0 && opened != descriptor) {
        ::dup2(opened, descriptor);
        ::close(opened);
    }
    return true;
}

zorvane::cli::WriteFailure write(std::FILE *stream, const QByteArray &bytes)
{
    if (stream == stdout && g_outputClosed)
        return QStringLiteral("it is closed");
    errno = 0;
    const std::size_t size = static_cast<std::size_t>(bytes.size());
    if (std::fwrite(bytes.constData(), 1, size, stream) != size || std::fflush(stream) != 0)
        return QString::fromLocal8Bit(std::strerror(errno != 0 ? errno : EIO));
    return std::nullopt;
}

// Qt's own notes (a missing runtime folder, font fallbacks) are not for the user of a command
// line: standard error carries this program's messages, and Qt's only when something broke.
void qtMessage(QtMsgType type, const QMessageLogContext &, const QString &text)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        write(stderr,
              zorvane::cli::terminalText(text, zorvane::cli::LineBreaks::Keep).toLocal8Bit()
                  + '\n');
}

} // namespace

int main(int argc, char *argv[])
{
    reopenIfClosed(STDIN_FILENO, O_RDONLY);
    g_outputClosed = reopenIfClosed(STDOUT_FILENO, O_WRONLY);
    reopenIfClosed(STDERR_FILENO, O_WRONLY);

    qInstallMessageHandler(qtMessage);
    // Arguments are bytes; names that are not UTF-8 keep them (file_names.h).
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << zorvane::cli::decodeFileName(argv[i]);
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
    environment.out = [](const QByteArray &bytes) { return write(stdout, bytes); };
    environment.err = [](const QByteArray &bytes) { write(stderr, bytes); };
    environment.errIsTerminal = isatty(fileno(stderr)) != 0;
    environment.outIsTerminal = isatty(fileno(stdout)) != 0;
    auto status = zorvane::cli::runCommand(command, environment);

    // Every write was flushed and checked; closing catches what only the close reports.
    if (!g_outputClosed && std::fclose(stdout) != 0
        && status == zorvane::cli::ExitStatus::Success) {
        write(stderr,
              "zorvane-calc: standard output could not be written: "
                  + QByteArray(std::strerror(errno)) + '\n');
        status = zorvane::cli::ExitStatus::Refused;
    }
    return static_cast<int>(status);
}
