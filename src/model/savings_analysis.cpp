#include "savings_analysis.h"

#include "model/figure_text.h"
#include "model/flow_control_method.h"
#include "model/number_text.h"

#include <algorithm>
#include <cmath>

namespace zorvane {

namespace {

constexpr double kPercent = 100.0;
constexpr double kKgPerTonne = 1000.0;
constexpr int kLastFanMethod = 4;

// The range in which an internal rate of return is looked for, and how closely it is pinned
// down. Bisection: the NPV falls steadily with the rate whenever every year's saving has the same
// sign, which holds for any escalation above -100 %.
constexpr double kIrrLowest = -0.99;
constexpr double kIrrHighest = 10.0;
constexpr double kIrrTolerance = 1e-12;
constexpr int kIrrMaxSteps = 200;

// The discounted cash flow of one case.
struct CashFlowCase
{
    double yearlySaving = 0.0; // S1
    double netInvestment = 0.0; // I
    int years = 0; // L
    double discountRate = 0.0; // d, a fraction
    double escalation = 0.0; // e, a fraction
};

double savingInYear(const CashFlowCase &c, int year)
{
    return c.yearlySaving * std::pow(1.0 + c.escalation, year - 1);
}

// -I + sum S_t / (1 + rate)^t
double presentValueAt(const CashFlowCase &c, double rate)
{
    double value = -c.netInvestment;
    for (int year = 1; year <= c.years; ++year)
        value += savingInYear(c, year) / std::pow(1.0 + rate, year);
    return value;
}

AnalysisFigure netPresentValue(const CashFlowCase &c)
{
    return AnalysisFigure::of(presentValueAt(c, c.discountRate));
}

AnalysisFigure internalRateOfReturnPercent(const CashFlowCase &c)
{
    if (c.netInvestment <= 0.0)
        return AnalysisFigure::notApplicable();
    double low = kIrrLowest;
    double high = kIrrHighest;
    const double valueLow = presentValueAt(c, low);
    const double valueHigh = presentValueAt(c, high);
    if (!std::isfinite(valueLow) || !std::isfinite(valueHigh))
        return AnalysisFigure::error();
    if (valueLow == 0.0)
        return AnalysisFigure::of(low * kPercent);
    if (valueHigh == 0.0)
        return AnalysisFigure::of(high * kPercent);
    if ((valueLow > 0.0) == (valueHigh > 0.0))
        return AnalysisFigure::notApplicable();
    const bool fallsWithRate = valueLow > 0.0;
    for (int step = 0; step < kIrrMaxSteps && high - low > kIrrTolerance; ++step) {
        const double middle = (low + high) / 2.0;
        const double value = presentValueAt(c, middle);
        if (!std::isfinite(value))
            return AnalysisFigure::error();
        if ((value > 0.0) == fallsWithRate)
            low = middle;
        else
            high = middle;
    }
    return AnalysisFigure::of((low + high) / 2.0 * kPercent);
}

// The cumulative flows of years 0..L.
std::vector<CashFlowPoint> cashFlow(const CashFlowCase &c)
{
    std::vector<CashFlowPoint> points;
    points.reserve(static_cast<std::size_t>(std::max(c.years, 0)) + 1);
    CashFlowPoint point {0, -c.netInvestment, -c.netInvestment};
    points.push_back(point);
    for (int year = 1; year <= c.years; ++year) {
        const double saving = savingInYear(c, year);
        point.year = year;
        point.cumulative += saving;
        point.cumulativeDiscounted += saving / std::pow(1.0 + c.discountRate, year);
        points.push_back(point);
    }
    return points;
}

// Where a cumulative flow first reaches zero, linear inside that year. 0 when nothing is to be
// paid back; N/A when the flow stays below zero for the whole life.
AnalysisFigure breakEvenYears(const std::vector<CashFlowPoint> &points, double CashFlowPoint::*flow)
{
    if (points.empty())
        return AnalysisFigure::error();
    if (points.front().*flow >= 0.0)
        return AnalysisFigure::of(0.0);
    for (std::size_t i = 1; i < points.size(); ++i) {
        const double before = points[i - 1].*flow;
        const double after = points[i].*flow;
        if (!std::isfinite(after))
            return AnalysisFigure::error();
        if (after >= 0.0)
            return AnalysisFigure::of(points[i - 1].year + (-before) / (after - before));
    }
    return AnalysisFigure::notApplicable();
}

CashFlowCase cashFlowCase(double yearlySaving, double netInvestment,
                          const AnalysisSettings &settings)
{
    return {yearlySaving, netInvestment, settings.serviceLifeYears,
            settings.discountRatePercent / kPercent, settings.escalationPercent / kPercent};
}

AnalysisFigure figureOf(std::optional<double> value)
{
    return value ? AnalysisFigure::of(*value) : AnalysisFigure::error();
}

// The NPV of a project whose yearly saving is that of input's calculation.
AnalysisFigure npvOfProject(const SavingsInput &input, const AnalysisSettings &settings)
{
    const std::optional<SavingsFigures> figures = savingsFigures(input);
    if (!figures || !figures->yearlySaving)
        return AnalysisFigure::error();
    return netPresentValue(cashFlowCase(*figures->yearlySaving, figures->netInvestment, settings));
}

EnergyAnalysis energyAnalysis(const SavingsFigures &figures, double operatingDays)
{
    const double present = figures.presentDailyEnergyKWh;
    const double drive = figures.driveDailyEnergyKWh;
    EnergyAnalysis energy;
    energy.presentDailyKWh = AnalysisFigure::of(present);
    energy.driveDailyKWh = AnalysisFigure::of(drive);
    energy.presentYearlyKWh = AnalysisFigure::of(present * operatingDays);
    energy.driveYearlyKWh = AnalysisFigure::of(drive * operatingDays);
    energy.savedYearlyKWh = AnalysisFigure::of(present * operatingDays - drive * operatingDays);
    // Taken per day, so that it stays defined when the days read as zero.
    energy.savedPercent = present == 0.0
        ? AnalysisFigure::notApplicable()
        : AnalysisFigure::of((present - drive) / present * kPercent);
    return energy;
}

std::vector<MethodAnalysis> methodComparison(const AnalysisInput &input)
{
    const QStringList columns = flowControlColumns();
    std::vector<MethodAnalysis> methods;
    for (int listIndex = 1; listIndex <= kPresentMethodCount; ++listIndex) {
        SavingsInput method = input.savings;
        method.project.flowControlIndex = listIndex;
        method.curveRows = input.methodCurves[static_cast<std::size_t>(listIndex - 1)];

        MethodAnalysis row;
        row.listIndex = listIndex;
        row.column = columns.at(listIndex - 1);
        row.fan = listIndex <= kLastFanMethod;
        row.projectMethod = listIndex == input.savings.project.flowControlIndex;
        if (const std::optional<SavingsFigures> figures = savingsFigures(method)) {
            row.yearlySaving = figureOf(figures->yearlySaving);
            row.paybackYears = paybackYearsFigure(figures->netInvestment, figures->yearlySaving);
            if (figures->yearlySaving)
                row.npv = netPresentValue(
                    cashFlowCase(*figures->yearlySaving, figures->netInvestment, input.settings));
        }
        methods.push_back(row);
    }
    return methods;
}

// The entry text moved by a factor, as the user would type it. Nothing when it overflows.
std::optional<QString> scaledText(const QString &text, double factor)
{
    const double value = leadingNumber(text) * factor;
    if (!std::isfinite(value))
        return std::nullopt;
    return numberText(value);
}

// The NPV with one factor at `scale` times its value, everything else as it is.
AnalysisFigure npvWith(const AnalysisInput &input, const SavingsFigures &base,
                       SensitivityFactor factor, double scale)
{
    AnalysisSettings settings = input.settings;
    const auto withEntry = [&](QString ProjectRecord::*entry) {
        SavingsInput changed = input.savings;
        const std::optional<QString> text = scaledText(changed.project.*entry, scale);
        if (!text)
            return AnalysisFigure::error();
        changed.project.*entry = *text;
        return npvOfProject(changed, settings);
    };
    const auto withBase = [&](double netInvestment) {
        if (!base.yearlySaving)
            return AnalysisFigure::error();
        return netPresentValue(cashFlowCase(*base.yearlySaving, netInvestment, settings));
    };
    switch (factor) {
    case SensitivityFactor::EnergyRate:
        return withEntry(&ProjectRecord::energyRate);
    case SensitivityFactor::LoadPower:
        return withEntry(&ProjectRecord::loadPower);
    case SensitivityFactor::OperatingDays:
        return withEntry(&ProjectRecord::operation);
    case SensitivityFactor::NetInvestment:
        return withBase(base.netInvestment * scale);
    case SensitivityFactor::DiscountRate:
        settings.discountRatePercent *= scale;
        return withBase(base.netInvestment);
    case SensitivityFactor::Escalation:
        settings.escalationPercent *= scale;
        return withBase(base.netInvestment);
    case SensitivityFactor::StaticHead:
        break; // moved by points, not by a share of itself: see plant_analysis.cpp
    }
    return AnalysisFigure::error();
}

std::vector<SensitivityAnalysis> sensitivity(const AnalysisInput &input, const SavingsFigures &base)
{
    std::vector<SensitivityAnalysis> rows;
    for (int i = 0; i < kSensitivityFactorCount; ++i) {
        SensitivityAnalysis row;
        row.factor = static_cast<SensitivityFactor>(i);
        row.npvLow = npvWith(input, base, row.factor, 1.0 - kSensitivityStep);
        row.npvHigh = npvWith(input, base, row.factor, 1.0 + kSensitivityStep);
        if (row.npvLow.isNumber() && row.npvHigh.isNumber())
            row.swing = AnalysisFigure::of(std::fabs(row.npvHigh.value - row.npvLow.value));
        rows.push_back(row);
    }
    // Ties keep the order of the factors; a factor without a swing goes last.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const SensitivityAnalysis &a, const SensitivityAnalysis &b) {
                         if (a.swing.isNumber() != b.swing.isNumber())
                             return a.swing.isNumber();
                         return a.swing.isNumber() && a.swing.value > b.swing.value;
                     });
    return rows;
}

} // namespace

AnalysisSettingLimits analysisSettingLimits(AnalysisSetting setting)
{
    // Wide enough for any real case: the dirtiest grids emit about 1.2 kg per kWh, drives last
    // a few decades, and money rarely costs more than 50 % a year.
    switch (setting) {
    case AnalysisSetting::GridFactor:
        return {0.0, 2.0, false};
    case AnalysisSetting::ServiceLife:
        return {1.0, 50.0, true};
    case AnalysisSetting::DiscountRate:
        return {0.0, 50.0, false};
    case AnalysisSetting::Escalation:
        return {-20.0, 50.0, false};
    }
    return {};
}

std::variant<double, SettingRefusal>
checkAnalysisSetting(AnalysisSetting setting, const QString &text, const QLocale &locale)
{
    const QString entry = text.trimmed();
    QLocale plain = QLocale::c();
    plain.setNumberOptions(QLocale::RejectGroupSeparator);
    QLocale regional = locale;
    regional.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    double value = plain.toDouble(entry, &ok);
    if (!ok)
        value = regional.toDouble(entry, &ok);
    if (!ok || !std::isfinite(value))
        return SettingRefusal::NotANumber;
    const AnalysisSettingLimits limits = analysisSettingLimits(setting);
    if (value < limits.lowest || value > limits.highest)
        return SettingRefusal::OutOfRange;
    if (limits.wholeNumber && value != std::floor(value))
        return SettingRefusal::NotWhole;
    return value + 0.0; // no -0
}

double analysisSettingValue(const AnalysisSettings &settings, AnalysisSetting setting)
{
    switch (setting) {
    case AnalysisSetting::GridFactor:
        return settings.gridFactorKgPerKWh;
    case AnalysisSetting::ServiceLife:
        return settings.serviceLifeYears;
    case AnalysisSetting::DiscountRate:
        return settings.discountRatePercent;
    case AnalysisSetting::Escalation:
        return settings.escalationPercent;
    }
    return 0.0;
}

void setAnalysisSettingValue(AnalysisSettings &settings, AnalysisSetting setting, double value)
{
    switch (setting) {
    case AnalysisSetting::GridFactor:
        settings.gridFactorKgPerKWh = value;
        break;
    case AnalysisSetting::ServiceLife:
        settings.serviceLifeYears = static_cast<int>(value);
        break;
    case AnalysisSetting::DiscountRate:
        settings.discountRatePercent = value;
        break;
    case AnalysisSetting::Escalation:
        settings.escalationPercent = value;
        break;
    }
}

std::array<QString, kAnalysisSettingCount> storedAnalysisSettings(const AnalysisSettings &settings)
{
    std::array<QString, kAnalysisSettingCount> texts;
    for (int i = 0; i < kAnalysisSettingCount; ++i)
        texts[static_cast<std::size_t>(i)]
            = numberText(analysisSettingValue(settings, static_cast<AnalysisSetting>(i)));
    return texts;
}

AnalysisSettings analysisSettingsFromStored(const std::array<QString, kAnalysisSettingCount> &texts)
{
    AnalysisSettings settings;
    for (int i = 0; i < kAnalysisSettingCount; ++i) {
        const auto setting = static_cast<AnalysisSetting>(i);
        // Stored texts are always plain numbers, whatever the user's format.
        const auto checked
            = checkAnalysisSetting(setting, texts[static_cast<std::size_t>(i)], QLocale::c());
        if (const double *value = std::get_if<double>(&checked))
            setAnalysisSettingValue(settings, setting, *value);
    }
    return settings;
}

QString sensitivityFactorKey(SensitivityFactor factor)
{
    switch (factor) {
    case SensitivityFactor::EnergyRate:
        return QStringLiteral("energyRate");
    case SensitivityFactor::LoadPower:
        return QStringLiteral("loadPower");
    case SensitivityFactor::OperatingDays:
        return QStringLiteral("operatingDays");
    case SensitivityFactor::NetInvestment:
        return QStringLiteral("netInvestment");
    case SensitivityFactor::DiscountRate:
        return QStringLiteral("discountRate");
    case SensitivityFactor::Escalation:
        return QStringLiteral("escalation");
    case SensitivityFactor::StaticHead:
        return QStringLiteral("staticHead");
    }
    return {};
}

LifetimeAnalysis lifetimeEconomics(std::optional<double> yearlySaving, double netInvestment,
                                   const AnalysisSettings &settings)
{
    LifetimeAnalysis lifetime;
    lifetime.yearlySaving = figureOf(yearlySaving);
    lifetime.netInvestment = AnalysisFigure::of(netInvestment);
    if (!lifetime.yearlySaving.isNumber() || !lifetime.netInvestment.isNumber()
        || settings.serviceLifeYears < 1)
        return lifetime; // every figure an error
    const CashFlowCase c = cashFlowCase(*yearlySaving, netInvestment, settings);
    lifetime.npv = netPresentValue(c);
    lifetime.irrPercent = internalRateOfReturnPercent(c);
    lifetime.cashFlow = cashFlow(c);
    lifetime.discountedPaybackYears
        = breakEvenYears(lifetime.cashFlow, &CashFlowPoint::cumulativeDiscounted);
    lifetime.paybackYears = breakEvenYears(lifetime.cashFlow, &CashFlowPoint::cumulative);
    lifetime.lifetimeNetSaving = AnalysisFigure::of(lifetime.cashFlow.back().cumulative);
    const bool finite = std::all_of(
        lifetime.cashFlow.begin(), lifetime.cashFlow.end(), [](const CashFlowPoint &p) {
            return std::isfinite(p.cumulative) && std::isfinite(p.cumulativeDiscounted);
        });
    if (!finite)
        lifetime.cashFlow.clear();
    return lifetime;
}

std::optional<AnalysisResult> analyseSavings(const AnalysisInput &input)
{
    const std::optional<SavingsFigures> figures = savingsFigures(input.savings);
    if (!figures)
        return std::nullopt;
    AnalysisResult result;
    result.energy = energyAnalysis(*figures, leadingNumber(input.savings.project.operation));
    const AnalysisFigure &saved = result.energy.savedYearlyKWh;
    result.co2SavedTonnesPerYear = saved.isNumber()
        ? AnalysisFigure::of(saved.value * input.settings.gridFactorKgPerKWh / kKgPerTonne)
        : AnalysisFigure::error();
    result.lifetime
        = lifetimeEconomics(figures->yearlySaving, figures->netInvestment, input.settings);
    result.methods = methodComparison(input);
    result.sensitivity = sensitivity(input, *figures);
    return result;
}

QString analysisFigureText(const AnalysisFigure &figure, int decimals, const QLocale &locale)
{
    return decimalText(figure, decimals, locale);
}

QString analysisMoneyText(const AnalysisFigure &figure, const QString &currency,
                          const QLocale &locale)
{
    return shownMoney(figure, currency, locale).text;
}

} // namespace zorvane
