#include "model/logged_days.h"

#include <gtest/gtest.h>

#include <limits>
#include <variant>

namespace zorvane {
namespace {

QDateTime utc(int year, int month, int day, int hour, int minute)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute), Qt::UTC);
}

const LoggedDays &daysOf(const std::variant<LoggedDays, LoggedDaysRefusal> &outcome)
{
    static const LoggedDays none;
    const auto *days = std::get_if<LoggedDays>(&outcome);
    EXPECT_NE(days, nullptr) << "refused";
    return days ? *days : none;
}

TEST(LoggedDaysTest, yearOfQuarterHoursGivesTheDayTypesItWasMadeOf)
{
    // 2025 at 15-minute steps, generated here. Every weekday runs the weekday profile, every
    // Saturday and Sunday their own; the four samples of an hour scatter around the hour's step
    // (+0.04, -0.02, +0.03, -0.01 of full flow: the mean is 0.01 above the step, which still
    // rounds to it). The logger was out on Wednesday 12 March from 10:00 to 15:00.
    // 2025 begins and ends on a Wednesday: 261 weekdays, 52 Saturdays, 52 Sundays, which scaled
    // to 365 days stay 261, 52 and 52. Samples: 365 x 96 = 35040, less the 5 x 4 of the outage.
    const std::array<int, kHoursInDay> weekday {2, 2, 2, 2, 2, 3, 5, 8, 9, 9, 9, 9,
                                                8, 9, 9, 9, 8, 7, 6, 5, 4, 3, 3, 2};
    const std::array<int, kHoursInDay> saturday {2, 2, 2, 2, 2, 2, 2, 2, 5, 5, 5, 5,
                                                 5, 5, 5, 5, 5, 5, 3, 3, 3, 3, 3, 3};
    std::array<int, kHoursInDay> sunday;
    sunday.fill(1);
    const std::array<double, 4> scatter {0.04, -0.02, 0.03, -0.01};
    const QDate outageDay(2025, 3, 12);

    LoggedDaysAccumulator accumulator;
    for (QDate date(2025, 1, 1); date.year() == 2025; date = date.addDays(1)) {
        const int dayOfWeek = date.dayOfWeek();
        const auto &profile = dayOfWeek == Qt::Saturday ? saturday
            : dayOfWeek == Qt::Sunday                   ? sunday
                                                        : weekday;
        for (int hour = 0; hour < kHoursInDay; ++hour) {
            if (date == outageDay && hour >= 10 && hour < 15)
                continue;
            for (int quarter = 0; quarter < 4; ++quarter) {
                const double flow = profile[static_cast<std::size_t>(hour)] / 10.0
                    + scatter[static_cast<std::size_t>(quarter)];
                accumulator.add({QDateTime(date, QTime(hour, 15 * quarter), Qt::UTC), flow});
            }
        }
    }

    const auto outcome = accumulator.finish();
    const LoggedDays &days = daysOf(outcome);
    ASSERT_EQ(days.dayTypes.size(), 3u);
    EXPECT_EQ(days.dayTypes[0],
              (DayType {.name = "Weekdays", .daysPerYear = 261, .flowSteps = weekday}));
    EXPECT_EQ(days.dayTypes[1],
              (DayType {.name = "Saturdays", .daysPerYear = 52, .flowSteps = saturday}));
    EXPECT_EQ(days.dayTypes[2],
              (DayType {.name = "Sundays", .daysPerYear = 52, .flowSteps = sunday}));
    EXPECT_EQ(days.daysInLog, (std::array<int, kDayKindCount> {261, 52, 52}));
    EXPECT_EQ(days.samplesUsed, 35040 - 20);
    EXPECT_EQ(days.hoursWithoutSample, 5);
    EXPECT_EQ(days.dayTypeHoursWithoutSample, 0);
    EXPECT_EQ(days.samplesAboveFullFlow + days.samplesBelowZero + days.samplesInvalid
                  + days.samplesOutOfOrder,
              0);
    // What the log makes is a year the rest of the program takes.
    EXPECT_EQ(checkDayTypes(days.dayTypes), std::nullopt);
}

TEST(LoggedDaysTest, countsWhatWasClampedSkippedAndMissing)
{
    // Monday 4 March 2024 and Tuesday 5 March, UTC.
    //   08:00 0.0 and 08:30 0.5: mean 0.25, halfway between 20 % and 30 %: step 3.
    //   09:10 1.2 (counted as 1.0) and 09:50 0.8: mean 0.9, step 9 (unclamped it would be 10).
    //   10:00 -0.3 (counted as 0) and 10:30 0.4: mean 0.2, step 2 (unclamped 0.05, step 1).
    //   An invalid time, a flow that is not a number, and 09:00 after 10:30: not used.
    //   Tuesday 13:00 0.7: step 7. Between Monday 10:xx and Tuesday 13:00 lie 26 hours with no
    //   sample (Monday 11-23, Tuesday 0-12).
    // Two weekdays in the log: all 365 days go to weekdays. Of the weekday profile 20 hours have
    // no sample; Saturdays and Sundays have no days, so their hours are not counted.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const FlowSample samples[] = {
        {utc(2024, 3, 4, 8, 0), 0.0},
        {utc(2024, 3, 4, 8, 30), 0.5},
        {QDateTime(), 0.5},
        {utc(2024, 3, 4, 9, 10), 1.2},
        {utc(2024, 3, 4, 9, 50), 0.8},
        {utc(2024, 3, 4, 10, 0), -0.3},
        {utc(2024, 3, 4, 10, 20), nan},
        {utc(2024, 3, 4, 10, 30), 0.4},
        {utc(2024, 3, 4, 9, 0), 0.9},
        {utc(2024, 3, 5, 13, 0), 0.7},
    };
    const LoggedDayNames names {
        .weekdays = "Werktage", .saturdays = "Samstage", .sundays = "Sonntage"};

    const auto outcome = loggedDayTypes(samples, names);
    const LoggedDays &days = daysOf(outcome);
    ASSERT_EQ(days.dayTypes.size(), 3u);
    std::array<int, kHoursInDay> weekday {};
    weekday[8] = 3;
    weekday[9] = 9;
    weekday[10] = 2;
    weekday[13] = 7;
    EXPECT_EQ(days.dayTypes[0],
              (DayType {.name = "Werktage", .daysPerYear = 365, .flowSteps = weekday}));
    EXPECT_EQ(days.dayTypes[1], (DayType {.name = "Samstage", .daysPerYear = 0}));
    EXPECT_EQ(days.dayTypes[2], (DayType {.name = "Sonntage", .daysPerYear = 0}));
    EXPECT_EQ(days.daysInLog, (std::array<int, kDayKindCount> {2, 0, 0}));
    EXPECT_EQ(days.samplesUsed, 7);
    EXPECT_EQ(days.samplesAboveFullFlow, 1);
    EXPECT_EQ(days.samplesBelowZero, 1);
    EXPECT_EQ(days.samplesInvalid, 2);
    EXPECT_EQ(days.samplesOutOfOrder, 1);
    EXPECT_EQ(days.hoursWithoutSample, 26);
    EXPECT_EQ(days.dayTypeHoursWithoutSample, 20);
}

TEST(LoggedDaysTest, dayAndHourAreThoseOfTheLoggedClock)
{
    // Sunday 10 March 2024, 01:30 at UTC+2 is Saturday 23:30 in UTC: the log's own clock says
    // Sunday, hour 1.
    const FlowSample samples[] = {
        {QDateTime(QDate(2024, 3, 10), QTime(1, 30), Qt::OffsetFromUTC, 7200), 0.6},
    };
    const auto outcome = loggedDayTypes(samples);
    const LoggedDays &days = daysOf(outcome);
    ASSERT_EQ(days.dayTypes.size(), 3u);
    EXPECT_EQ(days.daysInLog, (std::array<int, kDayKindCount> {0, 0, 1}));
    EXPECT_EQ(days.dayTypes[2].flowSteps[1], 6);
    EXPECT_EQ(days.dayTypes[2].daysPerYear, 365);
}

TEST(LoggedDaysTest, logWithoutUsableSamplesIsRefused)
{
    const FlowSample onlyBad[]
        = {{QDateTime(), 0.5}, {utc(2024, 3, 4, 8, 0), std::numeric_limits<double>::quiet_NaN()}};
    EXPECT_EQ(std::get<LoggedDaysRefusal>(loggedDayTypes(onlyBad)), LoggedDaysRefusal::NoSamples);
    EXPECT_EQ(std::get<LoggedDaysRefusal>(loggedDayTypes({})), LoggedDaysRefusal::NoSamples);
}

TEST(LoggedDaysTest, yearIsSharedInProportionToTheDaysLogged)
{
    // By hand: each kind gets the whole part of 365 x days / all days, the days left over go to
    // the largest remainders, the earlier kind on a tie.
    struct ShareCase
    {
        std::array<int, kDayKindCount> inLog;
        std::array<int, kDayKindCount> perYear;
    };
    const ShareCase cases[] = {
        // A week: 260.71 + 52.14 + 52.14; one day left, to weekdays.
        {.inLog = {5, 1, 1}, .perYear = {261, 52, 52}},
        // Ten days from a Monday: 292 + 36.5 + 36.5; the tie goes to Saturdays.
        {.inLog = {8, 1, 1}, .perYear = {292, 37, 36}},
        // Remainders 10, 2 and 1 (of 13): 280.77 + 56.15 + 28.08.
        {.inLog = {10, 2, 1}, .perYear = {281, 56, 28}},
        // Equal remainders everywhere: two days left, to the first two.
        {.inLog = {1, 1, 1}, .perYear = {122, 122, 121}},
        {.inLog = {5, 0, 0}, .perYear = {365, 0, 0}},
        {.inLog = {0, 0, 1}, .perYear = {0, 0, 365}},
        {.inLog = {261, 52, 52}, .perYear = {261, 52, 52}},
    };
    for (const ShareCase &item : cases) {
        SCOPED_TRACE(::testing::PrintToString(item.inLog));
        EXPECT_EQ(daysPerYearFromLog(item.inLog), item.perYear);
    }
}

} // namespace
} // namespace zorvane
