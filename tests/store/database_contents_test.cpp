// The database the build makes: the tables, columns and rows the program relies on.

#include "store/database.h"
#include "store/record_set.h"

#include "support/test_database.h"

#include <gtest/gtest.h>

using namespace zorvane;

namespace {

class DatabaseContentsTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_FALSE(m_db.open(m_copy.path()).has_value()); }

    std::unique_ptr<RecordSet> table(const QString &name)
    {
        auto set = RecordSet::open(m_db, name);
        EXPECT_TRUE(set) << name.toStdString();
        return set;
    }

    test::TestDatabase m_copy;
    Database m_db;
};

} // namespace

TEST_F(DatabaseContentsTest, everyLanguageIsAFullyTranslatedColumn)
{
    auto languages = table(QStringLiteral("Languages"));
    auto translation = table(QStringLiteral("Translation_Table"));
    ASSERT_TRUE(languages && translation);
    QStringList names;
    for (; !languages->atEnd(); languages->moveNext())
        names << languages->field(QStringLiteral("Language"));
    ASSERT_GE(names.size(), 5);
    EXPECT_EQ(names.mid(0, 5),
              (QStringList {QStringLiteral("English"), QStringLiteral("Deutsch"),
                            QStringLiteral("Français"), QStringLiteral("Español"),
                            QStringLiteral("Italiano")}));
    EXPECT_EQ(translation->columns(), names);
    EXPECT_GE(translation->rowCount(), 50); // rows 51 on: the program texts (localisation tests)
    for (int row = 1; !translation->atEnd(); translation->moveNext(), ++row) {
        for (const QString &language : names)
            EXPECT_FALSE(translation->field(language).isEmpty())
                << language.toStdString() << " row " << row;
    }
}

TEST_F(DatabaseContentsTest, englishTextsAreTheDefaultTexts)
{
    auto translation = table(QStringLiteral("Translation_Table"));
    ASSERT_TRUE(translation);
    QStringList english;
    for (; !translation->atEnd(); translation->moveNext())
        english << translation->field(QStringLiteral("English"));
    EXPECT_EQ(english.at(0), QStringLiteral("Fan and Pump Zorvane Calculator"));
    EXPECT_EQ(english.at(9), QStringLiteral("Zorvane Calculator"));
    EXPECT_EQ(english.at(12), QStringLiteral("Select Currancy Units"));
    EXPECT_EQ(english.at(22), QStringLiteral("Total Hours: "));
    EXPECT_EQ(english.at(26), QStringLiteral("S&tart Screen"));
    EXPECT_EQ(english.at(41), QStringLiteral("&Close"));
    EXPECT_EQ(english.mid(42, 7),
              (QStringList {
                  QStringLiteral("Fan - Hydraulic Coupling"), QStringLiteral("Fan - Blade Pitch"),
                  QStringLiteral("Fan - Inlet Vane"), QStringLiteral("Fan - Outlet Damper"),
                  QStringLiteral("Pump - Cyclic Valve"), QStringLiteral("Pump - Throttling"),
                  QStringLiteral("Pump - Recirculation Valve")}));
}

TEST_F(DatabaseContentsTest, settingsCurvesAndOfficesHaveTheirRows)
{
    auto settings = table(QStringLiteral("User_Settings"));
    ASSERT_TRUE(settings);
    // Language, power units, currency, then the analysis defaults: grid factor 0.4 kg/kWh, a
    // service life of 15 years, a discount rate of 5 % and an escalation of 2 %.
    QStringList values;
    for (; !settings->atEnd(); settings->moveNext())
        values << settings->field(QStringLiteral("Value"));
    EXPECT_EQ(values,
              (QStringList {QStringLiteral("English"), QStringLiteral("kW"), QStringLiteral("$"),
                            QStringLiteral("0.4"), QStringLiteral("15"), QStringLiteral("5"),
                            QStringLiteral("2")}));

    auto curves = table(QStringLiteral("Flow_Data_Table"));
    ASSERT_TRUE(curves);
    EXPECT_EQ(curves->rowCount(), 11);
    EXPECT_EQ(curves->columns(),
              (QStringList {
                  QStringLiteral("Fan - Hydraulic Coupling"), QStringLiteral("Fan - Blade Pitch"),
                  QStringLiteral("Fan - Inlet Vane"), QStringLiteral("Fan - Outlet Damper"),
                  QStringLiteral("Pump - Cyclic Valve"), QStringLiteral("Pump - Throttling"),
                  QStringLiteral("Pump - Recirculation Valve"), QStringLiteral("Fan - Inverter"),
                  QStringLiteral("Pump - Inverter")}));
    // Spot values from the curve data: 0 % and 100 % flow of the inverters.
    EXPECT_EQ(curves->field(QStringLiteral("Fan - Inverter")), QStringLiteral("0.5"));
    for (int i = 0; i < 10; ++i)
        curves->moveNext();
    EXPECT_EQ(curves->field(QStringLiteral("Pump - Inverter")), QStringLiteral("103.2"));
    EXPECT_EQ(curves->field(QStringLiteral("Fan - Outlet Damper")), QStringLiteral("100"));

    auto offices = table(QStringLiteral("Tarvo_Addresses_Table"));
    ASSERT_TRUE(offices);
    EXPECT_GE(offices->rowCount(), 8);
    EXPECT_EQ(offices->columns().size(), 9);
    QStringList countries;
    for (; !offices->atEnd(); offices->moveNext())
        countries << offices->field(QStringLiteral("Country"));
    EXPECT_TRUE(countries.contains(QStringLiteral("Germany")));
}
