#include "plant_model.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace zorvane {

namespace {

// Defaults: the figures from which the database's "Fan - Inverter" and "Pump - Inverter" columns
// were made (data/flow-curves.md of the curve table): a 94 % motor whose rated losses go 35 % with
// speed and 65 % with torque^2, a drive with 0.5 % standby and 2.7 % per unit torque (DOE AMO Motor
// Systems Tip Sheet #11, "Adjustable Speed Drive Part-Load Efficiency"), a pump curve with 125 %
// shut-off head and, for pumps, 20 % static head (close to the ABB worked example of a pump with
// static head, about 45 % input at 70 % flow).
constexpr double kDefaultPumpStaticHeadPercent = 20.0;
constexpr double kDefaultFanStaticHeadPercent = 0.0;
constexpr double kDefaultShutoffHeadPercent = 125.0;
constexpr double kDefaultMotorEfficiencyPercent = 94.0;
constexpr double kDefaultMotorFixedLossPercent = 35.0;
constexpr double kDefaultDriveStandbyLossPercent = 0.5;
constexpr double kDefaultDriveLoadLossPercent = 2.7;

// Limits.
// - Static head up to 95 %: some friction share must stay, or flow no longer follows speed; from
//   kHighStaticHeadPercent on the screen already warns that little is saved.
// - Shut-off head above the rated head, so that the head falls with flow: radial pumps shut off at
//   about 110-130 % of their rated head, mixed-flow and axial machines higher (KSB Centrifugal Pump
//   Lexicon, "Characteristic curve"); 200 % covers them.
// - Motor efficiency from 50 %, the IE1 figure of the smallest motor in IEC 60034-30-1 (0.12 kW,
//   4 poles), up to the ideal motor.
// - Drive losses: a drive's full-load efficiency is 93-98 % (DOE AMO Motor Systems Tip Sheet #11),
//   so 5 % standby and 10 % load loss leave room for poor drives.
// - Up to eight units in parallel.
struct LimitRow
{
    PlantParameter parameter;
    PlantLimits limits;
};
constexpr std::array<LimitRow, 7> kLimits {{
    {PlantParameter::StaticHead, {0.0, 95.0, false}},
    {PlantParameter::ShutoffHead, {101.0, 200.0, false}},
    {PlantParameter::MotorEfficiency, {50.0, 100.0, false}},
    {PlantParameter::MotorFixedLoss, {0.0, 100.0, false}},
    {PlantParameter::DriveStandbyLoss, {0.0, 5.0, false}},
    {PlantParameter::DriveLoadLoss, {0.0, 10.0, false}},
    {PlantParameter::Units, {1.0, 8.0, true}},
}};

// A unit counts as able to reach a speed within this margin of its rated speed: at full flow and
// all units running the speed works out to exactly 1 but for rounding.
constexpr double kSpeedMargin = 1e-12;

struct UnitPoint
{
    double speed = 0.0; // n, fraction of rated speed
    double inputPercent = 0.0; // one unit's input without its drive's standby, % of its rating
};

// One unit at per-unit flow unitFlow against the system head systemHead (fractions of the unit's
// rating): nothing when the unit cannot deliver it.
std::optional<UnitPoint> unitPoint(const PlantParameters &p, double unitFlow, double systemHead)
{
    const double hs = p.shutoffHeadPercent / 100.0;
    const double etaM = p.motorEfficiencyPercent / 100.0;
    const double f = p.motorFixedLossPercent / 100.0;

    // Pump curve at speed n: H = Hs n^2 - (Hs - 1) Q^2 (a parabola through the rated point and the
    // shut-off head, scaled by the affinity laws), solved for n at the system's head.
    const double speed = std::sqrt((systemHead + (hs - 1.0) * unitFlow * unitFlow) / hs);
    if (!(speed > 0.0) || speed > 1.0 + kSpeedMargin)
        return std::nullopt;
    // Efficiency relative to the best point, a parabola in the flow at rated speed q = Q / n
    // (affinity laws: a point at speed n behaves as the point q at rated speed).
    const double q = unitFlow / speed;
    const double relativeEfficiency = 2.0 * q - q * q;
    if (!(relativeEfficiency > 0.0))
        return std::nullopt;
    const double shaft = unitFlow * systemHead / relativeEfficiency;
    const double torque = shaft / speed;
    // Motor: the shaft's share of the rated input is eta_m, its rated losses (1 - eta_m) split into
    // a part with speed and a part with torque^2; drive: a loss per unit torque.
    const double input = 100.0 * etaM * shaft
        + 100.0 * (1.0 - etaM) * (f * speed + (1.0 - f) * torque * torque)
        + p.driveLoadLossPercent * torque;
    return UnitPoint {std::min(speed, 1.0), input};
}

// The present method's curve between its 10 % steps, linear.
double presentCurveAt(const std::array<double, kPlantSteps> &curve, double flow)
{
    const double position = std::clamp(flow, 0.0, 1.0) * (kPlantSteps - 1);
    const int lower = std::min(static_cast<int>(std::floor(position)), kPlantSteps - 2);
    const double share = position - lower;
    return curve[lower] + share * (curve[lower + 1] - curve[lower]);
}

} // namespace

PlantParameters defaultPlantParameters(MachineKind kind)
{
    PlantParameters p;
    p.staticHeadPercent
        = kind == MachineKind::Pump ? kDefaultPumpStaticHeadPercent : kDefaultFanStaticHeadPercent;
    p.shutoffHeadPercent = kDefaultShutoffHeadPercent;
    p.motorEfficiencyPercent = kDefaultMotorEfficiencyPercent;
    p.motorFixedLossPercent = kDefaultMotorFixedLossPercent;
    p.driveStandbyLossPercent = kDefaultDriveStandbyLossPercent;
    p.driveLoadLossPercent = kDefaultDriveLoadLossPercent;
    p.units = 1;
    return p;
}

PlantLimits plantLimits(PlantParameter parameter)
{
    for (const LimitRow &row : kLimits) {
        if (row.parameter == parameter)
            return row.limits;
    }
    return {};
}

double plantValue(const PlantParameters &p, PlantParameter parameter)
{
    switch (parameter) {
    case PlantParameter::StaticHead:
        return p.staticHeadPercent;
    case PlantParameter::ShutoffHead:
        return p.shutoffHeadPercent;
    case PlantParameter::MotorEfficiency:
        return p.motorEfficiencyPercent;
    case PlantParameter::MotorFixedLoss:
        return p.motorFixedLossPercent;
    case PlantParameter::DriveStandbyLoss:
        return p.driveStandbyLossPercent;
    case PlantParameter::DriveLoadLoss:
        return p.driveLoadLossPercent;
    case PlantParameter::Units:
        return p.units;
    }
    return 0.0;
}

void setPlantValue(PlantParameters &p, PlantParameter parameter, double value)
{
    switch (parameter) {
    case PlantParameter::StaticHead:
        p.staticHeadPercent = value;
        break;
    case PlantParameter::ShutoffHead:
        p.shutoffHeadPercent = value;
        break;
    case PlantParameter::MotorEfficiency:
        p.motorEfficiencyPercent = value;
        break;
    case PlantParameter::MotorFixedLoss:
        p.motorFixedLossPercent = value;
        break;
    case PlantParameter::DriveStandbyLoss:
        p.driveStandbyLossPercent = value;
        break;
    case PlantParameter::DriveLoadLoss:
        p.driveLoadLossPercent = value;
        break;
    case PlantParameter::Units:
        // Only a checked whole number gets here; the clamp keeps the cast defined regardless.
        p.units = static_cast<int>(std::clamp(value, 0.0, 1000.0));
        break;
    }
}

std::optional<PlantRefusal> checkPlantValue(PlantParameter parameter, double value)
{
    const PlantLimits limits = plantLimits(parameter);
    if (!std::isfinite(value))
        return PlantRefusal::NotANumber;
    if (value < limits.minimum)
        return PlantRefusal::BelowMinimum;
    if (value > limits.maximum)
        return PlantRefusal::AboveMaximum;
    if (limits.wholeNumber && value != std::floor(value))
        return PlantRefusal::NotWholeNumber;
    return std::nullopt;
}

PlantTextCheck checkPlantText(PlantParameter parameter, const QString &text)
{
    const QString trimmed = text.trimmed();
    // Plain decimals only: no exponent, no grouping, no sign but a leading minus, at most one ".".
    bool seenDigit = false;
    bool seenPoint = false;
    for (qsizetype i = 0; i < trimmed.size(); ++i) {
        const QChar c = trimmed.at(i);
        if (c.isDigit() && c.unicode() < 128)
            seenDigit = true;
        else if (c == QLatin1Char('.') && !seenPoint)
            seenPoint = true;
        else if (!(c == QLatin1Char('-') && i == 0))
            return {0.0, PlantRefusal::NotANumber};
    }
    if (!seenDigit)
        return {0.0, PlantRefusal::NotANumber};
    bool ok = false;
    const double value = trimmed.toDouble(&ok);
    if (!ok)
        return {0.0, PlantRefusal::NotANumber};
    return {value, checkPlantValue(parameter, value)};
}

std::optional<PlantParameterRefusal> checkPlantParameters(const PlantParameters &parameters)
{
    for (PlantParameter parameter : kPlantParameterOrder) {
        if (const auto refusal = checkPlantValue(parameter, plantValue(parameters, parameter)))
            return PlantParameterRefusal {parameter, *refusal};
    }
    return std::nullopt;
}

PlantCurves plantCurves(const PlantInput &input)
{
    const PlantParameters &p = input.parameters;
    const int units = std::max(1, p.units);
    const double h0 = p.staticHeadPercent / 100.0;

    PlantCurves curves {};
    for (int step = 0; step < kPlantSteps; ++step) {
        PlantStep &out = curves[step];
        const double flow = step / double(kPlantSteps - 1);
        // System curve: the static share plus friction growing with flow^2.
        const double systemHead = h0 + (1.0 - h0) * flow * flow;
        out.hydraulicPowerPercent = 100.0 * flow * systemHead;

        // Present method: as few units as carry the flow, each at full speed on the method's
        // curve. ceil(N * step / 10) in whole numbers, so that 3 * 30 % is not 0.8999... units.
        const int presentUnits = std::max(1, (units * step + kPlantSteps - 2) / (kPlantSteps - 1));
        const double presentUnitFlow = flow * units / presentUnits;
        out.presentUnitsRunning = presentUnits;
        out.presentInputPercent = double(presentUnits) / units
            * presentCurveAt(input.presentCurvePercent, presentUnitFlow);

        // Inverter side: at zero flow the drives stop the machines and only their standby is left.
        out.inverterInputPercent = p.driveStandbyLossPercent;
        if (step == 0)
            continue;
        // Otherwise the number of running units that needs the least input, all at one speed; the
        // standby of all N drives (d0 % of each one's rating) is d0 % of the whole.
        double best = std::numeric_limits<double>::infinity();
        for (int running = 1; running <= units; ++running) {
            const auto point = unitPoint(p, flow * units / running, systemHead);
            if (!point)
                continue;
            const double total = double(running) / units * point->inputPercent;
            if (total < best) {
                best = total;
                out.unitsRunning = running;
                out.speedPercent = 100.0 * point->speed;
            }
        }
        // All N units can always carry the flow (their speed stays at or below rated), so best is
        // finite.
        out.inverterInputPercent += best;
    }
    return curves;
}

PlantAdvice plantAdvice(const PlantParameters &parameters, const PlantCurves &curves)
{
    PlantAdvice advice;
    advice.highStaticHead = parameters.staticHeadPercent >= kHighStaticHeadPercent;
    // Only part flow counts: at zero flow the drive's standby, and at the rated point its own
    // losses, put the inverter above any present method (103.2 against 100 in every pair of the
    // curve table), which says nothing about this plant.
    for (int step = 1; step < kPlantSteps - 1; ++step) {
        if (curves[step].inverterInputPercent > curves[step].presentInputPercent) {
            advice.inverterAbovePresentStep = step;
            break;
        }
    }
    return advice;
}

namespace {

// IEC 60034-30-1:2014, "Rotating electrical machines - Part 30-1: Efficiency classes of line
// operated AC motors (IE code)", Tables 2 (IE1), 3 (IE2), 4 (IE3) and 5 (IE4): nominal efficiency
// limits in percent at 50 Hz, 4 poles, by rated output in kW. The IE2 to IE4 columns are the ones
// reproduced in Commission Regulation (EU) 2019/1781, Annex I, Tables 1 to 3 (UK SI 2021/745,
// Schedule 16, Tables 21 to 23). From 200 kW to 1000 kW the figures stay those of 200 kW.
struct MotorClassRow
{
    double ratedOutputKW;
    std::array<double, 4> efficiencyPercent; // IE1, IE2, IE3, IE4
};
constexpr std::array<MotorClassRow, 29> kMotorClassTable {{
    {0.12, {50.0, 59.1, 64.8, 69.8}},  {0.18, {57.0, 64.7, 69.9, 74.7}},
    {0.20, {58.5, 65.9, 71.1, 75.8}},  {0.25, {61.5, 68.5, 73.5, 77.9}},
    {0.37, {66.0, 72.7, 77.3, 81.1}},  {0.40, {66.8, 73.5, 78.0, 81.7}},
    {0.55, {70.0, 77.1, 80.8, 83.9}},  {0.75, {72.1, 79.6, 82.5, 85.7}},
    {1.1, {75.0, 81.4, 84.1, 87.2}},   {1.5, {77.2, 82.8, 85.3, 88.2}},
    {2.2, {79.7, 84.3, 86.7, 89.5}},   {3.0, {81.5, 85.5, 87.7, 90.4}},
    {4.0, {83.1, 86.6, 88.6, 91.1}},   {5.5, {84.7, 87.7, 89.6, 91.9}},
    {7.5, {86.0, 88.7, 90.4, 92.6}},   {11.0, {87.6, 89.8, 91.4, 93.3}},
    {15.0, {88.7, 90.6, 92.1, 93.9}},  {18.5, {89.3, 91.2, 92.6, 94.2}},
    {22.0, {89.9, 91.6, 93.0, 94.5}},  {30.0, {90.7, 92.3, 93.6, 94.9}},
    {37.0, {91.2, 92.7, 93.9, 95.2}},  {45.0, {91.7, 93.1, 94.2, 95.4}},
    {55.0, {92.1, 93.5, 94.6, 95.7}},  {75.0, {92.7, 94.0, 95.0, 96.0}},
    {90.0, {93.0, 94.2, 95.2, 96.1}},  {110.0, {93.3, 94.5, 95.4, 96.3}},
    {132.0, {93.5, 94.7, 95.6, 96.4}}, {160.0, {93.8, 94.9, 95.8, 96.6}},
    {200.0, {94.0, 95.1, 96.0, 96.7}},
}};

} // namespace

std::optional<double> motorClassEfficiencyPercent(MotorClass motorClass, double loadPower,
                                                  PowerUnit unit)
{
    const double loadPowerKW
        = unit == PowerUnit::Horsepower ? loadPower * kKilowattPerHorsepower : loadPower;
    if (!(loadPowerKW > 0.0) || !std::isfinite(loadPowerKW))
        return std::nullopt;
    // The motor that drives the load is the smallest standard rating that covers it; below the
    // table the smallest, above it the largest row (the table's figures hold on to 1000 kW).
    const auto column = static_cast<std::size_t>(motorClass);
    for (const MotorClassRow &row : kMotorClassTable) {
        if (row.ratedOutputKW >= loadPowerKW)
            return row.efficiencyPercent[column];
    }
    return kMotorClassTable.back().efficiencyPercent[column];
}

} // namespace zorvane
