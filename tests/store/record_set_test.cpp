// RecordSet over a small database made by each test: row order, null fields, writes stored on
// leaving the row, and names that try to reach the SQL.

#include "store/database.h"
#include "store/record_set.h"
#include "support/test_database.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace zorvane;

namespace {

class RecordSetTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        run({QStringLiteral("CREATE TABLE \"User_Settings\" (\"Value\" TEXT, \"we\"\"ird\" TEXT)"),
             QStringLiteral("INSERT INTO \"User_Settings\" VALUES ('English', 'a')"),
             QStringLiteral("INSERT INTO \"User_Settings\" VALUES (NULL, 'b')"),
             QStringLiteral("INSERT INTO \"User_Settings\" VALUES ('$', 'c')"),
             // Disturb the physical order: row 2 is rewritten, but keeps its rowid.
             QStringLiteral("UPDATE \"User_Settings\" SET \"we\"\"ird\" = 'B' WHERE rowid = 2")});
    }

    QString path() const { return m_dir.filePath(QStringLiteral("db.mdb")); }

    void run(const QStringList &statements)
    {
        {
            QSqlDatabase db
                = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("setup"));
            db.setDatabaseName(path());
            ASSERT_TRUE(db.open());
            QSqlQuery query(db);
            for (const QString &s : statements)
                ASSERT_TRUE(query.exec(s)) << s.toStdString();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("setup"));
    }

    QStringList values(const QString &column)
    {
        Database db;
        EXPECT_FALSE(db.open(path()).has_value());
        auto set = RecordSet::open(db, QStringLiteral("User_Settings"));
        QStringList out;
        for (set->moveFirst(); !set->atEnd(); set->moveNext())
            out << set->field(column);
        return out;
    }

    QTemporaryDir m_dir;
};

} // namespace

TEST_F(RecordSetTest, standsOnRowOneAndWalksInStoredOrder)
{
    Database db;
    ASSERT_FALSE(db.open(path()).has_value());
    auto set = RecordSet::open(db, QStringLiteral("User_Settings"));
    ASSERT_TRUE(set);
    EXPECT_EQ(set->position(), 0);
    EXPECT_EQ(set->field(QStringLiteral("Value")), QStringLiteral("English"));
    set->moveNext();
    EXPECT_EQ(set->field(QStringLiteral("Value")), QString()); // NULL reads as empty text
    EXPECT_EQ(set->field(QStringLiteral("we\"ird")), QStringLiteral("B"));
    set->moveNext();
    set->moveNext();
    EXPECT_TRUE(set->atEnd());
    EXPECT_EQ(set->field(QStringLiteral("Value")), QString());
    set->moveNext(); // past the end stays at the end
    EXPECT_TRUE(set->atEnd());
}

TEST_F(RecordSetTest, writeIsStoredWhenTheRowIsLeft)
{
    {
        Database db;
        ASSERT_FALSE(db.open(path()).has_value());
        auto set = RecordSet::open(db, QStringLiteral("User_Settings"));
        set->moveNext();
        ASSERT_TRUE(set->setField(QStringLiteral("Value"), QStringLiteral("Hp")));
        EXPECT_EQ(values(QStringLiteral("Value")).at(1), QString()); // not yet stored
        EXPECT_TRUE(set->moveFirst());
    }
    EXPECT_EQ(values(QStringLiteral("Value")),
              (QStringList {QStringLiteral("English"), QStringLiteral("Hp"), QStringLiteral("$")}));
}

TEST_F(RecordSetTest, namesNeverChangeTheSql)
{
    const QString hostile = QStringLiteral("Value\" = 'x'; DROP TABLE \"User_Settings\"; --");
    {
        Database db;
        ASSERT_FALSE(db.open(path()).has_value());
        auto set = RecordSet::open(db, QStringLiteral("User_Settings"));
        EXPECT_FALSE(set->setField(hostile, QStringLiteral("y")));
        EXPECT_EQ(set->field(hostile), QString());
        // A real column whose name holds a quote is written safely.
        EXPECT_TRUE(
            set->setField(QStringLiteral("we\"ird"), QStringLiteral("'); DROP TABLE x; --")));
        EXPECT_TRUE(set->moveNext());
        EXPECT_FALSE(RecordSet::open(db, hostile));
    }
    EXPECT_EQ(values(QStringLiteral("we\"ird")).at(0), QStringLiteral("'); DROP TABLE x; --"));
    EXPECT_EQ(values(QStringLiteral("Value")).size(), 3);
}

TEST_F(RecordSetTest, unknownTableIsReported)
{
    Database db;
    ASSERT_FALSE(db.open(path()).has_value());
    QString error;
    EXPECT_FALSE(RecordSet::open(db, QStringLiteral("Languages"), &error));
    EXPECT_TRUE(error.contains(QStringLiteral("Languages")));
}

TEST(Database, missingFileIsNamedAndNotCreated)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Zorvane Database.mdb"));
    Database db;
    const auto error = db.open(path);
    ASSERT_TRUE(error.has_value());
    EXPECT_TRUE(error->contains(QStringLiteral("Zorvane Database.mdb")));
    EXPECT_TRUE(error->contains(QDir::toNativeSeparators(dir.path())));
    EXPECT_FALSE(QFile::exists(path));
}

TEST(Database, fileThatIsNotADatabaseIsRefused)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Zorvane Database.mdb"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(4096, 'x'));
    file.close();
    Database db;
    EXPECT_TRUE(db.open(path).has_value());
}

TEST(Database, damagedPageIsRefusedAtOpenAndWhereAWalkMeetsIt)
{
    test::TestDatabase copy;
    ASSERT_TRUE(copy.damageLastPageOf(QStringLiteral("Translation_Table")));
    Database checked;
    const auto failure = checked.open(copy.path());
    ASSERT_TRUE(failure.has_value());
    EXPECT_TRUE(failure->contains(QStringLiteral("is damaged"))) << failure->toStdString();

    // Past the check, the damage stops the walk halfway: that is a failure, not the table's end.
    Database unchecked;
    ASSERT_FALSE(unchecked.open(copy.path(), Database::Integrity::Unchecked));
    QString error;
    EXPECT_FALSE(RecordSet::open(unchecked, QStringLiteral("Translation_Table"), &error));
    EXPECT_TRUE(error.contains(QStringLiteral("\"Translation_Table\" cannot be read")))
        << error.toStdString();
    EXPECT_TRUE(RecordSet::open(unchecked, QStringLiteral("Languages")));
}

TEST(Database, anotherProgramsLockIsNamedPlainly)
{
    test::TestDatabase copy;
    {
        const test::DatabaseLock lock(copy.path());
        ASSERT_TRUE(lock.held());
        Database db;
        const auto failure = db.open(copy.path());
        ASSERT_TRUE(failure.has_value());
        EXPECT_TRUE(failure->contains(QStringLiteral("in use by another program")))
            << failure->toStdString();
    }
    Database db;
    ASSERT_FALSE(db.open(copy.path()));
    auto settings = RecordSet::open(db, QStringLiteral("User_Settings"));
    ASSERT_TRUE(settings);
    const test::DatabaseLock lock(copy.path());
    ASSERT_TRUE(lock.held());
    ASSERT_TRUE(settings->setField(QStringLiteral("Value"), QStringLiteral("Hp")));
    EXPECT_FALSE(settings->moveNext());
    EXPECT_EQ(settings->lastError(), QStringLiteral("another program is using the database."));
    // The next row's write does not wait for the lock again, and fails the same way.
    ASSERT_TRUE(settings->setField(QStringLiteral("Value"), QStringLiteral("$")));
    EXPECT_FALSE(settings->moveFirst());
}
