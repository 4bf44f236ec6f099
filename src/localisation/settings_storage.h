#pragma once

// Where the rows of "User_Settings" live for one run.
//
// Wherever the database file can be written (a build folder, a portable copy, an install the user
// owns) the rows are the table itself, as they always were. A database the user cannot write (a
// system-wide install) keeps the shipped rows as defaults, and each user's values live in an INI
// file of their own: the run works on a copy of the table held in memory, filled from the database
// and then from the user's file, and commit() writes the copy back to that file only. The store
// knows nothing of what a row means: row n of the table is key n of the file, so rows added later
// travel like the first three.
//
// Installing a newer version therefore replaces the database (curves, texts, offices) and leaves
// every user's settings where they are.

#include <QString>
#include <QStringList>

#include <map>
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
    // stored it already; of the per-user copy, the rows this run changed go to its file (the
    // others stay as the file has them, perhaps from another running copy). A user's file that
    // could not be read is first set aside under a name of its own (damagedFileKeptAs()), and a new
    // one made. A description when the file could not be written.
    std::optional<QString> commit();

    // The user's file could not be read at opening (damaged, not an ordinary file, or far too
    // large): its rows are the shipped defaults for this run.
    bool userFileDamaged() const { return m_userFileDamaged; }
    // Renames such a file to a name of its own beside it (settings.ini.damaged-<date and time>),
    // so that nothing written to the settings file's name later touches it; commit() does so if
    // nobody did before. False when it could not be renamed. True when there is nothing to do.
    bool setAsideDamagedFile();
    // Where it was put, once it has been.
    std::optional<QString> damagedFileKeptAs() const { return m_damagedFileKeptAs; }
    QString userFile() const { return m_userFile; }

private:
    SettingsStorage() = default;

    std::unique_ptr<Database> m_memory;
    std::unique_ptr<RecordSet> m_rows;
    QString m_userFile;
    QStringList m_openedValues; // the per-user rows as this run found them
    bool m_userFileDamaged = false;
    std::optional<QString> m_damagedFileKeptAs;
};

// The user's own settings file: settings.ini in the folder "zorvane-calculator" of their
// configuration folder ($XDG_CONFIG_HOME, else ~/.config).
QString userSettingsFilePath();

// Whether the program can store changes in the database file at path: the file and its folder
// (where SQLite puts its journal) must both be writable.
bool canWriteDatabase(const QString &path);

// The per-user file: value texts by row, row 1 first; a row the file lacks is a null text; no rows
// when there is no file. Nothing when the file cannot be used: the INI reader finds it damaged or
// cannot read it, it is no ordinary file, or it is larger than any settings file (1 MiB), in
// which case it is not read at all.
std::optional<QStringList> readUserSettingsFile(const QString &path);
// Sets the given rows (by row number, from 1) in the file and keeps its others; a description
// when it could not be written.
std::optional<QString> storeUserSettingsRows(const QString &path,
                                             const std::map<int, QString> &rows);
// Replaces the file's rows with rows (row 1 first); a description when it could not be written.
std::optional<QString> writeUserSettingsFile(const QString &path, const QStringList &rows);

} // namespace zorvane
