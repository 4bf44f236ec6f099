// The Import Log dialog on small logs written by each test: the day types a known log makes,
// the columns the user picks, rows not used counted and shown, logs refused with their reason,
// cancel in the middle of a long log, and the whole road from the file dialog to the day types.
//
// Expected day types are worked out by hand in the comments beside each log.

#include "common/file_names.h"
#include "localisation/program_texts.h"
#include "logimport/dlg_import_log.h"
#include "logimport/import_log.h"
#include "store/database.h"
#include "store/record_set.h"
#include "support/fake_dialogs.h"
#include "support/test_database.h"

#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>
#include <QTimer>

#include <fcntl.h>
#include <unistd.h>

using namespace zorvane;

namespace {

// Friday 1 to Monday 4 March 2024, semicolons and decimal commas as a German spreadsheet writes
// them. "Logger" is the logger's clock, one hour behind the plant's "Zeit"; "Drehzahl" (speed)
// is the first number column, so the reader's own choice is Logger and Drehzahl.
// With Zeit, Durchfluss and a full flow of 200:
//   weekdays (Fri, Mon): 08 h  100, 110 (Fri), 150 (Mon): mean 120 / 200 = 0.6   -> 60 %
//                        09 h  250 / 200 = 1.25, counted as full flow            -> 100 %
//                        10 h  76 / 200 = 0.38                                   -> 40 %
//   Saturdays:           13 h  41 / 200 = 0.205                                  -> 20 %
//   Sundays:             23 h  -5, counted as no flow                            -> 0 %
//   line 7 (Sunday 23:45) has no number: not used.
//   Days in the log 2, 1, 1 of 4: 365 x 2/4 = 182.5, 365/4 = 91.25 twice: 182 + 91 + 91 = 364,
//   the day left over to the largest remainder (weekdays): 183, 91, 91.
//   Hours of the day types without a sample: 21 + 23 + 23 = 67. Clock hours from Fri 08 h to
//   Mon 10 h: 16 + 24 + 24 + 11 = 75, 6 of them with a sample: 69 without.
const QByteArray kWeekLog = "Logger;Zeit;Drehzahl;Durchfluss\r\n"
                            "01.03.2024 07:00;01.03.2024 08:00;1450;100\r\n"
                            "01.03.2024 07:30;01.03.2024 08:30;1460;110,0\r\n"
                            "01.03.2024 08:00;01.03.2024 09:00;1480;250\r\n"
                            "02.03.2024 12:00;02.03.2024 13:00;900;41\r\n"
                            "03.03.2024 22:30;03.03.2024 23:30;0;-5\r\n"
                            "03.03.2024 22:45;03.03.2024 23:45;0;abc\r\n"
                            "04.03.2024 07:10;04.03.2024 08:10;1470;150\r\n"
                            "04.03.2024 09:00;04.03.2024 10:00;1200;76\r\n";

DayType dayType(const QString &name, double days, std::initializer_list<std::pair<int, int>> steps)
{
    DayType type {name, days, {}};
    for (const auto &[hour, step] : steps)
        type.flowSteps[std::size_t(hour)] = step;
    return type;
}

const DayTypes kWeekDayTypes {
    dayType(QStringLiteral("Weekdays"), 183, {{8, 6}, {9, 10}, {10, 4}}),
    dayType(QStringLiteral("Saturdays"), 91, {{13, 2}}),
    dayType(QStringLiteral("Sundays"), 91, {}),
};

QString writeLog(const QTemporaryDir &folder, const QString &name, const QByteArray &bytes)
{
    const QString path = folder.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write the fixture %s", qPrintable(path));
    return path;
}

std::unique_ptr<QFile> opened(const QString &path)
{
    auto file = std::make_unique<QFile>(path);
    if (!file->open(QIODevice::ReadOnly))
        qFatal("cannot open the fixture %s", qPrintable(path));
    return file;
}

template<typename T> T *child(QWidget *parent, const char *name)
{
    T *found = parent->findChild<T *>(QLatin1String(name));
    if (!found)
        qFatal("no control %s", name);
    return found;
}

QString reportOf(QWidget *dialog)
{
    return child<QPlainTextEdit>(dialog, "TxtImportReport")->toPlainText();
}

QString problemOf(QWidget *dialog)
{
    return child<QLabel>(dialog, "LblImportProblem")->text();
}

// Clicks Import and waits for the reading to end.
bool importNow(DlgImportLog &dialog)
{
    QSignalSpy finished(&dialog, &DlgImportLog::importFinished);
    QTest::mouseClick(child<QPushButton>(&dialog, "CmdImport"), Qt::LeftButton);
    return finished.count() > 0 || finished.wait(60000);
}

void choose(QWidget *dialog, const char *combo, const QString &item)
{
    auto *box = child<QComboBox>(dialog, combo);
    const int index = box->findText(item);
    if (index < 0)
        qFatal("no item %s in %s", qPrintable(item), combo);
    box->setCurrentIndex(index);
}

// The dialog importLogDayTypes() shows, once it is up.
DlgImportLog *shownImportDialog()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *dialog = qobject_cast<DlgImportLog *>(widget); dialog && dialog->isVisible())
            return dialog;
    }
    return nullptr;
}

} // namespace

class ImportLogTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void shouldMakeTheKnownDayTypesFromTheColumnsTheUserPicks()
    {
        QTemporaryDir folder;
        DlgImportLog dialog {ProgramTexts()};
        dialog.setLog(opened(writeLog(folder, QStringLiteral("week.csv"), kWeekLog)),
                      QStringLiteral("week.csv"));
        dialog.show();

        // The preview holds the log's own fields; the defaults are the reader's own choice.
        auto *preview = child<QTableWidget>(&dialog, "TblLogPreview");
        QCOMPARE(preview->columnCount(), 4);
        QCOMPARE(preview->rowCount(), 8);
        QCOMPARE(preview->horizontalHeaderItem(3)->text(), QStringLiteral("Durchfluss"));
        QCOMPARE(preview->item(1, 3)->text(), QStringLiteral("110,0"));
        QCOMPARE(child<QComboBox>(&dialog, "CboTimeColumn")->currentText(),
                 QStringLiteral("Logger"));
        QCOMPARE(child<QComboBox>(&dialog, "CboFlowColumn")->currentText(),
                 QStringLiteral("Drehzahl"));
        QCOMPARE(child<QLineEdit>(&dialog, "TxtFullFlow")->text(), QStringLiteral("100"));

        choose(&dialog, "CboTimeColumn", QStringLiteral("Zeit"));
        choose(&dialog, "CboFlowColumn", QStringLiteral("Durchfluss"));
        auto *fullFlow = child<QLineEdit>(&dialog, "TxtFullFlow");
        fullFlow->clear();
        QTest::keyClicks(fullFlow, QStringLiteral("200"));
        QVERIFY(importNow(dialog));

        QVERIFY(dialog.dayTypes());
        QCOMPARE(*dialog.dayTypes(), kWeekDayTypes);
        auto *table = child<QTableWidget>(&dialog, "TblDayTypes");
        QCOMPARE(table->rowCount(), 3);
        QCOMPARE(table->item(0, 0)->text(), QStringLiteral("Weekdays"));
        QCOMPARE(table->item(0, 1)->text(), QStringLiteral("183"));
        QCOMPARE(table->item(0, 2 + 8)->text(), QStringLiteral("60"));
        QCOMPARE(table->item(1, 2 + 13)->text(), QStringLiteral("20"));
        const QString report = reportOf(&dialog);
        for (const char *line :
             {"Rows used: 7 (flow from \"Durchfluss\", times from \"Zeit\").", "Rows not used: 1",
              "line 7: no number in \"Durchfluss\": \"abc\"",
              "Values above the full-flow value, counted as 100 %: 1",
              "Values below 0, counted as 0 %: 1",
              "Clock hours without a sample between the first and the last row: 69",
              "Hours of the day types without a sample, set to 0 %: 67"})
            QVERIFY2(report.contains(QLatin1String(line)), qPrintable(report));

        QSignalSpy accepted(&dialog, &QDialog::accepted);
        auto *ok = child<QPushButton>(&dialog, "CmdOk");
        QVERIFY(ok->isEnabled());
        QTest::mouseClick(ok, Qt::LeftButton);
        QCOMPARE(accepted.count(), 1);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }

    void shouldForgetTheDayTypesWhenAChoiceChanges()
    {
        // What is shown must follow from the choices shown: a changed full-flow value or column
        // takes the result back until Import runs again.
        QTemporaryDir folder;
        DlgImportLog dialog {ProgramTexts()};
        dialog.setLog(opened(writeLog(folder, QStringLiteral("week.csv"), kWeekLog)),
                      QStringLiteral("week.csv"));
        QVERIFY(importNow(dialog));
        QVERIFY(dialog.dayTypes());
        QTest::keyClicks(child<QLineEdit>(&dialog, "TxtFullFlow"), QStringLiteral("0"));
        QVERIFY(!dialog.dayTypes());
        QVERIFY(!child<QPushButton>(&dialog, "CmdOk")->isEnabled());
        QCOMPARE(child<QTableWidget>(&dialog, "TblDayTypes")->rowCount(), 0);
    }

    void shouldCountEveryRowNotUsedAndListTheFirstWithTheirReasons()
    {
        // Eight rows without a number among two good ones: all eight counted, the first five
        // listed by line, the other three summed up.
        QByteArray log = "time,flow\n2024-03-04 08:00,50\n";
        for (int minute = 1; minute <= 8; ++minute)
            log += QStringLiteral("2024-03-04 08:%1,n/a\n")
                       .arg(minute, 2, 10, QLatin1Char('0'))
                       .toUtf8();
        log += "2024-03-04 09:00,70\n";
        QTemporaryDir folder;
        DlgImportLog dialog {ProgramTexts()};
        dialog.setLog(opened(writeLog(folder, QStringLiteral("gaps.csv"), log)),
                      QStringLiteral("gaps.csv"));
        QVERIFY(importNow(dialog));
        QVERIFY(dialog.dayTypes());
        // Only a Monday in the log: one day type, the whole year.
        QCOMPARE(dialog.dayTypes()->size(), std::size_t(1));
        QCOMPARE(dialog.dayTypes()->front().daysPerYear, 365.0);
        const QString report = reportOf(&dialog);
        QVERIFY2(report.contains(QLatin1String("Rows used: 2 ")), qPrintable(report));
        QVERIFY2(report.contains(QLatin1String("Rows not used: 8")), qPrintable(report));
        for (int line = 3; line <= 7; ++line)
            QVERIFY2(report.contains(QStringLiteral("line %1: no number").arg(line)),
                     qPrintable(report));
        QVERIFY2(!report.contains(QLatin1String("line 8:")), qPrintable(report));
        QVERIFY2(report.contains(QLatin1String("and 3 more")), qPrintable(report));
    }

    void shouldSayWhyALogIsRefused_data()
    {
        QTest::addColumn<QByteArray>("log");
        QTest::addColumn<int>("dateOrder"); // index of "Dates with slashes"
        QTest::addColumn<QString>("problem");
        QTest::newRow("empty") << QByteArray() << 0
                               << QStringLiteral("The log cannot be used: it is empty.");
        QTest::newRow("header only")
            << QByteArray("time,flow\n") << 0
            << QStringLiteral("The log cannot be used: it has no rows below its header.");
        // 01/02 and 03/02 are dates either way round: only the user can say which.
        QTest::newRow("slash dates either way")
            << QByteArray("time,flow\n01/02/2024 08:00,50\n03/02/2024 08:00,60\n") << 0
            << ProgramTexts()(ProgramText::ImportLogDatesAmbiguous);
        // No date anywhere: the time column is the first one, as the preview found none.
        QTest::newRow("no date in the time column")
            << QByteArray("a,b\n1,2\n3,4\n") << 0
            << QStringLiteral("The log cannot be used: it has no row with a date-time in column "
                              "\"a\".");
        QTest::newRow("a full-flow value of 0")
            << kWeekLog << -1
            << QStringLiteral("The full-flow value is a number above 0, such as 250.");
    }

    void shouldSayWhyALogIsRefused()
    {
        QFETCH(QByteArray, log);
        QFETCH(int, dateOrder);
        QFETCH(QString, problem);
        QTemporaryDir folder;
        DlgImportLog dialog {ProgramTexts()};
        dialog.setLog(opened(writeLog(folder, QStringLiteral("refused.csv"), log)),
                      QStringLiteral("refused.csv"));
        if (dateOrder >= 0)
            child<QComboBox>(&dialog, "CboDateOrder")->setCurrentIndex(dateOrder);
        else
            child<QLineEdit>(&dialog, "TxtFullFlow")->setText(QStringLiteral("0"));
        QTest::mouseClick(child<QPushButton>(&dialog, "CmdImport"), Qt::LeftButton);
        QTRY_VERIFY(!dialog.isReading());
        QCOMPARE(problemOf(&dialog), problem);
        QVERIFY(!dialog.dayTypes());
        QVERIFY(!child<QPushButton>(&dialog, "CmdOk")->isEnabled());
    }

    void shouldReadSlashDatesInTheOrderTheUserChooses()
    {
        // The log refused above, read day first: 1 and 3 February 2024, a Thursday and a
        // Saturday, 50 % and 60 % at 08 h; read month first they would be 2 January (Tuesday)
        // and 2 March (Saturday).
        QTemporaryDir folder;
        DlgImportLog dialog {ProgramTexts()};
        dialog.setLog(opened(writeLog(folder, QStringLiteral("slashes.csv"),
                                      "time,flow\n01/02/2024 08:00,50\n03/02/2024 08:00,60\n")),
                      QStringLiteral("slashes.csv"));
        child<QComboBox>(&dialog, "CboDateOrder")->setCurrentIndex(1);
        QVERIFY(importNow(dialog));
        QVERIFY(dialog.dayTypes());
        QCOMPARE(*dialog.dayTypes(),
                 (DayTypes {dayType(QStringLiteral("Weekdays"), 183, {{8, 5}}),
                            dayType(QStringLiteral("Saturdays"), 182, {{8, 6}})}));
        QVERIFY(reportOf(&dialog).contains(QLatin1String("read day first")));
    }

    void shouldShowRowsNotUsedWhenNoneOfTheRowsCouldBeUsed()
    {
        // The flow column named by the user holds no number at all: the reading finds its
        // columns but uses no row, and says which rows and why.
        QTemporaryDir folder;
        DlgImportLog dialog {ProgramTexts()};
        dialog.setLog(opened(writeLog(folder, QStringLiteral("text.csv"),
                                      "time,flow,state\n2024-03-04 08:00,50,on\n"
                                      "2024-03-04 09:00,60,off\n")),
                      QStringLiteral("text.csv"));
        choose(&dialog, "CboFlowColumn", QStringLiteral("state"));
        QVERIFY(importNow(dialog));
        QCOMPARE(problemOf(&dialog), ProgramTexts()(ProgramText::ImportLogNoRowUsed));
        QVERIFY(reportOf(&dialog).contains(QLatin1String("Rows not used: 2")));
        QVERIFY(
            reportOf(&dialog).contains(QLatin1String("line 2: no number in \"state\": \"on\"")));
        QVERIFY(!dialog.dayTypes());
    }

    void shouldStopReadingAndGiveNothingWhenCancelledMidway()
    {
        // A year of one-minute rows is far more than one slice: cancel at the first progress.
        QByteArray log = "time,flow\n";
        QDateTime time(QDate(2024, 1, 1), QTime(0, 0), QTimeZone::utc());
        constexpr int kRows = 200000;
        log.reserve(kRows * 24);
        for (int row = 0; row < kRows; ++row, time = time.addSecs(60))
            log += time.toString(Qt::ISODate).toUtf8() + ",50\n";
        QTemporaryDir folder;
        DlgImportLog dialog {ProgramTexts()};
        dialog.setLog(opened(writeLog(folder, QStringLiteral("year.csv"), log)),
                      QStringLiteral("year.csv"));
        dialog.show();
        QSignalSpy rejected(&dialog, &QDialog::rejected);
        QSignalSpy finished(&dialog, &DlgImportLog::importFinished);
        qint64 bytesAtCancel = 0;
        connect(&dialog, &DlgImportLog::progressed, &dialog, [&](qint64 bytes) {
            if (bytesAtCancel == 0) {
                bytesAtCancel = bytes;
                QTest::mouseClick(child<QPushButton>(&dialog, "CmdCancel"), Qt::LeftButton);
            }
        });
        QSignalSpy progressed(&dialog, &DlgImportLog::progressed);
        QTest::mouseClick(child<QPushButton>(&dialog, "CmdImport"), Qt::LeftButton);
        QTRY_COMPARE(rejected.count(), 1);
        QVERIFY(bytesAtCancel > 0 && bytesAtCancel < log.size());
        QVERIFY(!dialog.isReading());
        QVERIFY(!dialog.dayTypes());
        // Nothing reads on once the dialog is gone.
        QTest::qWait(200);
        QCOMPARE(progressed.count(), 1);
        QCOMPARE(finished.count(), 0);
    }

    void shouldGiveTheDayTypesFromTheFileDialogToOk()
    {
        // The road the day-and-tariff screen takes, with a file name that is no UTF-8 (a
        // Latin-1 "é"), opened by its bytes as project files are.
        QTemporaryDir folder;
        const QByteArray nameBytes = QFile::encodeName(folder.path()) + "/woche-\xE9.csv";
        const int fd = ::open(nameBytes.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        QVERIFY(fd >= 0);
        QCOMPARE(::write(fd, kWeekLog.constData(), std::size_t(kWeekLog.size())),
                 ssize_t(kWeekLog.size()));
        ::close(fd);
        // QTemporaryDir removes by QString names, which cannot name this file.
        const auto removeFile = qScopeGuard([&] { ::unlink(nameBytes.constData()); });
        test::FakeDialogs dialogs;
        dialogs.openAnswers.push_back(decodeFileName(nameBytes));

        QTimer::singleShot(0, [] {
            DlgImportLog *dialog = shownImportDialog();
            QVERIFY(dialog);
            QVERIFY(child<QLabel>(dialog, "LblLogFile")->text().endsWith(u"woche-\uFFFD.csv"));
            choose(dialog, "CboTimeColumn", QStringLiteral("Zeit"));
            choose(dialog, "CboFlowColumn", QStringLiteral("Durchfluss"));
            child<QLineEdit>(dialog, "TxtFullFlow")->setText(QStringLiteral("200"));
            QVERIFY(importNow(*dialog));
            QTest::mouseClick(child<QPushButton>(dialog, "CmdOk"), Qt::LeftButton);
        });
        const auto dayTypes
            = importLogDayTypes(nullptr, ProgramTexts(), dialogs, QStringLiteral("/start"));
        QVERIFY(dayTypes);
        QCOMPARE(*dayTypes, kWeekDayTypes);
        QCOMPARE(dialogs.startPaths, QStringList {QStringLiteral("/start")});
        QCOMPARE(dialogs.filters, QStringList {ProgramTexts()(ProgramText::ImportLogFileFilter)});
        QVERIFY(dialogs.warnings.isEmpty());
    }

    void shouldGiveNothingWhenTheUserCancelsOrTheFileCannotBeOpened()
    {
        test::FakeDialogs dialogs;
        dialogs.openAnswers.push_back(QString()); // the file dialog cancelled
        QVERIFY(!importLogDayTypes(nullptr, ProgramTexts(), dialogs));
        QVERIFY(dialogs.warnings.isEmpty());

        QTemporaryDir folder;
        const QString missing = folder.filePath(QStringLiteral("missing.csv"));
        dialogs.openAnswers.push_back(missing);
        QVERIFY(!importLogDayTypes(nullptr, ProgramTexts(), dialogs));
        QCOMPARE(dialogs.warnings.size(), 1);
        QVERIFY2(dialogs.warnings.front().startsWith(
                     QStringLiteral("The log \"%1\" cannot be read: ").arg(missing)),
                 qPrintable(dialogs.warnings.front()));

        // The dialog's own Cancel after a good import gives nothing either.
        const QString path = writeLog(folder, QStringLiteral("week.csv"), kWeekLog);
        dialogs.openAnswers.push_back(path);
        QTimer::singleShot(0, [] {
            DlgImportLog *dialog = shownImportDialog();
            QVERIFY(dialog);
            QVERIFY(importNow(*dialog));
            QVERIFY(dialog->dayTypes());
            QTest::mouseClick(child<QPushButton>(dialog, "CmdCancel"), Qt::LeftButton);
        });
        QVERIFY(!importLogDayTypes(nullptr, ProgramTexts(), dialogs));
    }

    void shouldWordTheDayTypesAndTheReasonsInTheChosenLanguage()
    {
        test::TestDatabase copy;
        Database database;
        QVERIFY(!database.open(copy.path()));
        auto table = RecordSet::open(database, QStringLiteral("Translation_Table"));
        QVERIFY(table);
        const ProgramTexts german = ProgramTexts::read(*table, QStringLiteral("Deutsch"));
        QTemporaryDir folder;
        DlgImportLog dialog {german};
        dialog.setLog(opened(writeLog(folder, QStringLiteral("week.csv"), kWeekLog)),
                      QStringLiteral("week.csv"));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Protokoll importieren"));
        choose(&dialog, "CboTimeColumn", QStringLiteral("Zeit"));
        choose(&dialog, "CboFlowColumn", QStringLiteral("Durchfluss"));
        QVERIFY(importNow(dialog));
        QVERIFY(dialog.dayTypes());
        QStringList names;
        for (const DayType &type : *dialog.dayTypes())
            names << type.name;
        QCOMPARE(names,
                 (QStringList {QStringLiteral("Werktage"), QStringLiteral("Samstage"),
                               QStringLiteral("Sonntage")}));
        const QString report = reportOf(&dialog);
        QVERIFY2(report.contains(QStringLiteral("Zeile 7: keine Zahl in \"Durchfluss\": \"abc\"")),
                 qPrintable(report));

        DlgImportLog refusing {german};
        refusing.setLog(opened(writeLog(folder, QStringLiteral("empty.csv"), {})),
                        QStringLiteral("empty.csv"));
        QVERIFY(importNow(refusing));
        QCOMPARE(problemOf(&refusing),
                 QStringLiteral("Das Protokoll kann nicht verwendet werden: Es ist leer."));
    }
};

QTEST_MAIN(ImportLogTest)
#include "dlg_import_log_test.moc"
