#include "settings_storage.h"

#include "common/program_folder.h"
#include "store/database.h"
#include "store/record_set.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>

namespace zorvane {

namespace {

const QString kTable = QStringLiteral("User_Settings");
const QString kValue = QStringLiteral("Value");
// The rows are the file's keys "User_Settings/1", "User_Settings/2", ...
const QString kGroup = QStringLiteral("User_Settings");

// Rows beyond what any version has ever had are not settings; this bounds the walk of a file
// that someone filled by hand.
constexpr int kMaxRows = 1000;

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
        const QStringList own = readUserSettingsFile(userFile);
        for (qsizetype row = 0; row < own.size(); ++row) {
            if (own[row].isNull())
                continue;
            while (values.size() <= row)
                values << QString();
            values[row] = own[row];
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
    QStringList values;
    for (; !table->atEnd(); table->moveNext())
        values << table->field(kValue);
    return writeUserSettingsFile(m_userFile, values);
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

QStringList readUserSettingsFile(const QString &path)
{
    QStringList rows;
    if (!QFileInfo::exists(path))
        return rows;
    QSettings file(path, QSettings::IniFormat);
    file.beginGroup(kGroup);
    int last = 0;
    for (const QString &key : file.childKeys()) {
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
