#include "cli_run.h"

#include "cli/batch_context.h"
#include "cli/batch_summary.h"
#include "cli/duty_cycle_bins.h"
#include "cli/file_names.h"
#include "cli/flow_log.h"
#include "cli/pdf_report.h"
#include "cli/progress_counter.h"
#include "cli/project_duty_cycle.h"
#include "cli/project_evaluation.h"
#include "cli/project_list.h"
#include "cli/result_format.h"
#include "cli/same_file.h"
#include "cli/terminal_text.h"
#include "common/number_text.h"
#include "common/safe_file.h"
#include "store/database.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cstdio>
#include <memory>

namespace zorvane::cli {

namespace {

const QByteArray kMessagePrefix = "zorvane-calc: ";

QString shownPath(const QString &path)
{
    return QDir::toNativeSeparators(shownFileName(path));
}

// Where results or the summary go: standard output, or a file that takes the place of an earlier
// one only once it is complete. Bytes are handed on in blocks rather than per project; when they
// go to the terminal that shows the progress counter, the counter leaves the line before each
// block so the two never share a line. The first failed write is kept, and everything after it is
// dropped: a result that cannot be written ends the batch.
class Destination
{
public:
    static constexpr qsizetype kBlockBytes = 64 * 1024;

    // Standard output.
    Destination(const CliEnvironment &environment, ProgressCounter &progress)
        : m_sink(environment.out)
        , m_progress(environment.outIsTerminal ? &progress : nullptr)
        , m_name(QStringLiteral("standard output"))
    { }
    // The file at path. A device or a pipe (/dev/stdout, a named pipe) is written as it is:
    // replacing it would put a plain file in its place.
    explicit Destination(const QString &path)
        : m_name(QStringLiteral("\"%1\"").arg(shownPath(path)))
    {
        const QFileInfo target(path);
        if (target.exists() && !target.isFile())
            m_file = std::make_unique<QFile>(path);
        else
            m_file = std::make_unique<QSaveFile>(path);
    }

    QString name() const { return m_name; }
    bool failed() const { return m_failure.has_value(); }

    // Why the destination cannot take results; none when it can.
    WriteFailure open()
    {
        // Unbuffered: a buffered save file can report a commit as done after a write that failed.
        if (m_file && !m_file->open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            m_failure = m_file->errorString();
        return m_failure;
    }

    void write(const QByteArray &bytes)
    {
        if (failed())
            return;
        m_buffer += bytes;
        if (m_buffer.size() >= kBlockBytes)
            flush();
    }

    // Hands on what is left and puts a file in place; the first failure of all the writes.
    WriteFailure finish()
    {
        flush();
        auto *saveFile = qobject_cast<QSaveFile *>(m_file.get());
        if (saveFile && !failed() && !saveFile->commit())
            m_failure = saveFile->errorString();
        return m_failure;
    }

private:
    void flush()
    {
        if (m_buffer.isEmpty() || failed())
            return;
        if (m_progress)
            m_progress->clear();
        if (m_file) {
            // The rest of a short write is written again, so that a full disk is reported as
            // the system says it rather than as a write that stopped for no reason.
            m_failure = writeWhole(*m_file, m_buffer);
        } else {
            m_failure = m_sink(m_buffer);
        }
        m_buffer.clear();
    }

    std::function<WriteFailure(const QByteArray &)> m_sink;
    std::unique_ptr<QFileDevice> m_file;
    ProgressCounter *m_progress = nullptr;
    QString m_name;
    QByteArray m_buffer;
    WriteFailure m_failure;
};

void message(const CliEnvironment &environment, const QString &text)
{
    environment.err(kMessagePrefix + terminalText(text, LineBreaks::Keep).toUtf8() + '\n');
}

QString writeFailure(const QString &what, const Destination &destination, const QString &reason)
{
    return QStringLiteral("the %1 could not be written to %2: %3")
        .arg(what, destination.name(), reason);
}

// The list of --files-from, opened; the reason when it cannot be read.
std::optional<QString> openList(QFile &list, const QString &name)
{
    const bool opened = name == kStandardInputName
        ? list.open(stdin, QIODevice::ReadOnly)
        : (list.setFileName(name), list.open(QIODevice::ReadOnly));
    if (opened)
        return std::nullopt;
    return QStringLiteral("the list \"%1\" cannot be read: %2")
        .arg(shownPath(name), list.errorString());
}

ExitStatus evaluate(const EvaluateOptions &options, const CliEnvironment &environment)
{
    if (const auto shared
        = sharedOutputFile({{QLatin1StringView("--output"), options.outputPath},
                            {QLatin1StringView("--summary-file"), options.summaryPath},
                            {QLatin1StringView("--pdf"), options.pdfPath}})) {
        message(environment, *shared);
        return ExitStatus::Usage;
    }
    QFile list;
    if (!options.filesFrom.isEmpty()) {
        if (const auto failure = openList(list, options.filesFrom)) {
            message(environment, *failure);
            return ExitStatus::Usage;
        }
    }
    const QString databasePath = options.databasePath.isEmpty()
        ? QDir(environment.programFolder).filePath(databaseFileName())
        : options.databasePath;
    auto opened = BatchContext::open(databasePath, options.language);
    if (const auto *error = std::get_if<ContextError>(&opened)) {
        message(environment, error->message);
        return ExitStatus::Usage;
    }
    const BatchContext &context = std::get<BatchContext>(opened);
    const auto format
        = makeResultFormat(options.format, resultLabelNames(), context.locale(), options.analysis);
    // The remembered settings of the analysis, with those given on the command line instead.
    std::optional<AnalysisSettings> analysisSettings;
    if (options.analysis) {
        analysisSettings = context.analysisSettings();
        for (int i = 0; i < kAnalysisSettingCount; ++i) {
            if (const auto &given = options.analysisSettings[static_cast<std::size_t>(i)])
                setAnalysisSettingValue(*analysisSettings, static_cast<AnalysisSetting>(i), *given);
        }
    }

    ProjectList projects(options.projectFiles, options.filesFrom.isEmpty() ? nullptr : &list,
                         options.nullSeparated ? ProjectList::Separator::Nul
                                               : ProjectList::Separator::LineEnd,
                         shownPath(options.filesFrom));
    ProgressCounter progress(projects.knownCount().value_or(0),
                             environment.errIsTerminal && !options.quiet, environment.err);
    Destination results = options.outputPath.isEmpty() ? Destination(environment, progress)
                                                       : Destination(options.outputPath);
    // The summary follows the results unless it has a file of its own, or the results have one
    // and it takes standard output alone.
    std::optional<Destination> summaryApart;
    if (!options.summaryPath.isEmpty())
        summaryApart.emplace(options.summaryPath);
    else if (options.summary && !options.outputPath.isEmpty())
        summaryApart.emplace(environment, progress);
    for (Destination *destination : {&results, summaryApart ? &*summaryApart : nullptr}) {
        if (!destination)
            continue;
        if (const auto failure = destination->open()) {
            message(environment,
                    QStringLiteral("%1 cannot be written: %2").arg(destination->name(), *failure));
            return ExitStatus::Refused;
        }
    }

    // A table of many projects shows the analysis's own figures alone, and so does its summary;
    // the other formats and the report show every method and the sensitivity too.
    const bool analysisOwnFiguresOnly
        = options.format == OutputFormat::Csv && options.pdfPath.isEmpty();
    BatchSummary summary;
    ExitStatus status = ExitStatus::Success;
    std::optional<ProjectEvaluation> reported; // the one project of --pdf
    results.write(format->header());
    while (auto next = projects.next()) {
        if (const auto *error = std::get_if<ListError>(&*next)) {
            progress.clear();
            message(environment, error->message);
            status = ExitStatus::Refused;
            continue;
        }
        ProjectEvaluation evaluation = evaluateProjectFile(
            std::get<QString>(*next), context, analysisSettings, analysisOwnFiguresOnly);
        const ProjectOutcome &outcome = evaluation.outcome;
        if (!outcome.evaluated())
            status = ExitStatus::Refused;
        // A file that cannot be read is a fault of the run, not a result like a refusal.
        if (!outcome.loaded()) {
            progress.clear();
            message(environment, *outcome.warning);
        }
        summary.add(outcome);
        results.write(format->project(outcome));
        if (results.failed())
            break;
        if (!options.pdfPath.isEmpty())
            reported = std::move(evaluation);
        progress.step();
    }
    progress.clear();
    if (options.summary)
        (summaryApart ? *summaryApart : results).write(format->summary(summary));
    if (const auto failure = results.finish()) {
        message(environment, writeFailure(QStringLiteral("results"), results, *failure));
        status = ExitStatus::Refused;
    }
    if (summaryApart) {
        if (const auto failure = summaryApart->finish()) {
            message(environment, writeFailure(QStringLiteral("summary"), *summaryApart, *failure));
            status = ExitStatus::Refused;
        }
    }

    if (reported) {
        if (!reported->result) {
            message(environment,
                    QStringLiteral("no report written to \"%1\": the project was refused")
                        .arg(shownPath(options.pdfPath)));
        } else if (const auto failure
                   = writeReportPdf(options.pdfPath, *reported->project, *reported->result, context,
                                    reported->outcome.analysis ? std::optional<AnalysisPageSource>(
                                        {*reported->outcome.analysis, *analysisSettings})
                                                               : std::nullopt)) {
            message(environment, *failure);
            status = ExitStatus::Refused;
        }
    }
    return status;
}

QString durationText(qint64 ms)
{
    constexpr qint64 kMsPerSecond = 1000;
    constexpr qint64 kMsPerMinute = 60 * kMsPerSecond;
    constexpr qint64 kMsPerHour = 60 * kMsPerMinute;
    constexpr qint64 kMsPerDay = 24 * kMsPerHour;
    if (ms < kMsPerMinute)
        return numberText(double(ms) / kMsPerSecond) + QStringLiteral(" s");
    if (ms < kMsPerDay)
        return QStringLiteral("%1 h %2 min")
            .arg(ms / kMsPerHour)
            .arg(ms % kMsPerHour / kMsPerMinute);
    return QStringLiteral("%1 d %2 h").arg(ms / kMsPerDay).arg(ms % kMsPerDay / kMsPerHour);
}

QString plural(qsizetype count, const QString &one, const QString &many)
{
    return QStringLiteral("%1 %2").arg(count).arg(count == 1 ? one : many);
}

// The rows of a log that could not be used, with the reasons of the first few.
QString badRowsReport(const LogSummary &log)
{
    QString report;
    for (const BadRow &row : log.firstBadRows)
        report += QStringLiteral("\n    line %1: %2").arg(row.line).arg(row.reason);
    const qsizetype more = log.badRowCount - qsizetype(log.firstBadRows.size());
    if (more > 0)
        report += QStringLiteral("\n    and %1 more").arg(more);
    return report;
}

// What was used of the log and what was not, for standard error.
QString logReport(const QString &file, const LogSummary &log, const DutyCycleBins &bins,
                  double flowMax)
{
    QString report
        = QStringLiteral("the log \"%1\": %2 of \"%3\" by \"%4\", typical "
                         "interval %5; the hours stand for %6 of logging")
              .arg(shownPath(file),
                   plural(bins.sampleCount, QStringLiteral("sample"), QStringLiteral("samples")),
                   log.valueColumn, log.timestampColumn, durationText(bins.typicalIntervalMs),
                   durationText(bins.countedMs));
    if (log.dateOrder != DateOrder::FromFile)
        report += log.dateOrder == DateOrder::DayFirst
            ? QStringLiteral("; dates with slashes read day first")
            : QStringLiteral("; dates with slashes read month first");
    if (log.badRowCount > 0)
        report += QStringLiteral("\n  %1 not used:")
                      .arg(plural(log.badRowCount, QStringLiteral("row"), QStringLiteral("rows")))
            + badRowsReport(log);
    if (bins.aboveMaximum > 0)
        report += QStringLiteral("\n  %1 above the maximum %2 counted as 100 %")
                      .arg(plural(bins.aboveMaximum, QStringLiteral("value"),
                                  QStringLiteral("values")),
                           numberText(flowMax));
    if (bins.belowZero > 0)
        report
            += QStringLiteral("\n  %1 below 0 counted as 0 %")
                   .arg(plural(bins.belowZero, QStringLiteral("value"), QStringLiteral("values")));
    if (bins.cappedGaps > 0)
        report += QStringLiteral("\n  %1 longer than %2 typical intervals counted as %2 "
                                 "(%3 left out)")
                      .arg(plural(bins.cappedGaps, QStringLiteral("gap"), QStringLiteral("gaps")))
                      .arg(kGapCapIntervals)
                      .arg(durationText(bins.leftOutMs));
    return report;
}

struct BinnedLog
{
    LogSummary log;
    DutyCycleBins bins;
};

// Reads the log piece by piece and bins it on the way, so memory stays flat however long the
// log is. The reason of a failure follows "the log \"FILE\" ".
std::variant<BinnedLog, QString> readAndBin(QIODevice &device, const BinLogOptions &options)
{
    // Both date orders are binned while the log has not yet said which one it uses.
    DutyCycleAccumulator dayFirst(options.flowMax);
    DutyCycleAccumulator monthFirst(options.flowMax);
    FlowLogReader reader(LogReadOptions {options.column, options.dateOrder},
                         [&](DateOrder order, const LogSample &sample) {
                             (order == DateOrder::MonthFirst ? monthFirst : dayFirst).add(sample);
                         });
    constexpr qint64 kChunkBytes = 64 * 1024;
    QByteArray chunk(kChunkBytes, Qt::Uninitialized);
    for (;;) {
        const qint64 read = device.read(chunk.data(), kChunkBytes);
        if (read < 0)
            return QStringLiteral("cannot be read: %1").arg(device.errorString());
        if (read == 0)
            break;
        if (const auto error = reader.add(QByteArrayView(chunk.constData(), read)))
            return error->reason;
    }
    auto reading = reader.finish();
    if (const auto *error = std::get_if<LogError>(&reading))
        return error->reason;
    LogSummary &log = std::get<LogSummary>(reading);
    const auto binned = (log.dateOrder == DateOrder::MonthFirst ? monthFirst : dayFirst).finish();
    if (const auto *error = std::get_if<BinningError>(&binned)) {
        QString reason = error->reason;
        if (log.badRowCount > 0)
            reason
                += QStringLiteral("; %1 could not be used:")
                       .arg(plural(log.badRowCount, QStringLiteral("row"), QStringLiteral("rows")))
                + badRowsReport(log);
        return reason;
    }
    return BinnedLog {std::move(log), std::get<DutyCycleBins>(binned)};
}

ExitStatus binLog(const BinLogOptions &options, const CliEnvironment &environment)
{
    QFile file(options.logFile);
    if (!file.open(QIODevice::ReadOnly)) {
        message(environment,
                QStringLiteral("the log \"%1\" cannot be read: %2")
                    .arg(shownPath(options.logFile), file.errorString()));
        return ExitStatus::Refused;
    }
    const auto binned = readAndBin(file, options);
    if (const auto *reason = std::get_if<QString>(&binned)) {
        message(environment,
                QStringLiteral("the log \"%1\" %2").arg(shownPath(options.logFile), *reason));
        return ExitStatus::Refused;
    }
    const auto &[log, bins] = std::get<BinnedLog>(binned);
    if (!options.quiet)
        message(environment, logReport(options.logFile, log, bins, options.flowMax));

    QByteArray hours;
    for (int level = 0; level < kFlowLevels; ++level)
        hours += QByteArray::number(level * 10) + "%\t"
            + bins.hourTexts[static_cast<std::size_t>(level)].toUtf8() + '\n';
    ExitStatus status = ExitStatus::Success;
    if (const auto failure = environment.out(hours)) {
        message(
            environment,
            QStringLiteral("the hours could not be written to standard output: %1").arg(*failure));
        status = ExitStatus::Refused;
    }

    if (!options.intoProject.isEmpty()) {
        if (const auto failure = replaceDutyCycle(options.intoProject, bins.hourTexts)) {
            message(environment, *failure);
            return ExitStatus::Refused;
        }
        if (!options.quiet)
            message(environment,
                    QStringLiteral("the hours and the total of \"%1\" are replaced")
                        .arg(shownPath(options.intoProject)));
    }
    return status;
}

} // namespace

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
