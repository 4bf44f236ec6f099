#pragma once

// Where the rows of "User_Settings" live for one run.
//
// Wherever the database file can be written (a build folder, a portable copy) the rows are the
// table itself, as they always were. An installed copy's database, which even root must leave as
// the package shipped it, and one the user cannot write keep the shipped rows as defaults, and each
// user's values live in an INI file of their own: the run works on a copy of the table held in
// memory, filled from the database and then from the user's file, and commit() writes the copy back
// to that file only. The store knows nothing of what a row means: row n of the table is key n of
// the file, so rows added later travel like the first three.
//
// Installing a newer version therefore replaces the database (curves, texts, offices) and leaves
// every user's settings where they are.

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <variant>

namespace zorvane {

class Database;
class RecordSet;

class SettingsStorage
{
public:
    ~SettingsStorage();
    SettingsStorage(const SettingsStorage &) = delete;
    SettingsStorage &operator=(const SettingsStorage &) = delete;

    // The rows of database's "User_Settings". userFile: the per-user INI file used when the
    // database cannot be written; empty keeps a read-only database's settings for this run only.
    // A description of the failure when the table cannot be opened.
    static std::variant<std::unique_ptr<SettingsStorage>, QString> open(Database &database,
                                                                        const QString &userFile);
    // The same with the answer to canWriteDatabase() given (tests run as the superuser, who can
    // write everything).
    enum class Access { Writable, ReadOnly };
    static std::variant<std::unique_ptr<SettingsStorage>, QString>
    open(Database &database, const QString &userFile, Access access);

    // The record set that readSettings() and writeSettings() work on; it stands on row 1.
    RecordSet &rows() { return *m_rows; }
    // True when the rows live in the user's file rather than in the database.
    bool isPerUser() const { return m_memory != nullptr; }

    // Stores what was written to rows() where it belongs. For the database the record set has
    // stored it already; the per-user copy goes to its file. A description when that failed.
    std::optional<QString> commit();

private:
    SettingsStorage() = default;

    std::unique_ptr<Database> m_memory;
    std::unique_ptr<RecordSet> m_rows;
    QString m_userFile;
};

// The user's own settings file: settings.ini in the folder "zorvane-calculator" of their
// configuration folder ($XDG_CONFIG_HOME, else ~/.config).
QString userSettingsFilePath();

// Whether the program may store changes in the database file at path: never in an installed
// copy's data folder, whoever runs it (root can write there, but the file is the package's and
// every new user's defaults); elsewhere when the file and its folder (where SQLite puts its
// journal) are both writable.
bool canWriteDatabase(const QString &path);

// The per-user file: value texts by row, row 1 first; a row the file lacks is a null text.
QStringList readUserSettingsFile(const QString &path);
// Replaces the file's rows with rows (row 1 first); a description when it could not be written.
std::optional<QString> writeUserSettingsFile(const QString &path, const QStringList &rows);

} // namespace zorvane
