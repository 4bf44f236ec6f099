#include "model/day_types.h"

#include "day_profiles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <variant>

namespace zorvane {
namespace {

using test::dayProfile;

DayType dayType(const char *name, double days, std::array<int, kHoursInDay> steps = {})
{
    return DayType {.name = QString::fromUtf8(name), .daysPerYear = days, .flowSteps = steps};
}

DayType withStep(DayType day, int hour, int step)
{
    day.flowSteps[static_cast<std::size_t>(hour)] = step;
    return day;
}

struct CheckCase
{
    const char *what;
    DayTypes dayTypes;
    std::optional<DayTypeProblem> expected = std::nullopt; // none: accepted
};

TEST(DayTypesTest, checksRefuseWhatCannotMakeAYearAndSayWhere)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double infinity = std::numeric_limits<double>::infinity();
    const DayType a = dayType("A", 200);
    const DayType b = dayType("B", 100);
    const CheckCase cases[] = {
        {.what = "none", .dayTypes = {}, .expected = DayTypeProblem {DayTypeRefusal::NoDayTypes}},
        {.what = "five",
         .dayTypes = {a, b, dayType("C", 1), dayType("D", 1), dayType("E", 1)},
         .expected = DayTypeProblem {DayTypeRefusal::TooManyDayTypes}},
        {.what = "four, the most", .dayTypes = {a, b, dayType("C", 1), dayType("D", 1)}},
        {.what = "blank name",
         .dayTypes = {a, dayType(" \t", 100)},
         .expected = DayTypeProblem {DayTypeRefusal::EmptyName, 1}},
        {.what = "negative days",
         .dayTypes = {dayType("A", -1), b},
         .expected = DayTypeProblem {DayTypeRefusal::InvalidDays, 0}},
        {.what = "days not a number",
         .dayTypes = {a, dayType("B", nan)},
         .expected = DayTypeProblem {DayTypeRefusal::InvalidDays, 1}},
        {.what = "zero days beside others", .dayTypes = {a, dayType("B", 0)}},
        {.what = "step above 10",
         .dayTypes = {a, withStep(b, 7, 11)},
         .expected = DayTypeProblem {DayTypeRefusal::FlowStepOutOfRange, 1, 7}},
        {.what = "step below 0",
         .dayTypes = {withStep(a, 23, -1), b},
         .expected = DayTypeProblem {DayTypeRefusal::FlowStepOutOfRange, 0, 23}},
        {.what = "steps 0 and 10", .dayTypes = {withStep(withStep(a, 0, 0), 1, 10)}},
        {.what = "half a day in all",
         .dayTypes = {dayType("A", 0.25), dayType("B", 0.25)},
         .expected = DayTypeProblem {DayTypeRefusal::TooFewDaysInTotal}},
        {.what = "one day in all", .dayTypes = {dayType("A", 0.5), dayType("B", 0.5)}},
        {.what = "365 days in all", .dayTypes = {dayType("A", 260), dayType("B", 105)}},
        {.what = "366 days in all",
         .dayTypes = {dayType("A", 300), dayType("B", 66)},
         .expected = DayTypeProblem {DayTypeRefusal::TooManyDaysInTotal}},
        {.what = "infinite days",
         .dayTypes = {dayType("A", infinity)},
         .expected = DayTypeProblem {DayTypeRefusal::TooManyDaysInTotal}},
    };
    for (const CheckCase &item : cases) {
        SCOPED_TRACE(item.what);
        EXPECT_EQ(checkDayTypes(item.dayTypes), item.expected);
        // The duty cycle is refused for the same reason.
        const auto cycle = dutyCycleOf(item.dayTypes);
        const auto *problem = std::get_if<DayTypeProblem>(&cycle);
        EXPECT_EQ(problem ? std::optional(*problem) : std::nullopt, item.expected);
    }
}

TEST(DayTypesTest, dutyCycleIsTheDaysWeightedAverageOfTheDayTypes)
{
    // A plant that runs 260 weekdays (6 h at 40 %, 12 h at 80 %, 6 h at 60 %) and 105 weekend
    // days at 40 % all day. Worked by hand, in day-hours per year over 365 days:
    //   40 %: 260 x 6 + 105 x 24 = 4080  ->  4080 / 365 = 11.178...
    //   60 %: 260 x 6 = 1560             ->  1560 / 365 =  4.273...
    //   80 %: 260 x 12 = 3120            ->  3120 / 365 =  8.547...
    // The plain mean of the two days would give 15 h, 3 h and 6 h instead.
    const DayTypes dayTypes {
        dayType("Weekdays", 260, dayProfile({{0, 6, 4}, {6, 18, 8}, {18, 24, 6}})),
        dayType("Weekends", 105, dayProfile({{0, 24, 4}})),
    };
    const auto outcome = dutyCycleOf(dayTypes);
    const auto *cycle = std::get_if<DayTypeDutyCycle>(&outcome);
    ASSERT_NE(cycle, nullptr);
    EXPECT_EQ(cycle->daysPerYear, 365);
    std::array<double, kFlowLevels> expected {};
    expected[4] = 4080.0 / 365;
    expected[6] = 1560.0 / 365;
    expected[8] = 3120.0 / 365;
    double total = 0;
    for (std::size_t step = 0; step < expected.size(); ++step) {
        SCOPED_TRACE(step);
        EXPECT_DOUBLE_EQ(cycle->hoursPerFlowStep[step], expected[step]);
        total += cycle->hoursPerFlowStep[step];
    }
    EXPECT_NEAR(total, 24, 1e-12);
}

TEST(DayTypesTest, dayTypeWithoutDaysAddsNoHours)
{
    // 100 days at full flow and a kept but unused day type at standstill: 24 h at 100 %.
    const DayTypes dayTypes {
        dayType("Running", 100, dayProfile({{0, 24, 10}})),
        dayType("Shut down", 0, dayProfile({{0, 24, 0}})),
    };
    const auto outcome = dutyCycleOf(dayTypes);
    const auto *cycle = std::get_if<DayTypeDutyCycle>(&outcome);
    ASSERT_NE(cycle, nullptr);
    EXPECT_EQ(cycle->daysPerYear, 100);
    EXPECT_EQ(cycle->hoursPerFlowStep[10], 24);
    EXPECT_EQ(cycle->hoursPerFlowStep[0], 0);
}

} // namespace
} // namespace zorvane
