// Feeds arbitrary bytes, as the user's settings.ini, to the settings store the way an installed
// copy uses it: the shipped rows with the file's rows over them, a setting changed, and the change
// committed at exit. Beyond never crashing:
// - the file is taken as damaged exactly when the file reader cannot use it;
// - the rows read are the file's where it has them and the shipped ones elsewhere (a row of
//   other than Unicode characters comes as the table keeps it);
// - the commit succeeds; a damaged file is first set aside with its bytes as they were;
// - read back, the file holds the changed row, and every other row as the file had it (none of
//   a damaged file's).

#include "localisation/settings.h"
#include "localisation/settings_storage.h"
#include "store/database.h"
#include "store/record_set.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>

using namespace zorvane;

namespace {

std::unique_ptr<QTemporaryDir> folder;
// Lives as long as the process, like the application: the SQL driver is gone by the time static
// objects are destroyed.
Database *shipped = nullptr;

// The rows as the database ships them: language, power units, currency, then the four settings
// of the analysis.
const QStringList kShippedRows {
    QStringLiteral("English"), QStringLiteral("kW"), QStringLiteral("$"), QStringLiteral("0.4"),
    QStringLiteral("15"),      QStringLiteral("5"),  QStringLiteral("2")};

// A breached invariant: names its line and aborts, which the fuzzer reports with the input.
void check(bool condition, unsigned line = __builtin_LINE())
{
    if (condition)
        return;
    std::fprintf(stderr, "invariant of line %u does not hold\n", line);
    std::abort();
}

// Whether text is Unicode characters only, which the store's table keeps as they are: no lone
// surrogate, no U+FFFE or U+FFFF (a "\\xffff" in the file), which SQLite reads back as U+FFFD.
bool unicodeText(const QString &text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.unicode() >= 0xFFFE)
            return false;
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
        else if (c.isSurrogate())
            return false;
    }
    return true;
}

QStringList rowsOf(const RememberedSettings &settings)
{
    QStringList rows {settings.language, settings.powerUnits, settings.currency};
    for (const QString &text : settings.analysis)
        rows << text;
    return rows;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    new QCoreApplication(*argc, *argv); // lives as long as the process: the SQL driver needs it
    folder = std::make_unique<QTemporaryDir>();
    shipped = new Database;
    if (!folder->isValid() || shipped->openInMemory())
        return 1;
    QSqlQuery query(shipped->connection());
    if (!query.exec(QStringLiteral("CREATE TABLE User_Settings (Value TEXT)")))
        return 1;
    for (const QString &row : kShippedRows) {
        query.prepare(QStringLiteral("INSERT INTO User_Settings (Value) VALUES (?)"));
        query.addBindValue(row);
        if (!query.exec())
            return 1;
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // A folder of its own for each input: the settings reader keeps files it has read in a cache
    // of its own, and a damaged file is set aside beside it.
    static int run = 0;
    QDir here(folder->filePath(QString::number(++run)));
    check(here.mkpath(QStringLiteral(".")));
    const QString path = here.filePath(QStringLiteral("settings.ini"));
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    {
        QFile file(path);
        check(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
    }

    // What the file reader makes of the bytes, from a copy: the settings reader parses a file once
    // per process, and its verdict on damage comes with that parse, so the store must be the
    // first to read its file.
    const QString probe = here.filePath(QStringLiteral("probe.ini"));
    check(QFile::copy(path, probe));
    const std::optional<QStringList> own = readUserSettingsFile(probe);
    {
        auto opened = SettingsStorage::open(*shipped, path, SettingsStorage::Access::ReadOnly);
        check(std::holds_alternative<std::unique_ptr<SettingsStorage>>(opened));
        SettingsStorage &storage = *std::get<std::unique_ptr<SettingsStorage>>(opened);
        check(storage.isPerUser());
        check(storage.userFileDamaged() == !own.has_value());

        QStringList expected = kShippedRows;
        for (qsizetype row = 0; own && row < own->size() && row < expected.size(); ++row) {
            if (!own->at(row).isNull())
                expected[row] = own->at(row);
        }
        RememberedSettings settings = readSettings(storage.rows());
        const QStringList rows = rowsOf(settings);
        for (qsizetype row = 0; row < rows.size(); ++row)
            check(rows.at(row) == expected.at(row) || !unicodeText(expected.at(row)));

        settings.language += QStringLiteral("+");
        check(writeSettings(storage.rows(), settings));
        check(!storage.commit());
        if (!own) {
            check(storage.damagedFileKeptAs().has_value());
            QFile kept(*storage.damagedFileKeptAs());
            check(kept.open(QIODevice::ReadOnly) && kept.readAll() == bytes);
        }

        const std::optional<QStringList> after = readUserSettingsFile(path);
        check(after.has_value() && !after->isEmpty());
        check(after->at(0) == settings.language);
        const QStringList before = own.value_or(QStringList());
        check(after->size() == std::max<qsizetype>(before.size(), 1));
        for (qsizetype row = 1; row < after->size(); ++row)
            check(after->at(row) == before.at(row)
                  && after->at(row).isNull() == before.at(row).isNull());
    }
    check(here.removeRecursively());
    return 0;
}
