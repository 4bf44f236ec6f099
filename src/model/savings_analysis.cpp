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

// The year factors of a discount rate d and an escalation e over a life of L years, each pow()
// worked out once: the NPVs of the method comparison and of the sensitivity share them, and
// the IRR search walks the same savings at every trial rate. Every factor is the very pow() the
// formula names, so every figure is the one the formula gives term by term.
struct YearFactors
{
    int years = 0; // L
    double discountRate = 0.0; // d, a fraction
    double escalation = 0.0; // e, a fraction
    std::vector<double> growth; // [t] = (1 + e)^(t - 1), t = 1..L
    std::vector<double> discount; // [t] = (1 + d)^t, t = 1..L
};

// Only what changes with the settings is worked out again: the sensitivity moves the discount
// rate or the escalation alone.
YearFactors yearFactors(const AnalysisSettings &settings, const YearFactors *unchanged = nullptr)
{
    YearFactors factors;
    factors.years = settings.serviceLifeYears;
    factors.discountRate = settings.discountRatePercent / kPercent;
    factors.escalation = settings.escalationPercent / kPercent;
    const bool sameYears = unchanged && unchanged->years == factors.years;
    if (sameYears && unchanged->escalation == factors.escalation)
        factors.growth = unchanged->growth;
    if (sameYears && unchanged->discountRate == factors.discountRate)
        factors.discount = unchanged->discount;
    const auto size = static_cast<std::size_t>(std::max(factors.years, 0)) + 1;
    const bool growthKnown = !factors.growth.empty();
    const bool discountKnown = !factors.discount.empty();
    factors.growth.resize(size);
    factors.discount.resize(size);
    for (int year = 1; year <= factors.years; ++year) {
        const auto t = static_cast<std::size_t>(year);
        if (!growthKnown)
            factors.growth[t] = std::pow(1.0 + factors.escalation, year - 1);
        if (!discountKnown)
            factors.discount[t] = std::pow(1.0 + factors.discountRate, year);
    }
    return factors;
}

// The discounted cash flow of one case.
struct CashFlowCase
{
    double yearlySaving = 0.0; // S1
    double netInvestment = 0.0; // I
    const YearFactors *factors = nullptr; // L, d and e
};

double savingInYear(const CashFlowCase &c, int year)
{
    return c.yearlySaving * c.factors->growth[static_cast<std::size_t>(year)];
}

// -I + sum S_t / (1 + rate)^t
double presentValueAt(const CashFlowCase &c, double rate)
{
    double value = -c.netInvestment;
    for (int year = 1; year <= c.factors->years; ++year)
        value += savingInYear(c, year) / std::pow(1.0 + rate, year);
    return value;
}

enum class PresentValueSign { Positive, Zero, Negative, NotFinite };

// Whether presentValueAt(c, rate) is above zero, without its pow() calls where that can be
// told for sure. The powers are first multiplied up year by year; they then differ from pow()'s
// by at most (t - 1) roundings plus pow()'s own error (under one unit in the last place), so
// each term by at most (t + 4) units of rounding, and the two sums by at most (3L + 5) units of
// rounding of the sum of the magnitudes (Higham, "Accuracy and Stability of Numerical
// Algorithms", 2nd ed., 4.2, for the sums). Beyond four times that bound the sign is pow()'s
// sign too; only a value closer to zero, or out of the normal range, is worked out with pow().
PresentValueSign presentValueSign(const CashFlowCase &c, double rate)
{
    constexpr double kUnitRoundoff = std::numeric_limits<double>::epsilon() / 2.0;
    constexpr double kNormalLowest = 1e-250;
    constexpr double kNormalHighest = 1e250;
    const int years = c.factors->years;
    const double base = 1.0 + rate;
    double power = 1.0;
    double value = -c.netInvestment;
    double magnitude = std::fabs(c.netInvestment);
    bool normal = true;
    for (int year = 1; year <= years; ++year) {
        power *= base;
        const double term = savingInYear(c, year) / power;
        value += term;
        magnitude += std::fabs(term);
        normal = normal && power > kNormalLowest && power < kNormalHighest;
    }
    const double bound = 4.0 * (3.0 * years + 5.0) * kUnitRoundoff * magnitude;
    if (normal && magnitude > kNormalLowest && magnitude < kNormalHighest
        && std::fabs(value) > bound)
        return value > 0.0 ? PresentValueSign::Positive : PresentValueSign::Negative;
    const double exact = presentValueAt(c, rate);
    if (!std::isfinite(exact))
        return PresentValueSign::NotFinite;
    if (exact == 0.0)
        return PresentValueSign::Zero;
    return exact > 0.0 ? PresentValueSign::Positive : PresentValueSign::Negative;
}

// -I + sum S_t / (1 + d)^t
AnalysisFigure netPresentValue(const CashFlowCase &c)
{
    double value = -c.netInvestment;
    for (int year = 1; year <= c.factors->years; ++year)
        value += savingInYear(c, year) / c.factors->discount[static_cast<std::size_t>(year)];
    return AnalysisFigure::of(value);
}

AnalysisFigure internalRateOfReturnPercent(const CashFlowCase &c)
{
    if (c.netInvestment <= 0.0)
        return AnalysisFigure::notApplicable();
    double low = kIrrLowest;
    double high = kIrrHighest;
    const PresentValueSign signLow = presentValueSign(c, low);
    const PresentValueSign signHigh = presentValueSign(c, high);
    if (signLow == PresentValueSign::NotFinite || signHigh == PresentValueSign::NotFinite)
        return AnalysisFigure::error();
    if (signLow == PresentValueSign::Zero)
        return AnalysisFigure::of(low * kPercent);
    if (signHigh == PresentValueSign::Zero)
        return AnalysisFigure::of(high * kPercent);
    if (signLow == signHigh)
        return AnalysisFigure::notApplicable();
    const bool fallsWithRate = signLow == PresentValueSign::Positive;
    for (int step = 0; step < kIrrMaxSteps && high - low > kIrrTolerance; ++step) {
        const double middle = (low + high) / 2.0;
        const PresentValueSign sign = presentValueSign(c, middle);
        if (sign == PresentValueSign::NotFinite)
            return AnalysisFigure::error();
        if ((sign == PresentValueSign::Positive) == fallsWithRate)
            low = middle;
        else
            high = middle;
    }
    return AnalysisFigure::of((low + high) / 2.0 * kPercent);
}

// The cumulative flows of years 0..L.
std::vector<CashFlowPoint> cashFlow(const CashFlowCase &c)
{
    const int years = c.factors->years;
    std::vector<CashFlowPoint> points;
    points.reserve(static_cast<std::size_t>(std::max(years, 0)) + 1);
    CashFlowPoint point {0, -c.netInvestment, -c.netInvestment};
    points.push_back(point);
    for (int year = 1; year <= years; ++year) {
        const double saving = savingInYear(c, year);
        point.year = year;
        point.cumulative += saving;
        point.cumulativeDiscounted += saving / c.factors->discount[static_cast<std::size_t>(year)];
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

CashFlowCase cashFlowCase(double yearlySaving, double netInvestment, const YearFactors &factors)
{
    return {yearlySaving, netInvestment, &factors};
}

AnalysisFigure figureOf(std::optional<double> value)
{
    return value ? AnalysisFigure::of(*value) : AnalysisFigure::error();
}

// The NPV of a project whose yearly saving is that of input's calculation.
AnalysisFigure npvOfProject(const SavingsInput &input, const YearFactors &factors)
{
    const std::optional<SavingsFigures> figures = savingsFigures(input);
    if (!figures || !figures->yearlySaving)
        return AnalysisFigure::error();
    return netPresentValue(cashFlowCase(*figures->yearlySaving, figures->netInvestment, factors));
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

std::vector<MethodAnalysis> methodComparison(const AnalysisInput &input, const YearFactors &factors)
{
    const QStringList columns = flowControlColumns();
    std::vector<MethodAnalysis> methods;
    methods.reserve(kPresentMethodCount);
    SavingsInput method = input.savings; // one copy, its method and curves changed in turn
    for (int listIndex = 1; listIndex <= kPresentMethodCount; ++listIndex) {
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
                    cashFlowCase(*figures->yearlySaving, figures->netInvestment, factors));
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
                       const YearFactors &factors, SensitivityFactor factor, double scale)
{
    AnalysisSettings settings = input.settings;
    const auto withEntry = [&](QString ProjectRecord::*entry) {
        SavingsInput changed = input.savings;
        const std::optional<QString> text = scaledText(changed.project.*entry, scale);
        if (!text)
            return AnalysisFigure::error();
        changed.project.*entry = *text;
        return npvOfProject(changed, factors);
    };
    const auto withBase = [&](double netInvestment, const YearFactors &rates) {
        if (!base.yearlySaving)
            return AnalysisFigure::error();
        return netPresentValue(cashFlowCase(*base.yearlySaving, netInvestment, rates));
    };
    switch (factor) {
    case SensitivityFactor::EnergyRate:
        return withEntry(&ProjectRecord::energyRate);
    case SensitivityFactor::LoadPower:
        return withEntry(&ProjectRecord::loadPower);
    case SensitivityFactor::OperatingDays:
        return withEntry(&ProjectRecord::operation);
    case SensitivityFactor::NetInvestment:
        return withBase(base.netInvestment * scale, factors);
    case SensitivityFactor::DiscountRate:
        settings.discountRatePercent *= scale;
        return withBase(base.netInvestment, yearFactors(settings, &factors));
    case SensitivityFactor::Escalation:
        settings.escalationPercent *= scale;
        return withBase(base.netInvestment, yearFactors(settings, &factors));
    }
    return AnalysisFigure::error();
}

std::vector<SensitivityAnalysis> sensitivity(const AnalysisInput &input, const SavingsFigures &base,
                                             const YearFactors &factors)
{
    std::vector<SensitivityAnalysis> rows;
    for (int i = 0; i < kSensitivityFactorCount; ++i) {
        SensitivityAnalysis row;
        row.factor = static_cast<SensitivityFactor>(i);
        row.npvLow = npvWith(input, base, factors, row.factor, 1.0 - kSensitivityStep);
        row.npvHigh = npvWith(input, base, factors, row.factor, 1.0 + kSensitivityStep);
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
    }
    return {};
}

namespace {

LifetimeAnalysis lifetimeEconomics(std::optional<double> yearlySaving, double netInvestment,
                                   const YearFactors &factors)
{
    LifetimeAnalysis lifetime;
    lifetime.yearlySaving = figureOf(yearlySaving);
    lifetime.netInvestment = AnalysisFigure::of(netInvestment);
    if (!lifetime.yearlySaving.isNumber() || !lifetime.netInvestment.isNumber()
        || factors.years < 1)
        return lifetime; // every figure an error
    const CashFlowCase c = cashFlowCase(*yearlySaving, netInvestment, factors);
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

} // namespace

LifetimeAnalysis lifetimeEconomics(std::optional<double> yearlySaving, double netInvestment,
                                   const AnalysisSettings &settings)
{
    return lifetimeEconomics(yearlySaving, netInvestment, yearFactors(settings));
}

std::optional<AnalysisResult> analyseSavings(const AnalysisInput &input)
{
    const std::optional<SavingsFigures> figures = savingsFigures(input.savings);
    if (!figures)
        return std::nullopt;
    const YearFactors factors = yearFactors(input.settings);
    AnalysisResult result;
    result.energy = energyAnalysis(*figures, leadingNumber(input.savings.project.operation));
    const AnalysisFigure &saved = result.energy.savedYearlyKWh;
    result.co2SavedTonnesPerYear = saved.isNumber()
        ? AnalysisFigure::of(saved.value * input.settings.gridFactorKgPerKWh / kKgPerTonne)
        : AnalysisFigure::error();
    result.lifetime = lifetimeEconomics(figures->yearlySaving, figures->netInvestment, factors);
    if (input.ownFiguresOnly)
        return result;
    result.methods = methodComparison(input, factors);
    result.sensitivity = sensitivity(input, *figures, factors);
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
