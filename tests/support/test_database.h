#pragma once

// Tests never touch the built database: each gets its own copy in a temporary folder.

#include <QString>
#include <QTemporaryDir>

#include <memory>

namespace zorvane::test {

class TestDatabase
{
public:
    // Copies the built database into a fresh temporary folder.
    TestDatabase();
    // The copy's full path ("<tmp>/Zorvane Database.mdb").
    QString path() const;
    QString folder() const;
    // Runs SQL on the copy (to damage or change it for a test). Returns false on an SQL error.
    bool exec(const QString &sql) const;
    // Overwrites the last page that a walk of table reads with bytes that are no page, as a bad
    // disk would. false when the table has a single page or the copy cannot be changed.
    bool damageLastPageOf(const QString &table) const;

private:
    std::unique_ptr<QTemporaryDir> m_dir;
};

// An exclusive lock on a database file, as another program writing it holds, until destroyed.
class DatabaseLock
{
public:
    explicit DatabaseLock(const QString &path);
    ~DatabaseLock();
    DatabaseLock(const DatabaseLock &) = delete;
    DatabaseLock &operator=(const DatabaseLock &) = delete;
    bool held() const { return m_held; }

private:
    QString m_connection;
    bool m_held = false;
};

// Path of a file under tests/data.
QString testDataPath(const QString &name);

} // namespace zorvane::test
