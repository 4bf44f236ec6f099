// zorvane-calc as a user runs it: the executable over the project files in tests/cli/data, on a
// private copy of the database with the worked example's curves (worked_example_curves.h). The
// expected outputs in data/expected.* were worked out with an independent script from the
// published formulas and these curve values; the worked example's figures ($ 13.80 ... 0.83) are
// the published ones.

#include "worked_example_curves.h"

#include "support/file_size_limit.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <tuple>
#include <utility>

namespace {

// The folder of project files and expected outputs, given by the build as ZORVANE_CLI_TEST_DATA.
// Runs start in it by default, so a bare name such as "example.QRX" opens the copy kept there.
const QString kDataDir = QStringLiteral(ZORVANE_CLI_TEST_DATA);

// What one finished run of a program left behind: its exit code and the raw bytes of both output
// streams, kept apart so each test can check stdout and stderr on their own.
struct Run
{
    // Stays -1 when the process did not end normally (runProgram maps a crash or kill to -1). A
    // crash therefore fails every test that expects 0, 1 or 2.
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// How a run is started beyond its arguments.
struct Start
{
    // Relative names in the arguments are resolved against this folder, which is the working
    // directory of the child.
    QString folder = kDataDir;
    // Written whole and then closed. An empty value still closes the channel, so a program that
    // reads standard input sees its end at once instead of waiting.
    QByteArray input {}; // standard input, closed after it
    // When set, QProcess sends the child's standard output into this file, so Run::out stays empty
    // and only the exit code and stderr tell what happened.
    QString outputFile {}; // standard output into this file (e.g. /dev/full)
    // Overrides LC_ALL, which outranks LANG and every LC_* category, so the child formats in this
    // locale whatever the test machine has set.
    QString locale {}; // LC_ALL; empty: the test's own
};

// Starts the program, feeds it the given input, waits up to a minute and returns what it left.
// Every run of zorvane-calc in this file goes through here.
Run runProgram(const QString &program, const QStringList &arguments, const Start &start)
{
    QProcess process;
    // Without this the child would inherit the test's own directory, and relative project names
    // would not be found.
    process.setWorkingDirectory(start.folder);
    if (!start.outputFile.isEmpty())
        process.setStandardOutputFile(start.outputFile);
    // The environment is built only when a locale is asked for. Otherwise the child inherits the
    // test's environment unchanged.
    if (!start.locale.isEmpty()) {
        // Starts from the full system environment so that PATH, HOME and the rest survive; only
        // LC_ALL changes.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("LC_ALL"), start.locale);
        process.setProcessEnvironment(environment);
    }
    // start() returns before the child runs. The write below is buffered by QProcess and delivered
    // once the process is up.
    process.start(program, arguments);
    process.write(start.input);
    // Sends end-of-file after the input. Without it, a program that reads standard input to its
    // end (as "-" and "-T -" do) would block until the 60-second timeout.
    process.closeWriteChannel();
    // A timeout only warns; the caller's comparisons then fail on whatever exit code and output
    // are left.
    if (!process.waitForFinished(60000))
        qWarning("zorvane-calc did not finish");
    // Both streams are read only after the process has finished, from QProcess's separate
    // channels, so interleaving between stdout and stderr is not preserved or checked.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAllStandardOutput(), process.readAllStandardError()};
}

// Runs the zorvane-calc under test, whose path the build fixes as ZORVANE_CALC_PATH, with default
// Start settings unless others are given.
Run runCalc(const QStringList &arguments, const Start &start = {})
{
    return runProgram(QStringLiteral(ZORVANE_CALC_PATH), arguments, start);
}

// Shorthand for tests that only change the working directory, for example a temporary folder
// holding a log and a project.
Run runCalc(const QStringList &arguments, const QString &folder)
{
    return runCalc(arguments, Start {.folder = folder});
}

// A shell command line with zorvane-calc as "$0" and the arguments as "$1"... , for what a
// QProcess cannot set up: a closed standard output, or arguments that are not UTF-8.
Run runInShell(const QString &script, const QStringList &arguments, const QString &folder)
{
    // With sh -c, the word after the script becomes $0 and the rest $1, $2 and so on. That is why
    // scripts call the program as "$0" and see the test's arguments from "$1" on. Arguments are
    // built inside the shell, which lets them carry raw bytes.
    return runProgram(QStringLiteral("/bin/sh"),
                      QStringList {QStringLiteral("-c"), script, QStringLiteral(ZORVANE_CALC_PATH)}
                          + arguments,
                      Start {.folder = folder});
}

// The records of RFC 4180 text: fields split at commas outside quotes, quotes doubled inside
// them, records ended by a line end outside quotes. Written here from the RFC, not taken from
// the program, so that the program's quoting is checked against it.
QList<QStringList> readCsv(const QString &text)
{
    // The finished records, in order. A record is closed only by a line end outside quotes or by
    // the end of the text.
    QList<QStringList> records;
    // Fields of the record being read. It is moved into records and reset by std::exchange at each
    // line end.
    QStringList record;
    QString field;
    // True between an opening quote and its closing quote. Commas and line ends inside quotes
    // belong to the field.
    bool quoted = false;
    // Traced on `a,"b""c"\r\n`: "a" ends at the comma, the quote opens, the doubled quote adds one
    // '"', the next quote closes, '\r' is dropped and '\n' ends the record. The result is {{"a",
    // "b\"c"}}.
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (quoted) {
            // The bounds check stops a quote in the text's last position from reading past the
            // end. Such a quote simply closes the field.
            if (c == u'"' && i + 1 < text.size() && text.at(i + 1) == u'"') {
                field += c;
                ++i;
            } else if (c == u'"') {
                quoted = false;
            } else {
                // Inside quotes every character is kept, including '\r', '\n' and ',', so a field
                // may span lines.
                field += c;
            }
        } else if (c == u'"') {
            quoted = true;
        } else if (c == u',') {
            // A comma outside quotes ends the field; std::exchange hands over the text and leaves
            // an empty field for the next one.
            record << std::exchange(field, QString());
        } else if (c == u'\n') {
            record << std::exchange(field, QString());
            // The record is moved out and an empty one starts, so each line end outside quotes
            // yields exactly one record.
            records << std::exchange(record, QStringList());
        } else if (c != u'\r') {
            field += c;
        }
    }
    // Keeps a last record that has no line end. A text ending in '\n' adds no empty record, and
    // empty text gives no records at all.
    if (!field.isEmpty() || !record.isEmpty())
        records << (record << field);
    return records;
}

// Every line of JSON lines text as an object; a line that is not JSON fails the test.
QList<QJsonObject> readJsonLines(const QByteArray &text)
{
    // One object per non-empty line, in output order. Callers index into it by project position,
    // with any summary line last.
    QList<QJsonObject> objects;
    // Splitting on '\n' leaves an empty piece after the final line end. That piece is skipped
    // below.
    for (const QByteArray &line : text.split('\n')) {
        if (line.isEmpty())
            continue;
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(line, &error);
        // A line that is not JSON, or is JSON but not an object (an array or a number), ends the
        // reading.
        if (error.error != QJsonParseError::NoError || !document.isObject()) {
            qWarning("not a JSON object: %s (%s)", line.constData(),
                     qPrintable(error.errorString()));
            // Returns an empty list instead of the objects read so far. The caller's size
            // comparison then fails, and the warning above names the offending line.
            return {};
        }
        objects << document.object();
    }
    return objects;
}

// The whole file, or an empty array when it cannot be opened. That way a missing summary file
// compares as empty and adds nothing when concatenated.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    // The empty result cannot be told apart from a file that exists but is empty; the tests rely
    // on that only where either means "nothing written".
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// WriteOnly truncates an existing file. Success means the open worked and every byte was written,
// so a short write counts as failure.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A day-type line of a project file: name, days and the flow in % at each hour, `low` but for
// `high` from 8:00 to 20:00.
QByteArray dayTypeLine(const QByteArray &name, const QByteArray &days, int low, int high)
{
    // Builds the project-file form of a day type: quoted fields separated by commas, the label
    // padded as in the file, and a CR LF line end added at the return.
    QByteArray line = "\"Day Type           : \",\"" + name + "\",\"" + days + '"';
    // Hours 0–7 and 20–23 take `low` and hours 8–19 take `high`. For (50, 100) that gives 8 × 50,
    // then 12 × 100, then 4 × 50: 24 values.
    for (int hour = 0; hour < 24; ++hour)
        line += ",\"" + QByteArray::number(hour >= 8 && hour < 20 ? high : low) + '"';
    return line + "\r\n";
}

// The same as --day-type takes it.
QString dayTypeOption(const QString &name, const QString &days, int low, int high)
{
    // Unquoted and without a line end, as one argument to --day-type. For example
    // dayTypeOption("Every day", "365", 50, 100) gives "Every day,365,50,…,100,…,50".
    QString text = name + u',' + days;
    for (int hour = 0; hour < 24; ++hour)
        text += u',' + QString::number(hour >= 8 && hour < 20 ? high : low);
    return text;
}

// Nine projects in a fixed order. The golden files and the Expected list in
// shouldGiveScriptsNumbersWhateverTheLocale follow this order row by row, and the last three are
// the refused ones. Reordering breaks both.
const QStringList kGoldenProjects {
    QStringLiteral("example.QRX"),      QStringLiteral("negative.QRX"),
    QStringLiteral("pump-station.QRX"), QStringLiteral("huge.QRX"),
    QStringLiteral("tiny.QRX"),         QStringLiteral("hp-euro.QRX"),
    QStringLiteral("zero-rate.QRX"),    QStringLiteral("short-day.QRX"),
    QStringLiteral("no-method.QRX")};

} // namespace

// QtTest runs the private slots in order of declaration. A slot ending in _data supplies the rows
// for the slot of the same name without the suffix. All slots share m_database, filled once in
// initTestCase.
class CliRunTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs once before every other slot. If loading the worked example's curves fails, QtTest runs
    // no test function at all, since the golden figures depend on those curves.
    void initTestCase() { QVERIFY(zorvane::test::useWorkedExampleCurves(m_database)); }

    // One row per output format, with the golden file its results must equal byte for byte.
    void shouldWriteTheGoldenResultsInEachFormat_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("expected");
        // csv gets a separate summary file, because a csv summary with no place of its own is
        // refused (see shouldPutTheSummaryApartFromTheResults). Text and json append the summary
        // to the results.
        QTest::addColumn<QString>("expectedSummary"); // empty: the summary follows the results
        QTest::newRow("text") << "text"
                              << "expected.txt"
                              << "";
        QTest::newRow("json") << "json"
                              << "expected.json"
                              << "";
        QTest::newRow("csv") << "csv"
                             << "expected.csv"
                             << "expected-summary.csv";
    }

    void shouldWriteTheGoldenResultsInEachFormat()
    {
        QFETCH(QString, format);
        QFETCH(QString, expected);
        QFETCH(QString, expectedSummary);
        // The summary file lives in a temporary folder, so nothing is left in the data folder and
        // each row starts without an old summary.
        QTemporaryDir temp;
        const QString summaryFile = temp.filePath(QStringLiteral("summary"));
        // Picks --summary (after the results on stdout) or --summary-file with the temporary path,
        // according to the row.
        const QStringList summary = expectedSummary.isEmpty()
            ? QStringList {QStringLiteral("--summary")}
            : QStringList {QStringLiteral("--summary-file"), summaryFile};
        const Run run = runCalc(QStringList {QStringLiteral("--db"), m_database.path(),
                                             QStringLiteral("--format"), format}
                                + summary + kGoldenProjects);
        // Refused projects must not write to stderr; their refusals are part of the results on
        // stdout.
        QCOMPARE(run.err, QByteArray());
        // Byte-for-byte comparison, so any change of spacing, rounding or line ending in the
        // output shows up here.
        QCOMPARE(run.out, fileBytes(QDir(kDataDir).filePath(expected)));
        if (!expectedSummary.isEmpty())
            QCOMPARE(fileBytes(summaryFile), fileBytes(QDir(kDataDir).filePath(expectedSummary)));
        QCOMPARE(run.exitCode, 1); // three projects are refused
    }

    // What a script reads: numbers that a JSON parser and a CSV reader take as they stand, in a
    // locale whose money texts ("$ 5.037,00") no script could add up. The figures are those of
    // the golden texts (worked out independently, see the top of this file) read as numbers.
    void shouldGiveScriptsNumbersWhateverTheLocale()
    {
        // In this locale '.' groups thousands and ',' marks decimals, so display strings such as
        // "$ 2.409,00" differ from the C locale while the machine-readable numbers must not.
        const QString german = QStringLiteral("de_DE.UTF-8");
        const QStringList arguments
            = QStringList {QStringLiteral("--db"), m_database.path()} + kGoldenProjects;
        // "-f json -s" asks for JSON lines with the summary as an extra last line.
        const Run json = runCalc(
            QStringList {QStringLiteral("-f"), QStringLiteral("json"), QStringLiteral("-s")}
                + arguments,
            Start {.locale = german});
        const QList<QJsonObject> objects = readJsonLines(json.out);
        // One object per project plus the summary line: 9 + 1 = 10.
        QCOMPARE(objects.size(), kGoldenProjects.size() + 1);
        // The display field follows the locale, as opposed to the "values" object checked below,
        // which holds plain numbers.
        QCOMPARE(objects.at(0).value(QStringLiteral("LblYearlySavingValue")).toString(),
                 QStringLiteral("$ 2.409,00"));

        // Expected where a figure does not exist, such as a payback that never comes or any value
        // of a refused project. CSV must show it as an empty field.
        const QJsonValue null(QJsonValue::Null);
        struct Expected
        {
            QString status, currency, powerUnits;
            QList<QJsonValue> values;
        };
        // One entry per kGoldenProjects item in the same order. Each values list follows the order
        // of `names` below: daily costs, yearly costs, savings, then payback days and years.
        const QList<Expected> expected {
            {.status = "evaluated",
             .currency = "$",
             .powerUnits = "kW",
             .values = {13.8, 20.4, 5037, 7446, 6.6, 2409, 303, 0.83}},
            {.status = "evaluated",
             .currency = "$",
             .powerUnits = "kW",
             .values = {20.4, 13.8, 7446, 5037, -6.6, -2409, null, null}},
            {.status = "evaluated",
             .currency = "$",
             .powerUnits = "kW",
             .values = {42.44, 109.23, 15489.87, 39868.95, 66.79, 24379.08, 60, 0.16}},
            {.status = "evaluated",
             .currency = "$",
             .powerUnits = "kW",
             .values = {null, null, null, null, 659274, null, 0, 0}},
            {.status = "evaluated",
             .currency = "$",
             .powerUnits = "kW",
             .values = {0, 0, 0, 0, 0, 0, 1515136451, null}},
            {.status = "evaluated",
             .currency = "€",
             .powerUnits = "Hp",
             .values = {72.88, 99.9, 21863.4, 29969.31, 27.02, 8105.91, 296, 0.99}},
            {.status = "refused",
             .currency = "$",
             .powerUnits = "kW",
             .values = QList<QJsonValue>(8, null)},
            {.status = "refused",
             .currency = "$",
             .powerUnits = "kW",
             .values = QList<QJsonValue>(8, null)},
            {.status = "refused",
             .currency = "$",
             .powerUnits = "kW",
             .values = QList<QJsonValue>(8, null)}};
        // The keys of each project's "values" object, and also the CSV column names.
        const QStringList names {"driveDailyCost",    "presentDailyCost", "driveYearlyCost",
                                 "presentYearlyCost", "dailySaving",      "yearlySaving",
                                 "paybackDays",       "paybackYears"};

        // The same projects and locale as the JSON run, without a summary, so the CSV is a single
        // table.
        const Run csv
            = runCalc(QStringList {QStringLiteral("-f"), QStringLiteral("csv")} + arguments,
                      Start {.locale = german});
        // Read with the RFC 4180 reader above, so quoting must be correct for field counts and
        // values to line up.
        const QList<QStringList> records = readCsv(QString::fromUtf8(csv.out));
        // One table: the header and a row per project, every row as wide as the header.
        QCOMPARE(records.size(), kGoldenProjects.size() + 1);
        const QStringList header = records.first();
        for (const QStringList &record : records)
            QCOMPARE(record.size(), header.size());

        // Walks JSON and CSV side by side. record p + 1 skips the header row, while objects.at(p)
        // has no header to skip.
        for (qsizetype p = 0; p < kGoldenProjects.size(); ++p) {
            const QJsonObject &object = objects.at(p);
            const QStringList &record = records.at(p + 1);
            // Looks fields up by header name, so the check does not depend on the order of CSV
            // columns.
            const auto column
                = [&](const QString &name) { return record.at(header.indexOf(name)); };
            const Expected &want = expected.at(p);
            // JSON and CSV must agree on file, status, currency and power units, and both must
            // match the expected entry.
            QCOMPARE(object.value(QStringLiteral("file")).toString(), kGoldenProjects.at(p));
            QCOMPARE(object.value(QStringLiteral("status")).toString(), want.status);
            QCOMPARE(object.value(QStringLiteral("currency")).toString(), want.currency);
            QCOMPARE(object.value(QStringLiteral("powerUnits")).toString(), want.powerUnits);
            QCOMPARE(column(QStringLiteral("file")), kGoldenProjects.at(p));
            QCOMPARE(column(QStringLiteral("status")), want.status);
            QCOMPARE(column(QStringLiteral("currency")), want.currency);
            QCOMPARE(column(QStringLiteral("powerUnits")), want.powerUnits);
            const QJsonObject values = object.value(QStringLiteral("values")).toObject();
            // Exactly the eight named figures and no other key, so an added or renamed figure
            // fails here.
            QCOMPARE(values.size(), names.size());
            for (qsizetype i = 0; i < names.size(); ++i) {
                const QString context = kGoldenProjects.at(p) + u' ' + names.at(i);
                // QJsonValue's operator== compares kind and number. An expected null therefore has
                // to be a JSON null; a 0, or a key that is missing (Undefined), does not pass.
                QVERIFY2(values.value(names.at(i)) == want.values.at(i), qPrintable(context));
                const QString field = column(names.at(i));
                // A missing figure must be an empty CSV field, not "0", "null" or a display text.
                if (want.values.at(i).isNull()) {
                    QVERIFY2(field.isEmpty(), qPrintable(context));
                } else {
                    bool ok = false;
                    // QLocale::c() accepts '.' as decimal point and sets ok to false on other
                    // forms. A German "5.037,00" or an English "5,037.00" thus fails the ok check,
                    // and the value must equal the JSON figure exactly.
                    QCOMPARE(QLocale::c().toDouble(field, &ok), want.values.at(i).toDouble());
                    QVERIFY2(ok, qPrintable(context + u' ' + field));
                }
            }
        }
        // The summary is the last JSON line. Six projects were evaluated and three refused.
        const QJsonObject summary = objects.last().value(QStringLiteral("summary")).toObject();
        QCOMPARE(summary.value(QStringLiteral("evaluated")).toInt(), 6);
        // 24379.08 is the sum of the dollar projects' yearly savings: 2409 − 2409 + 24379.08 + 0,
        // with huge.QRX's null left out. The euro project's 8105.91 is kept apart from it.
        QCOMPARE(summary.value(QStringLiteral("currencies"))
                     .toArray()
                     .at(0)
                     .toObject()
                     .value(QStringLiteral("yearlySaving"))
                     .toDouble(),
                 24379.08);
    }

    void shouldPutTheSummaryApartFromTheResults()
    {
        QTemporaryDir temp;
        // The results file is in a fresh temporary folder, so the comparison below cannot see
        // output left over from another run.
        const QString results = temp.filePath(QStringLiteral("results.csv"));
        // The results go to a file: the summary stands alone on standard output.
        const Run csv = runCalc(QStringList {QStringLiteral("--db"), m_database.path(),
                                             QStringLiteral("-f"), QStringLiteral("csv"),
                                             QStringLiteral("-s"), QStringLiteral("-o"), results}
                                + kGoldenProjects);
        // Exit 1 because the three refused projects are among the golden ones.
        QCOMPARE(csv.exitCode, 1);
        // With -o taking the results, standard output holds nothing but the summary, equal to the
        // golden summary file.
        QCOMPARE(csv.out,
                 fileBytes(QDir(kDataDir).filePath(QStringLiteral("expected-summary.csv"))));
        QCOMPARE(fileBytes(results),
                 fileBytes(QDir(kDataDir).filePath(QStringLiteral("expected.csv"))));

        // A summary file in json: the results on standard output carry no summary line.
        const QString summaryFile = temp.filePath(QStringLiteral("summary.json"));
        const Run json = runCalc(QStringList {QStringLiteral("--db"), m_database.path(),
                                              QStringLiteral("-f"), QStringLiteral("json"),
                                              QStringLiteral("--summary-file"), summaryFile}
                                 + kGoldenProjects);
        // The golden json is results followed by one summary line, so it can be split where that
        // line starts.
        const QByteArray expectedJson
            = fileBytes(QDir(kDataDir).filePath(QStringLiteral("expected.json")));
        // The split point is the start of the summary object. Results before it go to standard
        // output, the summary from it onward goes to the file.
        const qsizetype summaryLine = expectedJson.indexOf("{\"summary\"");
        QCOMPARE(json.out, expectedJson.left(summaryLine));
        QCOMPARE(fileBytes(summaryFile), expectedJson.mid(summaryLine));

        // A device is written as it is, never replaced by a file of results.
        const Run device = runCalc({QStringLiteral("--db"), m_database.path(), QStringLiteral("-f"),
                                    QStringLiteral("csv"), QStringLiteral("-o"),
                                    QStringLiteral("/dev/stdout"), QStringLiteral("example.QRX")});
        QCOMPARE(device.exitCode, 0);
        // The money field is quoted because, in the test's own locale, "$ 2,409.00" contains a
        // comma.
        QVERIFY2(device.out.startsWith("file,") && device.out.contains("\"$ 2,409.00\""),
                 device.out.constData());

        // Without a place of its own, a csv summary is refused before anything is evaluated.
        const Run refused
            = runCalc({QStringLiteral("--db"), m_database.path(), QStringLiteral("-f"),
                       QStringLiteral("csv"), QStringLiteral("-s"), QStringLiteral("example.QRX")});
        // Exit 2 marks a wrong command line. Nothing is evaluated, so standard output stays empty.
        QCOMPARE(refused.exitCode, 2);
        QVERIFY(refused.out.isEmpty());
        QVERIFY2(refused.err.contains("--summary-file"), refused.err.constData());
    }

    // Rows pair the arguments and standard input with the expected exit code, the file column of
    // each result row, and text that stderr must contain. "{temp}" is replaced with the temporary
    // folder before the run.
    void shouldReadProjectsFromAListAndFromStandardInput_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QStringList>("files"); // the file column of the rows, in order
        QTest::addColumn<QString>("inErr");
        // Named projects come before the list's entries, CR LF ends a line, and the empty line
        // yields no project.
        QTest::newRow("list on standard input, CR LF and an empty line")
            << QStringList {"-T", "-", "tiny.QRX"} << QByteArray("example.QRX\r\n\nhp-euro.QRX")
            << 0 << QStringList {"tiny.QRX", "example.QRX", "hp-euro.QRX"} << "";
        // The length 25 includes the literal's closing NUL, so the input ends with two NULs. The
        // empty entry between them yields no row, as the expected file column shows. The missing
        // file still gets a row.
        QTest::newRow("NUL-separated list, a missing file reported on stderr")
            << QStringList {"-0", "--files-from=-"} << QByteArray("example.QRX\0missing.QRX\0", 25)
            << 1 << QStringList {"example.QRX", "missing.QRX"} << "missing.QRX";
        // list.txt is written by the test with absolute paths; see the test body.
        QTest::newRow("list in a file")
            << QStringList {"--files-from", "{temp}/list.txt"} << QByteArray() << 0
            << QStringList {"example.QRX", "hp-euro.QRX"} << "";
        // "-" reads one project from standard input, and its row names it "-".
        QTest::newRow("one project on standard input")
            << QStringList {"-"} << fileBytes(QDir(kDataDir).filePath("example.QRX")) << 0
            << QStringList {"-"} << "";
        // A list that cannot be opened is a wrong command line: exit 2 and no rows.
        QTest::newRow("a list that cannot be opened")
            << QStringList {"-T", "{temp}/none.txt", "example.QRX"} << QByteArray() << 2
            << QStringList {} << "none.txt";
    }

    void shouldReadProjectsFromAListAndFromStandardInput()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, input);
        QFETCH(int, exitCode);
        QFETCH(QStringList, files);
        QFETCH(QString, inErr);
        QTemporaryDir temp;
        // Written for every row even when unused. Absolute paths let the list work from any
        // folder, and each entry ends in '\n'.
        QVERIFY(writeFile(temp.filePath(QStringLiteral("list.txt")),
                          QDir(kDataDir).filePath("example.QRX").toUtf8() + '\n'
                              + QDir(kDataDir).filePath("hp-euro.QRX").toUtf8() + '\n'));
        // Puts the temporary folder in place of "{temp}", because the folder's path is only known
        // when the test runs.
        for (QString &argument : arguments)
            argument.replace(QStringLiteral("{temp}"), temp.path());
        const Run run = runCalc(QStringList {QStringLiteral("--db"), m_database.path(),
                                             QStringLiteral("-f"), QStringLiteral("csv")}
                                    + arguments,
                                Start {.input = input});
        QCOMPARE(run.exitCode, exitCode);
        // Contains("") is always true, so rows with an empty inErr do not check stderr.
        QVERIFY2(QString::fromUtf8(run.err).contains(inErr), run.err.constData());
        const QList<QStringList> records = readCsv(QString::fromUtf8(run.out));
        QStringList shown;
        // Starts at 1 to skip the header. Only the file name is kept, because list entries are
        // absolute paths while named ones are relative.
        for (qsizetype i = 1; i < records.size(); ++i)
            shown << QFileInfo(records.at(i).first()).fileName();
        QCOMPARE(shown, files);
        // Only a fully successful row is checked for the worked example's yearly saving, which
        // shows that a project was really evaluated.
        if (exitCode == 0)
            QVERIFY2(run.out.contains("\"$ 2,409.00\""), run.out.constData());
    }

    void shouldReadAProjectOnStandardInputToItsEndWithinTheFileLimit()
    {
        // Delivered in two pieces half a second apart, as a slow pipe does.
        const Run pieces = runInShell(
            QStringLiteral("(head -c 100 \"$2\"; sleep 0.5; tail -c +101 \"$2\") | "
                           "\"$0\" --db \"$1\" -f csv -"),
            {m_database.path(), QDir(kDataDir).filePath(QStringLiteral("example.QRX"))}, kDataDir);
        QCOMPARE(pieces.exitCode, 0);
        QVERIFY2(pieces.out.contains("\"$ 2,409.00\""), pieces.err.constData());

        // A project followed by blanks up to 2 MiB: too large on standard input as in a file.
        const QByteArray huge = fileBytes(QDir(kDataDir).filePath(QStringLiteral("example.QRX")))
            + QByteArray(2 * 1024 * 1024, ' ');
        const Run tooLarge
            = runCalc({QStringLiteral("--db"), m_database.path(), QStringLiteral("-")},
                      Start {.input = huge});
        // Exit 1: the oversized input is a fault of that project, not of the command line.
        QCOMPARE(tooLarge.exitCode, 1);
        QVERIFY2(tooLarge.err.contains("far larger than a project file"), tooLarge.err.constData());
    }

    void shouldOpenAProjectWhoseNameIsNotUtf8()
    {
        QTemporaryDir temp;
        // The name holds the Latin-1 byte 0xE9 ("é"), which is not UTF-8. Qt cannot remove such a
        // file either, so the shell takes it away again.
        const auto withLatin1Copy = [](const QString &command) {
            // printf's octal \351 is byte 0xE9. "$2" is the example's path, copied under that
            // name. "exit 9" marks a failed copy. s=$? keeps the program's status so the file is
            // removed before the shell exits with it.
            return QStringLiteral("n=$(printf 'latin1_\\351.QRX'); cp \"$2\" \"$n\" || exit 9; ")
                + command + QStringLiteral("; s=$?; rm -f \"$n\"; exit $s");
        };
        const QStringList arguments {m_database.path(),
                                     QDir(kDataDir).filePath(QStringLiteral("example.QRX"))};
        // The name as shown, with U+FFFD in place of the byte, as shownFileName gives in the unit
        // tests.
        const QString shown = QStringLiteral("latin1_\uFFFD.QRX");
        const Run named
            = runInShell(withLatin1Copy(QStringLiteral("\"$0\" --db \"$1\" -f json \"$n\"")),
                         arguments, temp.path());
        QCOMPARE(named.exitCode, 0);
        QVERIFY2(named.err.isEmpty(), named.err.constData());
        const QList<QJsonObject> objects = readJsonLines(named.out);
        QCOMPARE(objects.size(), 1);
        // JSON carries the shown name, since a JSON string cannot hold the raw byte 0xE9 as it is.
        QCOMPARE(objects.first().value(QStringLiteral("file")).toString(), shown);
        QCOMPARE(objects.first()
                     .value(QStringLiteral("values"))
                     .toObject()
                     .value(QStringLiteral("yearlySaving")),
                 QJsonValue(2409));

        // The raw name travels through a list on standard input, so list entries must keep their
        // bytes as command-line names do.
        const Run listed
            = runInShell(withLatin1Copy(QStringLiteral(
                             "printf '%s\\n' \"$n\" | \"$0\" --db \"$1\" -T - -f csv")),
                         arguments, temp.path());
        QCOMPARE(listed.exitCode, 0);
        // Neither the name nor "$ 13.80" contains a comma or quote, so both stand unquoted and
        // next to each other in the row.
        QVERIFY2(listed.out.contains(shown.toUtf8() + ",$ 13.80"), listed.out.constData());

        // exec replaces the shell, so the exit code is the program's own. The name does not exist,
        // which makes the program print it in an error.
        const Run missing
            = runInShell(QStringLiteral("exec \"$0\" --db \"$1\" \"$(printf 'gone_\\351.QRX')\""),
                         arguments, temp.path());
        QCOMPARE(missing.exitCode, 1);
        QVERIFY2(QString::fromUtf8(missing.err).contains(QStringLiteral("gone_\uFFFD.QRX")),
                 missing.err.constData());
    }

    void shouldShowControlCharactersFromProjectsEscaped()
    {
        // A power unit that would set the terminal's title, and a file name that would turn it
        // red: escaped in messages and the text format, JSON's own escape in JSON, bytes in CSV.
        QTemporaryDir temp;
        // ESC ] 0 ; … BEL is the terminal escape that sets a window title, embedded in the unit
        // text of the project.
        const QByteArray hostileUnit = "k\x1b]0;owned\x07W";
        QByteArray project = fileBytes(QDir(kDataDir).filePath(QStringLiteral("example.QRX")));
        // The quoted "kW" is the project's power unit, so the hostile text ends up in a field the
        // program repeats in its output.
        project.replace("\"kW\"", '"' + hostileUnit + '"');
        const QString file = temp.filePath(QStringLiteral("p.QRX"));
        QVERIFY(writeFile(file, project));
        // This file is never created, so its name appears only in the "cannot be loaded" message
        // on stderr.
        const QString gone = temp.filePath(QStringLiteral("gone\x1b[31m.QRX"));
        const QStringList database {QStringLiteral("--db"), m_database.path()};

        // Text format, the default. Exit 1 comes from the missing file; the other project is still
        // evaluated.
        const Run text = runCalc(database + QStringList {file, gone});
        QCOMPARE(text.exitCode, 1);
        // No raw ESC byte may reach either stream. The escaped forms are checked separately below.
        QVERIFY2(!text.out.contains('\x1b') && !text.err.contains('\x1b'), text.err.constData());
        QVERIFY2(text.out.contains("k\\x1b]0;owned\\x07W"), text.out.constData());
        QVERIFY2(text.err.contains("gone\\x1b[31m.QRX"), text.err.constData());

        const Run json
            = runCalc(database + QStringList {QStringLiteral("-f"), QStringLiteral("json"), file});
        QVERIFY(!json.out.contains('\x1b'));
        const QList<QJsonObject> objects = readJsonLines(json.out);
        QCOMPARE(objects.size(), 1);
        QVERIFY(objects.first()
                    .value(QStringLiteral("warning"))
                    .toString()
                    .contains(QString::fromUtf8(hostileUnit)));

        const Run csv
            = runCalc(database + QStringList {QStringLiteral("-f"), QStringLiteral("csv"), file});
        // CSV passes the bytes through as they are; no escape is checked there.
        QVERIFY2(csv.out.contains(hostileUnit), csv.out.constData());
    }

    // Each row gives two outputs that reach the same file by different spellings: "./", "sub/../",
    // a symbolic link, an absolute path, or a file that does not exist yet.
    void shouldRefuseTwoOutputsThatAreOneFile_data()
    {
        QTest::addColumn<QStringList>("outputs");
        QTest::newRow("results and summary, one through ./")
            << QStringList {"-o", "r.csv", "--summary", "--summary-file", "./r.csv"};
        QTest::newRow("results and report, a new file") << QStringList {"-o", "x", "--pdf", "x"};
        QTest::newRow("through a folder and back")
            << QStringList {"-o", "sub/../r.csv", "--summary", "--summary-file", "r.csv"};
        QTest::newRow("an existing file and a link to it")
            << QStringList {"-o", "old.txt", "--pdf", "link.txt"};
        QTest::newRow("an existing file by its full name")
            << QStringList {"--summary", "--summary-file", "old.txt", "--pdf", "{temp}/old.txt"};
    }
    void shouldRefuseTwoOutputsThatAreOneFile()
    {
        QFETCH(QStringList, outputs);
        QTemporaryDir temp;
        // "sub" has to exist for "sub/../r.csv" to resolve to r.csv.
        QVERIFY(QDir(temp.path()).mkdir(QStringLiteral("sub")));
        // Fixed content, so the last check can prove the existing file was not touched.
        QVERIFY(writeFile(temp.filePath(QStringLiteral("old.txt")), "kept"));
        // link.txt points at old.txt. The two names differ while the file is one.
        QVERIFY(QFile::link(temp.filePath(QStringLiteral("old.txt")),
                            temp.filePath(QStringLiteral("link.txt"))));
        // The absolute path is only known now, for the row that names old.txt in full.
        for (QString &output : outputs)
            output.replace(QStringLiteral("{temp}"), temp.path());
        // Snapshot including hidden entries, so any file created, even a hidden temporary one,
        // shows up as a difference.
        const QStringList before = QDir(temp.path()).entryList(QDir::AllEntries | QDir::Hidden);

        const Run run = runCalc(QStringList {QStringLiteral("--db"), m_database.path()} + outputs
                                    + QStringList {QDir(kDataDir).filePath("example.QRX")},
                                temp.path());
        // Exit 2, a wrong command line, found before anything is evaluated or written.
        QCOMPARE(run.exitCode, 2);
        QVERIFY2(run.err.contains("are the same file"), run.err.constData());
        QCOMPARE(QDir(temp.path()).entryList(QDir::AllEntries | QDir::Hidden), before);
        QCOMPARE(fileBytes(temp.filePath(QStringLiteral("old.txt"))), QByteArray("kept"));
    }

    void shouldKeepEveryOutputValidForAFigureBeyondEveryNumber()
    {
        QTemporaryDir temp;
        QByteArray project = fileBytes(QDir(kDataDir).filePath(QStringLiteral("example.QRX")));
        // 1e309 is beyond the largest double, so the inverter cost reads as infinity.
        project.replace("\"LblInverterCost    : \",\"2000\"",
                        "\"LblInverterCost    : \",\"1e309\"");
        const QString file = temp.filePath(QStringLiteral("costly.QRX"));
        QVERIFY(writeFile(file, project));
        // The costly project is named by absolute path. example.QRX resolves in the data folder,
        // the default working directory.
        const QStringList projects {file, QStringLiteral("example.QRX")};

        const Run json
            = runCalc(QStringList {QStringLiteral("--db"), m_database.path(), QStringLiteral("-f"),
                                   QStringLiteral("json"), QStringLiteral("-s")}
                      + projects);
        // Exit 0: an infinite cost is evaluated and shown, not refused.
        QCOMPARE(json.exitCode, 0);
        const QList<QJsonObject> objects = readJsonLines(json.out);
        // Two projects plus the summary line.
        QCOMPARE(objects.size(), 3);
        QCOMPARE(objects.first().value(QStringLiteral("LblPaybackDaysValue")).toString(),
                 QStringLiteral("ERR"));
        const QJsonObject dollars = objects.last()
                                        .value(QStringLiteral("summary"))
                                        .toObject()
                                        .value(QStringLiteral("currencies"))
                                        .toArray()
                                        .at(0)
                                        .toObject();
        // The summed net investment is infinite too and is given as JSON null, while paybackDays
        // holds the text "ERR".
        QVERIFY(dollars.value(QStringLiteral("netInvestment")).isNull());
        QCOMPARE(dollars.value(QStringLiteral("paybackDays")).toString(), QStringLiteral("ERR"));

        const QString summaryFile = temp.filePath(QStringLiteral("summary.csv"));
        // Text with its summary on stdout, and csv with its summary in a file. Both writings must
        // avoid inf and nan.
        for (const QStringList &format :
             {QStringList {"-f", "text", "-s"},
              QStringList {"-f", "csv", "--summary-file", summaryFile}}) {
            const Run run = runCalc(QStringList {QStringLiteral("--db"), m_database.path()} + format
                                    + projects);
            // In the text run the summary file does not exist yet and adds nothing. In the csv run
            // it holds the summary.
            const QByteArray written = run.out + fileBytes(summaryFile);
            // The check is case-sensitive: it catches lowercase "inf" and "nan".
            QVERIFY2(!written.contains("inf") && !written.contains("nan"), written.constData());
            QVERIFY2(written.contains("ERR"), written.constData());
        }
    }

    // The analysis of the worked example (yearly saving S1 = 2409, net investment I = 2000, 204
    // and 138 kWh a day over 365 days). Expected values by an independent script of the usual
    // discounted cash flow: NPV = -I + sum S1 (1 + e)^(t - 1) / (1 + d)^t over t = 1..L, the IRR
    // by bisection, the discounted payback linear inside its year.
    void shouldAddTheAnalysisWithTheRememberedOrGivenSettings()
    {
        // Index 1 is the database path; fromDatabase replaces it later. -a adds the analysis.
        const QStringList analysis {QStringLiteral("--db"), m_database.path(),
                                    QStringLiteral("-a"),   QStringLiteral("-f"),
                                    QStringLiteral("json"), QStringLiteral("-s")};
        // The example twice and one refused project, so the plant totals below should be exactly
        // double one example.
        const QStringList projects {QStringLiteral("example.QRX"), QStringLiteral("example.QRX"),
                                    QStringLiteral("zero-rate.QRX")};
        const auto objectsOf = [](const Run &run) { return readJsonLines(run.out); };

        // The defaults: 0.4 kg/kWh, 15 years, 5 %, 2 %.
        const QList<QJsonObject> defaults = objectsOf(runCalc(analysis + projects));
        // Three projects and the summary line.
        QCOMPARE(defaults.size(), 4);
        const QJsonObject first = defaults.first().value(QStringLiteral("analysis")).toObject();
        // yearlyEnergySavedKWh = (204 − 138) × 365 = 24090, which is 66 / 204 = 32.35 % of the
        // present energy and 24090 × 0.4 / 1000 = 9.636 t of CO2.
        const QList<std::pair<const char *, double>> expected {
            {"presentDailyEnergyKWh", 204},   {"driveDailyEnergyKWh", 138},
            {"yearlyEnergySavedKWh", 24090},  {"energySavedPercent", 32.3529411764706},
            {"co2SavedTonnesPerYear", 9.636}, {"npv", 26314.93},
            {"lifetimeNetSaving", 39659.84}};
        // Agreement within 1e-9 accepts only the figures as given; a change in rounding fails
        // here.
        for (const auto &[name, value] : expected)
            QVERIFY2(qAbs(first.value(QLatin1String(name)).toDouble() - value) < 1e-9, name);
        QVERIFY(qAbs(first.value(QStringLiteral("irrPercent")).toDouble() - 122.449) < 0.01);
        // Discounted payback: the first year's saving is worth 2409 / 1.05 = 2294.29, and 2000 /
        // 2294.29 = 0.87173 of that year.
        QVERIFY(qAbs(first.value(QStringLiteral("discountedPaybackYears")).toDouble() - 0.87173)
                < 1e-4);
        const QJsonArray methods = first.value(QStringLiteral("methods")).toArray();
        // One entry per method. Index 3 is the example's own method, whose NPV must equal the
        // project's.
        QCOMPARE(methods.size(), 7);
        QCOMPARE(methods.at(3).toObject().value(QStringLiteral("method")).toString(),
                 QStringLiteral("Fan - Outlet Damper"));
        QCOMPARE(methods.at(3).toObject().value(QStringLiteral("npv")).toDouble(), 26314.93);
        // Each factor once, with what it was set to: the rates 2 points and the life 5 years
        // either side of 5 %, 2 % and 15 years. The saving at 80 %: the savings' present value
        // (NPV + I = 28,314.93) times 0.8, less I: 20,651.94.
        const QJsonArray sensitivity = first.value(QStringLiteral("sensitivity")).toArray();
        // A QMap lists its keys sorted, so the expected list below is written alphabetically.
        QMap<QString, QJsonObject> factors;
        for (const QJsonValue &factor : sensitivity)
            factors.insert(factor.toObject().value(QStringLiteral("factor")).toString(),
                           factor.toObject());
        QCOMPARE(factors.keys(),
                 (QStringList {QStringLiteral("discountRate"), QStringLiteral("dutyCycle"),
                               QStringLiteral("escalation"), QStringLiteral("netInvestment"),
                               QStringLiteral("serviceLife"), QStringLiteral("yearlySaving")}));
        // Each factor's low and high settings. The rates and life are given in points and years,
        // the saving and investment as factors of their value.
        const QList<std::tuple<const char *, double, double>> varied {
            {"discountRate", 3, 7},     {"escalation", 0, 4},        {"serviceLife", 10, 20},
            {"yearlySaving", 0.8, 1.2}, {"netInvestment", 0.8, 1.2}, {"dutyCycle", -1, 1}};
        for (const auto &[name, low, high] : varied) {
            const QJsonObject factor = factors.value(QLatin1String(name));
            QCOMPARE(factor.value(QStringLiteral("low")).toDouble(), low);
            QCOMPARE(factor.value(QStringLiteral("high")).toDouble(), high);
        }
        // 28314.93 × 0.8 − 2000 = 20651.944. The tolerance of 0.011 leaves room for rounding to
        // cents.
        QVERIFY(qAbs(factors.value(QStringLiteral("yearlySaving"))
                         .value(QStringLiteral("npvLow"))
                         .toDouble()
                     - 20651.94)
                <= 0.011);
        // A refused project has no analysis.
        QVERIFY(defaults.at(2).value(QStringLiteral("analysis")).isNull());
        // The plant totals: the example twice.
        const QJsonObject summary = defaults.last().value(QStringLiteral("summary")).toObject();
        // Two examples: 2 × 24090 = 48180 kWh, 2 × 9.636 = 19.272 t, and an NPV of 2 × 26314.93 =
        // 52629.86.
        QCOMPARE(summary.value(QStringLiteral("yearlyEnergySavedKWh")).toDouble(), 48180.0);
        QVERIFY(qAbs(summary.value(QStringLiteral("co2SavedTonnesPerYear")).toDouble() - 19.272)
                < 1e-9);
        QCOMPARE(summary.value(QStringLiteral("currencies"))
                     .toArray()
                     .at(0)
                     .toObject()
                     .value(QStringLiteral("npv"))
                     .toDouble(),
                 52629.86);

        // Remembered settings count, and the command line's stand in for them: 0.5 kg/kWh,
        // 10 years, 8 %, 0 % give a CO2 of 12.045 t and an NPV of 14,164.59.
        zorvane::test::TestDatabase remembered;
        QVERIFY(zorvane::test::useWorkedExampleCurves(remembered));
        // The rowids that hold the grid factor, life, discount rate and escalation, in the order
        // the comment above gives them.
        for (const auto &[row, value] : {std::pair {4, "0.5"}, {5, "10"}, {6, "8"}, {7, "0"}})
            QVERIFY(remembered.exec(
                QStringLiteral("UPDATE \"User_Settings\" SET \"Value\" = '%1' WHERE rowid = %2")
                    .arg(QLatin1String(value))
                    .arg(row)));
        QStringList fromDatabase = analysis;
        // Same arguments but with this database, so only the remembered settings differ from the
        // default run.
        fromDatabase[1] = remembered.path();
        const QStringList given
            = analysis + QStringList {QStringLiteral("--grid-factor"),   QStringLiteral("0.5"),
                                      QStringLiteral("--life"),          QStringLiteral("10"),
                                      QStringLiteral("--discount-rate"), QStringLiteral("8"),
                                      QStringLiteral("--escalation"),    QStringLiteral("0")};
        // Both ways must give the same figures. For example, CO2 is 24090 × 0.5 / 1000 = 12.045,
        // and the lifetime net saving with no escalation is 10 × 2409 − 2000 = 22090.
        for (const QStringList &arguments : {fromDatabase, given}) {
            const QList<QJsonObject> objects = objectsOf(runCalc(arguments + projects));
            QCOMPARE(objects.size(), 4);
            const QJsonObject changed
                = objects.first().value(QStringLiteral("analysis")).toObject();
            QCOMPARE(changed.value(QStringLiteral("co2SavedTonnesPerYear")).toDouble(), 12.045);
            QCOMPARE(changed.value(QStringLiteral("npv")).toDouble(), 14164.59);
            QCOMPARE(changed.value(QStringLiteral("lifetimeNetSaving")).toDouble(), 22090.0);
        }

        // CSV carries the same scalar figures as columns; text shows them for people.
        const Run csv
            = runCalc({QStringLiteral("--db"), m_database.path(), QStringLiteral("-a"),
                       QStringLiteral("-f"), QStringLiteral("csv"), QStringLiteral("example.QRX")});
        // One project and no summary: the header and one row.
        const QList<QStringList> records = readCsv(QString::fromUtf8(csv.out));
        QCOMPARE(records.size(), 2);
        QCOMPARE(records.at(0).size(), records.at(1).size());
        // CSV holds the plain number, with no currency sign or grouping.
        QCOMPARE(records.at(1).at(records.at(0).indexOf(QStringLiteral("npv"))),
                 QStringLiteral("26314.93"));
        QCOMPARE(records.at(1).at(records.at(0).indexOf(QStringLiteral("yearlyEnergySavedKWh"))),
                 QStringLiteral("24090"));
        const Run text = runCalc({QStringLiteral("--db"), m_database.path(), QStringLiteral("-a"),
                                  QStringLiteral("example.QRX")});
        // Text shows each figure in an aligned column with its unit. The exact spacing is part of
        // the check.
        QVERIFY2(text.out.contains("  npv                      $ 26,314.93\n"),
                 text.out.constData());
        QVERIFY2(text.out.contains("co2SavedTonnesPerYear    9.636 t\n"), text.out.constData());
    }

    // The plant model from the command line or from the project's own plant line. With no static
    // head and an ideal motor and drive (100 %, no losses) the inverter's curve is 100 Q^3: 12.5 at
    // 50 % flow and 100 at 100 %, so the example's 12 h at each draw 10 kW * (0.125 + 1) * 12 h =
    // 135 kWh a day, $ 13.50 at 0.1 $/kWh; the present method keeps its 204 kWh ($ 20.40). Daily
    // saving $ 6.90, yearly 7,446.00 - 4,927.50 = 2,518.50; payback 2000 / 6.9 = 289.9 -> 290
    // days, 2000 / 2518.5 = 0.794 -> 0.79 years.
    void shouldEvaluateOnThePlantModel()
    {
        const QStringList json {QStringLiteral("--db"), m_database.path(), QStringLiteral("-f"),
                                QStringLiteral("json")};
        // The options that make the plant ideal: no static head, a motor at 100 % with no fixed
        // loss, and a drive with no losses.
        const QStringList ideal {
            QStringLiteral("--static-head=0"), QStringLiteral("--motor-efficiency=100"),
            QStringLiteral("--motor-fixed-loss=0"), QStringLiteral("--drive-standby-loss=0"),
            QStringLiteral("--drive-load-loss=0")};
        // One series of the project's "plant" object as doubles. When "plant" or the series is
        // missing, the list is empty and the comparison fails.
        const auto plantOf = [](const QJsonObject &object, const char *series) {
            QList<double> values;
            for (const QJsonValue &v : object.value(QStringLiteral("plant"))
                                           .toObject()
                                           .value(QLatin1String(series))
                                           .toArray())
                values << v.toDouble();
            return values;
        };

        // Given on the command line, and the same figures from the project's own line.
        for (const QStringList &arguments :
             {json + ideal + QStringList {QStringLiteral("example.QRX")},
              json + QStringList {QStringLiteral("plant-example.QRX")}}) {
            const Run run = runCalc(arguments);
            QCOMPARE(run.exitCode, 0);
            const QList<QJsonObject> objects = readJsonLines(run.out);
            QCOMPARE(objects.size(), 1);
            const QJsonObject &o = objects.first();
            QCOMPARE(o.value(QStringLiteral("lblDriveDailycostValue")).toString(),
                     QStringLiteral("$ 13.50"));
            QCOMPARE(o.value(QStringLiteral("lblAltDailycostValue")).toString(),
                     QStringLiteral("$ 20.40"));
            QCOMPARE(o.value(QStringLiteral("LblYearlySavingValue")).toString(),
                     QStringLiteral("$ 2,518.50"));
            QCOMPARE(o.value(QStringLiteral("LblPaybackDaysValue")).toString(),
                     QStringLiteral("290"));
            QCOMPARE(o.value(QStringLiteral("LblPaybackYearsValue")).toString(),
                     QStringLiteral("0.79"));
            // 100 × Q³ at each tenth of flow, e.g. 100 × 0.5³ = 12.5.
            QCOMPARE(plantOf(o, "inverterCurve"),
                     (QList<double> {0, 0.1, 0.8, 2.7, 6.4, 12.5, 21.6, 34.3, 51.2, 72.9, 100}));
            // The database's outlet damper column, with the test database's 70 at 50 % flow.
            QCOMPARE(plantOf(o, "presentCurve"),
                     (QList<double> {63, 66, 69, 72, 76, 70, 83, 87, 91, 95, 100}));
            QCOMPARE(plantOf(o, "speedPercent"),
                     (QList<double> {0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100}));
            // No unit runs at zero flow, and one unit carries every other step.
            QCOMPARE(plantOf(o, "unitsRunning"), (QList<double> {0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}));
        }

        // A figure given changes the project's line and keeps its others: two units share 50 %
        // flow at half speed; the present method runs one of them at its full flow, 100 % of a
        // unit, half of the plant.
        const Run twoUnits = runCalc(json
                                     + QStringList {QStringLiteral("--units"), QStringLiteral("2"),
                                                    QStringLiteral("plant-example.QRX")});
        // QList::value returns an empty object when there is no line, so a failed run fails the
        // comparisons instead of indexing out of range.
        const QJsonObject two = readJsonLines(twoUnits.out).value(0);
        // Index 5 is the 50 % flow step. value(5) gives 0.0 when the series is shorter.
        QCOMPARE(plantOf(two, "unitsRunning").value(5), 2.0);
        QCOMPARE(plantOf(two, "speedPercent").value(5), 50.0);
        QCOMPARE(plantOf(two, "presentCurve").value(5), 50.0);

        // Without the plant model there is no "plant", and a CSV row carries the curves only when
        // the plant model is on for the batch.
        const Run database = runCalc(json + QStringList {QStringLiteral("example.QRX")});
        // With neither plant options nor a plant line, the object carries no "plant" key at all.
        QVERIFY(!readJsonLines(database.out).value(0).contains(QStringLiteral("plant")));
        const Run csv = runCalc(QStringList {QStringLiteral("--db"), m_database.path(),
                                             QStringLiteral("-f"), QStringLiteral("csv")}
                                + ideal + QStringList {QStringLiteral("example.QRX")});
        const QList<QStringList> records = readCsv(QString::fromUtf8(csv.out));
        QCOMPARE(records.size(), 2);
        QCOMPARE(records.at(0).size(), records.at(1).size());
        // Curve columns are named by series and step index: inverterCurve5 is 50 % flow,
        // unitsRunning10 is 100 %.
        QCOMPARE(records.at(1).at(records.at(0).indexOf(QStringLiteral("inverterCurve5"))),
                 QStringLiteral("12.5"));
        QCOMPARE(records.at(1).at(records.at(0).indexOf(QStringLiteral("unitsRunning10"))),
                 QStringLiteral("1"));

        // A damaged plant line: the project is evaluated on the database's curves (the worked
        // example's $ 13.80) and standard error says which line was left aside.
        const Run damaged = runCalc(json + QStringList {QStringLiteral("plant-damaged.QRX")});
        QCOMPARE(damaged.exitCode, 0);
        const QJsonObject onDatabase = readJsonLines(damaged.out).value(0);
        QCOMPARE(onDatabase.value(QStringLiteral("lblDriveDailycostValue")).toString(),
                 QStringLiteral("$ 13.80"));
        QVERIFY(!onDatabase.contains(QStringLiteral("plant")));
        // The note names the project and the line, and evaluation goes on (exit 0), unlike a usage
        // error.
        QVERIFY2(damaged.err.contains("\"plant-damaged.QRX\" was loaded with the database curves: "
                                      "line 14 holds plant model figures that cannot be used."),
                 damaged.err.constData());

        // A figure out of its range is a wrong command line.
        for (const auto &[option, value, message] :
             {std::tuple {"--units", "9", "--units takes a whole number from 1 to 8, not \"9\""},
              std::tuple {"--static-head", "96", "--static-head takes a number from 0 to 95"},
              std::tuple {"--motor-efficiency", "94%", "--motor-efficiency takes a number"}}) {
            const Run refused = runCalc(json
                                        + QStringList {QLatin1String(option), QLatin1String(value),
                                                       QStringLiteral("example.QRX")});
            QCOMPARE(refused.exitCode, 2);
            QVERIFY2(refused.err.contains(message), refused.err.constData());
            QCOMPARE(refused.out, QByteArray());
        }
    }

    // Every kind of output to standard output must report a failed write: results, help, version
    // and bin-log's hours.
    void shouldFailWhenTheResultsCannotBeWritten_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("results") << QStringList {"-f", "csv", "example.QRX"};
        QTest::newRow("help") << QStringList {"--help"};
        QTest::newRow("version") << QStringList {"--version"};
        QTest::newRow("bin-log hours") << QStringList {"bin-log", "{temp}/log.csv"};
    }

    void shouldFailWhenTheResultsCannotBeWritten()
    {
        QFETCH(QStringList, arguments);
        QTemporaryDir temp;
        // Two samples at 50, enough for bin-log to produce output that then cannot be written.
        QVERIFY(writeFile(temp.filePath(QStringLiteral("log.csv")),
                          "time,flow\n2024-03-01T00:00:00,50\n2024-03-01T01:00:00,50\n"));
        for (QString &argument : arguments)
            argument.replace(QStringLiteral("{temp}"), temp.path());
        // bin-log must come first as a subcommand, so --db goes in front only for the other rows.
        if (arguments.first() != QLatin1String("bin-log"))
            arguments = QStringList {QStringLiteral("--db"), m_database.path()} + arguments;

        // Every write to /dev/full fails with ENOSPC, whose system text is "No space left on
        // device".
        const Run full = runCalc(arguments, Start {.outputFile = QStringLiteral("/dev/full")});
        QCOMPARE(full.exitCode, 1);
        QVERIFY2(full.err.contains("standard output") && full.err.contains("No space left"),
                 full.err.constData());

        // The shell closes its standard output, then exec runs the program with it still closed
        // and the row's arguments as "$@".
        const Run closed
            = runInShell(QStringLiteral("exec >&-; exec \"$0\" \"$@\""), arguments, kDataDir);
        QCOMPARE(closed.exitCode, 1);
        QVERIFY2(closed.err.contains("standard output"), closed.err.constData());
    }

    void shouldNameTheDatabaseItUsesInItsHelp()
    {
        // The build keeps the database beside zorvane-calc, as a portable copy does.
        const Run help = runCalc({QStringLiteral("--help")});
        QCOMPARE(help.exitCode, 0);
        // The database file expected next to the executable under test.
        const QString beside = QFileInfo(QStringLiteral(ZORVANE_CALC_PATH))
                                   .dir()
                                   .filePath(QStringLiteral("Zorvane Database.mdb"));
        // The database is named on the last line of the help, ending in a line end.
        QVERIFY2(QString::fromUtf8(help.out).endsWith(
                     QStringLiteral("The database used without --db: ") + beside + u'\n'),
                 help.out.constData());
    }

    void shouldTellItsVersionAndKeepQuietWhenAsked()
    {
        const Run version = runCalc({QStringLiteral("-V")});
        QCOMPARE(version.exitCode, 0);
        // The exact version line, including its line end.
        QCOMPARE(version.out, QByteArray("zorvane-calc 1.04\n"));

        QTemporaryDir temp;
        QVERIFY(writeFile(temp.filePath(QStringLiteral("log.csv")),
                          "time,flow\n2024-03-01T00:00:00,50\n2024-03-01T01:00:00,50\n"));
        // Run in the folder holding the log, so the relative name resolves there.
        const Run noisy
            = runCalc({QStringLiteral("bin-log"), QStringLiteral("log.csv")}, temp.path());
        // Without -q, bin-log reports on stderr how many samples it read.
        QVERIFY2(noisy.err.contains("samples"), noisy.err.constData());
        const Run quiet
            = runCalc({QStringLiteral("bin-log"), QStringLiteral("-q"), QStringLiteral("log.csv")},
                      temp.path());
        QCOMPARE(quiet.exitCode, 0);
        // -q changes only stderr. The hours on stdout stay the same.
        QCOMPARE(quiet.out, noisy.out);
        QVERIFY2(quiet.err.isEmpty(), quiet.err.constData());
        // Quiet keeps the failures: a file that cannot be read is still said.
        const Run missing = runCalc({QStringLiteral("--db"), m_database.path(),
                                     QStringLiteral("-q"), QStringLiteral("missing.QRX")});
        // Exit 1 and the name on stderr, despite -q.
        QCOMPARE(missing.exitCode, 1);
        QVERIFY2(missing.err.contains("missing.QRX"), missing.err.constData());
    }

    void shouldExitWithTheStatusOfTheWorstProject_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("inOut");
        QTest::addColumn<QString>("inErr");
        // The euro project's yearly saving appears in the results, so both projects were
        // evaluated.
        QTest::newRow("all evaluated")
            << QStringList {"example.QRX", "hp-euro.QRX"} << 0 << "€ 8,105.91"
            << "";
        // A refused project is a result on stdout with exit 1. inErr is empty, so the body
        // requires an empty stderr.
        QTest::newRow("one refused, the other still evaluated")
            << QStringList {"zero-rate.QRX", "example.QRX"} << 1 << "$ 2,409.00"
            << "";
        // A file that cannot be read is a result and a fault of the run: on both streams.
        QTest::newRow("a missing file, the other still evaluated")
            << QStringList {"missing.QRX", "example.QRX"} << 1 << "$ 2,409.00"
            << "\"missing.QRX\" cannot be loaded";
        // The row names "truncated.QRX" on stderr and reports on stdout that it cannot be loaded.
        QTest::newRow("a truncated file")
            << QStringList {"{temp}/truncated.QRX"} << 1 << "cannot be loaded"
            << "truncated.QRX";
        QTest::newRow("a currency that is no list item")
            << QStringList {"{temp}/dollars.QRX", "example.QRX"} << 1 << "cannot be loaded"
            << "dollars.QRX";
        // The body creates a FIFO. Opening it for reading would block until a writer came, so the
        // program must refuse it without waiting.
        QTest::newRow("a named pipe, not waited for")
            << QStringList {"{temp}/pipe.QRX", "example.QRX"} << 1 << "not an ordinary file"
            << "pipe.QRX";
        QTest::newRow("a project saved as UTF-8")
            << QStringList {"{temp}/utf8.QRX"} << 1 << "it is UTF-8 text"
            << "utf8.QRX";
        // Usage errors exit 2. The body then requires an empty stdout.
        QTest::newRow("wrong option") << QStringList {"--format", "xml", "example.QRX"} << 2 << ""
                                      << "--format";
        QTest::newRow("no project") << QStringList {"--summary"} << 2 << ""
                                    << "--help";
        // The message lists the languages the database has; "Deutsch" is one of them.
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
        // The intact example that each damaged copy below is made from.
        QByteArray example = fileBytes(QDir(kDataDir).filePath(QStringLiteral("example.QRX")));
        // Cut just before the "LblOperation" line, so every line from there on is missing.
        QVERIFY(writeFile(temp.filePath(QStringLiteral("truncated.QRX")),
                          example.left(example.indexOf("\"LblOperation"))));
        // The currency becomes "US$", which the database does not offer as a choice.
        QVERIFY(writeFile(temp.filePath(QStringLiteral("dollars.QRX")),
                          QByteArray(example).replace("\"$\"", "\"US$\"")));
        // E2 82 AC is "€" in UTF-8. The program recognises the text as UTF-8 and refuses it.
        QVERIFY(writeFile(temp.filePath(QStringLiteral("utf8.QRX")),
                          QByteArray(example).replace("\"$\"", "\"\xE2\x82\xAC\"")));
        // mode 0600. A result of 0 means the pipe exists before the run.
        QCOMPARE(::mkfifo(QFile::encodeName(temp.filePath(QStringLiteral("pipe.QRX"))).constData(),
                          0600),
                 0);
        for (QString &argument : arguments)
            argument.replace(QStringLiteral("{temp}"), temp.path());
        // Rows naming their own --db (the missing database) keep it, so no second --db is added.
        if (!arguments.contains(QStringLiteral("--db")))
            arguments = QStringList {QStringLiteral("--db"), m_database.path()} + arguments;

        const Run run = runCalc(arguments);
        QCOMPARE(run.exitCode, exitCode);
        const QString out = QString::fromUtf8(run.out);
        const QString err = QString::fromUtf8(run.err);
        // An empty inOut or inErr matches any output.
        QVERIFY2(out.contains(inOut), qPrintable(out));
        QVERIFY2(err.contains(inErr), qPrintable(err));
        if (exitCode == 2)
            QVERIFY2(run.out.isEmpty(), run.out.constData()); // results only on success
        else if (inErr.isEmpty())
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
        // German wording of the zero-rate warning (zero-rate.QRX) and of the hours that do not add
        // up to 24 (short-day.QRX).
        QVERIFY2(german.out.contains("! Strompreis = 0\n"), german.out.constData());
        QVERIFY2(german.out.contains("! Std. gesamt:  <> 24\n"), german.out.constData());

        // Without --language the remembered one counts; one the table lacks falls back to the
        // first language, as the program does.
        zorvane::test::TestDatabase remembered;
        // Rowid 1 of User_Settings holds the remembered language.
        QVERIFY(remembered.exec(
            QStringLiteral("UPDATE \"User_Settings\" SET \"Value\" = 'Deutsch' WHERE rowid = 1")));
        const Run rememberedRun
            = runCalc(QStringList {QStringLiteral("--db"), remembered.path()} + projects);
        QVERIFY2(rememberedRun.out.contains("! Strompreis = 0\n"), rememberedRun.out.constData());
        QVERIFY(remembered.exec(
            QStringLiteral("UPDATE \"User_Settings\" SET \"Value\" = 'Klingon' WHERE rowid = 1")));
        const Run fallback
            = runCalc(QStringList {QStringLiteral("--db"), remembered.path()} + projects);
        // "Klingon" is not in the table, so the English wording comes back.
        QVERIFY2(fallback.out.contains("! Energy Rate (Cost) = 0\n"), fallback.out.constData());
    }

    void shouldRefuseADamagedOrLockedDatabaseAsUnusable()
    {
        const QStringList project {QStringLiteral("example.QRX")};
        {
            zorvane::test::TestDatabase damaged;
            // Damages the last page holding Translation_Table, a table the program reads at start,
            // so the run stops with exit 2 and no results.
            QVERIFY(damaged.damageLastPageOf(QStringLiteral("Translation_Table")));
            const Run run = runCalc(QStringList {QStringLiteral("--db"), damaged.path()} + project);
            QCOMPARE(run.exitCode, 2);
            QVERIFY(run.out.isEmpty());
            QVERIFY2(run.err.contains("is damaged"), run.err.constData());
        }
        zorvane::test::TestDatabase copy;
        // The lock lasts until the end of the function, which covers the run below.
        const zorvane::test::DatabaseLock lock(copy.path());
        QVERIFY(lock.held());
        const Run run = runCalc(QStringList {QStringLiteral("--db"), copy.path()} + project);
        QCOMPARE(run.exitCode, 2);
        QVERIFY2(run.err.contains("in use by another program"), run.err.constData());
    }

    void shouldBinALogIntoTheHourLinesOfAProject()
    {
        QTemporaryDir temp;
        // The untouched project, kept to compare the updated file against.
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
        // Run in the temporary folder, which holds log.csv and p.QRX under relative names.
        const Run run = runCalc({QStringLiteral("bin-log"), QStringLiteral("log.csv"),
                                 QStringLiteral("--flow-max"), QStringLiteral("200"),
                                 QStringLiteral("--into"), QStringLiteral("p.QRX")},
                                temp.path());
        QCOMPARE(run.exitCode, 0);
        // One line per flow step: the percentage, a tab, and the hours.
        QCOMPARE(
            run.out,
            // 24 h x 3/7, 1/7, 1/7, 2/7 = 10.29, 3.43, 3.43, 6.86: the largest reaches 10 h,
            // so tenths (10.3 + 3.4 + 3.4 + 6.9 = 24.0) keep every text within four characters.
            QByteArray("0%\t0\n10%\t10.3\n20%\t0\n30%\t0\n40%\t0\n50%\t3.4\n60%\t0\n"
                       "70%\t0\n80%\t3.4\n90%\t0\n100%\t6.9\n"));
        const QString err = QString::fromUtf8(run.err);
        // Each of these is reported on stderr, and the run still exits 0.
        for (const char *reported : {"1 row not used", "line 4: no number in \"flow\": \"oops\"",
                                     "1 value above the maximum 200",
                                     "1 gap longer than 3 typical intervals counted as 3 "
                                     "(1 h 15 min left out)"})
            QVERIFY2(err.contains(QString::fromUtf8(reported)), qPrintable(err));

        const QByteArray updated = fileBytes(project);
        // From "LblFlow" on, the hour lines are the file's last lines. All bytes before them must
        // stay unchanged.
        const qsizetype line12 = original.indexOf("\"LblFlow ");
        QCOMPARE(updated.left(line12), original.left(line12));
        // Flow and total hours are written in the file's quoted, CR LF form, and nothing follows
        // them.
        QCOMPARE(updated.mid(line12),
                 QByteArray("\"LblFlow            : \",\"0\",\"10.3\",\"0\",\"0\",\"0\",\"3.4\","
                            "\"0\",\"0\",\"3.4\",\"0\",\"6.9\"\r\n"
                            "\"LblTotalHours      : \",\"24\"\r\n"));
        // The updated project still loads and evaluates.
        QCOMPARE(runCalc({QStringLiteral("--db"), m_database.path(), project}).exitCode, 0);

        // A header and no rows.
        QVERIFY(writeFile(temp.filePath(QStringLiteral("empty.csv")), "timestamp,flow\n"));
        const Run empty = runCalc({QStringLiteral("bin-log"), QStringLiteral("empty.csv"),
                                   QStringLiteral("--into"), QStringLiteral("p.QRX")},
                                  temp.path());
        QCOMPARE(empty.exitCode, 1);
        QVERIFY(empty.out.isEmpty());
        QVERIFY2(empty.err.contains("no rows"), empty.err.constData());
        // Compared with the file after the first bin-log, so a refused bin-log leaves the project
        // as it was.
        QCOMPARE(fileBytes(project), updated);
    }

    // The hand-worked example of a project with day types, hourly prices and a demand charge,
    // saved in its file. The worked example's project (10 kW, method 4, cost 2000, no rebate) on
    // the tests' curves: at 50 % flow present 70 %, inverter 15 %; at 100 % both 100 %.
    //   Weekdays, 250 days: 50 % flow but 100 % from 8:00 to 20:00; weekends, 115 days: 50 %.
    //   Prices 0.08 until 8:00 and from 20:00, 0.2 between; demand charge 12 a kW-month, 8-20.
    //   Present: a weekday 12 h x 7 kW x 0.08 + 12 h x 10 kW x 0.2 = 30.72, a weekend day
    //     12 x 7 x 0.08 + 12 x 7 x 0.2 = 23.52; year 250 x 30.72 + 115 x 23.52 = 10384.8;
    //     peak 10 kW, demand 12 x 12 x 10 = 1440; yearly 11824.8, daily / 365 = 32.3967.
    //   Inverter: a weekday 12 x 1.5 x 0.08 + 12 x 10 x 0.2 = 25.44, a weekend day
    //     12 x 1.5 x 0.08 + 12 x 1.5 x 0.2 = 5.04; year 6360 + 579.6 = 6939.6; peak 10 kW,
    //     demand 1440; yearly 8379.6, daily 22.9578.
    //   Saving 3445.2 a year, 32.3967123287671 - 22.9578082191781 = 9.4389 a day; payback
    //     2000 / 9.4389 = 211.9 days, 2000 / 3445.2 = 0.58 years. Hours per step: 50 %
    //     (250 x 12 + 115 x 24) / 365 = 15.7808219178082, 100 % 250 x 12 / 365 = 8.21917808219178.
    void shouldPriceTheHandWorkedDayTypesOfAProjectFile()
    {
        QTemporaryDir temp;
        const QString project = temp.filePath(QStringLiteral("priced.QRX"));
        // The example, then two day types covering 250 + 115 = 365 days, three price periods
        // covering 0–24 h, and a demand charge of 12 from 8 to 20.
        QVERIFY(writeFile(project,
                          fileBytes(QDir(kDataDir).filePath(QStringLiteral("example.QRX")))
                              + dayTypeLine("Weekdays", "250", 50, 100)
                              + dayTypeLine("Weekends", "115", 50, 50)
                              + "\"Price Period       : \",\"0\",\"8\",\"0.08\"\r\n"
                                "\"Price Period       : \",\"8\",\"20\",\"0.2\"\r\n"
                                "\"Price Period       : \",\"20\",\"24\",\"0.08\"\r\n"
                                "\"Demand Charge      : \",\"12\",\"8\",\"20\"\r\n"));
        const Run run = runCalc({QStringLiteral("--db"), m_database.path(), QStringLiteral("-f"),
                                 QStringLiteral("json"), project});
        // Stderr must be empty: nothing in the file was left aside.
        QCOMPARE(run.err, QByteArray());
        QCOMPARE(run.exitCode, 0);
        const QList<QJsonObject> objects = readJsonLines(run.out);
        QCOMPARE(objects.size(), 1);
        const QJsonObject &object = objects.first();
        QCOMPARE(object.value(QStringLiteral("LblYearlySavingValue")).toString(),
                 QStringLiteral("$ 3,445.20"));
        const QJsonObject values = object.value(QStringLiteral("values")).toObject();
        // The figures rounded to cents or to whole days: 32.3967 → 32.4, 22.9578 → 22.96, 9.4389 →
        // 9.44, and 211.9 → 212 days.
        const QList<std::pair<const char *, double>> expectedValues {
            {"driveDailyCost", 22.96},      {"presentDailyCost", 32.4}, {"driveYearlyCost", 8379.6},
            {"presentYearlyCost", 11824.8}, {"dailySaving", 9.44},      {"yearlySaving", 3445.2},
            {"paybackDays", 212},           {"paybackYears", 0.58}};
        // Exact double comparison. The program's rounded values and these literals parse to the
        // same double.
        for (const auto &[name, value] : expectedValues)
            QVERIFY2(values.value(QLatin1String(name)).toDouble() == value, name);
        // Step 5 is 50 % flow, step 10 is 100 %. 15.78 + 8.22 = 24 hours.
        QCOMPARE(object.value(QStringLiteral("hoursPerFlowStep")).toArray(),
                 (QJsonArray {0, 0, 0, 0, 0, 15.7808219178082, 0, 0, 0, 0, 8.21917808219178}));
        // Both peaks are 10 kW, so the demand charge is 1440 either way and the demand saving is
        // 0.
        QCOMPARE(object.value(QStringLiteral("tariff")).toObject(),
                 (QJsonObject {{"presentEnergyCost", 10384.8},
                               {"driveEnergyCost", 6939.6},
                               {"presentPeakKW", 10},
                               {"drivePeakKW", 10},
                               {"yearlyDemandSaving", 0}}));

        // A damaged line (line 17, the peak period's price missing) leaves the day types and the
        // prices aside, with a note.
        QByteArray damaged = fileBytes(project);
        // Drops the 0.2 from the 8–20 price period, so that line has one field too few.
        damaged.replace("\"8\",\"20\",\"0.2\"", "\"8\",\"20\"");
        QVERIFY(writeFile(project, damaged));
        const Run aside = runCalc({QStringLiteral("--db"), m_database.path(), QStringLiteral("-f"),
                                   QStringLiteral("json"), project});
        QCOMPARE(aside.exitCode, 0);
        // The whole message, with trimmed() removing the final line end. Nothing else is written
        // to stderr.
        QCOMPARE(QString::fromUtf8(aside.err).trimmed(),
                 QStringLiteral("zorvane-calc: The project file \"%1\" was loaded without its day "
                                "types and hourly prices: line 17 cannot be used.")
                     .arg(project));
        const QJsonObject plain = readJsonLines(aside.out).first();
        // With the day types and prices left aside, the hour boxes give the worked example's
        // saving.
        QCOMPARE(plain.value(QStringLiteral("LblYearlySavingValue")).toString(),
                 QStringLiteral("$ 2,409.00")); // the worked example of the hour boxes
        QVERIFY(!plain.contains(QStringLiteral("tariff")));
    }

    // The demand penalty: an inverter at full flow in the demand window draws more than the
    // present method, whose demand cost is lower. The tests' curves but for the inverter at 100 %
    // flow, 103.2 % as the database holds it (its own losses). 50 kW, 0.1 a kWh, every day of the
    // year at 50 % flow but 100 % from 8:00 to 20:00, demand charge 10 on 8..20 (as in
    // tariff_test.cpp, with the inverter at 15 % at half flow):
    //   Present: 12 h x 35 kW + 12 h x 50 kW = 1020 kWh a day, x 0.1 x 365 = 37230; peak 50 kW,
    //     demand 12 x 10 x 50 = 6000; yearly 43230.
    //   Inverter: 12 h x 7.5 kW + 12 h x 51.6 kW = 709.2 kWh, x 0.1 x 365 = 25885.8; peak
    //     51.6 kW, demand 12 x 10 x 51.6 = 6192; yearly 32077.8.
    //   Demand saving 6000 - 6192 = -192; saving 11152.2 a year; daily 118.438356164384 -
    //   87.8843835616438 = 30.55; payback 2000 / 30.5539726027402 = 65 days, 0.18 years.
    // The day type and the charge come from the command line; the file has neither.
    void shouldShowTheDemandPenaltyGivenOnTheCommandLine()
    {
        // A private database, because the changed inverter value must not reach m_database.
        zorvane::test::TestDatabase database;
        QVERIFY(zorvane::test::useWorkedExampleCurves(database));
        // Rowid 11 is the 100 % flow row.
        QVERIFY(database.exec(QStringLiteral(
            "UPDATE \"Flow_Data_Table\" SET \"Fan - Inverter\" = 103.2 WHERE rowid = 11")));
        QTemporaryDir temp;
        const QString project = temp.filePath(QStringLiteral("fan.QRX"));
        // Load power 10 kW becomes 50 kW. The file gets no day types or charge; those come from
        // the options.
        QVERIFY(writeFile(
            project,
            fileBytes(QDir(kDataDir).filePath(QStringLiteral("example.QRX")))
                .replace("\"LblLoadPower       : \",\"10\"", "\"LblLoadPower       : \",\"50\"")));
        // One day type for all 365 days, and "10,8,20" as RATE,FROM,TO for the demand charge.
        const Run run
            = runCalc({QStringLiteral("--db"), database.path(), QStringLiteral("-f"),
                       QStringLiteral("json"), QStringLiteral("--day-type"),
                       dayTypeOption(QStringLiteral("Every day"), QStringLiteral("365"), 50, 100),
                       QStringLiteral("--demand-charge"), QStringLiteral("10,8,20"), project});
        QCOMPARE(run.err, QByteArray());
        QCOMPARE(run.exitCode, 0);
        const QJsonObject object = readJsonLines(run.out).first();
        QCOMPARE(object.value(QStringLiteral("tariff")).toObject(),
                 (QJsonObject {{"presentEnergyCost", 37230},
                               {"driveEnergyCost", 25885.8},
                               {"presentPeakKW", 50},
                               {"drivePeakKW", 51.6},
                               {"yearlyDemandSaving", -192}}));
        const QJsonObject values = object.value(QStringLiteral("values")).toObject();
        QCOMPARE(values.value(QStringLiteral("presentYearlyCost")).toDouble(), 43230.0);
        QCOMPARE(values.value(QStringLiteral("driveYearlyCost")).toDouble(), 32077.8);
        // 118.438356 − 87.884384 = 30.554, shown as 30.55. The payback uses the unrounded figure:
        // 2000 / 30.554 = 65.5, shown as 65.
        QCOMPARE(values.value(QStringLiteral("dailySaving")).toDouble(), 30.55);
        QCOMPARE(values.value(QStringLiteral("paybackDays")).toDouble(), 65.0);
        QCOMPARE(values.value(QStringLiteral("paybackYears")).toDouble(), 0.18);
        // 12 hours at 50 % flow (step 5) and 12 hours at 100 % (step 10).
        QCOMPARE(object.value(QStringLiteral("hoursPerFlowStep")).toArray(),
                 (QJsonArray {0, 0, 0, 0, 0, 12, 0, 0, 0, 0, 12}));
    }

    void shouldRefusePricesWithoutDayTypesAndBadValues()
    {
        // Prices without day types: the project is refused (exit status 1), with the reason.
        const QString example = QDir(kDataDir).filePath(QStringLiteral("example.QRX"));
        // A bare RATE is a well-formed option. Without day types the project is refused, and the
        // reason appears in its result on stdout.
        const Run refused
            = runCalc({QStringLiteral("--db"), m_database.path(), QStringLiteral("--demand-charge"),
                       QStringLiteral("5"), example});
        QCOMPARE(refused.exitCode, 1);
        QVERIFY2(refused.out.contains("The hourly prices and the demand charge need day types"),
                 refused.out.constData());

        // Values the options refuse: a clear message and exit status 2, nothing on standard
        // output.
        const QString good
            = dayTypeOption(QStringLiteral("Weekdays"), QStringLiteral("250"), 50, 100);
        // Each entry pairs the faulty arguments with text that stderr must contain.
        const QList<std::pair<QStringList, QString>> usage {
            {{QStringLiteral("--day-type"), QStringLiteral("Weekdays,250,50")},
             QStringLiteral("--day-type takes NAME,DAYS and 24 flows in %, not 3 values")},
            {{QStringLiteral("--day-type"),
              QString(good).replace(QStringLiteral(",100"), QStringLiteral(",95"))},
             QStringLiteral("the flow at 8:00 is not one of 0, 10, ..., 100")},
            {{QStringLiteral("--hour-prices"), QStringLiteral("0.1")},
             QStringLiteral("--hour-prices takes 24 prices, not 1")},
            {{QStringLiteral("--demand-charge"), QStringLiteral("10,20,20")},
             QStringLiteral("--demand-charge takes RATE (0 or more) or RATE,FROM,TO")},
        };
        // Each case is a wrong command line: exit 2, nothing on stdout, and the message on stderr.
        for (const auto &[arguments, message] : usage) {
            const Run run = runCalc(QStringList {QStringLiteral("--db"), m_database.path()}
                                    + arguments + QStringList {example});
            QCOMPARE(run.exitCode, 2);
            QVERIFY(run.out.isEmpty());
            QVERIFY2(run.err.contains(message.toUtf8()), run.err.constData());
        }
    }

    // Two weeks logged every hour from Monday 4 March 2024: on weekdays 80 from 8:00 to 18:00 and
    // 30 otherwise, at weekends 30 all day. With --flow-max 100 the steps are 8 and 3. Ten
    // weekdays, two Saturdays and two Sundays share the 365 days as 260.71, 52.14, 52.14: 260,
    // 52, 52 and the day left over to the largest remainder, the weekdays: 261, 52, 52.
    // The duty cycle they make: 30 % (261 x 14 + 104 x 24) / 365 = 16.8493150684932 h, 80 %
    // 261 x 10 / 365 = 7.15068493150685 h (15 significant digits), shown as 16.85 and 7.15.
    void shouldMakeDayTypesFromALogsCalendar()
    {
        QTemporaryDir temp;
        QByteArray log = "time,flow\n";
        // QDate::dayOfWeek gives 1 for Monday through 7 for Sunday, so "<= 5" below means
        // weekdays.
        const QDate monday(2024, 3, 4);
        for (int day = 0; day < 14; ++day) {
            const QDate date = monday.addDays(day);
            for (int hour = 0; hour < 24; ++hour) {
                const bool busy = date.dayOfWeek() <= 5 && hour >= 8 && hour < 18;
                // One sample at half past each hour, 24 a day for 14 days: 336 rows.
                log += date.toString(Qt::ISODate).toUtf8()
                    + QStringLiteral("T%1:30:00,").arg(hour, 2, 10, QLatin1Char('0')).toUtf8()
                    + (busy ? "80" : "30") + '\n';
            }
        }
        QVERIFY(writeFile(temp.filePath(QStringLiteral("log.csv")), log));
        const QString project = temp.filePath(QStringLiteral("p.QRX"));
        // A price period with no day types. bin-log must keep it in the updated file.
        QVERIFY(writeFile(project,
                          fileBytes(QDir(kDataDir).filePath(QStringLiteral("example.QRX")))
                              + "\"Price Period       : \",\"8\",\"20\",\"0.3\"\r\n"));

        // --day-types turns the log's calendar into day types and writes them into p.QRX.
        const Run run = runCalc({QStringLiteral("bin-log"), QStringLiteral("log.csv"),
                                 QStringLiteral("--day-types"), QStringLiteral("--into"),
                                 QStringLiteral("p.QRX")},
                                temp.path());
        QCOMPARE(run.exitCode, 0);
        // Output lines have the form NAME,DAYS followed by 24 flows, as --day-type takes them.
        QString weekdays = QStringLiteral("Weekdays,261");
        for (int hour = 0; hour < 24; ++hour)
            weekdays += hour >= 8 && hour < 18 ? QStringLiteral(",80") : QStringLiteral(",30");
        const QString weekend = QStringLiteral(",52") + QStringLiteral(",30").repeated(24);
        QCOMPARE(QString::fromUtf8(run.out),
                 weekdays + u'\n' + QStringLiteral("Saturdays") + weekend + u'\n'
                     + QStringLiteral("Sundays") + weekend + u'\n');
        QVERIFY2(run.err.contains("day types from 10 weekdays, 2 Saturdays and 2 Sundays"),
                 run.err.constData());

        // The project now has the day types (its price period kept) and shows their cycle.
        const QByteArray updated = fileBytes(project);
        // The lines around the duty cycle stay in place and keep their values.
        QVERIFY2(updated.contains("\"LblOperation       : \",\"365\"\r\n"
                                  "\"LblInverterCost    : \",\"2000\"\r\n"),
                 updated.constData());
        // 16.85 h at 30 % (step 3) and 7.15 h at 80 % (step 8), rounded to two decimals in the
        // file.
        QVERIFY(updated.contains("\"LblFlow            : \",\"0\",\"0\",\"0\",\"16.85\",\"0\","
                                 "\"0\",\"0\",\"0\",\"7.15\",\"0\",\"0\"\r\n"
                                 "\"LblTotalHours      : \",\"24\"\r\n"));
        QVERIFY(updated.contains("\"Day Type           : \",\"Saturdays\",\"52\",\"30\""));
        QVERIFY(updated.endsWith("\"Price Period       : \",\"8\",\"20\",\"0.3\"\r\n"));
        const Run evaluated = runCalc({QStringLiteral("--db"), m_database.path(),
                                       QStringLiteral("-f"), QStringLiteral("json"), project});
        QCOMPARE(evaluated.exitCode, 0);
        // The evaluation uses the unrounded hours from the day types (see the comment above), not
        // the rounded figures written in the file.
        QCOMPARE(
            readJsonLines(evaluated.out).first().value(QStringLiteral("hoursPerFlowStep")),
            QJsonValue(QJsonArray {0, 0, 0, 16.8493150684932, 0, 0, 0, 0, 7.15068493150685, 0, 0}));

        // One average day into a project with day types would be hidden by them: refused, and
        // the file stays as it was.
        const Run average = runCalc({QStringLiteral("bin-log"), QStringLiteral("log.csv"),
                                     QStringLiteral("--into"), QStringLiteral("p.QRX")},
                                    temp.path());
        // Exit 1, and the comparison at 1452 shows the file unchanged.
        QCOMPARE(average.exitCode, 1);
        QVERIFY2(average.err.contains("its day types make its duty cycle; give bin-log "
                                      "--day-types to replace them."),
                 average.err.constData());
        QCOMPARE(fileBytes(project), updated);
    }

    void shouldSayWhyALogWasRefused()
    {
        QTemporaryDir temp;
        // One row out of order leaves one usable sample: the refusal gives the row and why.
        QVERIFY(writeFile(temp.filePath(QStringLiteral("log.csv")),
                          "time,flow\n2024-03-01T00:10:00,5\n2024-03-01T00:00:00,6\n"));
        const Run run
            = runCalc({QStringLiteral("bin-log"), QStringLiteral("log.csv")}, temp.path());
        QCOMPARE(run.exitCode, 1);
        QVERIFY(run.out.isEmpty());
        // The whole stderr: the count, why it is not enough, and each unused row with its line
        // number and reason.
        QCOMPARE(run.err,
                 QByteArray("zorvane-calc: the log \"log.csv\" has 1 usable sample; at least two "
                            "are needed; 1 row could not be used:\n"
                            "    line 3: time 2024-03-01T00:00:00 is not after the row before\n"));

        // Endless bytes without a line end are no log, and are not read to the end.
        if (QFile::exists(QStringLiteral("/dev/zero"))) {
            const Run zeros = runCalc({QStringLiteral("bin-log"), QStringLiteral("/dev/zero")});
            QCOMPARE(zeros.exitCode, 1);
            QVERIFY2(zeros.err.contains("is not a text log: line 1 has no line end"),
                     zeros.err.constData());
        }
    }

    void shouldBinASemicolonExportWithDayFirstDates()
    {
        QTemporaryDir temp;
        // Two hours at 50 % and one at 100 %, then the last sample (level 5) for the typical
        // hour: 3 of 4 hours at 50 % = 18 h, 1 of 4 at 100 % = 6 h.
        QVERIFY(writeFile(temp.filePath(QStringLiteral("export.csv")),
                          "Zeit;Durchfluss\r\n02/03/2024 00:00;50,0\r\n02/03/2024 01:00;50,4\r\n"
                          "02/03/2024 02:00;99,9\r\n02/03/2024 03:00;48,2\r\n"));
        const QStringList arguments {QStringLiteral("bin-log"), QStringLiteral("export.csv")};
        // Without --day-first the dates are ambiguous and the log is refused, with the option
        // named.
        const Run ambiguous = runCalc(arguments, temp.path());
        QCOMPARE(ambiguous.exitCode, 1);
        QVERIFY2(ambiguous.err.contains("--day-first"), ambiguous.err.constData());

        const Run run
            = runCalc(arguments + QStringList {QStringLiteral("--day-first")}, temp.path());
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.out,
                 QByteArray("0%\t0\n10%\t0\n20%\t0\n30%\t0\n40%\t0\n50%\t18\n60%\t0\n"
                            "70%\t0\n80%\t0\n90%\t0\n100%\t6\n"));
        QVERIFY2(run.err.contains("4 samples of \"Durchfluss\" by \"Zeit\""), run.err.constData());
        QVERIFY2(run.err.contains("dates with slashes read day first"), run.err.constData());
    }

    void shouldPrintTheReportOfOneProjectToAOnePagePdf()
    {
        const QString pdfToText = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
        const QString pdfInfo = QStandardPaths::findExecutable(QStringLiteral("pdfinfo"));
        // QSKIP ends the slot, so it counts as skipped instead of failed when the poppler tools
        // are missing.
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
        // MultilineOption lets ^ and $ match at each line of pdfinfo's output.
        QVERIFY2(pages.contains(QRegularExpression(QStringLiteral("^Pages:\\s+1$"),
                                                   QRegularExpression::MultilineOption)),
                 qPrintable(pages));
        QProcess text;
        // -layout keeps the columns' spacing and "-" sends the text to stdout.
        text.start(pdfToText, {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        QVERIFY(text.waitForFinished());
        const QString page = QString::fromUtf8(text.readAllStandardOutput());
        // Labels and figures of the worked example that must appear on the page.
        for (const char *shown : {"Worked example", "Energy Rate (Cost)", "$ 0.1", "10 kW",
                                  "$ 13.80", "$ 20.40", "$ 5,037.00", "$ 7,446.00", "$ 6.60",
                                  "$ 2,409.00", "303", "0.83", "Payback Analysis"})
            QVERIFY2(page.contains(QString::fromUtf8(shown)), shown);

        // With the analysis, its page follows in the same file (NPV of the worked example with
        // the default settings, worked out as in
        // shouldAddTheAnalysisWithTheRememberedOrGivenSettings).
        const QString analysedPdf = temp.filePath(QStringLiteral("analysed.pdf"));
        const Run analysed
            = runCalc({QStringLiteral("--db"), m_database.path(), QStringLiteral("-a"),
                       QStringLiteral("--pdf"), analysedPdf, QStringLiteral("example.QRX")});
        QCOMPARE(analysed.exitCode, 0);
        QProcess analysedInfo;
        analysedInfo.start(pdfInfo, {analysedPdf});
        QVERIFY(analysedInfo.waitForFinished());
        const QString analysedPages = QString::fromUtf8(analysedInfo.readAllStandardOutput());
        QVERIFY2(analysedPages.contains(QRegularExpression(QStringLiteral("^Pages:\\s+2$"),
                                                           QRegularExpression::MultilineOption)),
                 qPrintable(analysedPages));
        QProcess analysedText;
        // -f 2 starts reading at page 2, the analysis page.
        analysedText.start(pdfToText,
                           {QStringLiteral("-f"), QStringLiteral("2"), QStringLiteral("-layout"),
                            analysedPdf, QStringLiteral("-")});
        QVERIFY(analysedText.waitForFinished());
        const QString secondPage = QString::fromUtf8(analysedText.readAllStandardOutput());
        QVERIFY2(secondPage.contains(QStringLiteral("$ 26,314.93"))
                     && secondPage.contains(QStringLiteral("Worked example")),
                 qPrintable(secondPage));

        const QString refusedPdf = temp.filePath(QStringLiteral("refused.pdf"));
        const Run refused
            = runCalc({QStringLiteral("--db"), m_database.path(), QStringLiteral("--pdf"),
                       refusedPdf, QStringLiteral("zero-rate.QRX")});
        // A refused project gives exit 1, and no PDF is created.
        QCOMPARE(refused.exitCode, 1);
        QVERIFY(!QFile::exists(refusedPdf));
    }

    void shouldKeepOldFilesWhenTheDiskTakesNoMoreBytes()
    {
        QTemporaryDir temp;
        const QByteArray project
            = fileBytes(QDir(kDataDir).filePath(QStringLiteral("example.QRX")));
        // An existing report that a failed save must leave as it is.
        const QByteArray oldReport = "%PDF-1.4 an older report";
        QVERIFY(writeFile(temp.filePath(QStringLiteral("p.QRX")), project));
        QVERIFY(writeFile(temp.filePath(QStringLiteral("old.pdf")), oldReport));
        QVERIFY(writeFile(temp.filePath(QStringLiteral("log.csv")),
                          "timestamp,flow\n2024-03-01T00:00:00,50\n2024-03-01T00:15:00,50\n"));
        // Snapshot before the runs. At the end, no file may have been added or removed.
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
        // /dev/full is a device, and --pdf does not write to devices. Contrast -o /dev/stdout in
        // shouldPutTheSummaryApartFromTheResults.
        const Run device
            = runCalc({QStringLiteral("--db"), m_database.path(), QStringLiteral("--pdf"),
                       QStringLiteral("/dev/full"), QStringLiteral("example.QRX")});

        QCOMPARE(binned.exitCode, 1);
        QVERIFY2(binned.err.contains("p.QRX\" cannot be saved: File too large."),
                 binned.err.constData());
        // A failed save must not announce that its files were replaced.
        QVERIFY2(!binned.err.contains("are replaced"), binned.err.constData());
        QCOMPARE(reported.exitCode, 1);
        QVERIFY2(reported.err.contains("old.pdf\" cannot be saved: File too large."),
                 reported.err.constData());
        QCOMPARE(device.exitCode, 1);
        QVERIFY2(device.err.contains("\"/dev/full\" cannot be saved: it is not an ordinary file"),
                 device.err.constData());

        // The project, the old report and the list of files are all as they were before.
        QCOMPARE(fileBytes(temp.filePath(QStringLiteral("p.QRX"))), project);
        QCOMPARE(fileBytes(temp.filePath(QStringLiteral("old.pdf"))), oldReport);
        QCOMPARE(QDir(temp.path()).entryList(QDir::Files | QDir::Hidden), files);
    }

    void shouldSayWhyTheResultsStoppedWhenTheDiskFillsUp()
    {
        // The limit cuts a write of the results short: the rest is written again, which the
        // system refuses with its own reason ("File too large" here, "No space left on device"
        // on a full disk), and the older results stay.
        QTemporaryDir temp;
        const QString results = temp.filePath(QStringLiteral("r.csv"));
        QVERIFY(writeFile(results, "older results"));
        // Results go to r.csv, whose older content must survive a failed write.
        QStringList arguments {QStringLiteral("--db"), m_database.path(),    QStringLiteral("-f"),
                               QStringLiteral("csv"),  QStringLiteral("-o"), results};
        // Five copies of the nine golden projects, 45 rows, to pass the 1000 limit.
        for (int i = 0; i < 5; ++i)
            arguments += kGoldenProjects; // some 5 KB of results
        Run run;
        {
            zorvane::test::FileSizeLimit fullDisk(1000);
            QVERIFY(fullDisk.active());
            run = runCalc(arguments);
        }
        QCOMPARE(run.exitCode, 1);
        // The system's reason is passed on after the file's name.
        QVERIFY2(run.err.contains("r.csv\": File too large"), run.err.constData());
        QCOMPARE(fileBytes(results), QByteArray("older results"));
    }

private:
    // Shared by every slot. initTestCase gives it the worked example's curves, and slots that
    // change settings or curves make their own TestDatabase instead.
    zorvane::test::TestDatabase m_database;
};

// Creates a QCoreApplication and no GUI, then runs the slots of CliRunTest.
QTEST_GUILESS_MAIN(CliRunTest)
#include "run_test.moc"
