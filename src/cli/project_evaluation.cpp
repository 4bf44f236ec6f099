#include "project_evaluation.h"

#include "cli/batch_context.h"
#include "common/number_text.h"
#include "entry/flow_control_method.h"
#include "projectfile/project_file_io.h"

namespace zorvane::cli {

namespace {

// A money text as the results show it ("$ 1,234.50") read back in the user's number format;
// nothing for "ERR".
std::optional<double> shownAmount(const QString &text, const QString &currency,
                                  const QLocale &locale)
{
    const QString prefix = currency + u' ';
    if (!text.startsWith(prefix))
        return std::nullopt;
    bool ok = false;
    const double amount = locale.toDouble(QStringView(text).mid(prefix.size()), &ok);
    return ok ? std::optional<double>(amount) : std::nullopt;
}

} // namespace

QStringList resultLabelNames()
{
    QStringList names;
    for (const auto &[name, member] : kSavingsResultLabels)
        names << QString::fromLatin1(name);
    return names;
}

ProjectRecord asLoaded(ProjectRecord project, const BatchContext &context)
{
    if (project.flowControlIndex >= 1 && project.flowControlIndex <= kPresentMethodCount) {
        project.flowControlText = context.methodName(project.flowControlIndex);
    } else {
        project.flowControlIndex = 0;
        project.flowControlText = kBlankMethodItem;
    }
    for (QString &hours : project.hourEntries) {
        if (hours.isEmpty())
            hours = QStringLiteral("0");
    }
    return project;
}

ProjectEvaluation evaluateProjectFile(const QString &path, const BatchContext &context)
{
    ProjectEvaluation evaluation;
    ProjectOutcome &outcome = evaluation.outcome;
    outcome.file = path;

    auto loaded = loadProjectFile(path, context.texts());
    if (auto *warning = std::get_if<QString>(&loaded)) {
        outcome.warning = std::move(*warning);
        return evaluation;
    }
    ProjectRecord project
        = asLoaded(std::get<LoadedProjectFile>(std::move(loaded)).project, context);

    SavingsInput input {project, context.captions(), context.curveRows(project.flowControlIndex),
                        context.inverterTraceName(), context.locale()};
    SavingsOutcome calculated = calculateSavings(input);
    if (calculated.closing.utilityRebateText)
        project.utilityRebate = *calculated.closing.utilityRebateText;
    evaluation.project = std::move(project);

    if (const SavingsWarning *warning = calculated.warning()) {
        outcome.warning = warning->text;
        return evaluation;
    }
    const SavingsResult &result = *calculated.result();
    for (const auto &[name, member] : kSavingsResultLabels)
        outcome.resultTexts << result.*member;
    const ProjectRecord &record = *evaluation.project;
    outcome.currency = record.currencyUnits;
    outcome.netInvestment
        = leadingNumber(record.inverterCost) - leadingNumber(record.utilityRebate);
    outcome.dailySaving
        = shownAmount(result.lblDailySavingValue, record.currencyUnits, context.locale());
    outcome.yearlySaving
        = shownAmount(result.lblYearlySavingValue, record.currencyUnits, context.locale());
    evaluation.result = result;
    return evaluation;
}

} // namespace zorvane::cli
