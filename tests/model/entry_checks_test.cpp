// The number boxes' leave checks: what is refused, what is warned about, how accepted entries are
// rounded. Expected texts are worked out by hand from the rules: limits 10, 250 and 365 on the
// leading number, two decimals with ties to the even neighbour.

#include "model/entry_checks.h"

#include <gtest/gtest.h>

#include <optional>

using namespace zorvane;

namespace {

struct CharacterCase
{
    const char *text;
    CheckMode mode;
    bool passes;
};

void PrintTo(const CharacterCase &c, std::ostream *os)
{
    *os << "mode " << int(c.mode) << " \"" << c.text << "\"";
}

class ValidateNumberTest : public testing::TestWithParam<CharacterCase>
{
};

TEST_P(ValidateNumberTest, allowsOnlyTheModesCharacters)
{
    const CharacterCase &c = GetParam();
    EXPECT_EQ(validateNumber(QString::fromUtf8(c.text), c.mode), c.passes);
}

INSTANTIATE_TEST_SUITE_P(
    Characters, ValidateNumberTest,
    testing::Values(
        CharacterCase {.text = "", .mode = CheckMode::Digits, .passes = true},
        CharacterCase {.text = "0123456789", .mode = CheckMode::Digits, .passes = true},
        CharacterCase {.text = "36.5", .mode = CheckMode::Digits, .passes = false},
        CharacterCase {
            .text = "1.2.3", .mode = CheckMode::DigitsAndPoint, .passes = true}, // order ignored
        CharacterCase {.text = ".", .mode = CheckMode::DigitsAndPoint, .passes = true},
        CharacterCase {.text = "1e3", .mode = CheckMode::DigitsAndPoint, .passes = false},
        CharacterCase {.text = "-1", .mode = CheckMode::DigitsAndPoint, .passes = false},
        CharacterCase {.text = " 1", .mode = CheckMode::DigitsAndPoint, .passes = false},
        CharacterCase {.text = "1,5", .mode = CheckMode::DigitsAndPoint, .passes = false},
        CharacterCase {
            .text = "\u0661", .mode = CheckMode::DigitsAndPoint, .passes = false})); // Arabic 1

struct EntryCase
{
    NumberBox box;
    const char *text;
    bool accepted;
    const char *textAfter;
    const char *warning; // nullptr: no message
};

void PrintTo(const EntryCase &c, std::ostream *os)
{
    *os << "box " << int(c.box) << " \"" << c.text << "\"";
}

class NumberEntryTest : public testing::TestWithParam<EntryCase>
{
};

QString captionOf(NumberBox box)
{
    switch (box) {
    case NumberBox::EnergyRate:
        return QStringLiteral("Energy Rate (Cost)");
    case NumberBox::LoadPower:
        return QStringLiteral("Rated Load Power");
    default:
        return QStringLiteral("Some Caption");
    }
}

TEST_P(NumberEntryTest, refusesWarnsAndRoundsAsTheBoxRequires)
{
    const EntryCase &c = GetParam();
    const EntryCheck check = checkNumberEntry(c.box, QString::fromUtf8(c.text), captionOf(c.box));
    EXPECT_EQ(check.accepted, c.accepted);
    EXPECT_EQ(check.text, QString::fromUtf8(c.textAfter));
    if (c.warning)
        EXPECT_EQ(check.warning, std::optional<QString>(QString::fromUtf8(c.warning)));
    else
        EXPECT_EQ(check.warning, std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(EnergyRate, NumberEntryTest,
                         testing::Values(EntryCase {.box = NumberBox::EnergyRate,
                                                    .text = "10",
                                                    .accepted = true,
                                                    .textAfter = "10",
                                                    .warning = nullptr},
                                         EntryCase {.box = NumberBox::EnergyRate,
                                                    .text = "10.01",
                                                    .accepted = false,
                                                    .textAfter = "10.01",
                                                    .warning = "! Energy Rate (Cost) > 10"},
                                         // the range test runs after a bad character too
                                         EntryCase {.box = NumberBox::EnergyRate,
                                                    .text = "12a",
                                                    .accepted = false,
                                                    .textAfter = "12a",
                                                    .warning = "! Energy Rate (Cost) > 10"},
                                         EntryCase {.box = NumberBox::EnergyRate,
                                                    .text = "0.125",
                                                    .accepted = true,
                                                    .textAfter = "0.125",
                                                    .warning = nullptr},
                                         EntryCase {.box = NumberBox::EnergyRate,
                                                    .text = "-1",
                                                    .accepted = false,
                                                    .textAfter = "-1",
                                                    .warning = nullptr}));

INSTANTIATE_TEST_SUITE_P(LoadPower, NumberEntryTest,
                         testing::Values(EntryCase {.box = NumberBox::LoadPower,
                                                    .text = "250",
                                                    .accepted = true,
                                                    .textAfter = "250",
                                                    .warning = nullptr},
                                         EntryCase {.box = NumberBox::LoadPower,
                                                    .text = "251",
                                                    .accepted = false,
                                                    .textAfter = "251",
                                                    .warning = "! Rated Load Power > 250"},
                                         EntryCase {.box = NumberBox::LoadPower,
                                                    .text = "07.5",
                                                    .accepted = true,
                                                    .textAfter = "7.5",
                                                    .warning = nullptr},
                                         EntryCase {.box = NumberBox::LoadPower,
                                                    .text = "2.675",
                                                    .accepted = true,
                                                    .textAfter = "2.68",
                                                    .warning = nullptr},
                                         EntryCase {.box = NumberBox::LoadPower,
                                                    .text = " 75",
                                                    .accepted = false,
                                                    .textAfter = " 75",
                                                    .warning = nullptr}));

INSTANTIATE_TEST_SUITE_P(Operation, NumberEntryTest,
                         testing::Values(EntryCase {.box = NumberBox::Operation,
                                                    .text = "365",
                                                    .accepted = true,
                                                    .textAfter = "365",
                                                    .warning = nullptr},
                                         EntryCase {.box = NumberBox::Operation,
                                                    .text = "366",
                                                    .accepted = false,
                                                    .textAfter = "366",
                                                    .warning = nullptr},
                                         EntryCase {.box = NumberBox::Operation,
                                                    .text = "36.5",
                                                    .accepted = false,
                                                    .textAfter = "36.5",
                                                    .warning = nullptr},
                                         EntryCase {.box = NumberBox::Operation,
                                                    .text = "007",
                                                    .accepted = true,
                                                    .textAfter = "007",
                                                    .warning = nullptr}));

INSTANTIATE_TEST_SUITE_P(Money, NumberEntryTest,
                         testing::Values(EntryCase {.box = NumberBox::InverterCost,
                                                    .text = "2.125",
                                                    .accepted = true,
                                                    .textAfter = "2.12",
                                                    .warning = nullptr},
                                         EntryCase {.box = NumberBox::InverterCost,
                                                    .text = "2.375",
                                                    .accepted = true,
                                                    .textAfter = "2.38",
                                                    .warning = nullptr},
                                         EntryCase {.box = NumberBox::InverterCost,
                                                    .text = "1.2.3",
                                                    .accepted = true,
                                                    .textAfter = "1.2",
                                                    .warning = nullptr},
                                         EntryCase {.box = NumberBox::InverterCost,
                                                    .text = "1200",
                                                    .accepted = true,
                                                    .textAfter = "1200",
                                                    .warning = nullptr},
                                         EntryCase {.box = NumberBox::InverterCost,
                                                    .text = "1e3",
                                                    .accepted = false,
                                                    .textAfter = "1e3",
                                                    .warning = nullptr},
                                         EntryCase {.box = NumberBox::InverterCost,
                                                    .text = "",
                                                    .accepted = true,
                                                    .textAfter = "",
                                                    .warning = nullptr},
                                         EntryCase {.box = NumberBox::UtilityRebate,
                                                    .text = "",
                                                    .accepted = true,
                                                    .textAfter = "",
                                                    .warning = nullptr},
                                         EntryCase {.box = NumberBox::UtilityRebate,
                                                    .text = ".",
                                                    .accepted = true,
                                                    .textAfter = "0",
                                                    .warning = nullptr},
                                         EntryCase {.box = NumberBox::UtilityRebate,
                                                    .text = "99999",
                                                    .accepted = true,
                                                    .textAfter = "99999",
                                                    .warning = nullptr}));

TEST(NumberEntryWarning, followsTheCaptionItIsGiven)
{
    const EntryCheck check
        = checkNumberEntry(NumberBox::LoadPower, QStringLiteral("300"), QStringLiteral("Leistung"));
    EXPECT_EQ(check.warning, std::optional<QString>(QStringLiteral("! Leistung > 250")));
}

// Entries with the regional decimal separator: "," in de_DE and fr_FR is taken as "." is and
// written back as "."; grouping and mixed separators stay refused. Expected by hand from the rules.
struct RegionalCase
{
    NumberBox box;
    const char *text;
    const char16_t *point;
    bool accepted;
    const char *textAfter;
    std::optional<Refusal> refusal;
};

void PrintTo(const RegionalCase &c, std::ostream *os)
{
    *os << "box " << int(c.box) << " \"" << c.text << "\" with \""
        << QString::fromUtf16(c.point).toStdString() << "\"";
}

class RegionalEntryTest : public testing::TestWithParam<RegionalCase>
{
};

TEST_P(RegionalEntryTest, takesTheRegionalSeparatorAndWritesAPoint)
{
    const RegionalCase &c = GetParam();
    const EntryCheck check
        = checkNumberEntry(c.box, QString::fromUtf8(c.text), QStringLiteral("Caption"), c.point);
    EXPECT_EQ(check.accepted, c.accepted);
    EXPECT_EQ(check.text, QString::fromUtf8(c.textAfter));
    EXPECT_EQ(check.refusal, c.refusal);
}

const Refusal kNotDecimal {RefusalReason::DigitsAndPoint};

INSTANTIATE_TEST_SUITE_P(
    Separators, RegionalEntryTest,
    testing::Values(RegionalCase {.box = NumberBox::EnergyRate,
                                  .text = "0,1",
                                  .point = u",",
                                  .accepted = true,
                                  .textAfter = "0.1",
                                  .refusal = std::nullopt},
                    RegionalCase {.box = NumberBox::EnergyRate,
                                  .text = "0.1",
                                  .point = u",",
                                  .accepted = true,
                                  .textAfter = "0.1",
                                  .refusal = std::nullopt},
                    RegionalCase {.box = NumberBox::LoadPower,
                                  .text = "2,675",
                                  .point = u",",
                                  .accepted = true,
                                  .textAfter = "2.68",
                                  .refusal = std::nullopt},
                    RegionalCase {.box = NumberBox::InverterCost,
                                  .text = "99,5",
                                  .point = u",",
                                  .accepted = true,
                                  .textAfter = "99.5",
                                  .refusal = std::nullopt},
                    RegionalCase {.box = NumberBox::EnergyRate,
                                  .text = "10,5",
                                  .point = u",",
                                  .accepted = false,
                                  .textAfter = "10,5",
                                  .refusal = Refusal {RefusalReason::AboveLimit, 10}},
                    // a comma where the region writes "." is grouping, refused as before
                    RegionalCase {.box = NumberBox::EnergyRate,
                                  .text = "0,1",
                                  .point = u".",
                                  .accepted = false,
                                  .textAfter = "0,1",
                                  .refusal = kNotDecimal},
                    RegionalCase {.box = NumberBox::InverterCost,
                                  .text = "1,200",
                                  .point = u".",
                                  .accepted = false,
                                  .textAfter = "1,200",
                                  .refusal = kNotDecimal},
                    // both marks in one entry: grouping in any region
                    RegionalCase {.box = NumberBox::InverterCost,
                                  .text = "1.200,5",
                                  .point = u",",
                                  .accepted = false,
                                  .textAfter = "1.200,5",
                                  .refusal = kNotDecimal},
                    RegionalCase {.box = NumberBox::InverterCost,
                                  .text = "1,200.5",
                                  .point = u",",
                                  .accepted = false,
                                  .textAfter = "1,200.5",
                                  .refusal = kNotDecimal},
                    // fr_FR groups with a narrow no-break space
                    RegionalCase {.box = NumberBox::InverterCost,
                                  .text = "1\u202F200",
                                  .point = u",",
                                  .accepted = false,
                                  .textAfter = "1\u202F200",
                                  .refusal = kNotDecimal},
                    RegionalCase {.box = NumberBox::Operation,
                                  .text = "36,5",
                                  .point = u",",
                                  .accepted = false,
                                  .textAfter = "36,5",
                                  .refusal = Refusal {RefusalReason::DigitsOnly}},
                    RegionalCase {.box = NumberBox::Operation,
                                  .text = "366",
                                  .point = u",",
                                  .accepted = false,
                                  .textAfter = "366",
                                  .refusal = Refusal {RefusalReason::AboveLimit, 365}}));

TEST(NumberEntryRefusal, namesTheCharactersBeforeTheLimit)
{
    // "12a" is both a bad character and above 10; the character is what the user must fix first.
    const EntryCheck check = checkNumberEntry(NumberBox::EnergyRate, QStringLiteral("12a"),
                                              QStringLiteral("Energy Rate (Cost)"));
    EXPECT_EQ(check.refusal, kNotDecimal);
    EXPECT_TRUE(check.warning);
    EXPECT_EQ(checkNumberEntry(NumberBox::LoadPower, QStringLiteral("251"), QString()).refusal,
              (Refusal {RefusalReason::AboveLimit, 250}));
    EXPECT_EQ(checkNumberEntry(NumberBox::LoadPower, QStringLiteral("25"), QString()).refusal,
              std::nullopt);
}

} // namespace
