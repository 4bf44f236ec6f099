// Where the remembered settings live: the database's table where it can be written, otherwise a
// per-user file laid over the shipped rows.

#include "localisation/settings.h"
#include "localisation/settings_storage.h"
#include "store/database.h"
#include "store/record_set.h"

#include "support/test_database.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

using namespace zorvane;

namespace {

using Access = SettingsStorage::Access;

std::unique_ptr<SettingsStorage> openStorage(Database &db, const QString &userFile, Access access)
{
    auto opened = SettingsStorage::open(db, userFile, access);
    if (auto *error = std::get_if<QString>(&opened)) {
        ADD_FAILURE() << error->toStdString();
        return nullptr;
    }
    return std::move(std::get<std::unique_ptr<SettingsStorage>>(opened));
}

QStringList databaseRows(const QString &path)
{
    Database db;
    EXPECT_FALSE(db.open(path).has_value());
    QStringList rows;
    auto table = RecordSet::open(db, QStringLiteral("User_Settings"));
    for (; !table->atEnd(); table->moveNext())
        rows << table->field(QStringLiteral("Value"));
    return rows;
}

// One run of the program: read the settings, change them as the user would, write at exit.
void run(const QString &databasePath, const QString &userFile, Access access,
         const RememberedSettings &chosen)
{
    Database db;
    ASSERT_FALSE(db.open(databasePath).has_value());
    auto storage = openStorage(db, userFile, access);
    ASSERT_TRUE(storage);
    readSettings(storage->rows());
    ASSERT_TRUE(writeSettings(storage->rows(), chosen));
    EXPECT_EQ(storage->commit(), std::nullopt);
}

RememberedSettings nextStart(const QString &databasePath, const QString &userFile, Access access)
{
    Database db;
    EXPECT_FALSE(db.open(databasePath).has_value());
    auto storage = openStorage(db, userFile, access);
    return storage ? readSettings(storage->rows()) : RememberedSettings();
}

} // namespace

TEST(SettingsStorage, aWritableDatabaseKeepsTheSettingsItselfAndNoFileAppears)
{
    test::TestDatabase copy;
    QTemporaryDir home;
    const QString userFile = home.filePath(QStringLiteral("settings.ini"));
    run(copy.path(), userFile, Access::Writable,
        {QStringLiteral("Deutsch"), QStringLiteral("Hp"), QStringLiteral("€")});
    EXPECT_EQ(databaseRows(copy.path()).mid(0, 3),
              (QStringList {QStringLiteral("Deutsch"), QStringLiteral("Hp"), QStringLiteral("€")}));
    EXPECT_FALSE(QFileInfo::exists(userFile));
}

TEST(SettingsStorage, aReadOnlyDatabaseKeepsEachUsersSettingsInTheirOwnFile)
{
    test::TestDatabase copy;
    const QStringList shipped = databaseRows(copy.path());
    QTemporaryDir anna;
    QTemporaryDir ben;
    const QString annaFile = anna.filePath(QStringLiteral("conf/settings.ini"));
    const QString benFile = ben.filePath(QStringLiteral("settings.ini"));

    // The first start of a user reads the shipped defaults.
    EXPECT_EQ(nextStart(copy.path(), annaFile, Access::ReadOnly).language, shipped[0]);

    // A typed language, quotes and all, comes back exactly; the database stays as shipped.
    const RememberedSettings annas {QStringLiteral(" Fran\"çais = ; [x]"), QStringLiteral("Hp"),
                                    QStringLiteral("£")};
    run(copy.path(), annaFile, Access::ReadOnly, annas);
    run(copy.path(), benFile, Access::ReadOnly,
        {QStringLiteral("Italiano"), QStringLiteral("kW"), QStringLiteral("¥")});

    const RememberedSettings back = nextStart(copy.path(), annaFile, Access::ReadOnly);
    EXPECT_EQ(back.language, annas.language);
    EXPECT_EQ(back.powerUnits, annas.powerUnits);
    EXPECT_EQ(back.currency, annas.currency);
    EXPECT_EQ(nextStart(copy.path(), benFile, Access::ReadOnly).currency, QStringLiteral("¥"));
    EXPECT_EQ(databaseRows(copy.path()), shipped);
}

TEST(SettingsStorage, aRowThisRunLeftAloneStaysInTheFileAsItWas)
{
    // "\xffff" is the INI escape of U+FFFF, which the in-memory table reads back as U+FFFD: the
    // row must still not count as changed.
    test::TestDatabase copy;
    QTemporaryDir home;
    const QString userFile = home.filePath(QStringLiteral("settings.ini"));
    {
        QFile file(userFile);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[User_Settings]\n1=Deutsch\n2=\\xffff-kW\n");
    }
    RememberedSettings chosen = nextStart(copy.path(), userFile, Access::ReadOnly);
    chosen.language = QStringLiteral("Italiano");
    run(copy.path(), userFile, Access::ReadOnly, chosen);

    const auto rows = readUserSettingsFile(userFile);
    ASSERT_TRUE(rows.has_value());
    ASSERT_EQ(rows->size(), 2);
    EXPECT_EQ(rows->at(0), QStringLiteral("Italiano"));
    EXPECT_EQ(rows->at(1), QString(QChar(0xFFFF)) + QStringLiteral("-kW"));
}

TEST(SettingsStorage, rowsTravelByPositionWhateverTheirNumber)
{
    // A newer database with a row more than the user's file knows: the user's rows stay, the new
    // row brings its shipped default, and the one row changed is written back to the file.
    test::TestDatabase copy;
    ASSERT_TRUE(
        copy.exec(QStringLiteral("INSERT INTO \"User_Settings\" (\"Value\") VALUES ('new row')")));
    const QStringList shipped = databaseRows(copy.path());
    ASSERT_GE(shipped.size(), 4);
    QTemporaryDir home;
    const QString userFile = home.filePath(QStringLiteral("settings.ini"));
    QStringList own {QStringLiteral("Nederlands"), QStringLiteral("Hp"), QStringLiteral("$")};
    own += shipped.mid(3, shipped.size() - 4); // what an older version wrote
    ASSERT_EQ(writeUserSettingsFile(userFile, own), std::nullopt);

    Database db;
    ASSERT_FALSE(db.open(copy.path()).has_value());
    auto storage = openStorage(db, userFile, Access::ReadOnly);
    ASSERT_TRUE(storage);
    EXPECT_TRUE(storage->isPerUser());
    RecordSet &rows = storage->rows();
    EXPECT_EQ(rows.rowCount(), shipped.size());
    EXPECT_EQ(rows.field(QStringLiteral("Value")), QStringLiteral("Nederlands"));
    // Change row 4 as a later version's setting would be changed.
    for (int row = 1; row < 4; ++row)
        rows.moveNext();
    rows.setField(QStringLiteral("Value"), QStringLiteral("0.42"));
    rows.moveFirst();
    EXPECT_EQ(storage->commit(), std::nullopt);

    QStringList expected = own;
    expected[3] = QStringLiteral("0.42");
    EXPECT_EQ(readUserSettingsFile(userFile), expected);
    EXPECT_EQ(nextStart(copy.path(), userFile, Access::ReadOnly).analysis[0],
              QStringLiteral("0.42"));
}

class TwoRunningCopies : public testing::TestWithParam<Access>
{
};

TEST_P(TwoRunningCopies, eachWritesOnlyWhatItChangedInItsRun)
{
    // Both copies start on the same settings; A picks Français and exits; B changes only the
    // currency and exits later. Neither puts back what it read at its start.
    test::TestDatabase copy;
    QTemporaryDir home;
    const QString userFile = home.filePath(QStringLiteral("settings.ini"));
    Database aDb;
    Database bDb;
    ASSERT_FALSE(aDb.open(copy.path()).has_value());
    ASSERT_FALSE(bDb.open(copy.path()).has_value());
    auto a = openStorage(aDb, userFile, GetParam());
    auto b = openStorage(bDb, userFile, GetParam());
    ASSERT_TRUE(a && b);
    RememberedSettings aChoice = readSettings(a->rows());
    RememberedSettings bChoice = readSettings(b->rows());
    ASSERT_NE(aChoice.language, QStringLiteral("Français"));
    ASSERT_NE(bChoice.currency, QStringLiteral("¥"));

    aChoice.language = QStringLiteral("Français");
    ASSERT_TRUE(writeSettings(a->rows(), aChoice));
    EXPECT_EQ(a->commit(), std::nullopt);
    bChoice.currency = QStringLiteral("¥");
    ASSERT_TRUE(writeSettings(b->rows(), bChoice));
    EXPECT_EQ(b->commit(), std::nullopt);

    const RememberedSettings next = nextStart(copy.path(), userFile, GetParam());
    EXPECT_EQ(next.language, QStringLiteral("Français"));
    EXPECT_EQ(next.currency, QStringLiteral("¥"));
    EXPECT_EQ(next.powerUnits, aChoice.powerUnits);
}

INSTANTIATE_TEST_SUITE_P(DatabaseAndUserFile, TwoRunningCopies,
                         testing::Values(Access::Writable, Access::ReadOnly));

TEST(SettingsStorage, aFileThatCannotBeReadIsSetAsideAndANewOneWritten)
{
    const struct
    {
        const char *what;
        QByteArray bytes; // empty: a named pipe
    } cases[] = {
        {.what = "a section that never closes", .bytes = "[User_Settings\n1=Deutsch\n"},
        // The reader takes in another section only when it is asked for; the exit's write did,
        // and then reported the file as not written.
        {.what = "a line that is no key in another section",
         .bytes = "[Files]\n\"LblProjectName :\",\"Pump\"\n[User_Settings]\n1=Deutsch\n"},
        {.what = "a line that is no key before any section",
         .bytes = "\"LblProjectName :\",\"Pump\"\r\n"},
        // Far larger than any settings file: refused without reading it.
        {.what = "larger than 1 MiB",
         .bytes = "[User_Settings]\n1=Deutsch\n" + QByteArray(1024 * 1024, '#')},
        // A reader would wait for a writer for ever.
        {.what = "a named pipe", .bytes = {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        test::TestDatabase copy;
        const QStringList shipped = databaseRows(copy.path());
        QTemporaryDir home;
        const QString userFile = home.filePath(QStringLiteral("settings.ini"));
        if (c.bytes.isEmpty()) {
            ASSERT_EQ(::mkfifo(QFile::encodeName(userFile).constData(), 0600), 0);
        } else {
            QFile file(userFile);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(c.bytes);
        }

        Database db;
        ASSERT_FALSE(db.open(copy.path()).has_value());
        auto storage = openStorage(db, userFile, Access::ReadOnly);
        ASSERT_TRUE(storage);
        EXPECT_TRUE(storage->userFileDamaged());
        RememberedSettings chosen = readSettings(storage->rows());
        EXPECT_EQ(chosen.language, shipped[0]); // the defaults
        chosen.language = QStringLiteral("Italiano");
        ASSERT_TRUE(writeSettings(storage->rows(), chosen));
        EXPECT_EQ(storage->commit(), std::nullopt);

        // Kept beside it, as it was; the new file holds this run's choice.
        const QStringList aside = QDir(home.path())
                                      .entryList({QStringLiteral("settings.ini.damaged-*")},
                                                 QDir::AllEntries | QDir::System);
        ASSERT_EQ(aside.size(), 1);
        EXPECT_EQ(storage->damagedFileKeptAs(), home.filePath(aside.first()));
        if (!c.bytes.isEmpty()) {
            QFile kept(home.filePath(aside.first()));
            ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
            EXPECT_EQ(kept.readAll(), c.bytes);
        }
        EXPECT_EQ(nextStart(copy.path(), userFile, Access::ReadOnly).language,
                  QStringLiteral("Italiano"));
    }
}

TEST(SettingsStorage, aFileThatCannotBeWrittenIsReported)
{
    test::TestDatabase copy;
    QTemporaryDir home;
    // The settings folder's place is taken by a file.
    QFile blocker(home.filePath(QStringLiteral("conf")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    Database db;
    ASSERT_FALSE(db.open(copy.path()).has_value());
    auto storage
        = openStorage(db, home.filePath(QStringLiteral("conf/settings.ini")), Access::ReadOnly);
    ASSERT_TRUE(storage);
    readSettings(storage->rows());
    ASSERT_TRUE(writeSettings(
        storage->rows(), {QStringLiteral("Deutsch"), QStringLiteral("kW"), QStringLiteral("$")}));
    EXPECT_NE(storage->commit(), std::nullopt);
}

TEST(SettingsStorage, aDatabaseInAFolderTheUserCannotWriteIsReadOnly)
{
    test::TestDatabase copy;
    EXPECT_TRUE(canWriteDatabase(copy.path()));

    // A regular file where the database's folder should be: no user can write there, the
    // superuser neither.
    const QString plainFile = copy.folder() + QStringLiteral("/plain");
    QFile blocker(plainFile);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_FALSE(canWriteDatabase(plainFile + QStringLiteral("/Zorvane Database.mdb")));

    // Read-only permissions stop everyone but the superuser.
    if (::geteuid() != 0) {
        QFile::setPermissions(copy.folder(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        EXPECT_FALSE(canWriteDatabase(copy.path()));
        QFile::setPermissions(copy.folder(),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                  | QFileDevice::ExeOwner);
    }
}

TEST(SettingsStorage, anInstalledCopyNeverWritesItsDatabaseWhoeverRunsIt)
{
    // An install-like tree: <prefix>/bin and <prefix>/share/zorvane-calculator, the database
    // writable as it is for root (and as these tests run).
    test::TestDatabase shipped;
    QTemporaryDir prefix;
    const QString dataFolder = prefix.filePath(QStringLiteral("share/zorvane-calculator"));
    ASSERT_TRUE(QDir().mkpath(dataFolder));
    ASSERT_TRUE(QDir().mkpath(prefix.filePath(QStringLiteral("bin"))));
    const QString installed = dataFolder + QStringLiteral("/Zorvane Database.mdb");
    ASSERT_TRUE(QFile::copy(shipped.path(), installed));
    ASSERT_TRUE(QFileInfo(installed).isWritable());
    const QByteArray before = [&] {
        QFile file(installed);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();

    EXPECT_FALSE(canWriteDatabase(installed));
    QTemporaryDir home;
    const QString userFile = home.filePath(QStringLiteral("zorvane-calculator/settings.ini"));
    {
        Database db;
        ASSERT_FALSE(db.open(installed).has_value());
        auto opened = SettingsStorage::open(db, userFile);
        ASSERT_TRUE(std::holds_alternative<std::unique_ptr<SettingsStorage>>(opened));
        auto &storage = *std::get<std::unique_ptr<SettingsStorage>>(opened);
        EXPECT_TRUE(storage.isPerUser());
        readSettings(storage.rows());
        ASSERT_TRUE(
            writeSettings(storage.rows(),
                          {QStringLiteral("Français"), QStringLiteral("Hp"), QStringLiteral("€")}));
        EXPECT_EQ(storage.commit(), std::nullopt);
    }
    QFile file(installed);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);
    EXPECT_EQ(
        readUserSettingsFile(userFile).value_or(QStringList()).mid(0, 3),
        (QStringList {QStringLiteral("Français"), QStringLiteral("Hp"), QStringLiteral("€")}));

    // A build folder or a portable copy, database beside the executable, still keeps its own.
    EXPECT_TRUE(canWriteDatabase(shipped.path()));
}
