// Builds the program's database file from the SQL text kept in the repository.
//
//   zorvane-makedb SCRIPT.sql [MORE.sql ...] OUTPUT.mdb
//   zorvane-makedb --upgrade NEW.mdb OUTPUT.mdb
//
// The scripts run in the order given, as one script. Each is split into statements at ";" outside
// quotes and run in one transaction into a new file, which then replaces OUTPUT in one rename, so a
// failed build never leaves half a database. --upgrade (used by the install) puts a copy of a built
// database in OUTPUT's place the same way.
//
// Either way the remembered settings of an existing OUTPUT are kept: its "User_Settings" values
// are written over the new file's rows, row by row, so that rebuilding or reinstalling brings new
// curves, texts and offices without wiping what the user chose. Rows the new file adds keep their
// defaults.

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QTextStream>

#include <cstdio>
#include <optional>
#include <utility>

namespace {

// Splits SQL text into statements; knows '...' and "..." quoting and "--" line comments.
QStringList splitStatements(const QString &script)
{
    QStringList statements;
    QString current;
    QChar quote;
    for (qsizetype i = 0; i < script.size(); ++i) {
        const QChar c = script[i];
        if (!quote.isNull()) {
            current += c;
            if (c == quote)
                quote = QChar();
            continue;
        }
        if (c == u'-' && i + 1 < script.size() && script[i + 1] == u'-') {
            while (i < script.size() && script[i] != u'\n')
                ++i;
            current += u'\n';
            continue;
        }
        if (c == u'\'' || c == u'"')
            quote = c;
        if (c == u';') {
            if (!current.trimmed().isEmpty())
                statements << current.trimmed();
            current.clear();
            continue;
        }
        current += c;
    }
    if (!current.trimmed().isEmpty())
        statements << current.trimmed();
    return statements;
}

int fail(const QString &text)
{
    std::fprintf(stderr, "zorvane-makedb: %s\n", qPrintable(text));
    return 1;
}

const QString kSettingsTable = QStringLiteral("\"User_Settings\"");

// The "Value" texts of User_Settings in stored order; nothing when the file or table is missing.
std::optional<QVariantList> readSettingsRows(const QString &path)
{
    if (!QFileInfo::exists(path))
        return std::nullopt;
    std::optional<QVariantList> rows;
    {
        QSqlDatabase db
            = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("old"));
        db.setDatabaseName(path);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (db.open()) {
            QSqlQuery query(db);
            if (query.exec(QStringLiteral("SELECT \"Value\" FROM %1 ORDER BY rowid")
                               .arg(kSettingsTable))) {
                rows.emplace();
                while (query.next())
                    rows->append(query.value(0));
            }
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("old"));
    return rows;
}

// Writes rows over the settings rows of the open database db, in stored order, adding rows the
// new table lacks.
bool carrySettings(QSqlDatabase &db, const QVariantList &rows)
{
    QSqlQuery ids(db);
    if (!ids.exec(QStringLiteral("SELECT rowid FROM %1 ORDER BY rowid").arg(kSettingsTable)))
        return false;
    QList<qint64> rowIds;
    while (ids.next())
        rowIds << ids.value(0).toLongLong();
    QSqlQuery query(db);
    for (qsizetype i = 0; i < rows.size(); ++i) {
        if (i < rowIds.size()) {
            query.prepare(
                QStringLiteral("UPDATE %1 SET \"Value\" = ? WHERE rowid = ?").arg(kSettingsTable));
            query.addBindValue(rows[i]);
            query.addBindValue(rowIds[i]);
        } else {
            query.prepare(
                QStringLiteral("INSERT INTO %1 (\"Value\") VALUES (?)").arg(kSettingsTable));
            query.addBindValue(rows[i]);
        }
        if (!query.exec())
            return false;
    }
    return true;
}

// Ends a build into temporary: on success it takes target's place in one rename, otherwise it
// goes and target stays as it was.
int putInPlace(int status, const QString &temporary, const QString &target)
{
    if (status != 0) {
        QFile::remove(temporary);
        return status;
    }
    QFile::remove(target);
    if (!QFile::rename(temporary, target))
        return fail(QStringLiteral("cannot write %1").arg(target));
    return 0;
}

int upgrade(const QString &source, const QString &target)
{
    const QString temporary = target + QStringLiteral(".new");
    QFile::remove(temporary);
    if (!QFile::copy(source, temporary))
        return fail(QStringLiteral("cannot copy %1 to %2").arg(source, temporary));
    QFile::setPermissions(temporary, QFile::permissions(source) | QFile::WriteOwner);
    int status = 0;
    if (const auto rows = readSettingsRows(target)) {
        QSqlDatabase db
            = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("make"));
        db.setDatabaseName(temporary);
        if (!db.open() || !carrySettings(db, *rows))
            status = fail(QStringLiteral("cannot carry the settings of %1: %2")
                              .arg(target, db.lastError().text()));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("make"));
    return putInPlace(status, temporary, target);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3)
        return fail(QStringLiteral("usage: zorvane-makedb SCRIPT.sql [MORE.sql ...] OUTPUT.mdb\n"
                                   "       zorvane-makedb --upgrade NEW.mdb OUTPUT.mdb"));
    if (args[1] == QStringLiteral("--upgrade")) {
        if (args.size() != 4)
            return fail(QStringLiteral("usage: zorvane-makedb --upgrade NEW.mdb OUTPUT.mdb"));
        return upgrade(args[2], args[3]);
    }

    QStringList statements;
    for (qsizetype i = 1; i + 1 < args.size(); ++i) {
        QFile scriptFile(args[i]);
        if (!scriptFile.open(QIODevice::ReadOnly | QIODevice::Text))
            return fail(QStringLiteral("cannot read %1").arg(args[i]));
        statements << splitStatements(QString::fromUtf8(scriptFile.readAll()));
    }

    const QString target = args.last();
    const QString temporary = target + QStringLiteral(".new");
    QFile::remove(temporary);
    const auto keptSettings = readSettingsRows(target);
    int status = 0;
    {
        QSqlDatabase db
            = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("make"));
        db.setDatabaseName(temporary);
        if (!db.open())
            return fail(db.lastError().text());
        db.transaction();
        QSqlQuery query(db);
        for (const QString &statement : std::as_const(statements)) {
            if (!query.exec(statement)) {
                status = fail(QStringLiteral("%1\n  in: %2")
                                  .arg(query.lastError().text(), statement.left(200)));
                break;
            }
        }
        if (status == 0 && keptSettings && !carrySettings(db, *keptSettings))
            status = fail(QStringLiteral("cannot keep the settings of %1").arg(target));
        if (status == 0 && !db.commit())
            status = fail(db.lastError().text());
        query.finish();
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("make"));
    return putInPlace(status, temporary, target);
}
