/*
 * Turns a project's entry texts and curve table into the results screen's eight texts.
 * checkEntries refuses missing or inconsistent entries first. figuresOf then takes either the
 * hour-box path (computeFigures) or the day-type tariff path (computeTariffFigures), and
 * computeResult formats each figure into its label text under that label's length limit. Every
 * cost and saving passes through written(), so each step works on the value its raw text reads
 * back as. An overflow becomes nothing and carries through combine into every figure built on it.
 * savingsFigures and paybackYearsFigure expose the same steps without the checks, for the
 * analysis.
 */
#include "savings_calculation.h"

#include "model/figure_text.h"
#include "model/flow_control_method.h"
#include "model/messages.h"
#include "model/number_text.h"
#include "model/project_tariff.h"

#include <cmath>
#include <limits>

namespace zorvane {

namespace {

constexpr double kPercent = 100.0;
constexpr double kHoursPerDay = 24.0;

// Longest texts the labels can show, counted on the whole final text.
constexpr qsizetype kDailyCostMaxChars = 12;
constexpr qsizetype kYearlyMoneyMaxChars = 14;
constexpr qsizetype kPaybackMaxChars = 10;

// Payback in days is shown as a whole number and payback in years with two decimals; both share
// kPaybackMaxChars.
constexpr int kPaybackDaysDecimals = 0;
constexpr int kPaybackYearsDecimals = 2;

// With day types the days box and the hour boxes show what the day types make, so their checks
// give way to those of the day types and the prices, whose warnings name no box to go to.
std::optional<SavingsWarning> checkEntries(const ProjectRecord &project,
                                           const FieldCaptions &captions,
                                           const DayTariffTexts &texts)
{
    // With day types, the days box and the total-hours checks are skipped, and checkDayTypes and
    // checkTariff take their place further down.
    const bool dayTypes = hasDayTypes(project);
    // Only an empty text and the exact refused text fail: "0.0" or "00" pass on purpose.
    const auto refused = [](const QString &text, const QString &refusedText) {
        return text.isEmpty() || text == refusedText;
    };
    const QString zero = QStringLiteral("0");
    const QString isZero = QStringLiteral(" = 0");

    if (refused(project.energyRate, zero))
        return SavingsWarning {fieldWarning(captions.energyRate, isZero),
                               QStringLiteral("TxtEnergyRate")};
    if (refused(project.loadPower, zero))
        return SavingsWarning {fieldWarning(captions.loadPower, isZero),
                               QStringLiteral("TxtLoadPower")};
    // An unchosen method shows as the blank list item, so that text counts as empty here.
    if (refused(project.flowControlText, kBlankMethodItem))
        return SavingsWarning {fieldWarning(captions.flowControl, QStringLiteral(" = Null")),
                               QStringLiteral("CboFlowControl")};
    if (!dayTypes && refused(project.operation, zero))
        return SavingsWarning {fieldWarning(captions.operation, isZero),
                               QStringLiteral("TxtOperation")};
    if (refused(project.inverterCost, zero))
        return SavingsWarning {fieldWarning(captions.inverterCost, isZero),
                               QStringLiteral("TxtInverterCost")};
    // Hourly prices or a demand charge need day types to be applied, so a project that has them
    // without day types is refused.
    if (!dayTypes && hasTariff(project))
        return SavingsWarning {texts.tariffNeedsDayTypes, QString()};
    if (dayTypes) {
        if (const auto problem = checkDayTypes(project.dayTypes))
            return SavingsWarning {dayTypeProblemText(*problem, texts), QString()};
        if (const auto problem = checkTariff(project.tariff))
            return SavingsWarning {tariffProblemText(*problem, texts), QString()};
        return std::nullopt;
    }
    // The hour boxes must add up to exactly 24; "23.5" or "25" gives the " <> 24" warning with
    // focus on the first hour box.
    if (leadingNumber(project.totalHours) != kHoursPerDay)
        return SavingsWarning {fieldWarning(captions.totalHours, QStringLiteral(" <> 24")),
                               QStringLiteral("TxtHourEntry0")};
    return std::nullopt;
}

// Rounds a running sum to 32 bits. Beyond the float range the sum has overflowed.
float toSingle(double value)
{
    // A sum past the float range becomes an infinity of the same sign, e.g. 4e38 gives +inf, which
    // written() later turns into nothing (ERR) instead of a clipped number.
    if (std::fabs(value) > std::numeric_limits<float>::max())
        return static_cast<float>(std::copysign(std::numeric_limits<double>::infinity(), value));
    return static_cast<float>(value);
}

struct DailyEnergy
{
    double driveKWh = 0.0;
    float presentKWh = 0.0f; // summed in 32 bits, re-rounded after every addition
};

DailyEnergy dailyEnergy(const ProjectRecord &project, const std::vector<CurveRow> &curveRows)
{
    // Horsepower entries are scaled by kHorsepowerFactor; any other unit text is taken as kW.
    const float unitFactor = project.powerUnits == QLatin1String("Hp") ? kHorsepowerFactor : 1.0f;
    const double loadPower = leadingNumber(project.loadPower);
    DailyEnergy energy;
    // Reads only the first kFlowLevels curve rows and hour boxes; the callers refuse a shorter
    // curve table before this runs.
    for (int level = 0; level < kFlowLevels; ++level) {
        const double hours = leadingNumber(project.hourEntries[static_cast<std::size_t>(level)]);
        const CurveRow &row = curveRows[static_cast<std::size_t>(level)];
        const double drivePercent = leadingNumber(row.drive);
        const double alternatePercent = leadingNumber(row.alternate);
        // kW (or hp times the factor) times the curve's share of it, times hours: kWh.
        energy.driveKWh += ((double(unitFactor) * loadPower) * (drivePercent / kPercent)) * hours;
        energy.presentKWh = toSingle(
            double(energy.presentKWh)
            + ((double(unitFactor) * loadPower) * (alternatePercent / kPercent)) * hours);
    }
    return energy;
}

// A figure as its label holds it while calculating: the value its raw text reads back as, or
// nothing when it overflowed (a text such as "inf" would read back as 0 and hide the fault).
using Written = std::optional<double>;

Written written(double value)
{
    // NaN or infinity has no readable text, so it is reported as overflowed and not as 0.
    if (!std::isfinite(value))
        return std::nullopt;
    return numberTextValue(value); // leadingNumber(numberText(value)), without the text
}

Written combine(Written a, Written b, double (*operation)(double, double))
{
    // If either side already overflowed, the result does too; this is how one ERR spreads to every
    // figure built on it.
    if (!a || !b)
        return std::nullopt;
    return written(operation(*a, *b));
}

double minus(double a, double b)
{
    return a - b;
}

SavingsFigures computeFigures(const SavingsInput &input)
{
    const ProjectRecord &project = input.project;
    const DailyEnergy energy = dailyEnergy(project, input.curveRows);

    const double rate = leadingNumber(project.energyRate);
    const double days = leadingNumber(project.operation);

    // Captureless, so it converts to the plain function pointer that combine takes.
    const auto times = [](double a, double b) { return a * b; };

    SavingsFigures figures;
    figures.driveDailyEnergyKWh = energy.driveKWh;
    figures.presentDailyEnergyKWh = energy.presentKWh;
    figures.operatingDays = days;
    figures.driveDailyCost = written(rate * energy.driveKWh);
    figures.altDailyCost = written(double(energy.presentKWh) * rate);
    // The yearly cost is the daily cost as written, times the days as read; days converts to a
    // Written that is always present.
    figures.driveYearlyCost = combine(figures.driveDailyCost, days, times);
    figures.altYearlyCost = combine(figures.altDailyCost, days, times);
    // Saving is the present cost minus the drive cost; it is negative when the drive costs more.
    figures.dailySaving = combine(figures.altDailyCost, figures.driveDailyCost, minus);
    figures.yearlySaving = combine(figures.altYearlyCost, figures.driveYearlyCost, minus);
    figures.netInvestment
        = leadingNumber(project.inverterCost) - leadingNumber(project.utilityRebate);
    return figures;
}

// The figures of a project with day types: the tariff gives each side's yearly cost (energy at
// each hour's price, plus the demand charge) and the daily cost as yearly cost / days; each is
// written as its label holds it, and the savings are taken from those texts as without day types.
std::variant<SavingsFigures, DayTypeProblem, TariffProblem>
computeTariffFigures(const SavingsInput &input)
{
    // The caller has made sure of the curve rows, so an input is there.
    const TariffOutcome outcome = calculateTariff(*tariffInputOf(input.project, input.curveRows));
    if (const auto *problem = std::get_if<DayTypeProblem>(&outcome))
        return *problem;
    if (const auto *problem = std::get_if<TariffProblem>(&outcome))
        return *problem;
    const TariffResult &tariff = std::get<TariffResult>(outcome);

    SavingsFigures figures;
    figures.driveDailyEnergyKWh = tariff.drive.energyKWh / tariff.daysPerYear;
    // Rounded to 32 bits so the present side keeps the same precision as the hour-box path's float
    // sum.
    figures.presentDailyEnergyKWh = toSingle(tariff.present.energyKWh / tariff.daysPerYear);
    figures.operatingDays = tariff.daysPerYear;
    figures.driveDailyCost = written(tariff.driveDailyCost);
    figures.altDailyCost = written(tariff.presentDailyCost);
    // Yearly costs come straight from the tariff rather than daily cost times days; the savings
    // below are taken from these written values.
    figures.driveYearlyCost = written(tariff.drive.yearlyCost());
    figures.altYearlyCost = written(tariff.present.yearlyCost());
    figures.dailySaving = combine(figures.altDailyCost, figures.driveDailyCost, minus);
    figures.yearlySaving = combine(figures.altYearlyCost, figures.driveYearlyCost, minus);
    figures.netInvestment
        = leadingNumber(input.project.inverterCost) - leadingNumber(input.project.utilityRebate);
    figures.tariff = tariff;
    return figures;
}

std::variant<SavingsFigures, DayTypeProblem, TariffProblem> figuresOf(const SavingsInput &input)
{
    if (hasDayTypes(input.project))
        return computeTariffFigures(input);
    return computeFigures(input);
}

SavingsResult computeResult(const SavingsInput &input, const SavingsFigures &figures)
{
    const QString &currency = input.project.currencyUnits;
    const QLocale &locale = input.locale;
    const auto money = [&](Written amount, qsizetype maxChars) {
        return shownMoney(Figure::of(amount), currency, locale, maxChars);
    };
    // The order must match kSavingsResultLabels, because the loop below stores each entry by index
    // through that table's member pointers.
    const std::array<ShownFigure, kResultFigureCount> shown {
        money(figures.driveDailyCost, kDailyCostMaxChars),
        money(figures.altDailyCost, kDailyCostMaxChars),
        money(figures.driveYearlyCost, kYearlyMoneyMaxChars),
        money(figures.altYearlyCost, kYearlyMoneyMaxChars),
        money(figures.dailySaving, kYearlyMoneyMaxChars),
        money(figures.yearlySaving, kYearlyMoneyMaxChars),
        shownPayback(figures.netInvestment, Figure::of(figures.dailySaving), kPaybackDaysDecimals,
                     locale, kPaybackMaxChars),
        shownPayback(figures.netInvestment, Figure::of(figures.yearlySaving), kPaybackYearsDecimals,
                     locale, kPaybackMaxChars),
    };
    SavingsResult result;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        result.*kSavingsResultLabels[i].second = shown[i].text;
        result.figures[i] = shown[i].figure;
    }
    result.netInvestment = figures.netInvestment;
    result.tariff = figures.tariff;
    return result;
}

ClosingSteps closingSteps(const SavingsInput &input)
{
    const ProjectRecord &project = input.project;
    ClosingSteps closing;
    // An empty rebate box is set to "0"; any other text is left as it is.
    if (project.utilityRebate.isEmpty())
        closing.utilityRebateText = QStringLiteral("0");
    // Only a list index from 1 to kPresentMethodCount names a graph picture; otherwise the shown
    // picture stays.
    if (project.flowControlIndex >= 1 && project.flowControlIndex <= kPresentMethodCount)
        closing.graphFileName = QStringLiteral("Power Graph %1.jpg").arg(project.flowControlIndex);
    closing.graphTitle
        = input.inverterTraceName + QStringLiteral(" vrs ") + project.flowControlText;
    closing.inverterLegend = input.inverterTraceName;
    closing.alternateLegend = project.flowControlText;
    return closing;
}

} // namespace

QString shortCurveTableWarning()
{
    return QStringLiteral("! The power curve table has fewer than %1 rows.").arg(kFlowLevels);
}

std::optional<SavingsFigures> savingsFigures(const SavingsInput &input)
{
    // Without enough curve rows, dailyEnergy would read past the table, so nothing is returned.
    if (input.curveRows.size() < static_cast<std::size_t>(kFlowLevels))
        return std::nullopt;
    auto figures = figuresOf(input);
    if (auto *computed = std::get_if<SavingsFigures>(&figures))
        return std::move(*computed);
    // A refused day-type set or tariff also gives nothing here, with no message; calculateSavings
    // is the one that words these refusals.
    return std::nullopt;
}

Figure paybackYearsFigure(double netInvestment, std::optional<double> yearlySaving)
{
    // Uses the C locale because only the figure is kept; the formatted text is thrown away, so the
    // user's number format plays no part.
    return shownPayback(netInvestment, Figure::of(yearlySaving), kPaybackYearsDecimals,
                        QLocale::c(), kPaybackMaxChars)
        .figure;
}

bool moneyFitsLabel(std::optional<double> figure, MoneyLabel label, const QString &currency,
                    const QLocale &locale)
{
    const qsizetype maxChars
        = label == MoneyLabel::Daily ? kDailyCostMaxChars : kYearlyMoneyMaxChars;
    // An overflowed figure never fits; otherwise the figure must still be a number once its text,
    // currency included, is held to the label's limit.
    return figure && shownMoney(Figure::of(*figure), currency, locale, maxChars).figure.isNumber();
}

SavingsOutcome calculateSavings(const SavingsInput &input)
{
    // The closing steps are worked out before any check, so every outcome carries them, warnings
    // included.
    SavingsOutcome outcome {SavingsWarning {}, closingSteps(input)};
    if (auto warning = checkEntries(input.project, input.captions, input.dayTariffTexts)) {
        outcome.value = std::move(*warning);
        return outcome;
    }
    // The entry checks run before the curve-table length, so a refused entry's warning takes
    // precedence over the short-table warning.
    if (input.curveRows.size() < static_cast<std::size_t>(kFlowLevels)) {
        outcome.value = SavingsWarning {shortCurveTableWarning(), QString()};
        return outcome;
    }
    const auto figures = figuresOf(input);
    if (const auto *computed = std::get_if<SavingsFigures>(&figures))
        outcome.value = computeResult(input, *computed);
    else if (const auto *problem = std::get_if<DayTypeProblem>(&figures))
        outcome.value = SavingsWarning {dayTypeProblemText(*problem, input.dayTariffTexts), {}};
    else
        outcome.value = SavingsWarning {
            tariffProblemText(std::get<TariffProblem>(figures), input.dayTariffTexts), {}};
    return outcome;
}

} // namespace zorvane
