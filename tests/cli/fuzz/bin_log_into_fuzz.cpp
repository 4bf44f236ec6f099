// Feeds arbitrary bytes, as a project file and a flow log, to "zorvane-calc bin-log LOG --into
// PROJECT" (the command as it runs, on scratch files). The input is the project's bytes, then
// "\n@@LOG@@\n" and the log's; without that line a small fixed log is used. Beyond never
// crashing:
// - the hours printed are those of the model's reading and binning of the whole log;
// - a project that was written loaded before, and reads back (through the load path) as the
//   project it was with exactly those hours and their total, and every line but 12 and 13 kept
//   its bytes;
// - a project that was not written is byte for byte as it was, and the failure is reported.

#include "cli/bin_log_command.h"
#include "cli/cli_run.h"
#include "localisation/program_texts.h"
#include "model/duty_cycle.h"
#include "model/duty_cycle_bins.h"
#include "model/flow_log.h"
#include "projectfile/project_file.h"
#include "projectfile/project_file_io.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>

using namespace zorvane;
using namespace zorvane::cli;

namespace {

std::unique_ptr<QTemporaryDir> folder;

const QByteArray kLogLine("\n@@LOG@@\n");
const QByteArray kFixedLog("time,flow\n2024-01-01 00:00,40\n2024-01-01 00:15,55\n"
                           "2024-01-01 00:30,90\n2024-01-01 00:45,12\n");

// A breached invariant: names its line and aborts, which the fuzzer reports with the input.
void check(bool condition, unsigned line = __builtin_LINE())
{
    if (condition)
        return;
    std::fprintf(stderr, "invariant of line %u does not hold\n", line);
    std::abort();
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    check(file.open(QIODevice::WriteOnly | QIODevice::Truncate)
          && file.write(bytes) == bytes.size());
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    check(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

// The lines of a file, each with its line end; lines 12 and 13 left out.
QList<QByteArray> otherLines(const QByteArray &bytes)
{
    QList<QByteArray> lines;
    qsizetype start = 0;
    while (start < bytes.size()) {
        const qsizetype end = bytes.indexOf('\n', start);
        const qsizetype next = end < 0 ? bytes.size() : end + 1;
        lines << bytes.mid(start, next - start);
        start = next;
    }
    if (lines.size() >= 13)
        lines.remove(11, 2);
    return lines;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    folder = std::make_unique<QTemporaryDir>();
    return folder->isValid() ? 0 : 1;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray input(reinterpret_cast<const char *>(data), qsizetype(size));
    const qsizetype split = input.indexOf(kLogLine);
    const QByteArray project = split < 0 ? input : input.first(split);
    const QByteArray log = split < 0 ? kFixedLog : input.sliced(split + kLogLine.size());
    const QString projectPath = folder->filePath(QStringLiteral("project.QRX"));
    const QString logPath = folder->filePath(QStringLiteral("log.csv"));
    writeFile(projectPath, project);
    writeFile(logPath, log);

    // The project as loading reads it (its plant line too), before the command replaces it.
    const auto before = loadProjectFile(projectPath, ProgramTexts());

    BinLogOptions options;
    options.logFile = logPath;
    options.intoProject = projectPath;
    QByteArray out;
    QByteArray err;
    const CliEnvironment environment {QString(),
                                      [&](const QByteArray &bytes) {
                                          out += bytes;
                                          return WriteFailure();
                                      },
                                      [&](const QByteArray &bytes) { err += bytes; }};
    const ExitStatus status = binLog(options, environment);
    const QByteArray after = readFile(projectPath);

    const auto reading = readFlowLog(log, LogReadOptions {});
    const auto *flowLog = std::get_if<FlowLog>(&reading);
    const auto binned = flowLog ? binDutyCycle(flowLog->samples, options.flowMax)
                                : std::variant<DutyCycleBins, BinningError>(BinningError {});
    const auto *bins = std::get_if<DutyCycleBins>(&binned);
    if (!bins) {
        check(status == ExitStatus::Refused && out.isEmpty() && !err.isEmpty());
        check(after == project);
        return 0;
    }
    QByteArray hours;
    for (int level = 0; level < kFlowLevels; ++level)
        hours += QByteArray::number(level * 10) + "%\t"
            + bins->hourTexts[std::size_t(level)].toUtf8() + '\n';
    check(out == hours);

    if (status != ExitStatus::Success) {
        check(status == ExitStatus::Refused && !err.isEmpty());
        check(after == project);
        return 0;
    }
    const auto loaded = loadProjectFile(projectPath, ProgramTexts());
    const auto *file = std::get_if<LoadedProjectFile>(&loaded);
    check(file != nullptr);
    check(std::holds_alternative<LoadedProjectFile>(before));
    ProjectRecord expected = std::get<LoadedProjectFile>(before).project;
    expected.hourEntries = bins->hourTexts;
    expected.totalHours = dayTotalText(bins->hourTexts);
    check(file->project == expected);
    check(otherLines(after) == otherLines(project));
    return 0;
}
