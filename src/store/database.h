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
class QSqlError;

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

    // How long a read or write waits for another program's lock before it fails.
    static constexpr int kBusyTimeoutMs = 500;

    enum class Integrity {
        Check, // refuse a damaged file at once
        Unchecked, // for tests of what happens when damage is met later
    };

    // Opens an existing database file and checks that it is whole. Returns a description of the
    // failure, or nothing.
    std::optional<QString> open(const QString &path, Integrity integrity = Integrity::Check);
    // Opens a new, empty database that lives in memory for as long as this object.
    std::optional<QString> openInMemory();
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

// Whether a failure was another program's lock on the file.
bool isBusy(const QSqlError &error);

// Quotes a table or column name for SQL text ("a""b" style). Names never reach SQL any other way.
QString quoteIdentifier(const QString &name);

} // namespace zorvane
