#include "savings_analysis.h"

#include "model/figure_text.h"
#include "model/flow_control_method.h"
#include "model/number_text.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <tuple>
#include <utility>
#include <vector>

namespace zorvane {

namespace {

constexpr double kPercent = 100.0;
constexpr double kKgPerTonne = 1000.0;
constexpr int kLastFanMethod = 4;

// Where the internal rate of return is looked for, and how closely it is pinned down. With one
// outlay at year 0 and savings of one sign after it (any escalation above -100 % keeps the sign),
// the NPV falls steadily with the rate towards -I, so a positive saving has exactly one root above
// -100 %. The search starts on [-99 %, 1000 %] and doubles the upper end until the NPV there is
// below zero; bisection then narrows the bracket to kIrrTolerance (relative to the first upper
// end, so that rates below 1000 % are pinned down exactly as closely as ever).
constexpr double kIrrLowest = -0.99;
constexpr double kIrrFirstHighest = 10.0;
constexpr double kIrrTolerance = 1e-12;
constexpr int kIrrMaxSteps = 400;
constexpr int kIrrMaxDoublings = 1000;

// The discounted cash flow of one case.
struct CashFlowCase
{
    double yearlySaving = 0.0; // S1
    double netInvestment = 0.0; // I
    int years = 0; // L
    double discountRate = 0.0; // d, a fraction
    double escalation = 0.0; // e, a fraction
};

enum class PresentValueSign { Positive, Zero, Negative, NotFinite };

// The sign of the present value -I + sum S_t / (1 + rate)^t, without its pow() calls where the sign
// can be told for sure. The powers are first multiplied up year by year; they then differ from
// pow()'s by at most (t - 1) roundings plus pow()'s own error (under one unit in the last place),
// so each term by at most (t + 4) units of rounding, and the two sums by at most (3L + 5) units of
// rounding of the sum of the magnitudes (Higham, "Accuracy and Stability of Numerical Algorithms",
// 2nd ed., 4.2, for the sums). Beyond four times that bound the sign is pow()'s sign too; only a
// value closer to zero, or out of the normal range, is worked out with pow(), term by term as the
// definition.
PresentValueSign presentValueSign(const CashFlowCase &c, const std::vector<double> &savings,
                                  double rate)
{
    constexpr double kUnitRoundoff = std::numeric_limits<double>::epsilon() / 2.0;
    constexpr double kNormalLowest = 1e-250;
    constexpr double kNormalHighest = 1e250;
    const double base = 1.0 + rate;
    double power = 1.0;
    double value = -c.netInvestment;
    double magnitude = std::fabs(c.netInvestment);
    bool normal = true;
    for (int year = 1; year <= c.years; ++year) {
        power *= base;
        const double term = savings[static_cast<std::size_t>(year)] / power;
        value += term;
        magnitude += std::fabs(term);
        normal = normal && power > kNormalLowest && power < kNormalHighest;
    }
    const double bound = 4.0 * (3.0 * c.years + 5.0) * kUnitRoundoff * magnitude;
    if (normal && magnitude > kNormalLowest && magnitude < kNormalHighest
        && std::fabs(value) > bound)
        return value > 0.0 ? PresentValueSign::Positive : PresentValueSign::Negative;
    double exact = -c.netInvestment;
    for (int year = 1; year <= c.years; ++year)
        exact += savings[static_cast<std::size_t>(year)] / std::pow(base, year);
    if (!std::isfinite(exact))
        return PresentValueSign::NotFinite;
    if (exact == 0.0)
        return PresentValueSign::Zero;
    return exact > 0.0 ? PresentValueSign::Positive : PresentValueSign::Negative;
}

// -I + sum S_t / (1 + d)^t, on the savings and powers worked out once.
AnalysisFigure netPresentValue(const CashFlowCase &c, const std::vector<double> &savings,
                               const std::vector<double> &discount)
{
    double value = -c.netInvestment;
    for (std::size_t t = 1; t < savings.size(); ++t)
        value += savings[t] / discount[t];
    return AnalysisFigure::of(value);
}

AnalysisFigure internalRateOfReturnPercent(const CashFlowCase &c,
                                           const std::vector<double> &savings)
{
    if (c.netInvestment <= 0.0)
        return AnalysisFigure::notApplicable();
    const auto signAt = [&c, &savings](double rate) { return presentValueSign(c, savings, rate); };
    double low = kIrrLowest;
    const PresentValueSign signLow = signAt(low);
    if (signLow == PresentValueSign::NotFinite)
        return AnalysisFigure::error();
    if (signLow == PresentValueSign::Zero)
        return AnalysisFigure::of(low * kPercent);
    if (signLow == PresentValueSign::Negative)
        return AnalysisFigure::notApplicable(); // a loss, or not paid back even at -99 %
    double high = kIrrFirstHighest;
    PresentValueSign signHigh = signAt(high);
    for (int doubling = 0; signHigh == PresentValueSign::Positive; ++doubling) {
        if (doubling == kIrrMaxDoublings || !std::isfinite(high * 2.0))
            return AnalysisFigure::error();
        low = high;
        high *= 2.0;
        signHigh = signAt(high);
    }
    if (signHigh == PresentValueSign::NotFinite)
        return AnalysisFigure::error();
    if (signHigh == PresentValueSign::Zero)
        return AnalysisFigure::of(high * kPercent);
    for (int step = 0;
         step < kIrrMaxSteps && high - low > kIrrTolerance * std::max(1.0, high / kIrrFirstHighest);
         ++step) {
        const double middle = (low + high) / 2.0;
        const PresentValueSign sign = signAt(middle);
        if (sign == PresentValueSign::NotFinite)
            return AnalysisFigure::error();
        if (sign == PresentValueSign::Positive)
            low = middle;
        else
            high = middle;
    }
    return AnalysisFigure::of((low + high) / 2.0 * kPercent);
}

// The cumulative flows of years 0..L.
std::vector<CashFlowPoint> cashFlow(const CashFlowCase &c, const std::vector<double> &savings,
                                    const std::vector<double> &discount)
{
    std::vector<CashFlowPoint> points;
    points.reserve(static_cast<std::size_t>(std::max(c.years, 0)) + 1);
    CashFlowPoint point {0, -c.netInvestment, -c.netInvestment};
    points.push_back(point);
    for (int year = 1; year <= c.years; ++year) {
        const auto t = static_cast<std::size_t>(year);
        point.year = year;
        point.cumulative += savings[t];
        point.cumulativeDiscounted += savings[t] / discount[t];
        points.push_back(point);
    }
    return points;
}

// Where a cumulative flow reaches zero for good: after its last year below zero, linear inside
// the year that follows. 0 when it never is below zero; N/A when it ends the life below zero, so
// that a payback is shown exactly when the flow's final value (NPV, lifetime net saving) is not
// negative. A loss that starts from a rebate above the cost is no payback at year 0.
AnalysisFigure breakEvenYears(const std::vector<CashFlowPoint> &points, double CashFlowPoint::*flow)
{
    if (points.empty())
        return AnalysisFigure::error();
    std::size_t lastBelow = points.size();
    for (std::size_t i = points.size(); i-- > 0;) {
        if (points[i].*flow < 0.0) {
            lastBelow = i;
            break;
        }
    }
    if (lastBelow == points.size())
        return AnalysisFigure::of(0.0);
    if (lastBelow + 1 == points.size())
        return AnalysisFigure::notApplicable();
    const double before = points[lastBelow].*flow;
    const double after = points[lastBelow + 1].*flow;
    if (!std::isfinite(before) || !std::isfinite(after))
        return AnalysisFigure::error();
    return AnalysisFigure::of(points[lastBelow].year + (-before) / (after - before));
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

// A sum of money of the calculation as the analysis takes it: an error wherever the results
// screen shows "ERR" for it (overflowed, or too long for the label).
std::optional<double> moneyOnResults(std::optional<double> value, MoneyLabel label,
                                     const SavingsInput &input)
{
    if (!moneyFitsLabel(value, label, input.project.currencyUnits, input.locale))
        return std::nullopt;
    return value;
}

// An energy as the analysis shows it: an error beyond the widest figure the results screen shows
// (14 characters, "99,999,999,999"), far above any real plant (250 kW all year is 2.2 GWh).
AnalysisFigure energyFigure(double kWh)
{
    constexpr double kLargestShownKWh = 1e11;
    return std::fabs(kWh) < kLargestShownKWh ? AnalysisFigure::of(kWh) : AnalysisFigure::error();
}

// The yearly saving and the net investment of a calculation, as far as the results screen shows
// them; the net investment is held to the yearly label's width as well.
struct ShownEconomics
{
    std::optional<double> yearlySaving;
    std::optional<double> netInvestment;
};

ShownEconomics shownEconomics(const SavingsFigures &figures, const SavingsInput &input)
{
    return {moneyOnResults(figures.yearlySaving, MoneyLabel::Yearly, input),
            moneyOnResults(figures.netInvestment, MoneyLabel::Yearly, input)};
}

// The factors with the escalation, or the discount rate, of settings in place of those of
// factors; both when the life changes.
enum class YearFactor { Growth, Discount, Both };

YearFactors withYearFactors(YearFactors factors, const AnalysisSettings &settings, YearFactor which)
{
    factors.settings = settings;
    // growth[t] makes the saving of year t, S1 * (1 + e)^(t - 1); discount[t] is its divisor.
    const CashFlowCase c = cashFlowCase(0.0, 0.0, settings);
    const auto size = static_cast<std::size_t>(std::max(c.years, 0)) + 1;
    factors.growth.resize(size);
    factors.discount.resize(size);
    for (int year = 1; year <= c.years; ++year) {
        const auto t = static_cast<std::size_t>(year);
        if (which != YearFactor::Discount)
            factors.growth[t] = std::pow(1.0 + c.escalation, year - 1);
        if (which != YearFactor::Growth)
            factors.discount[t] = std::pow(1.0 + c.discountRate, year);
    }
    return factors;
}

// -I + sum S_t / (1 + d)^t of the case, term by term the same arithmetic on the shared factors.
AnalysisFigure npvOf(std::optional<double> yearlySaving, std::optional<double> netInvestment,
                     const YearFactors &factors)
{
    if (!yearlySaving || !netInvestment)
        return AnalysisFigure::error();
    double value = -*netInvestment;
    for (std::size_t t = 1; t < factors.discount.size(); ++t)
        value += *yearlySaving * factors.growth[t] / factors.discount[t];
    return AnalysisFigure::of(value);
}

EnergyAnalysis energyAnalysis(const SavingsFigures &figures)
{
    const double present = figures.presentDailyEnergyKWh;
    const double drive = figures.driveDailyEnergyKWh;
    // The days box as read, or with day types their days: the year the figures were priced over.
    const double operatingDays = figures.operatingDays;
    EnergyAnalysis energy;
    energy.presentDailyKWh = energyFigure(present);
    energy.driveDailyKWh = energyFigure(drive);
    energy.presentYearlyKWh = energyFigure(present * operatingDays);
    energy.driveYearlyKWh = energyFigure(drive * operatingDays);
    energy.savedYearlyKWh = energyFigure(present * operatingDays - drive * operatingDays);
    // Taken per day, so that it stays defined when the days read as zero.
    if (!energy.presentDailyKWh.isNumber() || !energy.driveDailyKWh.isNumber())
        energy.savedPercent = AnalysisFigure::error();
    else if (present == 0.0)
        energy.savedPercent = AnalysisFigure::notApplicable();
    else
        energy.savedPercent = AnalysisFigure::of((present - drive) / present * kPercent);
    return energy;
}

std::vector<MethodAnalysis> methodComparison(const AnalysisInput &input, const YearFactors &factors)
{
    const QStringList columns = flowControlColumns();
    std::vector<MethodAnalysis> methods;
    methods.reserve(kPresentMethodCount);
    // One copy of the project for all seven: only the method and its curves change.
    SavingsInput method = input.savings;
    for (int listIndex = 1; listIndex <= kPresentMethodCount; ++listIndex) {
        method.project.flowControlIndex = listIndex;
        method.curveRows = input.methodCurves[static_cast<std::size_t>(listIndex - 1)];

        MethodAnalysis row;
        row.listIndex = listIndex;
        row.column = columns.at(listIndex - 1);
        row.fan = listIndex <= kLastFanMethod;
        row.projectMethod = listIndex == input.savings.project.flowControlIndex;
        if (const std::optional<SavingsFigures> figures = savingsFigures(method)) {
            const ShownEconomics shown = shownEconomics(*figures, method);
            row.yearlySaving = figureOf(shown.yearlySaving);
            row.paybackYears = shown.yearlySaving
                ? paybackYearsFigure(figures->netInvestment, figures->yearlySaving)
                : AnalysisFigure::error();
            row.npv = npvOf(shown.yearlySaving, shown.netInvestment, factors);
        }
        methods.push_back(row);
    }
    return methods;
}

// The project with every step's hours moved `steps` flow steps (-1 down, +1 up); hours that
// would leave 0..100 % flow stay at the end step. The day total stays as it was. With day types,
// which make the duty cycle then, every hour of every day type moves instead, so the prices and
// the demand window meet the shifted flow at the same hours.
ProjectRecord withDutyCycleShifted(const ProjectRecord &project, int steps)
{
    if (!project.dayTypes.empty()) {
        ProjectRecord shifted = project;
        for (DayType &dayType : shifted.dayTypes) {
            for (int &step : dayType.flowSteps)
                step = std::clamp(step + steps, 0, kTopFlowStep);
        }
        return shifted;
    }
    std::array<double, kFlowLevels> hours {};
    for (int level = 0; level < kFlowLevels; ++level) {
        const int target = std::clamp(level + steps, 0, kFlowLevels - 1);
        hours[static_cast<std::size_t>(target)]
            += leadingNumber(project.hourEntries[static_cast<std::size_t>(level)]);
    }
    ProjectRecord shifted = project;
    for (int level = 0; level < kFlowLevels; ++level)
        shifted.hourEntries[static_cast<std::size_t>(level)]
            = numberText(hours[static_cast<std::size_t>(level)]);
    return shifted;
}

double clampedSetting(AnalysisSetting setting, double value)
{
    const AnalysisSettingLimits limits = analysisSettingLimits(setting);
    return std::clamp(value, limits.lowest, limits.highest);
}

// The NPV with one factor set to `varied` (see SensitivityAnalysis), everything else as it is.
AnalysisFigure npvWith(const AnalysisInput &input, const ShownEconomics &base,
                       const YearFactors &baseFactors, SensitivityFactor factor, double varied)
{
    AnalysisSettings settings = input.settings;
    const auto scaled = [varied](std::optional<double> value) -> std::optional<double> {
        if (!value)
            return std::nullopt;
        return *value * varied;
    };
    switch (factor) {
    case SensitivityFactor::YearlySaving:
        return npvOf(scaled(base.yearlySaving), base.netInvestment, baseFactors);
    case SensitivityFactor::NetInvestment:
        return npvOf(base.yearlySaving, scaled(base.netInvestment), baseFactors);
    case SensitivityFactor::DiscountRate:
        settings.discountRatePercent = varied;
        return npvOf(base.yearlySaving, base.netInvestment,
                     withYearFactors(baseFactors, settings, YearFactor::Discount));
    case SensitivityFactor::Escalation:
        settings.escalationPercent = varied;
        return npvOf(base.yearlySaving, base.netInvestment,
                     withYearFactors(baseFactors, settings, YearFactor::Growth));
    case SensitivityFactor::ServiceLife:
        settings.serviceLifeYears = static_cast<int>(varied);
        return npvOf(base.yearlySaving, base.netInvestment,
                     withYearFactors({}, settings, YearFactor::Both));
    case SensitivityFactor::DutyCycle: {
        SavingsInput shifted = input.savings;
        shifted.project = withDutyCycleShifted(input.savings.project, static_cast<int>(varied));
        const std::optional<SavingsFigures> figures = savingsFigures(shifted);
        if (!figures)
            return AnalysisFigure::error();
        return npvOf(shownEconomics(*figures, shifted).yearlySaving, base.netInvestment,
                     baseFactors);
    }
    case SensitivityFactor::StaticHead:
        break; // moved by points, not by a share of itself: see plant_analysis.cpp
    }
    return AnalysisFigure::error();
}

// The two values a factor takes: below and above the project's own.
std::pair<double, double> variedValues(SensitivityFactor factor, const AnalysisSettings &settings)
{
    switch (factor) {
    case SensitivityFactor::YearlySaving:
    case SensitivityFactor::NetInvestment:
        return {1.0 - kSensitivityShare, 1.0 + kSensitivityShare};
    case SensitivityFactor::DiscountRate:
        return {clampedSetting(AnalysisSetting::DiscountRate,
                               settings.discountRatePercent - kSensitivityRatePoints),
                clampedSetting(AnalysisSetting::DiscountRate,
                               settings.discountRatePercent + kSensitivityRatePoints)};
    case SensitivityFactor::Escalation:
        return {clampedSetting(AnalysisSetting::Escalation,
                               settings.escalationPercent - kSensitivityRatePoints),
                clampedSetting(AnalysisSetting::Escalation,
                               settings.escalationPercent + kSensitivityRatePoints)};
    case SensitivityFactor::ServiceLife:
        return {clampedSetting(AnalysisSetting::ServiceLife,
                               settings.serviceLifeYears - kSensitivityLifeYears),
                clampedSetting(AnalysisSetting::ServiceLife,
                               settings.serviceLifeYears + kSensitivityLifeYears)};
    case SensitivityFactor::DutyCycle:
        return {-1.0, 1.0};
    case SensitivityFactor::StaticHead:
        break; // the plant's own: see plant_analysis.cpp
    }
    return {};
}

std::vector<SensitivityAnalysis> sensitivity(const AnalysisInput &input, const ShownEconomics &base,
                                             const YearFactors &baseFactors)
{
    std::vector<SensitivityAnalysis> rows;
    for (int i = 0; i < kSensitivityFactorCount; ++i) {
        SensitivityAnalysis row;
        row.factor = static_cast<SensitivityFactor>(i);
        std::tie(row.variedLow, row.variedHigh) = variedValues(row.factor, input.settings);
        row.npvLow = npvWith(input, base, baseFactors, row.factor, row.variedLow);
        row.npvHigh = npvWith(input, base, baseFactors, row.factor, row.variedHigh);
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
    case SensitivityFactor::YearlySaving:
        return QStringLiteral("yearlySaving");
    case SensitivityFactor::NetInvestment:
        return QStringLiteral("netInvestment");
    case SensitivityFactor::DiscountRate:
        return QStringLiteral("discountRate");
    case SensitivityFactor::Escalation:
        return QStringLiteral("escalation");
    case SensitivityFactor::ServiceLife:
        return QStringLiteral("serviceLife");
    case SensitivityFactor::DutyCycle:
        return QStringLiteral("dutyCycle");
    case SensitivityFactor::StaticHead:
        return QStringLiteral("staticHead");
    }
    return {};
}

namespace {

LifetimeAnalysis lifetimeOn(std::optional<double> yearlySaving, double netInvestment,
                            const YearFactors &factors)
{
    const AnalysisSettings &settings = factors.settings;
    LifetimeAnalysis lifetime;
    lifetime.yearlySaving = figureOf(yearlySaving);
    lifetime.netInvestment = AnalysisFigure::of(netInvestment);
    if (!lifetime.yearlySaving.isNumber() || !lifetime.netInvestment.isNumber()
        || settings.serviceLifeYears < 1)
        return lifetime; // every figure an error
    const CashFlowCase c = cashFlowCase(*yearlySaving, netInvestment, settings);
    // Each year's saving and discount worked out once for the NPV, the rate and the cash flow:
    // S_t = S1 * (1 + e)^(t - 1).
    std::vector<double> savings(factors.growth.size(), 0.0);
    for (std::size_t t = 1; t < savings.size(); ++t)
        savings[t] = c.yearlySaving * factors.growth[t];
    const std::vector<double> &discount = factors.discount;
    lifetime.npv = netPresentValue(c, savings, discount);
    lifetime.irrPercent = internalRateOfReturnPercent(c, savings);
    lifetime.cashFlow = cashFlow(c, savings, discount);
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
    return lifetimeOn(yearlySaving, netInvestment, yearFactors(settings));
}

YearFactors yearFactors(const AnalysisSettings &settings)
{
    return withYearFactors({}, settings, YearFactor::Both);
}

std::optional<AnalysisResult> analyseSavings(const AnalysisInput &input)
{
    const std::optional<SavingsFigures> figures = savingsFigures(input.savings);
    if (!figures)
        return std::nullopt;
    AnalysisResult result;
    result.energy = energyAnalysis(*figures);
    const AnalysisFigure &saved = result.energy.savedYearlyKWh;
    result.co2SavedTonnesPerYear = saved.isNumber()
        ? AnalysisFigure::of(saved.value * input.settings.gridFactorKgPerKWh / kKgPerTonne)
        : AnalysisFigure::error();
    YearFactors ownFactors;
    const YearFactors *factors = input.yearFactors.get();
    if (!factors || factors->settings != input.settings) {
        ownFactors = yearFactors(input.settings);
        factors = &ownFactors;
    }
    const ShownEconomics shown = shownEconomics(*figures, input.savings);
    if (shown.netInvestment) {
        result.lifetime = lifetimeOn(shown.yearlySaving, *shown.netInvestment, *factors);
    } else {
        result.lifetime = lifetimeOn(std::nullopt, 0.0, *factors);
        result.lifetime.yearlySaving = figureOf(shown.yearlySaving);
        result.lifetime.netInvestment = AnalysisFigure::error();
    }
    if (input.ownFiguresOnly)
        return result;
    result.methods = methodComparison(input, *factors);
    result.sensitivity = sensitivity(input, shown, *factors);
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
