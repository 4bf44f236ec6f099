// Builds the program's database file from the SQL text kept in the repository.
//
//   zorvane-makedb SCRIPT.sql [MORE.sql ...] OUTPUT.mdb
//
// The scripts run in the order given, as one script. Each is split into statements at ";" outside
// quotes and run in one transaction into a new file, which then replaces OUTPUT in one rename, so a
// failed build never leaves half a database.

#include <QCoreApplication>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QTextStream>

#include <cstdio>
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

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3)
        return fail(QStringLiteral("usage: zorvane-makedb SCRIPT.sql [MORE.sql ...] OUTPUT.mdb"));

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
        if (status == 0 && !db.commit())
            status = fail(db.lastError().text());
        query.finish();
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("make"));
    if (status != 0) {
        QFile::remove(temporary);
        return status;
    }
    QFile::remove(target);
    if (!QFile::rename(temporary, target))
        return fail(QStringLiteral("cannot write %1").arg(target));
    return 0;
}
