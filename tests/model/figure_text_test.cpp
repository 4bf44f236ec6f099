// How figures are written: money and paybacks with the figure each text shows, "N/A" and "ERR".
// Expected texts and numbers are worked out by hand in each case's comment.

#include "model/figure_text.h"

#include <gtest/gtest.h>

#include <limits>

using namespace zorvane;

namespace {

const QLocale kUs(QLocale::English, QLocale::UnitedStates);
const QLocale kGerman(QLocale::German, QLocale::Germany);

struct MoneyCase
{
    const char *name;
    Figure amount;
    qsizetype maxChars = kAnyLength;
    QLocale locale = kUs;
    ShownFigure expected;
};

void PrintTo(const MoneyCase &c, std::ostream *os)
{
    *os << c.name;
}

class ShownMoneyTest : public ::testing::TestWithParam<MoneyCase>
{
};

TEST_P(ShownMoneyTest, writesTheCentsAndKeepsTheFigureTheTextShows)
{
    const MoneyCase &c = GetParam();
    EXPECT_EQ(shownMoney(c.amount, QStringLiteral("$"), c.locale, c.maxChars), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Amounts, ShownMoneyTest,
    ::testing::Values(
        // 2.675 is halfway in decimal, so it goes up to 2.68 although its binary form is below.
        MoneyCase {.name = "halfCentUp",
                   .amount = Figure::of(2.675),
                   .expected = {Figure::of(2.68), QStringLiteral("$ 2.68")}},
        // -0.004 rounds to -0: shown and kept as 0.
        MoneyCase {.name = "noMinusZero",
                   .amount = Figure::of(-0.004),
                   .expected = {Figure::of(0.0), QStringLiteral("$ 0.00")}},
        MoneyCase {.name = "grouped",
                   .amount = Figure::of(1234.5),
                   .expected = {Figure::of(1234.5), QStringLiteral("$ 1,234.50")}},
        MoneyCase {.name = "germanFormat",
                   .amount = Figure::of(1234.5),
                   .locale = kGerman,
                   .expected = {Figure::of(1234.5), QStringLiteral("$ 1.234,50")}},
        // "$ 1,234.50" is 10 characters: at 10 it fits, at 9 it is an error.
        MoneyCase {.name = "fitsItsPlace",
                   .amount = Figure::of(1234.5),
                   .maxChars = 10,
                   .expected = {Figure::of(1234.5), QStringLiteral("$ 1,234.50")}},
        MoneyCase {.name = "tooLongForItsPlace",
                   .amount = Figure::of(1234.5),
                   .maxChars = 9,
                   .expected = {Figure::error(), QStringLiteral("ERR")}},
        MoneyCase {.name = "notApplicable",
                   .amount = Figure::notApplicable(),
                   .expected = {Figure::notApplicable(), QStringLiteral("N/A")}},
        MoneyCase {.name = "overflow",
                   .amount = Figure::of(std::numeric_limits<double>::infinity()),
                   .expected = {Figure::error(), QStringLiteral("ERR")}}),
    [](const auto &info) { return std::string(info.param.name); });

struct PaybackCase
{
    const char *name;
    double netCost;
    Figure saving;
    int decimals = 2;
    qsizetype maxChars = kAnyLength;
    ShownFigure expected;
};

void PrintTo(const PaybackCase &c, std::ostream *os)
{
    *os << c.name;
}

class ShownPaybackTest : public ::testing::TestWithParam<PaybackCase>
{
};

TEST_P(ShownPaybackTest, roundsHalfToEvenAndSaysWhenItNeverPaysBack)
{
    const PaybackCase &c = GetParam();
    EXPECT_EQ(shownPayback(c.netCost, c.saving, c.decimals, kUs, c.maxChars), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Paybacks, ShownPaybackTest,
    ::testing::Values(
        // 2000 / 2409 = 0.8302...
        PaybackCase {.name = "years",
                     .netCost = 2000,
                     .saving = Figure::of(2409),
                     .expected = {Figure::of(0.83), QStringLiteral("0.83")}},
        // 10 / 4 = 2.5 days: halfway goes to the even 2; 14 / 4 = 3.5 to 4.
        PaybackCase {.name = "halfToEvenDown",
                     .netCost = 10,
                     .saving = Figure::of(4),
                     .decimals = 0,
                     .expected = {Figure::of(2), QStringLiteral("2")}},
        PaybackCase {.name = "halfToEvenUp",
                     .netCost = 14,
                     .saving = Figure::of(4),
                     .decimals = 0,
                     .expected = {Figure::of(4), QStringLiteral("4")}},
        PaybackCase {.name = "zeroSaving",
                     .netCost = 2000,
                     .saving = Figure::of(0.0),
                     .expected = {Figure::notApplicable(), QStringLiteral("N/A")}},
        // A loss never pays back.
        PaybackCase {.name = "negative",
                     .netCost = 2000,
                     .saving = Figure::of(-5),
                     .expected = {Figure::notApplicable(), QStringLiteral("N/A")}},
        // -1 / 1000 = -0.001 rounds to -0, which is no negative payback.
        PaybackCase {.name = "roundsToZero",
                     .netCost = -1,
                     .saving = Figure::of(1000),
                     .expected = {Figure::of(0.0), QStringLiteral("0")}},
        PaybackCase {.name = "savingIsNoNumber",
                     .netCost = 2000,
                     .saving = Figure::error(),
                     .expected = {Figure::error(), QStringLiteral("ERR")}},
        PaybackCase {.name = "infiniteQuotient",
                     .netCost = std::numeric_limits<double>::infinity(),
                     .saving = Figure::of(1),
                     .expected = {Figure::error(), QStringLiteral("ERR")}},
        // 1e9 / 7 = 142857142.857142...: "142857142.86" is 12 characters, beyond 10.
        PaybackCase {.name = "tooLong",
                     .netCost = 1e9,
                     .saving = Figure::of(7),
                     .maxChars = 10,
                     .expected = {Figure::error(), QStringLiteral("ERR")}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(ShownPaybackTest, takesTheRegionalSeparatorInTheTextOnly)
{
    EXPECT_EQ(shownPayback(2000, Figure::of(2409), 2, kGerman),
              (ShownFigure {Figure::of(0.83), QStringLiteral("0,83")}));
}

TEST(DecimalTextTest, writesDecimalsHalfAwayFromZeroOrWhyThereIsNone)
{
    EXPECT_EQ(decimalText(Figure::of(136.945), 1, kUs), QStringLiteral("136.9")); // 136.945 -> .9
    EXPECT_EQ(decimalText(Figure::of(-0.0004), 3, kUs), QStringLiteral("0.000"));
    EXPECT_EQ(decimalText(Figure::of(2.5), 0, kUs), QStringLiteral("3"));
    EXPECT_EQ(decimalText(Figure::of(-2.5), 0, kUs), QStringLiteral("-3"));
    EXPECT_EQ(decimalText(Figure::notApplicable(), 2, kUs), QStringLiteral("N/A"));
    EXPECT_EQ(decimalText(Figure::error(), 2, kUs), QStringLiteral("ERR"));
}

} // namespace
