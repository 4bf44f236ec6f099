// Reading the office table: the country list, the office of a country, the default country and
// the link address.

#include "directory/office_directory.h"

#include "store/database.h"
#include "store/record_set.h"

#include "support/test_database.h"

#include <gtest/gtest.h>

using namespace zorvane;

namespace {

// A small office table of our own: two rows for "France" and one with no second or third
// address line and no web address.
class OfficeDirectoryTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(copy.exec(QStringLiteral("DELETE FROM \"Tarvo_Addresses_Table\"")));
        const char *rows[] = {
            "('France', 'Tarvo Variateurs SAS', 'Rue 1', 'Paris', 'FR', '1', '2', 'f@x', 'www.f')",
            "('Japan', 'Tarvo Japan K.K.', 'Only line', NULL, '', '3', '4', 'j@x', NULL)",
            "('France', 'Second France', 'Rue 2', 'Lyon', 'France', '5', '6', 's@x', 'www.s')",
        };
        for (const char *row : rows)
            ASSERT_TRUE(copy.exec(QStringLiteral("INSERT INTO \"Tarvo_Addresses_Table\" VALUES ")
                                  + QString::fromLatin1(row)));
        ASSERT_FALSE(database.open(copy.path()));
        offices = RecordSet::open(database, QStringLiteral("Tarvo_Addresses_Table"));
        ASSERT_TRUE(offices);
    }

    test::TestDatabase copy;
    Database database;
    std::unique_ptr<RecordSet> offices;
};

TEST_F(OfficeDirectoryTest, shouldListCountriesInTableOrderWithDuplicates)
{
    OfficeDirectory directory(*offices);
    EXPECT_EQ(directory.countries(),
              (QStringList {QStringLiteral("France"), QStringLiteral("Japan"),
                            QStringLiteral("France")}));
}

TEST_F(OfficeDirectoryTest, shouldGiveTheFirstMatchingRow)
{
    OfficeDirectory directory(*offices);
    offices->moveNext(); // wherever the record set stands, the search starts at row 1
    offices->moveNext();
    const auto office = directory.find(QStringLiteral("France"));
    ASSERT_TRUE(office);
    EXPECT_EQ(office->companyName, QStringLiteral("Tarvo Variateurs SAS"));
    EXPECT_EQ(office->address, QStringLiteral("Rue 1\rParis\rFR"));
    EXPECT_EQ(office->telephone, QStringLiteral("1"));
    EXPECT_EQ(office->fax, QStringLiteral("2"));
    EXPECT_EQ(office->eMail, QStringLiteral("f@x"));
    EXPECT_EQ(office->webAddress, QStringLiteral("www.f"));
}

TEST_F(OfficeDirectoryTest, shouldKeepEmptyAddressLinesAndEmptyFields)
{
    OfficeDirectory directory(*offices);
    const auto office = directory.find(QStringLiteral("Japan"));
    ASSERT_TRUE(office);
    EXPECT_EQ(office->address, QStringLiteral("Only line\r\r"));
    EXPECT_EQ(office->webAddress, QString());
}

TEST_F(OfficeDirectoryTest, shouldFindNothingForACountryNoRowHolds)
{
    OfficeDirectory directory(*offices);
    EXPECT_FALSE(directory.find(QStringLiteral("france"))); // the comparison is exact
    EXPECT_FALSE(directory.find(QStringLiteral("Germany")));
}

TEST(DefaultCountryTest, shouldPreferGermanyThenTheFirstCountry)
{
    EXPECT_EQ(defaultCountry({QStringLiteral("France"), QStringLiteral("Germany")}),
              QStringLiteral("Germany"));
    EXPECT_EQ(defaultCountry({QStringLiteral("France"), QStringLiteral("Spain")}),
              QStringLiteral("France"));
    EXPECT_EQ(defaultCountry({}), std::nullopt);
}

TEST(WebLinkAddressTest, shouldOpenOnlyWebAndMailAddresses)
{
    // Any other scheme is no link: the desktop would hand it to a file manager, a network share
    // or a script. An empty result opens nothing.
    const std::pair<const char *, const char *> cases[] = {
        {"mailto:office@tarvo.example", "mailto:office@tarvo.example"},
        {"MailTo:office@tarvo.example?subject=Drive", "MailTo:office@tarvo.example?subject=Drive"},
        {"https://x.example/de", "https://x.example/de"},
        {"file:///etc/passwd", ""},
        {"FILE:/etc/passwd", ""},
        {"smb://server/share", ""},
        {"javascript:alert(1)", ""},
        {"ftp://x.example", ""},
        {"mailto:", ""},
        {"http:///no-host", ""},
        {"localhost:8080/de", "http://localhost:8080/de"},
        {"www.x.example:8080", "http://www.x.example:8080"},
    };
    for (const auto &[stored, opened] : cases)
        EXPECT_EQ(webLinkAddress(QString::fromUtf8(stored)), QString::fromUtf8(opened)) << stored;
}

TEST(WebLinkAddressTest, shouldKeepAGivenSchemeAndOpenOnlyTheFirstLine)
{
    const std::pair<const char *, const char *> cases[] = {
        {"www.tarvo.example/de", "http://www.tarvo.example/de"},
        {"https://x.example", "https://x.example"},
        {"HTTP://x.example/a?b=c", "HTTP://x.example/a?b=c"},
        {"www.x.example:8080/de", "http://www.x.example:8080/de"},
        {"www.x.example/de\r\nsecond line", "http://www.x.example/de"},
        {" www.x.example\rrest", "http://www.x.example"},
        {"\nwww.x.example", ""},
        {"", ""},
    };
    for (const auto &[stored, opened] : cases)
        EXPECT_EQ(webLinkAddress(QString::fromUtf8(stored)), QString::fromUtf8(opened)) << stored;
}

} // namespace
