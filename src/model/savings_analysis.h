#pragma once

// The analysis behind the results: what the saving means in energy, carbon and money over the
// inverter's life, how the seven present methods compare on the same project, and which input
// moves the result most.
//
// It builds on the savings calculation's own figures (savingsFigures()), so it agrees with the
// results screen: the yearly saving S1 of the economics is the value of the yearly saving's raw
// text, the daily energies are the calculation's DriveDailyEnergy and PresentDailyEnergy. The
// every-method comparison and the sensitivity run the same calculation again on changed inputs.
// Plain logic: no widget, so the analysis screen, its printed page and the command line share it.
//
// Economics over the service life L with discount rate d, yearly price escalation e and the net
// investment I (inverter cost less the rebate), the usual discounted cash flow:
//   S_t = S1 * (1 + e)^(t - 1)                     saving in year t = 1..L
//   NPV = -I + sum S_t / (1 + d)^t
//   IRR = the r with -I + sum S_t / (1 + r)^t = 0
//   discounted payback: where -I + sum_{k<=t} S_k / (1 + d)^k reaches 0 for good (it stays at or
//   above 0 to the end of the life), linear inside the year; so it exists exactly when NPV >= 0.
//   lifetime net saving = sum S_t - I.
// The investment falls at year 0, each year's saving at the end of its year, and the escalation
// first raises the saving of year 2.
//
// A figure that the results screen would show as "ERR" (a money text longer than its label) is an
// error here too, and so is every figure built on it: the analysis never shows a number the
// results screen refuses.

#include "model/figure.h"
#include "model/flow_control_method.h"
#include "model/savings_calculation.h"

#include <QLocale>
#include <QString>

#include <array>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

namespace zorvane {

// The four settings of the analysis, as the user sets them.
struct AnalysisSettings
{
    // kg CO2e per kWh of grid electricity. A round figure between the US grid average (EPA
    // eGRID2022, about 0.37 kg CO2e/kWh) and the world's generation average (Ember, Global
    // Electricity Review 2024: about 0.48 kg CO2/kWh in 2023); the user sets the local grid's own
    // factor.
    double gridFactorKgPerKWh = 0.4;
    int serviceLifeYears = 15;
    double discountRatePercent = 5.0;
    double escalationPercent = 2.0; // yearly rise of the energy price

    bool operator==(const AnalysisSettings &) const = default;
};

// The settings one by one, for the entry checks and their storage.
enum class AnalysisSetting { GridFactor, ServiceLife, DiscountRate, Escalation };
inline constexpr int kAnalysisSettingCount = 4;

struct AnalysisSettingLimits
{
    double lowest = 0.0;
    double highest = 0.0;
    bool wholeNumber = false;
};
AnalysisSettingLimits analysisSettingLimits(AnalysisSetting setting);

enum class SettingRefusal {
    NotANumber, // empty, or not a number in either form
    OutOfRange,
    NotWhole,
};

// The value of an entered setting, or why it is refused. The decimal separator may be "." or the
// one of locale; digit grouping is not accepted (these are small numbers, and "1,5" must not be
// read as 15).
std::variant<double, SettingRefusal>
checkAnalysisSetting(AnalysisSetting setting, const QString &text, const QLocale &locale);

double analysisSettingValue(const AnalysisSettings &settings, AnalysisSetting setting);
// value must have passed the check.
void setAnalysisSettingValue(AnalysisSettings &settings, AnalysisSetting setting, double value);

// The settings as stored, one plain number text each ("0.4", "15", "5", "2"), in the order of
// AnalysisSetting; and back. A stored text that is missing or fails its check gives the default.
std::array<QString, kAnalysisSettingCount> storedAnalysisSettings(const AnalysisSettings &settings);
AnalysisSettings
analysisSettingsFromStored(const std::array<QString, kAnalysisSettingCount> &texts);

// One figure of the analysis: a finite number, or why there is none.
using AnalysisFigure = Figure;

struct EnergyAnalysis
{
    AnalysisFigure presentDailyKWh; // PresentDailyEnergy
    AnalysisFigure driveDailyKWh; // DriveDailyEnergy
    AnalysisFigure presentYearlyKWh; // times the operating days
    AnalysisFigure driveYearlyKWh;
    AnalysisFigure savedYearlyKWh;
    AnalysisFigure savedPercent; // of the present method's energy; N/A when that is zero
};

// The cumulative cash flow at the end of a year (year 0: the investment alone).
struct CashFlowPoint
{
    int year = 0;
    double cumulative = 0.0;
    double cumulativeDiscounted = 0.0;
};

struct LifetimeAnalysis
{
    AnalysisFigure yearlySaving; // S1
    AnalysisFigure netInvestment; // I
    AnalysisFigure npv;
    AnalysisFigure irrPercent; // N/A when I <= 0 or no rate above -99 % fits; no upper limit
    AnalysisFigure discountedPaybackYears; // 0 when never below 0; N/A when NPV < 0
    AnalysisFigure paybackYears; // the same without discounting: the plain break-even
    AnalysisFigure lifetimeNetSaving;
    std::vector<CashFlowPoint> cashFlow; // years 0..L; empty when S1 or I is no number
};

// One present method on the project's duty cycle, load, rate, days and costs, against its
// inverter curve.
struct MethodAnalysis
{
    int listIndex = 0; // 1..7, the method list's order
    QString column; // the method's fixed English name, the curve table's column
    bool fan = false; // fan methods are 1..4, pump methods 5..7
    bool projectMethod = false; // the method the project itself uses
    AnalysisFigure yearlySaving;
    AnalysisFigure paybackYears; // as the results screen would show it for this method
    AnalysisFigure npv;
};

// What the sensitivity varies, each in its own way. Energy rate, load power and operating days
// all scale the yearly saving alike, so they are one factor.
enum class SensitivityFactor {
    YearlySaving, // S1 at -20 % and +20 %
    NetInvestment, // I at -20 % and +20 %
    DiscountRate, // d 2 points down and up, kept inside the setting's limits
    Escalation, // e 2 points down and up, kept inside the setting's limits
    ServiceLife, // L 5 years shorter and longer, kept inside the setting's limits
    // Every step's hours moved one flow step down and up, the ends kept at 0 and 100 %; with day
    // types every hour of each day type is moved, at its own price and in its demand window.
    DutyCycle,
    // The plant model's static head, moved by kStaticHeadSensitivityPoints either way; only for a
    // project on the plant model, added by analysePlant() (plant_analysis.h).
    StaticHead,
};
// The factors that analyseSavings() moves, the first six of SensitivityFactor.
inline constexpr int kSensitivityFactorCount = 6;
inline constexpr double kSensitivityShare = 0.2; // of the yearly saving and the net investment
inline constexpr double kSensitivityRatePoints = 2.0; // of the discount rate and the escalation
inline constexpr int kSensitivityLifeYears = 5;

// A stable name of the factor for machine-readable output ("yearlySaving", "netInvestment", ...).
QString sensitivityFactorKey(SensitivityFactor factor);

struct SensitivityAnalysis
{
    SensitivityFactor factor = SensitivityFactor::YearlySaving;
    // What the factor was set to for the low and the high NPV: the share of its value (0.8, 1.2),
    // the rate in %, the life in years, the flow steps moved (-1, +1), or the static head in %.
    double variedLow = 0.0;
    double variedHigh = 0.0;
    AnalysisFigure npvLow; // the NPV with the factor at variedLow
    AnalysisFigure npvHigh; // at variedHigh
    AnalysisFigure swing; // |npvHigh - npvLow|
};

struct AnalysisResult
{
    EnergyAnalysis energy;
    AnalysisFigure co2SavedTonnesPerYear;
    LifetimeAnalysis lifetime;
    std::vector<MethodAnalysis> methods; // list-index order 1..7
    std::vector<SensitivityAnalysis> sensitivity; // largest swing first; errors last
};

// The curve rows of every present method with its inverter curve: [i - 1] for list index i.
using MethodCurves = std::array<std::vector<CurveRow>, kPresentMethodCount>;

// The yearly factors of the settings' life L, discount rate d and escalation e, each pow() worked
// out once: growth[t] = (1 + e)^(t - 1) and discount[t] = (1 + d)^t for t = 1..L. The NPVs of one
// analysis share them, and so may every project of a batch analysed with the same settings.
struct YearFactors
{
    AnalysisSettings settings;
    std::vector<double> growth;
    std::vector<double> discount;
};
YearFactors yearFactors(const AnalysisSettings &settings);

struct AnalysisInput
{
    // The project as the savings calculation takes it, with its own method's curve rows.
    SavingsInput savings;
    MethodCurves methodCurves;
    AnalysisSettings settings;
    // Only the project's own figures (energy, carbon, lifetime economics): the method comparison
    // and the sensitivity, thirteen more calculations, are left empty. For a table of many
    // projects that shows neither.
    bool ownFiguresOnly = false;
    // The year factors of settings, when the caller has them already (a batch); without them, or
    // with factors of other settings, the analysis works them out itself.
    std::shared_ptr<const YearFactors> yearFactors;
};

// The whole analysis of a project that passed the entry checks; nothing when its curve table is
// too short for the calculation.
std::optional<AnalysisResult> analyseSavings(const AnalysisInput &input);

// The lifetime economics of one yearly saving (nothing: it overflowed) and net investment.
LifetimeAnalysis lifetimeEconomics(std::optional<double> yearlySaving, double netInvestment,
                                   const AnalysisSettings &settings);

// A figure as the analysis shows it: the number with that many decimals in the user's number
// format, or "N/A", or "ERR" (decimalText).
QString analysisFigureText(const AnalysisFigure &figure, int decimals, const QLocale &locale);
// A sum of money: the currency, one blank and two decimals, or "N/A", or "ERR" (shownMoney).
QString analysisMoneyText(const AnalysisFigure &figure, const QString &currency,
                          const QLocale &locale);

} // namespace zorvane
