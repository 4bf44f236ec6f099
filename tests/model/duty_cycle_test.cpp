// The duty cycle's arithmetic: bar geometry, the running day total and the hour boxes' leave
// check. Bar values are computed by hand as 32-bit floats: height = hours * 3855 / 24, at least
// 30, top = 4575 - height (8 hours: 1285 tall, top 3290).

#include "model/duty_cycle.h"

#include <gtest/gtest.h>

#include <initializer_list>

using namespace zorvane;

namespace {

// The first boxes as given, the rest "0".
HourTexts hours(std::initializer_list<const char *> first)
{
    HourTexts texts;
    texts.fill(QStringLiteral("0"));
    std::size_t i = 0;
    for (const char *text : first)
        texts.at(i++) = QString::fromUtf8(text);
    return texts;
}

struct BarCase
{
    const char *hours;
    float top;
    float height;
};

void PrintTo(const BarCase &c, std::ostream *os)
{
    *os << "\"" << c.hours << "\" hours";
}

class BarTest : public testing::TestWithParam<BarCase>
{
};

TEST_P(BarTest, scalesAFullDayTo3855TwipsOnTheBaseLine)
{
    const BarCase &c = GetParam();
    EXPECT_EQ(barForHours(QString::fromUtf8(c.hours)),
              (BarGeometry {.topTwips = c.top, .heightTwips = c.height}));
}

INSTANTIATE_TEST_SUITE_P(
    Hours, BarTest,
    testing::Values(BarCase {.hours = "8", .top = 3290, .height = 1285},
                    BarCase {.hours = "24", .top = 720, .height = 3855},
                    BarCase {.hours = "12.5", .top = 2567.1875f, .height = 2007.8125f},
                    BarCase {.hours = "0", .top = 4545, .height = 30},
                    BarCase {.hours = "", .top = 4545, .height = 30},
                    BarCase {.hours = "0.1", .top = 4545, .height = 30}, // 16 twips, raised to 30
                    BarCase {.hours = "-3", .top = 4545, .height = 30},
                    // only a loaded file holds these; stops at the frame top
                    BarCase {.hours = "30", .top = 0, .height = 4575},
                    BarCase {.hours = "1e999", .top = 0, .height = 4575}));

TEST(DayTotal, sumsWithTheTextOfEachStep)
{
    // 0.1 + 0.2 is 0.30000000000000004 in binary, written as "0.3"; 0.3 + 23.7 is exactly 24.
    EXPECT_EQ(dayTotalText(hours({"0.1", "0.2", "23.7"})), QStringLiteral("24"));
    EXPECT_EQ(dayTotalText(hours({"12.5", "11.5"})), QStringLiteral("24"));
    EXPECT_EQ(dayTotalText(hours({"", "1.2.3", "5a"})), QStringLiteral("6.2"));
    EXPECT_TRUE(isFullDay(QStringLiteral("24")));
    EXPECT_TRUE(isFullDay(QStringLiteral("24.0")));
    EXPECT_FALSE(isFullDay(QStringLiteral("23.99")));
    EXPECT_FALSE(isFullDay(QString()));
}

TEST(HourFocus, emptiesAZeroValueOnly)
{
    EXPECT_EQ(hourTextOnFocus(QStringLiteral("0")), QString());
    EXPECT_EQ(hourTextOnFocus(QStringLiteral("0.0")), QString());
    EXPECT_EQ(hourTextOnFocus(QStringLiteral(".")), QString());
    EXPECT_EQ(hourTextOnFocus(QStringLiteral("8")), QStringLiteral("8"));
    EXPECT_EQ(hourTextOnFocus(QStringLiteral("0.5")), QStringLiteral("0.5"));
}

struct LeaveCase
{
    const char *name;
    HourTexts texts; // the box being left holds the user's entry
    int index;
    const char *remembered;
    bool accepted;
    const char *hourAfter;
    const char *totalAfter;
    std::optional<BarGeometry> bar;
    TotalLook look;
};

void PrintTo(const LeaveCase &c, std::ostream *os)
{
    *os << c.name;
}

class HourLeaveTest : public testing::TestWithParam<LeaveCase>
{
};

TEST_P(HourLeaveTest, keepsTheDayAtMost24Hours)
{
    const LeaveCase &c = GetParam();
    const HourLeave leave = leaveHourBox(c.texts, c.index, QString::fromUtf8(c.remembered));
    EXPECT_EQ(leave.accepted, c.accepted);
    EXPECT_EQ(leave.hourText, QString::fromUtf8(c.hourAfter));
    EXPECT_EQ(leave.totalText, QString::fromUtf8(c.totalAfter));
    EXPECT_EQ(leave.bar, c.bar);
    EXPECT_EQ(leave.look, c.look);
}

constexpr BarGeometry kEmptyBar {.topTwips = 4545, .heightTwips = 30};

INSTANTIATE_TEST_SUITE_P(
    Entries, HourLeaveTest,
    testing::Values(LeaveCase {.name = "ThreeEightsMakeAFullDay",
                               .texts = hours({"8", "8", "8"}),
                               .index = 2,
                               .remembered = "",
                               .accepted = true,
                               .hourAfter = "8",
                               .totalAfter = "24",
                               .bar = BarGeometry {.topTwips = 3290, .heightTwips = 1285},
                               .look = TotalLook::FullDay},
                    LeaveCase {.name = "EmptyEntryBecomesZero",
                               .texts = hours({"", "8"}),
                               .index = 0,
                               .remembered = "",
                               .accepted = true,
                               .hourAfter = "0",
                               .totalAfter = "8",
                               .bar = kEmptyBar,
                               .look = TotalLook::NotFullDay},
                    LeaveCase {.name = "OverTheDayGoesBackToTheRememberedText",
                               .texts = hours({"20", "5"}),
                               .index = 1,
                               .remembered = "",
                               .accepted = false,
                               .hourAfter = "0",
                               .totalAfter = "20",
                               .bar = kEmptyBar,
                               .look = TotalLook::NotFullDay},
                    LeaveCase {.name = "OverTheDayKeepsANonZeroRememberedText",
                               .texts = hours({"20", "4.5"}),
                               .index = 1,
                               .remembered = "4",
                               .accepted = false,
                               .hourAfter = "4",
                               .totalAfter = "24",
                               .bar = BarGeometry {.topTwips = 3932.5f, .heightTwips = 642.5f},
                               .look = TotalLook::FullDay},
                    LeaveCase {.name = "MoreThan24InOneBox",
                               .texts = hours({"0", "25"}),
                               .index = 1,
                               .remembered = "",
                               .accepted = false,
                               .hourAfter = "0",
                               .totalAfter = "0",
                               .bar = kEmptyBar,
                               .look = TotalLook::NotFullDay},
                    LeaveCase {.name = "SmallSumsStillMakeADay",
                               .texts = hours({"0.1", "0.2", "23.7"}),
                               .index = 2,
                               .remembered = "",
                               .accepted = true,
                               .hourAfter = "23.7",
                               .totalAfter = "24",
                               .bar
                               = BarGeometry {.topTwips = 768.1875f, .heightTwips = 3806.8125f},
                               .look = TotalLook::FullDay},
                    // a bad character zeroes the total and leaves bar and colour alone
                    LeaveCase {.name = "LetterZeroesTheTotal",
                               .texts = hours({"8", "5a"}),
                               .index = 1,
                               .remembered = "",
                               .accepted = false,
                               .hourAfter = "5a",
                               .totalAfter = "0",
                               .bar = std::nullopt,
                               .look = TotalLook::Unchanged},
                    // a loaded project may already hold more than a day elsewhere: an entry that
                    // does not add hours may leave, one that adds is put back
                    LeaveCase {.name = "LoadedOverflowLetsAZeroEntryGo",
                               .texts = hours({"20", "10", "0"}),
                               .index = 2,
                               .remembered = "",
                               .accepted = true,
                               .hourAfter = "0",
                               .totalAfter = "30",
                               .bar = kEmptyBar,
                               .look = TotalLook::NotFullDay},
                    LeaveCase {.name = "LoadedOverflowLetsALowerEntryGo",
                               .texts = hours({"20", "8", "10"}),
                               .index = 1,
                               .remembered = "10",
                               .accepted = true,
                               .hourAfter = "8",
                               .totalAfter = "38",
                               .bar = BarGeometry {.topTwips = 3290, .heightTwips = 1285},
                               .look = TotalLook::NotFullDay},
                    LeaveCase {.name = "LoadedOverflowRefusesAddedHours",
                               .texts = hours({"20", "10", "1"}),
                               .index = 2,
                               .remembered = "",
                               .accepted = false,
                               .hourAfter = "0",
                               .totalAfter = "30",
                               .bar = kEmptyBar,
                               .look = TotalLook::NotFullDay}),
    [](const testing::TestParamInfo<LeaveCase> &info) { return std::string(info.param.name); });

TEST(HourLeaveRegional, takesTheRegionalSeparatorAndSaysWhyItRefuses)
{
    // "0,5" in a region that writes "," is half an hour, written back as "0.5".
    const HourLeave half = leaveHourBox(hours({"12", "11", "0,5"}), 2, QString(), u",");
    EXPECT_TRUE(half.accepted);
    EXPECT_EQ(half.hourText, QStringLiteral("0.5"));
    EXPECT_EQ(half.totalText, QStringLiteral("23.5"));
    EXPECT_EQ(half.refusal, std::nullopt);

    // Where the region writes ".", the comma is refused as before, and the box keeps the entry.
    const HourLeave comma = leaveHourBox(hours({"12", "0,5"}), 1, QString(), u".");
    EXPECT_FALSE(comma.accepted);
    EXPECT_EQ(comma.hourText, QStringLiteral("0,5"));
    EXPECT_EQ(comma.refusal, (Refusal {RefusalReason::DigitsAndPoint}));

    const HourLeave over = leaveHourBox(hours({"20", "4,5"}), 1, QString(), u",");
    EXPECT_FALSE(over.accepted);
    EXPECT_EQ(over.hourText, QStringLiteral("0"));
    EXPECT_EQ(over.refusal, (Refusal {RefusalReason::DayOver24Hours, 24}));
}

} // namespace
