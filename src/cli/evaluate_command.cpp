#include "evaluate_command.h"

#include "cli/batch_context.h"
#include "cli/batch_summary.h"
#include "cli/file_names.h"
#include "cli/output_destination.h"
#include "cli/pdf_report.h"
#include "cli/progress_counter.h"
#include "cli/project_evaluation.h"
#include "cli/project_list.h"
#include "cli/result_format.h"
#include "cli/same_file.h"
#include "model/number_text.h"
#include "store/database.h"

#include <QDir>
#include <QFile>

#include <cstdio>
#include <memory>

namespace zorvane::cli {

namespace {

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

} // namespace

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
    const bool pricesGiven
        = options.dayTariff.pricePeriods.has_value() || options.dayTariff.demandCharge.has_value();
    const auto format
        = makeResultFormat(options.format, resultLabelNames(), context.locale(), options.analysis,
                           anyPlantOverride(options.plant), pricesGiven);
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
    // the other formats and the report show every method and the sensitivity too. The year
    // factors of the settings serve every project.
    std::optional<AnalysisRequest> analysisRequest;
    if (analysisSettings) {
        analysisRequest = AnalysisRequest {
            *analysisSettings, options.format == OutputFormat::Csv && options.pdfPath.isEmpty(),
            std::make_shared<const YearFactors>(yearFactors(*analysisSettings))};
    }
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
            std::get<QString>(*next), context, analysisRequest, options.plant, options.dayTariff);
        const ProjectOutcome &outcome = evaluation.outcome;
        if (!outcome.evaluated())
            status = ExitStatus::Refused;
        // A file that cannot be read is a fault of the run, not a result like a refusal.
        if (!outcome.loaded()) {
            progress.clear();
            message(environment, *outcome.warning);
        }
        // A plant line left aside (the project was evaluated on the database's curves), or a
        // day-type line (without day types and prices).
        if (!options.quiet) {
            for (const QString &note : outcome.notes) {
                progress.clear();
                message(environment, note);
            }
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

} // namespace zorvane::cli
