// Feeds arbitrary bytes, as the database file, to Database and RecordSet the way start-up and
// zorvane-calc use them: open, then each table walked from its first row to its end, every field
// read, and a settings write stored by a move. Beyond never crashing or hanging, a record set
// that opens stands on its first row and reads exactly rowCount() rows.

#include "store/database.h"
#include "store/record_set.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

using namespace zorvane;

namespace {

std::unique_ptr<QTemporaryDir> folder;

void check(bool condition)
{
    if (!condition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    new QCoreApplication(*argc, *argv); // lives as long as the process: the SQL driver needs it
    folder = std::make_unique<QTemporaryDir>();
    return folder->isValid() ? 0 : 1;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString path = folder->filePath(databaseFileName());
    QFile::remove(path + QStringLiteral("-journal"));
    {
        QFile file(path);
        check(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        check(file.write(reinterpret_cast<const char *>(data), qint64(size)) == qint64(size));
    }
    Database database;
    if (database.open(path))
        return 0;
    for (const char *table : {"Languages", "Translation_Table", "User_Settings", "Flow_Data_Table",
                              "Tarvo_Addresses_Table"}) {
        QString error;
        const auto rows = RecordSet::open(database, QString::fromLatin1(table), &error);
        if (!rows) {
            check(!error.isEmpty());
            continue;
        }
        check(rows->position() == 0);
        int seen = 0;
        for (rows->moveFirst(); !rows->atEnd(); rows->moveNext()) {
            for (const QString &column : rows->columns())
                rows->field(column);
            ++seen;
        }
        check(seen == rows->rowCount());
        if (rows->moveFirst() && rows->hasColumn(QStringLiteral("Value"))
            && rows->setField(QStringLiteral("Value"), QStringLiteral("kW")))
            rows->moveNext();
    }
    return 0;
}
