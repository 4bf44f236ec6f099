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
    testing::Values(CharacterCase {"", CheckMode::Digits, true},
                    CharacterCase {"0123456789", CheckMode::Digits, true},
                    CharacterCase {"36.5", CheckMode::Digits, false},
                    CharacterCase {"1.2.3", CheckMode::DigitsAndPoint, true}, // order ignored
                    CharacterCase {".", CheckMode::DigitsAndPoint, true},
                    CharacterCase {"1e3", CheckMode::DigitsAndPoint, false},
                    CharacterCase {"-1", CheckMode::DigitsAndPoint, false},
                    CharacterCase {" 1", CheckMode::DigitsAndPoint, false},
                    CharacterCase {"1,5", CheckMode::DigitsAndPoint, false},
                    CharacterCase {"\u0661", CheckMode::DigitsAndPoint, false})); // Arabic 1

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

INSTANTIATE_TEST_SUITE_P(
    EnergyRate, NumberEntryTest,
    testing::Values(
        EntryCase {NumberBox::EnergyRate, "10", true, "10", nullptr},
        EntryCase {NumberBox::EnergyRate, "10.01", false, "10.01", "! Energy Rate (Cost) > 10"},
        // the range test runs after a bad character too
        EntryCase {NumberBox::EnergyRate, "12a", false, "12a", "! Energy Rate (Cost) > 10"},
        EntryCase {NumberBox::EnergyRate, "0.125", true, "0.125", nullptr},
        EntryCase {NumberBox::EnergyRate, "-1", false, "-1", nullptr}));

INSTANTIATE_TEST_SUITE_P(
    LoadPower, NumberEntryTest,
    testing::Values(EntryCase {NumberBox::LoadPower, "250", true, "250", nullptr},
                    EntryCase {NumberBox::LoadPower, "251", false, "251",
                               "! Rated Load Power > 250"},
                    EntryCase {NumberBox::LoadPower, "07.5", true, "7.5", nullptr},
                    EntryCase {NumberBox::LoadPower, "2.675", true, "2.68", nullptr},
                    EntryCase {NumberBox::LoadPower, " 75", false, " 75", nullptr}));

INSTANTIATE_TEST_SUITE_P(
    Operation, NumberEntryTest,
    testing::Values(EntryCase {NumberBox::Operation, "365", true, "365", nullptr},
                    EntryCase {NumberBox::Operation, "366", false, "366", nullptr},
                    EntryCase {NumberBox::Operation, "36.5", false, "36.5", nullptr},
                    EntryCase {NumberBox::Operation, "007", true, "007", nullptr}));

INSTANTIATE_TEST_SUITE_P(
    Money, NumberEntryTest,
    testing::Values(EntryCase {NumberBox::InverterCost, "2.125", true, "2.12", nullptr},
                    EntryCase {NumberBox::InverterCost, "2.375", true, "2.38", nullptr},
                    EntryCase {NumberBox::InverterCost, "1.2.3", true, "1.2", nullptr},
                    EntryCase {NumberBox::InverterCost, "1200", true, "1200", nullptr},
                    EntryCase {NumberBox::InverterCost, "1e3", false, "1e3", nullptr},
                    EntryCase {NumberBox::InverterCost, "", true, "", nullptr},
                    EntryCase {NumberBox::UtilityRebate, "", true, "", nullptr},
                    EntryCase {NumberBox::UtilityRebate, ".", true, "0", nullptr},
                    EntryCase {NumberBox::UtilityRebate, "99999", true, "99999", nullptr}));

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
    testing::Values(
        RegionalCase {NumberBox::EnergyRate, "0,1", u",", true, "0.1", std::nullopt},
        RegionalCase {NumberBox::EnergyRate, "0.1", u",", true, "0.1", std::nullopt},
        RegionalCase {NumberBox::LoadPower, "2,675", u",", true, "2.68", std::nullopt},
        RegionalCase {NumberBox::InverterCost, "99,5", u",", true, "99.5", std::nullopt},
        RegionalCase {NumberBox::EnergyRate, "10,5", u",", false, "10,5",
                      Refusal {RefusalReason::AboveLimit, 10}},
        // a comma where the region writes "." is grouping, refused as before
        RegionalCase {NumberBox::EnergyRate, "0,1", u".", false, "0,1", kNotDecimal},
        RegionalCase {NumberBox::InverterCost, "1,200", u".", false, "1,200", kNotDecimal},
        // both marks in one entry: grouping in any region
        RegionalCase {NumberBox::InverterCost, "1.200,5", u",", false, "1.200,5", kNotDecimal},
        RegionalCase {NumberBox::InverterCost, "1,200.5", u",", false, "1,200.5", kNotDecimal},
        // fr_FR groups with a narrow no-break space
        RegionalCase {NumberBox::InverterCost, "1\u202F200", u",", false, "1\u202F200",
                      kNotDecimal},
        RegionalCase {NumberBox::Operation, "36,5", u",", false, "36,5",
                      Refusal {RefusalReason::DigitsOnly}},
        RegionalCase {NumberBox::Operation, "366", u",", false, "366",
                      Refusal {RefusalReason::AboveLimit, 365}}));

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
