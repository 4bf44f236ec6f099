// Feeds arbitrary bytes, as the command line of zorvane-calc (arguments ended by NUL bytes, taken
// as main() takes them), to its option parser: parsing only, nothing is run. Beyond never
// crashing:
// - a refusal says why;
// - what is accepted keeps the rules of the command line: projects and the log as given, whole;
//   no empty file name; only projects named by bytes that are not UTF-8; standard input used once;
//   --pdf with exactly one project; the figures within their limits;
// - what is accepted, written back as a command line of long options ("--name=value", the
//   projects after "--"), parses to the same options.

#include "cli/cli_options.h"
#include "cli/file_names.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

using namespace zorvane;
using namespace zorvane::cli;

namespace {

// A breached invariant: names its line and aborts, which the fuzzer reports with the input.
void check(bool condition, unsigned line = __builtin_LINE())
{
    if (condition)
        return;
    std::fprintf(stderr, "invariant of line %u does not hold\n", line);
    std::abort();
}

bool within(double value, double lowest, double highest)
{
    return std::isfinite(value) && value >= lowest && value <= highest;
}

void checkEvaluate(const EvaluateOptions &options, const QStringList &arguments)
{
    check(!options.projectFiles.isEmpty() || !options.filesFrom.isEmpty());
    int fromInput = options.filesFrom == kStandardInputName ? 1 : 0;
    for (const QString &project : options.projectFiles) {
        check(arguments.contains(project));
        fromInput += project == kStandardInputName ? 1 : 0;
    }
    check(fromInput <= 1);
    check(!options.nullSeparated || !options.filesFrom.isEmpty());
    check(options.pdfPath.isEmpty()
          || (options.projectFiles.size() == 1 && options.filesFrom.isEmpty()));
    check(options.summaryPath.isEmpty()
          || (options.summary && options.summaryPath != options.outputPath));
    for (const QString &name : {options.databasePath, options.outputPath, options.summaryPath,
                                options.pdfPath, options.filesFrom})
        check(!hasKeptBytes(name));
    check(!options.language || !options.language->isEmpty());
    for (int i = 0; i < kAnalysisSettingCount; ++i) {
        if (const auto &value = options.analysisSettings[std::size_t(i)]) {
            check(options.analysis);
            const auto limits = analysisSettingLimits(static_cast<AnalysisSetting>(i));
            check(within(*value, limits.lowest, limits.highest));
            check(!limits.wholeNumber || *value == std::floor(*value));
        }
    }
    for (std::size_t i = 0; i < kPlantParameterOrder.size(); ++i) {
        if (const auto &value = options.plant[i]) {
            const auto limits = plantLimits(kPlantParameterOrder[i]);
            check(within(*value, limits.minimum, limits.maximum));
            check(!limits.wholeNumber || *value == std::floor(*value));
        }
    }
}

// The options as a command line of long options; the figures are left out.
QStringList writtenBack(const EvaluateOptions &options)
{
    QStringList arguments;
    const auto valued = [&](const char *name, const QString &value) {
        if (!value.isEmpty())
            arguments << QLatin1String(name) + u'=' + value;
    };
    valued("--db", options.databasePath);
    if (options.language)
        valued("--language", *options.language);
    static const char *kFormats[] = {"text", "json", "csv"};
    arguments << QStringLiteral("--format=%1").arg(QLatin1String(kFormats[int(options.format)]));
    valued("--output", options.outputPath);
    valued("--files-from", options.filesFrom);
    valued("--pdf", options.pdfPath);
    valued("--summary-file", options.summaryPath);
    if (options.summary && options.summaryPath.isEmpty())
        arguments << QStringLiteral("--summary");
    if (options.nullSeparated)
        arguments << QStringLiteral("--null");
    if (options.quiet)
        arguments << QStringLiteral("--quiet");
    if (options.analysis)
        arguments << QStringLiteral("--analysis");
    arguments << QStringLiteral("--") << options.projectFiles;
    return arguments;
}

bool sameWithoutFigures(const EvaluateOptions &a, const EvaluateOptions &b)
{
    return a.projectFiles == b.projectFiles && a.filesFrom == b.filesFrom
        && a.nullSeparated == b.nullSeparated && a.databasePath == b.databasePath
        && a.language == b.language && a.format == b.format && a.outputPath == b.outputPath
        && a.pdfPath == b.pdfPath && a.summary == b.summary && a.summaryPath == b.summaryPath
        && a.quiet == b.quiet && a.analysis == b.analysis;
}

QStringList writtenBack(const BinLogOptions &options)
{
    QStringList arguments {QStringLiteral("bin-log")};
    if (!options.column.isEmpty())
        arguments << QStringLiteral("--column=") + options.column;
    if (!options.intoProject.isEmpty())
        arguments << QStringLiteral("--into=") + options.intoProject;
    arguments << QStringLiteral("--flow-max=") + QString::number(options.flowMax, 'g', 17);
    if (options.dateOrder == DateOrder::DayFirst)
        arguments << QStringLiteral("--day-first");
    if (options.dateOrder == DateOrder::MonthFirst)
        arguments << QStringLiteral("--month-first");
    if (options.quiet)
        arguments << QStringLiteral("-q");
    arguments << QStringLiteral("--") << options.logFile;
    return arguments;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    QStringList arguments;
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    qsizetype start = 0;
    while (start < bytes.size()) {
        qsizetype end = bytes.indexOf('\0', start);
        if (end < 0)
            end = bytes.size();
        arguments << decodeFileName(bytes.sliced(start, end - start));
        start = end + 1;
    }

    const Command command = parseArguments(arguments);
    if (const auto *error = std::get_if<UsageError>(&command)) {
        check(!error->message.isEmpty());
    } else if (const auto *options = std::get_if<EvaluateOptions>(&command)) {
        checkEvaluate(*options, arguments);
        EvaluateOptions withoutFigures = *options;
        withoutFigures.analysisSettings = {};
        withoutFigures.plant = {};
        const Command again = parseArguments(writtenBack(withoutFigures));
        const auto *reread = std::get_if<EvaluateOptions>(&again);
        check(reread && sameWithoutFigures(*reread, *options));
    } else if (const auto *options = std::get_if<BinLogOptions>(&command)) {
        check(arguments.first() == QLatin1String("bin-log"));
        check(arguments.contains(options->logFile));
        check(std::isfinite(options->flowMax) && options->flowMax > 0);
        check(!hasKeptBytes(options->logFile) && !hasKeptBytes(options->intoProject));
        const Command again = parseArguments(writtenBack(*options));
        const auto *reread = std::get_if<BinLogOptions>(&again);
        check(reread && reread->logFile == options->logFile && reread->column == options->column
              && reread->flowMax == options->flowMax && reread->intoProject == options->intoProject
              && reread->dateOrder == options->dateOrder && reread->quiet == options->quiet);
    }
    return 0;
}
