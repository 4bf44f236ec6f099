// Reading and writing the seven remembered settings rows.

#include "localisation/settings.h"
#include "store/database.h"
#include "store/record_set.h"

#include "support/test_database.h"

#include <gtest/gtest.h>

using namespace zorvane;

namespace {

RememberedSettings readFrom(const QString &path)
{
    Database db;
    EXPECT_FALSE(db.open(path).has_value());
    auto table = RecordSet::open(db, QStringLiteral("User_Settings"));
    return readSettings(*table);
}

} // namespace

TEST(Settings, writtenTextsComeBackAsTheyWere)
{
    test::TestDatabase copy;
    EXPECT_EQ(readFrom(copy.path()).language, QStringLiteral("English"));
    {
        Database db;
        ASSERT_FALSE(db.open(copy.path()).has_value());
        auto table = RecordSet::open(db, QStringLiteral("User_Settings"));
        readSettings(*table); // as at start-up: the record set then stands on row 3
        // A typed language is stored exactly as typed, quotes and blanks included.
        EXPECT_TRUE(writeSettings(*table,
                                  {QStringLiteral(" Fran\"çais'); --"),
                                   QStringLiteral("Hp"),
                                   QStringLiteral("€"),
                                   {QStringLiteral("0.55"), QStringLiteral("20"),
                                    QStringLiteral("7.5"), QStringLiteral("-1")}}));
    }
    const RememberedSettings back = readFrom(copy.path());
    EXPECT_EQ(back.language, QStringLiteral(" Fran\"çais'); --"));
    EXPECT_EQ(back.powerUnits, QStringLiteral("Hp"));
    EXPECT_EQ(back.currency, QStringLiteral("€"));
    EXPECT_EQ(back.analysis,
              (std::array<QString, 4> {QStringLiteral("0.55"), QStringLiteral("20"),
                                       QStringLiteral("7.5"), QStringLiteral("-1")}));
}

TEST(Settings, missingRowsReadEmptyAndAreNotCreated)
{
    test::TestDatabase copy;
    ASSERT_TRUE(copy.exec(QStringLiteral("DELETE FROM \"User_Settings\" WHERE rowid > 1")));
    EXPECT_EQ(readFrom(copy.path()).powerUnits, QString());
    {
        Database db;
        ASSERT_FALSE(db.open(copy.path()).has_value());
        auto table = RecordSet::open(db, QStringLiteral("User_Settings"));
        writeSettings(*table,
                      {QStringLiteral("Deutsch"), QStringLiteral("Hp"), QStringLiteral("$")});
        EXPECT_EQ(table->rowCount(), 1);
    }
    EXPECT_EQ(readFrom(copy.path()).language, QStringLiteral("Deutsch"));
}

TEST(Settings, aDatabaseWithoutTheAnalysisRowsKeepsItsThreeRows)
{
    test::TestDatabase copy;
    ASSERT_TRUE(copy.exec(QStringLiteral("DELETE FROM \"User_Settings\" WHERE rowid > 3")));
    EXPECT_EQ(readFrom(copy.path()).analysis, (std::array<QString, 4> {}));
    {
        Database db;
        ASSERT_FALSE(db.open(copy.path()).has_value());
        auto table = RecordSet::open(db, QStringLiteral("User_Settings"));
        EXPECT_TRUE(writeSettings(*table,
                                  {QStringLiteral("English"),
                                   QStringLiteral("kW"),
                                   QStringLiteral("¥"),
                                   {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                                    QStringLiteral("4")}}));
        EXPECT_EQ(table->rowCount(), 3);
    }
    EXPECT_EQ(readFrom(copy.path()).currency, QStringLiteral("¥"));
}
