#include "database.h"

#include <QAtomicInt>
#include <QDir>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

namespace zorvane {

namespace {

QAtomicInt connectionCounter;

QString inUseMessage(const QString &where)
{
    return QStringLiteral("The database file %1 is in use by another program. Close that "
                          "program, then start again.")
        .arg(where);
}

} // namespace

bool isBusy(const QSqlError &error)
{
    // SQLITE_BUSY and SQLITE_LOCKED: another connection holds a lock.
    return error.nativeErrorCode() == QLatin1String("5")
        || error.nativeErrorCode() == QLatin1String("6");
}

QString quoteIdentifier(const QString &name)
{
    QString inner = name;
    inner.replace(u'"', QStringLiteral("\"\""));
    return u'"' + inner + u'"';
}

Database::Database()
    : m_connectionName(QStringLiteral("zorvane-%1").arg(connectionCounter.fetchAndAddRelaxed(1)))
{ }

Database::~Database()
{
    if (QSqlDatabase::contains(m_connectionName)) {
        {
            QSqlDatabase db = QSqlDatabase::database(m_connectionName, false);
            db.close();
        }
        QSqlDatabase::removeDatabase(m_connectionName);
    }
}

std::optional<QString> Database::open(const QString &path, Integrity integrity)
{
    const QFileInfo info(path);
    const QString where = QStringLiteral("\"%1\" in the folder \"%2\"")
                              .arg(info.fileName(), QDir::toNativeSeparators(info.absolutePath()));
    if (!info.exists())
        return QStringLiteral("The database file %1 was not found.").arg(where);
    if (!info.isFile() || !info.isReadable())
        return QStringLiteral("The database file %1 cannot be read.").arg(where);

    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connectionName);
    db.setDatabaseName(info.absoluteFilePath());
    // Another program's lock is waited out only briefly: the window must not hang on it.
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(kBusyTimeoutMs));
    if (!db.open())
        return QStringLiteral("The database file %1 cannot be opened: %2")
            .arg(where, db.lastError().text());
    // A file that is not a database opens fine and fails at the first read.
    QSqlQuery probe(db);
    if (!probe.exec(QStringLiteral("SELECT count(*) FROM sqlite_master"))) {
        if (isBusy(probe.lastError()))
            return inUseMessage(where);
        return QStringLiteral("The file %1 is not a usable database: %2")
            .arg(where, probe.lastError().text());
    }
    // A damaged page reads as an error only when a walk reaches it, which may be halfway
    // through a table; the file is small, so it is checked whole before anything is read.
    if (integrity == Integrity::Check) {
        QSqlQuery check(db);
        if (!check.exec(QStringLiteral("PRAGMA quick_check(1)")) || !check.next()) {
            if (isBusy(check.lastError()))
                return inUseMessage(where);
            return QStringLiteral("The database file %1 is damaged: %2")
                .arg(where, check.lastError().text());
        }
        const QString verdict = check.value(0).toString();
        if (verdict != QLatin1String("ok"))
            return QStringLiteral("The database file %1 is damaged: %2").arg(where, verdict);
    }
    m_path = info.absoluteFilePath();
    return std::nullopt;
}

std::optional<QString> Database::openInMemory()
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connectionName);
    db.setDatabaseName(QStringLiteral(":memory:"));
    if (!db.open())
        return db.lastError().text();
    m_path = QStringLiteral(":memory:");
    return std::nullopt;
}

QSqlDatabase Database::connection() const
{
    return QSqlDatabase::database(m_connectionName, false);
}

bool Database::hasTable(const QString &table) const
{
    QSqlQuery query(connection());
    query.prepare(QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?"));
    query.addBindValue(table);
    return query.exec() && query.next();
}

QStringList Database::columns(const QString &table) const
{
    QStringList names;
    if (!hasTable(table))
        return names;
    QSqlQuery query(connection());
    // pragma_table_info takes the table name as a bound value, not as SQL text.
    query.prepare(QStringLiteral("SELECT name FROM pragma_table_info(?) ORDER BY cid"));
    query.addBindValue(table);
    if (query.exec()) {
        while (query.next())
            names << query.value(0).toString();
    }
    return names;
}

} // namespace zorvane
