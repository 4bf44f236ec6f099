#include "day_types.h"

namespace zorvane {

namespace {

constexpr double kMinDaysInTotal = 1;

} // namespace

std::optional<DayTypeProblem> checkDayTypes(const DayTypes &dayTypes)
{
    if (dayTypes.empty())
        return DayTypeProblem {DayTypeRefusal::NoDayTypes};
    if (dayTypes.size() > static_cast<std::size_t>(kMaxDayTypes))
        return DayTypeProblem {DayTypeRefusal::TooManyDayTypes};

    double totalDays = 0;
    for (std::size_t index = 0; index < dayTypes.size(); ++index) {
        const DayType &dayType = dayTypes[index];
        const int at = static_cast<int>(index);
        if (dayType.name.trimmed().isEmpty())
            return DayTypeProblem {DayTypeRefusal::EmptyName, at};
        // Written so that a NaN fails as well; an infinite count fails on the total below.
        if (!(dayType.daysPerYear >= 0))
            return DayTypeProblem {DayTypeRefusal::InvalidDays, at};
        for (int hour = 0; hour < kHoursInDay; ++hour) {
            const int step = dayType.flowSteps[static_cast<std::size_t>(hour)];
            if (step < 0 || step > kTopFlowStep)
                return DayTypeProblem {DayTypeRefusal::FlowStepOutOfRange, at, hour};
        }
        totalDays += dayType.daysPerYear;
    }
    if (totalDays < kMinDaysInTotal)
        return DayTypeProblem {DayTypeRefusal::TooFewDaysInTotal};
    if (totalDays > kMaxOperationDays)
        return DayTypeProblem {DayTypeRefusal::TooManyDaysInTotal};
    return std::nullopt;
}

std::variant<DayTypeDutyCycle, DayTypeProblem> dutyCycleOf(const DayTypes &dayTypes)
{
    if (auto problem = checkDayTypes(dayTypes))
        return *problem;

    // Day-hours per step first, divided once at the end: an hour of a day type with d days
    // weighs d, so the hours per step are (sum of d * hours at the step) / (sum of d).
    DayTypeDutyCycle cycle;
    std::array<double, kFlowLevels> dayHours {};
    for (const DayType &dayType : dayTypes) {
        for (const int step : dayType.flowSteps)
            dayHours[static_cast<std::size_t>(step)] += dayType.daysPerYear;
        cycle.daysPerYear += dayType.daysPerYear;
    }
    for (std::size_t step = 0; step < dayHours.size(); ++step)
        cycle.hoursPerFlowStep[step] = dayHours[step] / cycle.daysPerYear;
    return cycle;
}

} // namespace zorvane
