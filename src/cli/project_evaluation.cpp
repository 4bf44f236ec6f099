#include "project_evaluation.h"

#include "cli/batch_context.h"
#include "cli/cli_options.h"
#include "cli/file_names.h"
#include "localisation/day_tariff_wording.h"
#include "localisation/file_texts.h"
#include "model/flow_control_method.h"
#include "model/plant_analysis.h"
#include "model/plant_curve_rows.h"
#include "model/project_tariff.h"
#include "projectfile/project_file_io.h"

#include <QFile>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zorvane::cli {

namespace {

// The project at name: a file, one read from standard input ("-"), or a file whose name Qt
// cannot hold (opened by its bytes).
std::variant<LoadedProjectFile, QString> loadNamedProject(const QString &name,
                                                          const ProgramTexts &texts)
{
    const QString shown = shownFileName(name);
    const auto failure = [&](FileProblem problem, const QString &detail) {
        return projectLoadFailure(shown, fileFailureReason({problem, detail}, texts), texts);
    };
    if (name == kStandardInputName) {
        QFile input;
        if (!input.open(stdin, QIODevice::ReadOnly))
            return failure(FileProblem::System, input.errorString());
        return loadProjectFile(input, shown, texts);
    }
    if (!hasKeptBytes(name))
        return loadProjectFile(name, texts);

    // O_NONBLOCK: a named pipe without a writer must not hold the batch up; it is refused below,
    // as loading refuses anything but an ordinary file.
    const int descriptor
        = ::open(encodeFileName(name).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0)
        return failure(FileProblem::System, QString::fromLocal8Bit(std::strerror(errno)));
    struct stat status
    {
    };
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(descriptor);
        return failure(FileProblem::NotOrdinaryFile, {});
    }
    QFile file;
    if (!file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        return failure(FileProblem::System, file.errorString());
    }
    return loadProjectFile(file, shown, texts);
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

std::optional<PlantParameters> plantOf(const ProjectRecord &project,
                                       const PlantOverrides &overrides)
{
    std::optional<PlantParameters> plant = project.plant;
    if (!anyPlantOverride(overrides))
        return plant;
    if (!plant)
        plant = defaultPlantParameters(machineKindOf(project.flowControlIndex));
    for (std::size_t i = 0; i < overrides.size(); ++i) {
        if (overrides[i])
            setPlantValue(*plant, kPlantParameterOrder[i], *overrides[i]);
    }
    return plant;
}

ProjectRecord withDayTariff(ProjectRecord project, const DayTariffOverrides &dayTariff)
{
    if (dayTariff.dayTypes)
        project.dayTypes = *dayTariff.dayTypes;
    if (dayTariff.pricePeriods)
        project.tariff.pricePeriods = *dayTariff.pricePeriods;
    if (dayTariff.demandCharge)
        project.tariff.demandCharge = dayTariff.demandCharge;
    // The boxes show what the day types make, as on the data-entry screen; refused day types
    // leave them, and the calculation says why.
    if (hasDayTypes(project))
        showDayTypeDutyCycle(project);
    return project;
}

ProjectEvaluation evaluateProjectFile(const QString &path, const BatchContext &context,
                                      const std::optional<AnalysisRequest> &analysis,
                                      const PlantOverrides &plantOverrides,
                                      const DayTariffOverrides &dayTariff)
{
    ProjectEvaluation evaluation;
    ProjectOutcome &outcome = evaluation.outcome;
    outcome.file = shownFileName(path);

    auto loaded = loadNamedProject(path, context.texts());
    if (auto *warning = std::get_if<QString>(&loaded)) {
        outcome.status = ProjectStatus::Unreadable;
        outcome.warning = std::move(*warning);
        return evaluation;
    }
    const LoadedProjectFile &file = std::get<LoadedProjectFile>(loaded);
    if (file.plantLineNotTaken)
        outcome.notes << plantLineWarning(outcome.file, *file.plantLineNotTaken, context.texts());
    if (file.dayTariffLineNotTaken)
        outcome.notes << dayTariffLineWarning(outcome.file, *file.dayTariffLineNotTaken,
                                              context.texts());
    ProjectRecord project = withDayTariff(asLoaded(file.project, context), dayTariff);
    outcome.currency = project.currencyUnits;
    outcome.powerUnits = project.powerUnits;
    outcome.hoursPerFlowStep = hoursPerFlowStepOf(project);

    SavingsInput input {project,
                        context.captions(),
                        context.curveRows(project.flowControlIndex),
                        context.inverterTraceName(),
                        context.locale(),
                        dayTariffTexts(context.texts())};
    // On the plant model the calculation walks the plant's curves instead of the database's.
    const std::vector<CurveRow> databaseRows = input.curveRows;
    const std::optional<PlantParameters> plant = plantOf(project, plantOverrides);
    if (plant) {
        outcome.plant = plantCurvesFor(*plant, input.curveRows);
        if (outcome.plant)
            input.curveRows = plantCurveRows(*outcome.plant);
    }
    SavingsOutcome calculated = calculateSavings(input);
    if (calculated.closing.utilityRebateText)
        project.utilityRebate = *calculated.closing.utilityRebateText;
    evaluation.project = std::move(project);

    if (const SavingsWarning *warning = calculated.warning()) {
        outcome.status = ProjectStatus::Refused;
        outcome.warning = warning->text;
        return evaluation;
    }
    const SavingsResult &result = *calculated.result();
    for (const auto &[name, member] : kSavingsResultLabels)
        outcome.resultTexts << result.*member;
    for (std::size_t i = 0; i < result.figures.size(); ++i)
        outcome.figures[i] = result.figures[i].number();
    outcome.netInvestment = result.netInvestment;
    if (hasTariff(*evaluation.project))
        outcome.tariff = result.tariff;
    evaluation.result = result;
    if (analysis) {
        AnalysisInput analysed {std::move(input), context.methodCurves(), analysis->settings,
                                analysis->ownFiguresOnly, analysis->yearFactors};
        if (plant) {
            // The plant's analysis starts from the database's rows and puts them through the plant.
            analysed.savings.curveRows = databaseRows;
            if (std::optional<PlantAnalysis> onPlant = analysePlant(analysed, *plant))
                outcome.analysis = std::move(onPlant->result);
        } else {
            outcome.analysis = analyseSavings(analysed);
        }
    }
    return evaluation;
}

} // namespace zorvane::cli
