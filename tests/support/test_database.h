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

private:
    std::unique_ptr<QTemporaryDir> m_dir;
};

// Path of a file under tests/data.
QString testDataPath(const QString &name);

} // namespace zorvane::test
