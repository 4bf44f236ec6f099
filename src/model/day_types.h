#pragma once

// The days of a project's year, told apart by how the plant runs on them: up to four day types
// ("Weekdays", "Saturdays", ...), each with its days per year and the flow step it runs at in each
// hour of the day. They replace the one average day of the hour boxes: the duty cycle the savings
// calculation takes is their days-weighted average, and the tariff (tariff.h) prices each hour
// of each day type at the price of that hour.
//
// Pure logic on numbers: the day-and-tariff screen, the project file and zorvane-calc fill a
// DayTypes, ask checkDayTypes() what is wrong with it, and show the answer in their own words.

#include "model/entry_checks.h"
#include "model/flow_steps.h"

#include <QString>

#include <array>
#include <optional>
#include <variant>
#include <vector>

namespace zorvane {

inline constexpr int kMaxDayTypes = 4;
inline constexpr int kHoursInDay = 24; // the hours a day type has a step for
// Flow steps 0..10 stand for 0 %, 10 %, ..., 100 % flow, the flow levels of the power curves.
inline constexpr int kTopFlowStep = kFlowLevels - 1;

struct DayType
{
    QString name;
    double daysPerYear = 0; // may have decimals: an average year's share of this kind of day
    std::array<int, kHoursInDay> flowSteps {}; // index h: the step from h:00 to h+1:00

    bool operator==(const DayType &) const = default;
};

using DayTypes = std::vector<DayType>;

// Why a set of day types was refused.
enum class DayTypeRefusal {
    NoDayTypes,
    TooManyDayTypes, // more than kMaxDayTypes
    EmptyName, // nothing but blanks
    InvalidDays, // below zero, or not a number
    TooFewDaysInTotal, // the days of all day types add up to less than 1
    TooManyDaysInTotal, // ... to more than kMaxOperationDays, the days box's limit
    FlowStepOutOfRange, // a step outside 0..kTopFlowStep
};

// The first problem found, and where: the day type's index and, for a flow step, the hour (-1
// where the refusal concerns no single day type or hour).
struct DayTypeProblem
{
    DayTypeRefusal reason = DayTypeRefusal::NoDayTypes;
    int dayType = -1;
    int hour = -1;

    bool operator==(const DayTypeProblem &) const = default;
};

// Checks the day types in their order, each one's name, days and steps, then the total of days.
std::optional<DayTypeProblem> checkDayTypes(const DayTypes &dayTypes);

// The duty cycle that the day types make, as the hour boxes and the days box show it.
struct DayTypeDutyCycle
{
    // Index s: hours per day at step s, the days-weighted average over the day types. They add
    // up to 24 up to the rounding of the divisions; they may have decimals.
    std::array<double, kFlowLevels> hoursPerFlowStep {};
    double daysPerYear = 0; // the sum of the day types' days
};

std::variant<DayTypeDutyCycle, DayTypeProblem> dutyCycleOf(const DayTypes &dayTypes);

} // namespace zorvane
