// The database maker keeps the remembered settings of the file it replaces, whether the build
// rebuilds the database or the install puts a new one in place of the installed one.

#include "store/database.h"
#include "store/record_set.h"

#include <QDir>
#include <QProcess>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace zorvane;

namespace {

int makedb(const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral(ZORVANE_MAKEDB), arguments);
    if (!process.waitForFinished(60000))
        return -1;
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

QStringList scripts()
{
    const QDir folder(QStringLiteral(ZORVANE_SQL_FOLDER));
    return {folder.filePath(QStringLiteral("zorvane_database.sql")),
            folder.filePath(QStringLiteral("program_texts.sql"))};
}

QStringList column(const QString &path, const QString &table, const QString &name)
{
    Database db;
    EXPECT_FALSE(db.open(path).has_value());
    QStringList values;
    auto rows = RecordSet::open(db, table);
    if (!rows)
        return values;
    for (; !rows->atEnd(); rows->moveNext())
        values << rows->field(name);
    return values;
}

void exec(const QString &path, const QString &sql)
{
    Database db;
    ASSERT_FALSE(db.open(path).has_value());
    QSqlQuery query(db.connection());
    ASSERT_TRUE(query.exec(sql)) << sql.toStdString();
}

QStringList settings(const QString &path)
{
    return column(path, QStringLiteral("User_Settings"), QStringLiteral("Value"));
}

} // namespace

TEST(MakeDatabase, rebuildingKeepsTheSettingsAndRenewsEverythingElse)
{
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("Zorvane Database.mdb"));
    ASSERT_EQ(makedb(scripts() << target), 0);
    const QStringList shipped = settings(target);
    ASSERT_GE(shipped.size(), 3);
    const QStringList languages
        = column(target, QStringLiteral("Languages"), QStringLiteral("Language"));

    // A user's choices, and a table the old file has damaged.
    exec(target,
         QStringLiteral("UPDATE \"User_Settings\" SET \"Value\" = 'Deutsch' WHERE rowid = "
                        "(SELECT min(rowid) FROM \"User_Settings\")"));
    exec(target, QStringLiteral("DELETE FROM \"Languages\""));

    ASSERT_EQ(makedb(scripts() << target), 0);
    QStringList expected = shipped;
    expected[0] = QStringLiteral("Deutsch");
    EXPECT_EQ(settings(target), expected);
    EXPECT_EQ(column(target, QStringLiteral("Languages"), QStringLiteral("Language")), languages);
}

TEST(MakeDatabase, upgradeReplacesTheInstalledFileButItsSettings)
{
    QTemporaryDir dir;
    const QString built = dir.filePath(QStringLiteral("built.mdb"));
    const QString installed = dir.filePath(QStringLiteral("installed.mdb"));
    ASSERT_EQ(makedb(scripts() << built), 0);
    const QStringList shipped = settings(built);

    // Nothing installed yet: a plain copy.
    ASSERT_EQ(makedb({QStringLiteral("--upgrade"), built, installed}), 0);
    EXPECT_EQ(settings(installed), shipped);

    // An older install with fewer rows, other settings and an office less: the new file's rows
    // beyond the old ones keep their defaults.
    exec(installed,
         QStringLiteral("DELETE FROM \"User_Settings\" WHERE rowid > "
                        "(SELECT min(rowid) + 1 FROM \"User_Settings\")"));
    exec(installed,
         QStringLiteral("UPDATE \"User_Settings\" SET \"Value\" = 'Hp' WHERE rowid = "
                        "(SELECT max(rowid) FROM \"User_Settings\")"));
    exec(installed,
         QStringLiteral("DELETE FROM \"Tarvo_Addresses_Table\" WHERE rowid = "
                        "(SELECT max(rowid) FROM \"Tarvo_Addresses_Table\")"));
    ASSERT_EQ(makedb({QStringLiteral("--upgrade"), built, installed}), 0);

    QStringList expected = shipped;
    expected[1] = QStringLiteral("Hp");
    EXPECT_EQ(settings(installed), expected);
    EXPECT_EQ(column(installed, QStringLiteral("Tarvo_Addresses_Table"), QStringLiteral("Country")),
              column(built, QStringLiteral("Tarvo_Addresses_Table"), QStringLiteral("Country")));
    EXPECT_FALSE(QFile::exists(installed + QStringLiteral(".new")));
}
