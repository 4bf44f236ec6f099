#include "cli_run.h"

#include "cli/batch_context.h"
#include "cli/batch_summary.h"
#include "cli/duty_cycle_bins.h"
#include "cli/flow_log.h"
#include "cli/pdf_report.h"
#include "cli/progress_counter.h"
#include "cli/project_duty_cycle.h"
#include "cli/project_evaluation.h"
#include "cli/result_format.h"
#include "common/number_text.h"
#include "store/database.h"

#include <QDir>
#include <QFile>

namespace zorvane::cli {

namespace {

const QByteArray kMessagePrefix = "zorvane-calc: ";

// Results are handed on in blocks rather than per project. When they go to the terminal that
// shows the progress counter, the counter leaves the line before each block so the two never share
// a line.
class BufferedOutput
{
public:
    static constexpr qsizetype kBlockBytes = 64 * 1024;

    BufferedOutput(const CliEnvironment &environment, ProgressCounter &progress)
        : m_sink(environment.out), m_progress(environment.outIsTerminal ? &progress : nullptr)
    { }
    ~BufferedOutput() { flush(); }

    void write(const QByteArray &bytes)
    {
        m_buffer += bytes;
        if (m_buffer.size() >= kBlockBytes)
            flush();
    }
    void flush()
    {
        if (m_buffer.isEmpty())
            return;
        if (m_progress)
            m_progress->clear();
        m_sink(m_buffer);
        m_buffer.clear();
    }

private:
    const std::function<void(const QByteArray &)> &m_sink;
    ProgressCounter *m_progress;
    QByteArray m_buffer;
};

void message(const CliEnvironment &environment, const QString &text)
{
    environment.err(kMessagePrefix + text.toUtf8() + '\n');
}

QString shownPath(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

ExitStatus evaluate(const EvaluateOptions &options, const CliEnvironment &environment)
{
    const QString databasePath = options.databasePath.isEmpty()
        ? QDir(environment.programFolder).filePath(databaseFileName())
        : options.databasePath;
    auto opened = BatchContext::open(databasePath, options.language);
    if (const auto *error = std::get_if<ContextError>(&opened)) {
        message(environment, error->message);
        return ExitStatus::Usage;
    }
    const BatchContext &context = std::get<BatchContext>(opened);
    const auto format = makeResultFormat(options.format, resultLabelNames(), context.locale());

    ProgressCounter progress(options.projectFiles.size(), environment.errIsTerminal,
                             environment.err);
    BatchSummary summary;
    ExitStatus status = ExitStatus::Success;
    std::optional<ProjectEvaluation> reported; // the one project of --pdf
    {
        BufferedOutput out(environment, progress);
        out.write(format->header());
        for (const QString &file : options.projectFiles) {
            ProjectEvaluation evaluation = evaluateProjectFile(file, context);
            if (!evaluation.outcome.evaluated())
                status = ExitStatus::Refused;
            summary.add(evaluation.outcome);
            out.write(format->project(evaluation.outcome));
            if (!options.pdfPath.isEmpty())
                reported = std::move(evaluation);
            progress.step();
        }
        if (options.summary)
            out.write(format->summary(summary));
    }
    progress.clear();

    if (reported) {
        if (!reported->result) {
            message(environment,
                    QStringLiteral("no report written to \"%1\": the project was refused")
                        .arg(shownPath(options.pdfPath)));
        } else if (const auto failure = writeReportPdf(options.pdfPath, *reported->project,
                                                       *reported->result, context)) {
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

// What was used of the log and what was not, for standard error.
QString logReport(const QString &file, const FlowLog &log, const DutyCycleBins &bins,
                  double flowMax)
{
    QString report = QStringLiteral("the log \"%1\": %2 samples of \"%3\" by \"%4\", typical "
                                    "interval %5; the hours stand for %6 of logging")
                         .arg(shownPath(file))
                         .arg(bins.sampleCount)
                         .arg(log.valueColumn, log.timestampColumn,
                              durationText(bins.typicalIntervalMs), durationText(bins.countedMs));
    if (log.badRowCount > 0) {
        report += QStringLiteral("\n  %1 row%2 not used:")
                      .arg(log.badRowCount)
                      .arg(log.badRowCount == 1 ? QString() : QStringLiteral("s"));
        for (const BadRow &row : log.firstBadRows)
            report += QStringLiteral("\n    line %1: %2").arg(row.line).arg(row.reason);
        const qsizetype more = log.badRowCount - qsizetype(log.firstBadRows.size());
        if (more > 0)
            report += QStringLiteral("\n    and %1 more").arg(more);
    }
    if (bins.aboveMaximum > 0)
        report += QStringLiteral("\n  %1 value%2 above the maximum %3 counted as 100 %")
                      .arg(bins.aboveMaximum)
                      .arg(bins.aboveMaximum == 1 ? QString() : QStringLiteral("s"))
                      .arg(numberText(flowMax));
    if (bins.belowZero > 0)
        report += QStringLiteral("\n  %1 value%2 below 0 counted as 0 %")
                      .arg(bins.belowZero)
                      .arg(bins.belowZero == 1 ? QString() : QStringLiteral("s"));
    if (bins.cappedGaps > 0)
        report += QStringLiteral("\n  %1 gap%2 longer than %3 typical intervals counted as %3 "
                                 "(%4 left out)")
                      .arg(bins.cappedGaps)
                      .arg(bins.cappedGaps == 1 ? QString() : QStringLiteral("s"))
                      .arg(kGapCapIntervals)
                      .arg(durationText(bins.leftOutMs));
    return report;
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
    const QByteArray data = file.readAll();
    auto reading = readFlowLog(data, options.column);
    if (const auto *error = std::get_if<LogError>(&reading)) {
        message(environment,
                QStringLiteral("the log \"%1\" %2").arg(shownPath(options.logFile), error->reason));
        return ExitStatus::Refused;
    }
    const FlowLog &log = std::get<FlowLog>(reading);
    auto binned = binDutyCycle(log.samples, options.flowMax);
    if (const auto *error = std::get_if<BinningError>(&binned)) {
        QString reason
            = QStringLiteral("the log \"%1\" %2").arg(shownPath(options.logFile), error->reason);
        if (log.badRowCount > 0)
            reason += QStringLiteral(" (%1 rows could not be used)").arg(log.badRowCount);
        message(environment, reason);
        return ExitStatus::Refused;
    }
    const DutyCycleBins &bins = std::get<DutyCycleBins>(binned);
    message(environment, logReport(options.logFile, log, bins, options.flowMax));

    QByteArray hours;
    for (int level = 0; level < kFlowLevels; ++level)
        hours += QByteArray::number(level * 10) + "%\t"
            + bins.hourTexts[static_cast<std::size_t>(level)].toUtf8() + '\n';
    environment.out(hours);

    if (!options.intoProject.isEmpty()) {
        if (const auto failure = replaceDutyCycle(options.intoProject, bins.hourTexts)) {
            message(environment, *failure);
            return ExitStatus::Refused;
        }
        message(environment,
                QStringLiteral("the hours and the total of \"%1\" are replaced")
                    .arg(shownPath(options.intoProject)));
    }
    return ExitStatus::Success;
}

} // namespace

bool needsWidgets(const Command &command)
{
    const auto *options = std::get_if<EvaluateOptions>(&command);
    return options && !options->pdfPath.isEmpty();
}

ExitStatus runCommand(const Command &command, const CliEnvironment &environment)
{
    if (std::holds_alternative<HelpRequest>(command)) {
        environment.out(helpText().toUtf8());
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
