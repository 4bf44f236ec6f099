// Shows the Import Log dialog for a look at it: a four-week log with a bad row and a value above
// full flow, in the language named on the command line (a column of the translation table),
// imported at once so that the result shows. Not a test; used for screenshots.
//
//   import_log_look [LANGUAGE]

#include "localisation/program_texts.h"
#include "logimport/dlg_import_log.h"
#include "store/database.h"
#include "store/record_set.h"
#include "support/test_database.h"

#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>
#include <QTimeZone>
#include <QTimer>

#include <cmath>

using namespace zorvane;

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QString language = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("English");

    test::TestDatabase copy;
    Database database;
    if (const auto error = database.open(copy.path()))
        qFatal("%s", qPrintable(*error));
    auto table = RecordSet::open(database, QStringLiteral("Translation_Table"));
    const ProgramTexts texts = table ? ProgramTexts::read(*table, language) : ProgramTexts();

    // Quarter-hourly flow in m3/h: a day shift on weekdays, less on Saturdays, a night base load.
    QByteArray log = "Zeit;Drehzahl 1/min;Durchfluss m3/h\r\n";
    QDateTime time(QDate(2024, 3, 4), QTime(0, 0), QTimeZone::utc());
    for (int row = 0; row < 28 * 96; ++row, time = time.addSecs(15 * 60)) {
        const int hour = time.time().hour();
        const int day = time.date().dayOfWeek();
        const bool shift = hour >= 6 && hour < 18 && day <= (day == 6 ? 6 : 5);
        double flow = shift ? 160 + 40 * std::sin(hour / 3.0) : 60;
        if (day == 6 && hour >= 6 && hour < 12)
            flow = 120;
        if (row == 500)
            flow = 260;
        log += time.toString(QStringLiteral("dd.MM.yyyy HH:mm")).toUtf8() + ';'
            + QByteArray::number(int(flow * 7.2)) + ';'
            + (row == 900 ? QByteArray("---") : QByteArray::number(flow, 'f', 1).replace('.', ','))
            + "\r\n";
    }
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Pumpwerk Nord 2024-03.csv"));
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(log) != log.size())
        qFatal("cannot write %s", qPrintable(path));
    out.close();

    auto file = std::make_unique<QFile>(path);
    if (!file->open(QIODevice::ReadOnly))
        qFatal("cannot open %s", qPrintable(path));
    DlgImportLog dialog(texts);
    dialog.setLog(std::move(file), path);
    dialog.findChild<QWidget *>(QStringLiteral("TxtFullFlow"))->setProperty("text", "200");
    dialog.findChild<QComboBox *>(QStringLiteral("CboFlowColumn"))->setCurrentIndex(2);
    dialog.show();
    QTimer::singleShot(300, &dialog, &DlgImportLog::startImport);
    return dialog.exec();
}
