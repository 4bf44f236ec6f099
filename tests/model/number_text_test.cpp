// leadingNumber / numberText / roundDecimals. Expected values are worked out by hand from the
// rules in number_text.h.

#include "model/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace zorvane;

struct ReadCase
{
    const char16_t *text;
    double expected;
};

class LeadingNumberTest : public ::testing::TestWithParam<ReadCase>
{
};

TEST_P(LeadingNumberTest, readsTheLeadingNumericPart)
{
    const auto &c = GetParam();
    EXPECT_DOUBLE_EQ(leadingNumber(QString::fromUtf16(c.text)), c.expected)
        << QString::fromUtf16(c.text).toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LeadingNumberTest,
    ::testing::Values(ReadCase {u"", 0}, ReadCase {u"12a", 12}, ReadCase {u"a12", 0},
                      ReadCase {u" 1 2", 12}, ReadCase {u"\t-3.5\n", -3.5}, ReadCase {u"+7", 7},
                      ReadCase {u"1.2.3", 1.2}, ReadCase {u".5", 0.5}, ReadCase {u".", 0},
                      ReadCase {u"-", 0}, ReadCase {u"1e3", 1000}, ReadCase {u"1E-2x", 0.01},
                      ReadCase {u"2e", 2}, ReadCase {u"2e+", 2}, ReadCase {u"07.5", 7.5},
                      ReadCase {u"1,5", 1}, ReadCase {u"e5", 0}, ReadCase {u"1.5E+20", 1.5e20},
                      ReadCase {u"0.0", 0}, ReadCase {u"٣", 0}));

TEST(LeadingNumber, overflowReadsAsInfinityAndUnderflowAsZero)
{
    EXPECT_TRUE(std::isinf(leadingNumber(u"1e999")));
    EXPECT_LT(leadingNumber(u"-1e999"), 0);
    EXPECT_EQ(leadingNumber(u"1e-999"), 0.0);
}

struct WriteCase
{
    double value;
    const char *expected;
};

class NumberTextTest : public ::testing::TestWithParam<WriteCase>
{
};

TEST_P(NumberTextTest, writesShortPlainDecimals)
{
    const auto &c = GetParam();
    EXPECT_EQ(numberText(c.value).toStdString(), c.expected);
    // Whatever is written reads back to the same 15-digit value.
    EXPECT_EQ(numberText(leadingNumber(numberText(c.value))), numberText(c.value));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NumberTextTest,
    ::testing::Values(WriteCase {13.8, "13.8"}, WriteCase {7446, "7446"}, WriteCase {-6.6, "-6.6"},
                      WriteCase {0.83, "0.83"}, WriteCase {0, "0"}, WriteCase {-0.0, "0"},
                      // 10 * 0.204 * 10 products: 20.400000000000002 has 17 digits.
                      WriteCase {20.400000000000002, "20.4"}, WriteCase {7445.999999999999, "7446"},
                      WriteCase {0.1 + 0.2 + 23.7, "24"}, WriteCase {1e20 * 1.5, "1.5E+20"},
                      WriteCase {0.0001, "0.0001"},
                      WriteCase {123456789012345, "123456789012345"}));

TEST(NumberText, notFiniteValuesAreNamed)
{
    EXPECT_EQ(numberText(std::numeric_limits<double>::infinity()), QStringLiteral("inf"));
    EXPECT_EQ(numberText(std::nan("")), QStringLiteral("nan"));
}

struct RoundCase
{
    double value;
    int decimals;
    TieRule ties;
    double expected;
};

class RoundDecimalsTest : public ::testing::TestWithParam<RoundCase>
{
};

TEST_P(RoundDecimalsTest, roundsOnTheDecimalForm)
{
    const auto &c = GetParam();
    EXPECT_DOUBLE_EQ(roundDecimals(c.value, c.decimals, c.ties), c.expected)
        << c.value << " to " << c.decimals;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RoundDecimalsTest,
    ::testing::Values(
        RoundCase {.value = 2.125, .decimals = 2, .ties = TieRule::ToEven, .expected = 2.12},
        RoundCase {.value = 2.375, .decimals = 2, .ties = TieRule::ToEven, .expected = 2.38},
        RoundCase {.value = 2.675,
                   .decimals = 2,
                   .ties = TieRule::ToEven,
                   .expected = 2.68}, // binary 2.67499..., typed 2.675
        RoundCase {.value = 0.125, .decimals = 2, .ties = TieRule::ToEven, .expected = 0.12},
        RoundCase {.value = 2.5, .decimals = 0, .ties = TieRule::ToEven, .expected = 2},
        RoundCase {.value = 3.5, .decimals = 0, .ties = TieRule::ToEven, .expected = 4},
        RoundCase {.value = 303.0303, .decimals = 0, .ties = TieRule::ToEven, .expected = 303},
        RoundCase {.value = 0.8302, .decimals = 2, .ties = TieRule::ToEven, .expected = 0.83},
        RoundCase {.value = 0.005, .decimals = 2, .ties = TieRule::ToEven, .expected = 0},
        RoundCase {.value = 0.006, .decimals = 2, .ties = TieRule::ToEven, .expected = 0.01},
        RoundCase {.value = 0.0049, .decimals = 2, .ties = TieRule::ToEven, .expected = 0},
        RoundCase {.value = -2.5, .decimals = 0, .ties = TieRule::ToEven, .expected = -2},
        RoundCase {.value = 0.125, .decimals = 2, .ties = TieRule::AwayFromZero, .expected = 0.13},
        RoundCase {
            .value = -0.125, .decimals = 2, .ties = TieRule::AwayFromZero, .expected = -0.13},
        RoundCase {.value = 99.995, .decimals = 2, .ties = TieRule::AwayFromZero, .expected = 100},
        RoundCase {.value = 1200, .decimals = 2, .ties = TieRule::ToEven, .expected = 1200},
        RoundCase {.value = 1.2, .decimals = 2, .ties = TieRule::ToEven, .expected = 1.2},
        RoundCase {.value = 1e300, .decimals = 2, .ties = TieRule::ToEven, .expected = 1e300}));
