#pragma once

// The plant as it is: the inverter's and the present method's power curves worked out from the
// plant's own figures instead of the database's generic columns.
//
// The database's two inverter columns were made from this very model with fixed figures (a fan
// against no static pressure, a pump against 20 % static head, one 94 % motor, one drive). Here
// the figures are the project's: the static share of the head, the pump's shut-off head, the
// motor's efficiency and how its losses split, the drive's losses, and how many identical units
// share the duty. The outcome is eleven steps (0, 10, ..., 100 % flow) in percent of the rated load
// power, which the savings calculation takes in place of the database's curve rows.
//
// Pure and QtCore only: the plant screen, the project file and zorvane-calc all come here.

#include <QString>

#include <array>
#include <optional>

namespace zorvane {

inline constexpr int kPlantSteps = 11; // 0 %, 10 %, ..., 100 % flow, as the curve table's rows

enum class MachineKind { Fan, Pump };

// The plant's figures, each in percent where it has a unit. All powers and losses are percent of
// the rated load power (one unit's rating for the per-unit figures, see below).
struct PlantParameters
{
    double staticHeadPercent = 0.0; // h0: static share of the rated head (pumps) or the pressure
                                    // held by the control (fans)
    double shutoffHeadPercent = 0.0; // Hs: the pump's or fan's head at zero flow over rated head
    double motorEfficiencyPercent = 0.0; // eta_m: the motor's rated efficiency
    double motorFixedLossPercent = 0.0; // f: share of the motor's rated losses that goes with
                                        // speed (iron and friction); the rest goes with torque^2
    double driveStandbyLossPercent = 0.0; // d0: the drive's standby loss
    double driveLoadLossPercent = 0.0; // d1: the drive's load loss per unit torque
    int units = 1; // N identical units in parallel, each with its own motor and drive

    bool operator==(const PlantParameters &) const = default;
};

// The figures with which the model gives the database's inverter columns ("Fan - Inverter" and
// "Pump - Inverter"): fans see no static pressure, pumps 20 % static head.
PlantParameters defaultPlantParameters(MachineKind kind);

// The seven figures, in the order the plant screen, the project file line and zorvane-calc list
// them.
enum class PlantParameter {
    StaticHead,
    ShutoffHead,
    MotorEfficiency,
    MotorFixedLoss,
    DriveStandbyLoss,
    DriveLoadLoss,
    Units,
};
inline constexpr std::array<PlantParameter, 7> kPlantParameterOrder {
    PlantParameter::StaticHead,
    PlantParameter::ShutoffHead,
    PlantParameter::MotorEfficiency,
    PlantParameter::MotorFixedLoss,
    PlantParameter::DriveStandbyLoss,
    PlantParameter::DriveLoadLoss,
    PlantParameter::Units,
};

struct PlantLimits
{
    double minimum = 0.0;
    double maximum = 0.0;
    bool wholeNumber = false;
};
PlantLimits plantLimits(PlantParameter parameter);

double plantValue(const PlantParameters &parameters, PlantParameter parameter);
void setPlantValue(PlantParameters &parameters, PlantParameter parameter, double value);

// Why a figure was not taken.
enum class PlantRefusal {
    NotANumber, // empty, or not a plain decimal number
    BelowMinimum,
    AboveMaximum,
    NotWholeNumber, // the number of units is a whole number
};

// A figure's check: nothing when the value is inside its limits, else the reason.
std::optional<PlantRefusal> checkPlantValue(PlantParameter parameter, double value);

// A figure typed or read as text: digits with at most one "." (a leading "-" is read so that it is
// refused as below the minimum rather than as no number). The value, or the reason it is refused.
struct PlantTextCheck
{
    double value = 0.0;
    std::optional<PlantRefusal> refusal;
};
PlantTextCheck checkPlantText(PlantParameter parameter, const QString &text);

// The first figure of a set that its check refuses, with the reason; nothing when all are right.
struct PlantParameterRefusal
{
    PlantParameter parameter;
    PlantRefusal refusal;
};
std::optional<PlantParameterRefusal> checkPlantParameters(const PlantParameters &parameters);

// One flow step of the plant.
struct PlantStep
{
    double inverterInputPercent = 0.0; // electrical input with the inverter(s)
    double presentInputPercent = 0.0; // electrical input with the present method
    double speedPercent = 0.0; // the running units' speed with the inverter; 0 when stopped
    int unitsRunning = 0; // units the inverter side runs; 0 at zero flow (the drives stop them)
    int presentUnitsRunning = 0; // units the present method runs, at full speed
    double hydraulicPowerPercent = 0.0; // Q * H, the power the plant delivers to the fluid
};

struct PlantInput
{
    PlantParameters parameters;
    // The present method's curve from the database for one unit (row k = 10k % flow), in percent of
    // the unit's rated power.
    std::array<double, kPlantSteps> presentCurvePercent {};
};

using PlantCurves = std::array<PlantStep, kPlantSteps>;

// The plant's curves. The parameters must have passed checkPlantParameters().
PlantCurves plantCurves(const PlantInput &input);

// Where the model says little can be saved by speed.
struct PlantAdvice
{
    bool highStaticHead = false; // h0 of kHighStaticHeadPercent or more
    // first part-flow step (1 to 9) where the inverter needs more input than the present method
    std::optional<int> inverterAbovePresentStep;

    bool any() const { return highStaticHead || inverterAbovePresentStep.has_value(); }
};
inline constexpr double kHighStaticHeadPercent = 70.0;
PlantAdvice plantAdvice(const PlantParameters &parameters, const PlantCurves &curves);

// The motor-class picker: the rated efficiency of a 4-pole, 50 Hz motor of class IE1 to IE4 for
// the rated load power (see plant_model.cpp for the table and its source). Nothing when the power
// is not above zero.
enum class MotorClass { IE1, IE2, IE3, IE4 };
enum class PowerUnit { Kilowatt, Horsepower };
inline constexpr double kKilowattPerHorsepower = 0.7457; // as the savings calculation converts Hp
std::optional<double> motorClassEfficiencyPercent(MotorClass motorClass, double loadPower,
                                                  PowerUnit unit);

} // namespace zorvane
