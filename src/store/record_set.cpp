#include "record_set.h"

#include "database.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>

namespace zorvane {

namespace {

QString readFailure(const QString &table, const QSqlError &error)
{
    if (isBusy(error))
        return QStringLiteral("The table \"%1\" cannot be read: another program is using the "
                              "database.")
            .arg(table);
    return QStringLiteral("The table \"%1\" cannot be read: %2").arg(table, error.text());
}

} // namespace

RecordSet::RecordSet(Database &database, QString table)
    : m_database(database), m_table(std::move(table))
{ }

std::unique_ptr<RecordSet> RecordSet::open(Database &database, const QString &table, QString *error)
{
    auto fail = [&](const QString &text) {
        if (error)
            *error = text;
        return std::unique_ptr<RecordSet>();
    };
    if (!database.hasTable(table))
        return fail(QStringLiteral("The database has no table \"%1\".").arg(table));

    std::unique_ptr<RecordSet> set(new RecordSet(database, table));
    set->m_columns = database.columns(table);
    QSqlQuery query(database.connection());
    query.setForwardOnly(true);
    if (!query.exec(
            QStringLiteral("SELECT rowid, * FROM %1 ORDER BY rowid").arg(quoteIdentifier(table))))
        return fail(readFailure(table, query.lastError()));
    const int columnCount = static_cast<int>(set->m_columns.size());
    while (query.next()) {
        set->m_rowIds << query.value(0).toLongLong();
        QStringList row;
        row.reserve(columnCount);
        for (int c = 0; c < columnCount; ++c) {
            const QVariant value = query.value(c + 1);
            row << (value.isNull() ? QString() : value.toString());
        }
        set->m_rows << row;
    }
    // A walk that stops at a damaged page looks like the end of the table.
    if (query.lastError().isValid())
        return fail(readFailure(table, query.lastError()));
    return set;
}

bool RecordSet::hasColumn(const QString &column) const
{
    return m_columns.contains(column);
}

bool RecordSet::moveFirst()
{
    const bool stored = storePendingWrites();
    m_position = 0;
    return stored;
}

bool RecordSet::moveNext()
{
    const bool stored = storePendingWrites();
    if (m_position < rowCount())
        ++m_position;
    return stored;
}

QString RecordSet::field(const QString &column) const
{
    const auto index = m_columns.indexOf(column);
    if (index < 0 || atEnd())
        return {};
    return m_rows[m_position][index];
}

bool RecordSet::setField(const QString &column, const QString &value)
{
    const auto index = m_columns.indexOf(column);
    if (index < 0 || atEnd())
        return false;
    m_rows[m_position][index] = value;
    if (!m_pendingColumns.contains(column))
        m_pendingColumns << column;
    return true;
}

bool RecordSet::storePendingWrites()
{
    if (m_pendingColumns.isEmpty())
        return true;
    const QStringList columns = std::exchange(m_pendingColumns, {});
    if (atEnd())
        return true;
    // Each write waits for another program's lock; once one has waited in vain, the rest of a
    // row-by-row save fails at once instead of freezing the window row after row.
    if (m_lockedOut)
        return false;
    QStringList assignments;
    for (const QString &column : columns)
        assignments << quoteIdentifier(column) + QStringLiteral(" = ?");
    QSqlQuery query(m_database.connection());
    query.prepare(QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?")
                      .arg(quoteIdentifier(m_table), assignments.join(QStringLiteral(", "))));
    for (const QString &column : columns)
        query.addBindValue(m_rows[m_position][m_columns.indexOf(column)]);
    query.addBindValue(m_rowIds[m_position]);
    if (!query.exec()) {
        m_lockedOut = isBusy(query.lastError());
        m_lastError = m_lockedOut ? QStringLiteral("another program is using the database.")
                                  : query.lastError().text();
        return false;
    }
    return true;
}

} // namespace zorvane
