#pragma once

// The program's database file: one SQLite file, "Zorvane Database.mdb", beside the executable.
//
// Database opens the file (never creating it), and RecordSet (record_set.h) gives the row-by-row
// access the rest of the program is written against. The file name, table names, column names and
// row order are fixed; everything else about the storage is ours.

#include <QString>
#include <QStringList>

#include <optional>

class QSqlDatabase;

namespace zorvane {

inline QString databaseFileName()
{
    return QStringLiteral("Zorvane Database.mdb");
}

class Database
{
public:
    Database();
    ~Database();
    Database(const Database &) = delete;
    Database &operator=(const Database &) = delete;

    // Opens an existing database file. Returns a description of the failure, or nothing.
    std::optional<QString> open(const QString &path);
    // Opens a new, empty database that lives in memory for as long as this object.
    std::optional<QString> openInMemory();
    bool isOpen() const;
    QString path() const { return m_path; }

    // The connection for RecordSet; only valid while open.
    QSqlDatabase connection() const;

    bool hasTable(const QString &table) const;
    // The table's columns in their stored order; empty for an unknown table.
    QStringList columns(const QString &table) const;

private:
    QString m_connectionName;
    QString m_path;
};

// Quotes a table or column name for SQL text ("a""b" style). Names never reach SQL any other way.
QString quoteIdentifier(const QString &name);

} // namespace zorvane
