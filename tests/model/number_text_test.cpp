// leadingNumber / numberText / roundDecimals. Expected values are worked out by hand from the
// rules in number_text.h.

#include "model/number_text.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>
#include <vector>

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

// The texts and values above once more over many values, each against the C library's own
// formatting and reading ("%.15G" and strtod, both exact in glibc), and rounding against the
// rule applied to the shortest decimal form's digits. The values are drawn from a fixed seed:
// every magnitude from 1e-12 to 1e18, whole numbers, cents, halves and the doubles beside them.
namespace {

std::vector<double> manyValues()
{
    std::mt19937_64 random(20);
    std::uniform_real_distribution<double> mantissa(1.0, 10.0);
    std::uniform_int_distribution<int> exponent(-12, 18);
    std::uniform_int_distribution<long long> whole(0, 10'000'000);
    std::vector<double> values {std::numeric_limits<double>::denorm_min(),
                                1e-300,
                                2.5e-5,
                                0.5,
                                0.125,
                                999999999999999.5,
                                1e300,
                                std::numeric_limits<double>::max()};
    for (int i = 0; i < 4'000; ++i) {
        values.push_back(mantissa(random) * std::pow(10.0, exponent(random)));
        values.push_back(double(whole(random)) / 100.0); // cents
        const double half = (double(whole(random)) + 0.5) / 100.0; // halves of a cent
        values.push_back(half);
        values.push_back(std::nextafter(half, 0.0)); // and the doubles beside them
        values.push_back(std::nextafter(half, 1e300));
        // The doubles beside halves of the 15th digit.
        const double fifteenth
            = (double(whole(random)) * 1e7 + 0.5) * std::pow(10.0, exponent(random) - 14);
        values.push_back(std::nextafter(fifteenth, 0.0));
        values.push_back(std::nextafter(fifteenth, 1e300));
        values.push_back(double(whole(random)) * 0.125); // exact binary halves
        values.push_back(0.1 * double(whole(random)) + 0.2); // 17-digit sums
    }
    return values;
}

std::string printed(const char *format, double value)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, format, value);
    return buffer;
}

// value rounded to decimals on its shortest decimal form, as roundDecimals() documents.
double roundedByDigits(double value, int decimals, TieRule ties)
{
    char buffer[512]; // every double in fixed notation
    const auto end
        = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::fixed)
              .ptr;
    std::string text(buffer, end);
    if (text.find('.') == std::string::npos)
        text += '.';
    text.append(std::size_t(decimals) + 1, '0');
    const std::size_t point = text.find('.');
    std::string kept = text.substr(0, point) + text.substr(point + 1, std::size_t(decimals));
    const char cut = text[point + 1 + std::size_t(decimals)];
    const bool restNonZero
        = text.find_first_not_of('0', point + 2 + std::size_t(decimals)) != std::string::npos;
    bool up = cut > '5' || (cut == '5' && restNonZero);
    if (cut == '5' && !restNonZero)
        up = ties == TieRule::AwayFromZero || (kept.back() - '0') % 2 == 1;
    // Add one to the last kept digit by hand.
    for (std::size_t i = kept.size(); up && i > 0; --i) {
        if (kept[i - 1] == '9') {
            kept[i - 1] = '0';
        } else {
            ++kept[i - 1];
            up = false;
        }
    }
    if (up)
        kept.insert(kept.begin(), '1');
    const std::string decimal = kept + "e-" + std::to_string(decimals);
    return std::copysign(std::strtod(decimal.c_str(), nullptr), value);
}

} // namespace

TEST(NumberText, agreesWithTheCLibraryOverManyValues)
{
    for (const double magnitude : manyValues()) {
        for (const double value : {magnitude, -magnitude}) {
            if (value == 0.0)
                continue;
            const std::string expected = printed("%.15G", value);
            ASSERT_EQ(numberText(value).toStdString(), expected) << printed("%.17g", value);
            const double readBack = std::strtod(expected.c_str(), nullptr);
            ASSERT_EQ(numberTextValue(value), readBack) << expected;
            ASSERT_EQ(leadingNumber(QString::fromStdString(expected)), readBack) << expected;
            const std::string shortest = printed("%.17g", value);
            ASSERT_EQ(leadingNumber(QString::fromStdString(shortest)), value) << shortest;
        }
    }
}

TEST(RoundDecimals, agreesWithTheDigitRuleOverManyValues)
{
    for (const double magnitude : manyValues()) {
        for (const double value : {magnitude, -magnitude}) {
            for (const int decimals : {0, 2, 3}) {
                for (const TieRule ties : {TieRule::ToEven, TieRule::AwayFromZero}) {
                    const double expected = roundedByDigits(value, decimals, ties);
                    ASSERT_EQ(roundDecimals(value, decimals, ties), expected)
                        << printed("%.17g", value) << " to " << decimals;
                }
            }
        }
    }
}

TEST(LocaleFixedText, isWhatQLocaleWrites)
{
    // Formats with and without grouping, with a grouping of their own (India), grouping only from
    // five digits (Spain), other marks (France, Switzerland) and other digits (Egypt).
    const QLocale locales[] = {
        QLocale::c(),
        QLocale(QLocale::English, QLocale::UnitedStates),
        QLocale(QLocale::German, QLocale::Germany),
        QLocale(QLocale::French, QLocale::France),
        QLocale(QLocale::Spanish, QLocale::Spain),
        QLocale(QLocale::Hindi, QLocale::India),
        QLocale(QLocale::German, QLocale::Switzerland),
        QLocale(QLocale::Arabic, QLocale::Egypt),
    };
    const std::vector<double> values = manyValues();
    for (const QLocale &locale : locales) {
        for (std::size_t i = 0; i < values.size(); i += 7) {
            for (const double magnitude : {values[i], -values[i]}) {
                for (const int decimals : {0, 2, 3}) {
                    const double value
                        = roundDecimals(magnitude, decimals, TieRule::AwayFromZero) + 0.0;
                    ASSERT_EQ(localeFixedText(value, decimals, locale),
                              locale.toString(value, 'f', decimals))
                        << locale.name().toStdString() << " " << printed("%.17g", value);
                }
            }
        }
    }
}
