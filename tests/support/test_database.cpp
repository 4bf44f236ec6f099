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

bool TestDatabase::damageLastPageOf(const QString &table) const
{
    qint64 page = 0;
    qint64 pageSize = 0;
    {
        QSqlDatabase db
            = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("test-pages"));
        db.setDatabaseName(path());
        if (db.open()) {
            QSqlQuery query(db);
            // dbstat lists a table's pages with their place in the tree; the last by path is the
            // last leaf a walk reaches.
            query.prepare(QStringLiteral("SELECT pageno FROM dbstat WHERE name = ? AND pagetype = "
                                         "'leaf' ORDER BY path DESC LIMIT 1"));
            query.addBindValue(table);
            if (query.exec() && query.next())
                page = query.value(0).toLongLong();
            if (query.exec(QStringLiteral("PRAGMA page_size")) && query.next())
                pageSize = query.value(0).toLongLong();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("test-pages"));
    if (page <= 1 || pageSize <= 0)
        return false;
    QFile file(path());
    const QByteArray garbage(pageSize, '\xA5');
    return file.open(QIODevice::ReadWrite) && file.seek((page - 1) * pageSize)
        && file.write(garbage) == garbage.size();
}

DatabaseLock::DatabaseLock(const QString &path)
    : m_connection(QStringLiteral("test-lock-%1").arg(reinterpret_cast<quintptr>(this)))
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
    db.setDatabaseName(path);
    if (db.open()) {
        QSqlQuery query(db);
        m_held = query.exec(QStringLiteral("BEGIN EXCLUSIVE"));
    }
}

DatabaseLock::~DatabaseLock()
{
    {
        QSqlDatabase db = QSqlDatabase::database(m_connection, false);
        if (m_held) {
            QSqlQuery query(db);
            query.exec(QStringLiteral("ROLLBACK"));
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(m_connection);
}

QString testDataPath(const QString &name)
{
    return QStringLiteral(ZORVANE_TEST_DATA_DIR) + u'/' + name;
}

} // namespace zorvane::test
