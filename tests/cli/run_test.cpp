// zorvane-calc as a user runs it: the executable over the project files in tests/cli/data, on a
// private copy of the database with the worked example's curves (worked_example_curves.h). The
// expected outputs in data/expected.* were worked out with an independent script from the
// published formulas and these curve values; the worked example's figures ($ 13.80 ... 0.83) are
// the published ones.

#include "worked_example_curves.h"

#include "support/file_size_limit.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

namespace {

const QString kDataDir = QStringLiteral(ZORVANE_CLI_TEST_DATA);

struct Run
{
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

Run runCalc(const QStringList &arguments, const QString &folder = kDataDir)
{
    QProcess process;
    process.setWorkingDirectory(folder);
    process.start(QStringLiteral(ZORVANE_CALC_PATH), arguments);
    if (!process.waitForFinished(60000))
        qWarning("zorvane-calc did not finish");
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAllStandardOutput(), process.readAllStandardError()};
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

const QStringList kGoldenProjects {
    QStringLiteral("example.QRX"),      QStringLiteral("negative.QRX"),
    QStringLiteral("pump-station.QRX"), QStringLiteral("huge.QRX"),
    QStringLiteral("tiny.QRX"),         QStringLiteral("hp-euro.QRX"),
    QStringLiteral("zero-rate.QRX"),    QStringLiteral("short-day.QRX"),
    QStringLiteral("no-method.QRX")};

} // namespace

class CliRunTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QVERIFY(zorvane::test::useWorkedExampleCurves(m_database)); }

    void shouldWriteTheGoldenResultsInEachFormat_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("expected");
        QTest::newRow("text") << "text"
                              << "expected.txt";
        QTest::newRow("json") << "json"
                              << "expected.json";
        QTest::newRow("csv") << "csv"
                             << "expected.csv";
    }

    void shouldWriteTheGoldenResultsInEachFormat()
    {
        QFETCH(QString, format);
        QFETCH(QString, expected);
        const Run run
            = runCalc(QStringList {QStringLiteral("--db"), m_database.path(),
                                   QStringLiteral("--format"), format, QStringLiteral("--summary")}
                      + kGoldenProjects);
        QCOMPARE(run.err, QByteArray());
        QCOMPARE(run.out, fileBytes(QDir(kDataDir).filePath(expected)));
        QCOMPARE(run.exitCode, 1); // three projects are refused
    }

    void shouldExitWithTheStatusOfTheWorstProject_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("inOut");
        QTest::addColumn<QString>("inErr");
        QTest::newRow("all evaluated")
            << QStringList {"example.QRX", "hp-euro.QRX"} << 0 << "€ 8,105.91"
            << "";
        QTest::newRow("one refused, the other still evaluated")
            << QStringList {"zero-rate.QRX", "example.QRX"} << 1 << "$ 2,409.00"
            << "";
        QTest::newRow("a missing file, the other still evaluated")
            << QStringList {"missing.QRX", "example.QRX"} << 1 << "$ 2,409.00"
            << "";
        QTest::newRow("a truncated file")
            << QStringList {"{temp}/truncated.QRX"} << 1 << "cannot be loaded"
            << "";
        QTest::newRow("a currency that is no list item")
            << QStringList {"{temp}/dollars.QRX", "example.QRX"} << 1 << "cannot be loaded"
            << "";
        QTest::newRow("a named pipe, not waited for")
            << QStringList {"{temp}/pipe.QRX", "example.QRX"} << 1 << "not an ordinary file"
            << "";
        QTest::newRow("a project saved as UTF-8")
            << QStringList {"{temp}/utf8.QRX"} << 1 << "it is UTF-8 text"
            << "";
        QTest::newRow("wrong option") << QStringList {"--format", "xml", "example.QRX"} << 2 << ""
                                      << "--format";
        QTest::newRow("no project") << QStringList {"--summary"} << 2 << ""
                                    << "--help";
        QTest::newRow("unknown language")
            << QStringList {"--language", "Klingon", "example.QRX"} << 2 << ""
            << "Deutsch";
        QTest::newRow("missing database")
            << QStringList {"--db", "{temp}/none.mdb", "example.QRX"} << 2 << ""
            << "none.mdb";
        QTest::newRow("help") << QStringList {"--help"} << 0 << "Exit status"
                              << "";
    }

    void shouldExitWithTheStatusOfTheWorstProject()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, inOut);
        QFETCH(QString, inErr);

        QTemporaryDir temp;
        QByteArray example = fileBytes(QDir(kDataDir).filePath(QStringLiteral("example.QRX")));
        QVERIFY(writeFile(temp.filePath(QStringLiteral("truncated.QRX")),
                          example.left(example.indexOf("\"LblOperation"))));
        QVERIFY(writeFile(temp.filePath(QStringLiteral("dollars.QRX")),
                          QByteArray(example).replace("\"$\"", "\"US$\"")));
        QVERIFY(writeFile(temp.filePath(QStringLiteral("utf8.QRX")),
                          QByteArray(example).replace("\"$\"", "\"\xE2\x82\xAC\"")));
        QCOMPARE(::mkfifo(QFile::encodeName(temp.filePath(QStringLiteral("pipe.QRX"))).constData(),
                          0600),
                 0);
        for (QString &argument : arguments)
            argument.replace(QStringLiteral("{temp}"), temp.path());
        if (!arguments.contains(QStringLiteral("--db")))
            arguments = QStringList {QStringLiteral("--db"), m_database.path()} + arguments;

        const Run run = runCalc(arguments);
        QCOMPARE(run.exitCode, exitCode);
        const QString out = QString::fromUtf8(run.out);
        const QString err = QString::fromUtf8(run.err);
        QVERIFY2(out.contains(inOut), qPrintable(out));
        QVERIFY2(err.contains(inErr), qPrintable(err));
        if (exitCode == 2)
            QVERIFY2(run.out.isEmpty(), run.out.constData()); // results only on success
        else if (!arguments.contains(QStringLiteral("--help")))
            QVERIFY2(run.err.isEmpty(), run.err.constData()); // refusals are results
    }

    void shouldWordWarningsInTheChosenOrRememberedLanguage()
    {
        const QStringList projects {QStringLiteral("zero-rate.QRX"),
                                    QStringLiteral("short-day.QRX")};
        const Run german
            = runCalc(QStringList {QStringLiteral("--db"), m_database.path(),
                                   QStringLiteral("--language"), QStringLiteral("Deutsch")}
                      + projects);
        QVERIFY2(german.out.contains("! Strompreis = 0\n"), german.out.constData());
        QVERIFY2(german.out.contains("! Std. gesamt:  <> 24\n"), german.out.constData());

        // Without --language the remembered one counts; one the table lacks falls back to the
        // first language, as the program does.
        zorvane::test::TestDatabase remembered;
        QVERIFY(remembered.exec(
            QStringLiteral("UPDATE \"User_Settings\" SET \"Value\" = 'Deutsch' WHERE rowid = 1")));
        const Run rememberedRun
            = runCalc(QStringList {QStringLiteral("--db"), remembered.path()} + projects);
        QVERIFY2(rememberedRun.out.contains("! Strompreis = 0\n"), rememberedRun.out.constData());
        QVERIFY(remembered.exec(
            QStringLiteral("UPDATE \"User_Settings\" SET \"Value\" = 'Klingon' WHERE rowid = 1")));
        const Run fallback
            = runCalc(QStringList {QStringLiteral("--db"), remembered.path()} + projects);
        QVERIFY2(fallback.out.contains("! Energy Rate (Cost) = 0\n"), fallback.out.constData());
    }

    void shouldBinALogIntoTheHourLinesOfAProject()
    {
        QTemporaryDir temp;
        const QByteArray original
            = fileBytes(QDir(kDataDir).filePath(QStringLiteral("example.QRX")));
        const QString project = temp.filePath(QStringLiteral("p.QRX"));
        QVERIFY(writeFile(project, original));
        // Flow of 200 at most, every 15 minutes but for a bad row and a two-hour gap. Levels:
        // 100 -> 5, 250 -> 10 (above the maximum), 20 -> 1, 200 -> 10, 150 -> 7.5 -> 8.
        // Typical interval 15 min; the gap counts 45 min (75 left out); the last sample 15.
        // Of 105 minutes: level 1 45, level 5 15, level 8 15, level 10 30; in hundredths of 24 h
        // 1028.6, 342.9, 342.9, 685.7 -> 1029, 343, 343, 686 = 2401, the largest gives one back.
        QVERIFY(writeFile(temp.filePath(QStringLiteral("log.csv")),
                          "timestamp,flow\n"
                          "2024-03-01T00:00:00,100\n"
                          "2024-03-01T00:15:00,250\n"
                          "2024-03-01T00:20:00,oops\n"
                          "2024-03-01T00:30:00,20\n"
                          "2024-03-01T02:30:00,200\n"
                          "2024-03-01T02:45:00,150\n"));
        const Run run = runCalc({QStringLiteral("bin-log"), QStringLiteral("log.csv"),
                                 QStringLiteral("--flow-max"), QStringLiteral("200"),
                                 QStringLiteral("--into"), QStringLiteral("p.QRX")},
                                temp.path());
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(
            run.out,
            // 24 h x 3/7, 1/7, 1/7, 2/7 = 10.29, 3.43, 3.43, 6.86: the largest reaches 10 h,
            // so tenths (10.3 + 3.4 + 3.4 + 6.9 = 24.0) keep every text within four characters.
            QByteArray("0%\t0\n10%\t10.3\n20%\t0\n30%\t0\n40%\t0\n50%\t3.4\n60%\t0\n"
                       "70%\t0\n80%\t3.4\n90%\t0\n100%\t6.9\n"));
        const QString err = QString::fromUtf8(run.err);
        for (const char *reported : {"1 row not used", "line 4: no number in \"flow\": \"oops\"",
                                     "1 value above the maximum 200",
                                     "1 gap longer than 3 typical intervals counted as 3 "
                                     "(1 h 15 min left out)"})
            QVERIFY2(err.contains(QString::fromUtf8(reported)), qPrintable(err));

        const QByteArray updated = fileBytes(project);
        const qsizetype line12 = original.indexOf("\"LblFlow ");
        QCOMPARE(updated.left(line12), original.left(line12));
        QCOMPARE(updated.mid(line12),
                 QByteArray("\"LblFlow            : \",\"0\",\"10.3\",\"0\",\"0\",\"0\",\"3.4\","
                            "\"0\",\"0\",\"3.4\",\"0\",\"6.9\"\r\n"
                            "\"LblTotalHours      : \",\"24\"\r\n"));
        QCOMPARE(runCalc({QStringLiteral("--db"), m_database.path(), project}).exitCode, 0);

        QVERIFY(writeFile(temp.filePath(QStringLiteral("empty.csv")), "timestamp,flow\n"));
        const Run empty = runCalc({QStringLiteral("bin-log"), QStringLiteral("empty.csv"),
                                   QStringLiteral("--into"), QStringLiteral("p.QRX")},
                                  temp.path());
        QCOMPARE(empty.exitCode, 1);
        QVERIFY(empty.out.isEmpty());
        QVERIFY2(empty.err.contains("no rows"), empty.err.constData());
        QCOMPARE(fileBytes(project), updated);
    }

    void shouldPrintTheReportOfOneProjectToAOnePagePdf()
    {
        const QString pdfToText = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
        const QString pdfInfo = QStandardPaths::findExecutable(QStringLiteral("pdfinfo"));
        if (pdfToText.isEmpty() || pdfInfo.isEmpty())
            QSKIP("pdftotext and pdfinfo (poppler-utils) are needed to read the report");
        QTemporaryDir temp;
        const QString pdf = temp.filePath(QStringLiteral("report.pdf"));
        const Run run = runCalc({QStringLiteral("--db"), m_database.path(), QStringLiteral("--pdf"),
                                 pdf, QStringLiteral("example.QRX")});
        QCOMPARE(run.exitCode, 0);
        QVERIFY2(run.err.isEmpty(), run.err.constData());

        QProcess info;
        info.start(pdfInfo, {pdf});
        QVERIFY(info.waitForFinished());
        const QString pages = QString::fromUtf8(info.readAllStandardOutput());
        QVERIFY2(pages.contains(QRegularExpression(QStringLiteral("^Pages:\\s+1$"),
                                                   QRegularExpression::MultilineOption)),
                 qPrintable(pages));
        QProcess text;
        text.start(pdfToText, {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        QVERIFY(text.waitForFinished());
        const QString page = QString::fromUtf8(text.readAllStandardOutput());
        for (const char *shown : {"Worked example", "Energy Rate (Cost)", "$ 0.1", "10 kW",
                                  "$ 13.80", "$ 20.40", "$ 5,037.00", "$ 7,446.00", "$ 6.60",
                                  "$ 2,409.00", "303", "0.83", "Payback Analysis"})
            QVERIFY2(page.contains(QString::fromUtf8(shown)), shown);

        const QString refusedPdf = temp.filePath(QStringLiteral("refused.pdf"));
        const Run refused
            = runCalc({QStringLiteral("--db"), m_database.path(), QStringLiteral("--pdf"),
                       refusedPdf, QStringLiteral("zero-rate.QRX")});
        QCOMPARE(refused.exitCode, 1);
        QVERIFY(!QFile::exists(refusedPdf));
    }

    void shouldKeepOldFilesWhenTheDiskTakesNoMoreBytes()
    {
        QTemporaryDir temp;
        const QByteArray project
            = fileBytes(QDir(kDataDir).filePath(QStringLiteral("example.QRX")));
        const QByteArray oldReport = "%PDF-1.4 an older report";
        QVERIFY(writeFile(temp.filePath(QStringLiteral("p.QRX")), project));
        QVERIFY(writeFile(temp.filePath(QStringLiteral("old.pdf")), oldReport));
        QVERIFY(writeFile(temp.filePath(QStringLiteral("log.csv")),
                          "timestamp,flow\n2024-03-01T00:00:00,50\n2024-03-01T00:15:00,50\n"));
        const QStringList files = QDir(temp.path()).entryList(QDir::Files | QDir::Hidden);

        Run binned;
        Run reported;
        {
            // The project file is some 500 bytes, the report tens of kilobytes.
            zorvane::test::FileSizeLimit fullDisk(100);
            QVERIFY(fullDisk.active());
            binned = runCalc({QStringLiteral("bin-log"), QStringLiteral("log.csv"),
                              QStringLiteral("--into"), QStringLiteral("p.QRX")},
                             temp.path());
            reported = runCalc({QStringLiteral("--db"), m_database.path(), QStringLiteral("--pdf"),
                                temp.filePath(QStringLiteral("old.pdf")),
                                QDir(kDataDir).filePath(QStringLiteral("example.QRX"))});
        }
        const Run device
            = runCalc({QStringLiteral("--db"), m_database.path(), QStringLiteral("--pdf"),
                       QStringLiteral("/dev/full"), QStringLiteral("example.QRX")});

        QCOMPARE(binned.exitCode, 1);
        QVERIFY2(binned.err.contains("p.QRX\" cannot be saved: File too large."),
                 binned.err.constData());
        QVERIFY2(!binned.err.contains("are replaced"), binned.err.constData());
        QCOMPARE(reported.exitCode, 1);
        QVERIFY2(reported.err.contains("old.pdf\" cannot be saved: File too large."),
                 reported.err.constData());
        QCOMPARE(device.exitCode, 1);
        QVERIFY2(device.err.contains("\"/dev/full\" cannot be saved: it is not an ordinary file"),
                 device.err.constData());

        QCOMPARE(fileBytes(temp.filePath(QStringLiteral("p.QRX"))), project);
        QCOMPARE(fileBytes(temp.filePath(QStringLiteral("old.pdf"))), oldReport);
        QCOMPARE(QDir(temp.path()).entryList(QDir::Files | QDir::Hidden), files);
    }

private:
    zorvane::test::TestDatabase m_database;
};

QTEST_GUILESS_MAIN(CliRunTest)
#include "run_test.moc"
