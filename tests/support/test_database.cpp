#include "test_database.h"

#include "store/database.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

namespace zorvane::test {

TestDatabase::TestDatabase() : m_dir(std::make_unique<QTemporaryDir>())
{
    QFile::copy(QStringLiteral(ZORVANE_TEST_DATABASE), path());
    QFile(path()).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
}

QString TestDatabase::path() const
{
    return m_dir->filePath(databaseFileName());
}

QString TestDatabase::folder() const
{
    return m_dir->path();
}

bool TestDatabase::exec(const QString &sql) const
{
    bool ok = false;
    {
        QSqlDatabase db
            = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("test-exec"));
        db.setDatabaseName(path());
        if (db.open()) {
            QSqlQuery query(db);
            ok = query.exec(sql);
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("test-exec"));
    return ok;
}

QString testDataPath(const QString &name)
{
    return QStringLiteral(ZORVANE_TEST_DATA_DIR) + u'/' + name;
}

} // namespace zorvane::test
