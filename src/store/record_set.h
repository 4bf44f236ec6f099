#pragma once

// Row-by-row access to one table, the way every screen uses the database: open a whole table and
// stand on its first row, move to the first or the next row, test for the end, read a field of the
// current row as text, write a field that is stored when the record set leaves the row.
//
// The rows are read once, in stored (rowid) order, when the record set opens; reads come from that
// snapshot. The column read or written can change at any time: columns are looked up by name
// against the table's real columns, and a name never becomes part of SQL text unless it is one of
// them, and then only quoted.

#include <QString>
#include <QStringList>
#include <QVector>

#include <memory>
#include <optional>

namespace zorvane {

class Database;

class RecordSet
{
public:
    // Opens table; on failure gives nothing and a description in *error.
    static std::unique_ptr<RecordSet> open(Database &database, const QString &table,
                                           QString *error = nullptr);

    QString table() const { return m_table; }
    const QStringList &columns() const { return m_columns; }
    bool hasColumn(const QString &column) const;
    int rowCount() const { return static_cast<int>(m_rows.size()); }
    // 0-based index of the current row; equals rowCount() past the last row.
    int position() const { return m_position; }
    bool atEnd() const { return m_position >= rowCount(); }

    // Moves store a pending write first. false when that write failed (see lastError()); after
    // another program's lock has refused one write, later writes fail without waiting again.
    bool moveFirst();
    bool moveNext();

    // The current row's value of column as text; a null field, an unknown column or a position past
    // the end read as empty text.
    QString field(const QString &column) const;
    // Changes column in the current row; stored when the record set next moves. false (and nothing
    // changes) for an unknown column or a position past the end.
    bool setField(const QString &column, const QString &value);

    QString lastError() const { return m_lastError; }

private:
    RecordSet(Database &database, QString table);
    bool storePendingWrites();

    Database &m_database;
    QString m_table;
    QStringList m_columns;
    QVector<qint64> m_rowIds;
    QVector<QStringList> m_rows;
    int m_position = 0;
    QStringList m_pendingColumns;
    QString m_lastError;
    bool m_lockedOut = false; // a write found the file locked by another program
};

} // namespace zorvane
