#include "settings_storage.h"

#include "common/program_folder.h"
#include "store/database.h"
#include "store/record_set.h"
#include "store/schema.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>

namespace zorvane {

namespace {

const QString &kTable = schema::kUserSettingsTable;
const QString &kValue = schema::kValueColumn;
// The rows are the file's keys "User_Settings/1", "User_Settings/2", ...
const QString kGroup = QStringLiteral("User_Settings");

// Rows beyond what any version has ever had are not settings; this bounds the walk of a file
// that someone filled by hand.
constexpr int kMaxRows = 1000;

// The file holds a few short rows; one beyond this size is not ours, and is not read at all.
constexpr qint64 kMaxUserFileBytes = 1024 * 1024;

// The name a damaged settings file is kept under: beside it, with the time it was set aside.
QString setAsideName(const QString &path)
{
    const QString base = path + QStringLiteral(".damaged-")
        + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString name = base;
    for (int n = 2; QFileInfo::exists(name) || QFileInfo(name).isSymLink(); ++n)
        name = base + u'-' + QString::number(n);
    return name;
}

} // namespace

SettingsStorage::~SettingsStorage()
{
    // The record set uses the in-memory database's connection: it goes first.
    m_rows.reset();
    m_memory.reset();
}

std::variant<std::unique_ptr<SettingsStorage>, QString>
SettingsStorage::open(Database &database, const QString &userFile)
{
    return open(database, userFile,
                canWriteDatabase(database.path()) ? Access::Writable : Access::ReadOnly);
}

std::variant<std::unique_ptr<SettingsStorage>, QString>
SettingsStorage::open(Database &database, const QString &userFile, Access access)
{
    std::unique_ptr<SettingsStorage> storage(new SettingsStorage);
    QString error;
    if (access == Access::Writable) {
        storage->m_rows = RecordSet::open(database, kTable, &error);
        if (!storage->m_rows)
            return error;
        return storage;
    }

    // The shipped rows first, then the user's own values over them.
    auto shipped = RecordSet::open(database, kTable, &error);
    if (!shipped)
        return error;
    QStringList values;
    for (; !shipped->atEnd(); shipped->moveNext())
        values << shipped->field(kValue);
    if (!userFile.isEmpty()) {
        const std::optional<QStringList> own = readUserSettingsFile(userFile);
        // A file that cannot be read leaves the shipped rows; commit() sets it aside.
        storage->m_userFileDamaged = !own.has_value();
        for (qsizetype row = 0; own && row < own->size(); ++row) {
            if (own->at(row).isNull())
                continue;
            while (values.size() <= row)
                values << QString();
            values[row] = own->at(row);
        }
    }

    storage->m_memory = std::make_unique<Database>();
    if (auto failure = storage->m_memory->openInMemory())
        return *failure;
    QSqlQuery query(storage->m_memory->connection());
    if (!query.exec(QStringLiteral("CREATE TABLE %1 (%2 TEXT)")
                        .arg(quoteIdentifier(kTable), quoteIdentifier(kValue))))
        return query.lastError().text();
    query.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (?)")
                      .arg(quoteIdentifier(kTable), quoteIdentifier(kValue)));
    for (const QString &value : std::as_const(values)) {
        query.addBindValue(value);
        if (!query.exec())
            return query.lastError().text();
    }
    storage->m_rows = RecordSet::open(*storage->m_memory, kTable, &error);
    if (!storage->m_rows)
        return error;
    // What commit() compares with is what the table gives back: SQLite keeps Unicode characters
    // only, so a value with a noncharacter (U+FFFF, from a "\xffff" in the file) reads back with
    // U+FFFD, and its row must not count as changed in this run.
    for (; !storage->m_rows->atEnd(); storage->m_rows->moveNext())
        storage->m_openedValues << storage->m_rows->field(kValue);
    storage->m_rows->moveFirst();
    storage->m_userFile = userFile;
    return storage;
}

std::optional<QString> SettingsStorage::commit()
{
    if (!isPerUser() || m_userFile.isEmpty())
        return std::nullopt;
    // Re-read the table: the record set's snapshot is what was read at its opening.
    QString error;
    auto table = RecordSet::open(*m_memory, kTable, &error);
    if (!table)
        return error;
    // Only the rows this run changed: another running copy may have stored others meanwhile.
    std::map<int, QString> changed;
    for (int row = 0; !table->atEnd(); table->moveNext(), ++row) {
        const QString value = table->field(kValue);
        if (row >= m_openedValues.size() || value != m_openedValues.at(row))
            changed[row + 1] = value;
    }
    if (!setAsideDamagedFile())
        return QStringLiteral("the file \"%1\" cannot be set aside")
            .arg(QDir::toNativeSeparators(m_userFile));
    if (changed.empty())
        return std::nullopt;
    return storeUserSettingsRows(m_userFile, changed);
}

bool SettingsStorage::setAsideDamagedFile()
{
    if (!m_userFileDamaged || m_damagedFileKeptAs)
        return true;
    const QString keptAs = setAsideName(m_userFile);
    if (!QFile::rename(m_userFile, keptAs))
        return false;
    m_damagedFileKeptAs = keptAs;
    return true;
}

QString userSettingsFilePath()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
        .filePath(QStringLiteral("zorvane-calculator/settings.ini"));
}

bool canWriteDatabase(const QString &path)
{
    const QFileInfo file(path);
    if (isInstalledDataFolder(file.absolutePath()))
        return false;
    return file.isWritable() && QFileInfo(file.absolutePath()).isWritable();
}

std::optional<QStringList> readUserSettingsFile(const QString &path)
{
    QStringList rows;
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink())
        return rows;
    // Only an ordinary file of a sensible size is read: a pipe would never end, a device or a
    // huge file would take the memory.
    if (!info.isFile() || info.size() > kMaxUserFileBytes)
        return std::nullopt;
    QSettings file(path, QSettings::IniFormat);
    // The INI reader parses a section when it is first asked for it: every key is asked for here,
    // so that a damaged line anywhere is found now, and not when the file is written back at exit.
    file.allKeys();
    file.beginGroup(kGroup);
    const QStringList keys = file.childKeys();
    if (file.status() != QSettings::NoError)
        return std::nullopt;
    int last = 0;
    for (const QString &key : keys) {
        bool isRow = false;
        const int row = key.toInt(&isRow);
        if (isRow && row > last && row <= kMaxRows)
            last = row;
    }
    for (int row = 1; row <= last; ++row) {
        const QVariant value = file.value(QString::number(row));
        rows << (value.isValid() ? value.toString() : QString());
    }
    return rows;
}

std::optional<QString> storeUserSettingsRows(const QString &path,
                                             const std::map<int, QString> &rows)
{
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return QStringLiteral("the folder \"%1\" cannot be created")
            .arg(QDir::toNativeSeparators(QFileInfo(path).absolutePath()));
    QSettings file(path, QSettings::IniFormat);
    file.beginGroup(kGroup);
    for (const auto &[row, value] : rows)
        file.setValue(QString::number(row), value);
    file.endGroup();
    file.sync();
    if (file.status() != QSettings::NoError)
        return QStringLiteral("the file \"%1\" cannot be written")
            .arg(QDir::toNativeSeparators(path));
    return std::nullopt;
}

std::optional<QString> writeUserSettingsFile(const QString &path, const QStringList &rows)
{
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return QStringLiteral("the folder \"%1\" cannot be created")
            .arg(QDir::toNativeSeparators(QFileInfo(path).absolutePath()));
    QSettings file(path, QSettings::IniFormat);
    file.beginGroup(kGroup);
    file.remove(QString());
    for (qsizetype row = 0; row < rows.size(); ++row)
        file.setValue(QString::number(row + 1), rows[row]);
    file.endGroup();
    file.sync();
    if (file.status() != QSettings::NoError)
        return QStringLiteral("the file \"%1\" cannot be written")
            .arg(QDir::toNativeSeparators(path));
    return std::nullopt;
}

} // namespace zorvane
