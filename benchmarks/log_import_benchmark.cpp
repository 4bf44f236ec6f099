// Time of "Import Log" on a year of one-minute rows (525,600 rows, about 16 MB, as a logger's
// year-long export gives): the model's reading and day binning alone, the same through the
// dialog with its slices between the window's events (offscreen), and, as the yardstick, reading
// the file's bytes and doing nothing with them, as `cat FILE > /dev/null` does.
//
//   zorvane-log-import-benchmark [--benchmark_repetitions=N ...]
//   ZORVANE_YEAR_LOG=FILE zorvane-log-import-benchmark   (that log instead of one of its own;
//                                                          benchmarks/log_import.sh)

#include "localisation/program_texts.h"
#include "logimport/dlg_import_log.h"
#include "logimport/log_reading.h"

#include <QApplication>
#include <QDateTime>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimeZone>

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>

namespace {

using namespace zorvane;

constexpr int kMinutesPerYear = 365 * 24 * 60;

// A spreadsheet export of 2025: ISO date-times, a speed column, the flow with a decimal comma,
// semicolons, CR LF; the flow wanders between 5 and 95 m3/h.
QString writeYearLog(const QTemporaryDir &folder)
{
    const QString path = folder.filePath(QStringLiteral("year.csv"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        std::abort();
    QByteArray text = "Time;Speed 1/min;Flow m3/h\r\n";
    const QDateTime start(QDate(2025, 1, 1), QTime(0, 0), QTimeZone::utc());
    for (int minute = 0; minute < kMinutesPerYear; ++minute) {
        const double flow = 50 + 45 * std::sin(minute / 500.0);
        text += start.addSecs(qint64(minute) * 60)
                    .toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))
                    .toLatin1()
            + ';' + QByteArray::number(int(flow * 29)) + ';'
            + QByteArray::number(flow, 'f', 1).replace('.', ',') + "\r\n";
        if (text.size() > (1 << 20)) {
            file.write(text);
            text.clear();
        }
    }
    file.write(text);
    return path;
}

const QString &yearLog()
{
    static QTemporaryDir folder;
    static const QString path = qEnvironmentVariableIsSet("ZORVANE_YEAR_LOG")
        ? qEnvironmentVariable("ZORVANE_YEAR_LOG")
        : writeYearLog(folder);
    return path;
}

LogImportOptions flowColumn()
{
    LogImportOptions options;
    options.flowColumn = QStringLiteral("Flow m3/h");
    return options;
}

void readingTheBytesOnly(benchmark::State &state)
{
    QFile file(yearLog());
    if (!file.open(QIODevice::ReadOnly))
        std::abort();
    constexpr qint64 kPieceBytes = 64 * 1024;
    QByteArray piece(kPieceBytes, Qt::Uninitialized);
    for (auto _ : state) {
        file.seek(0);
        while (file.read(piece.data(), kPieceBytes) > 0)
            benchmark::DoNotOptimize(piece.data());
    }
    state.SetBytesProcessed(state.iterations() * file.size());
}

void modelReadingAndBinning(benchmark::State &state)
{
    QFile file(yearLog());
    if (!file.open(QIODevice::ReadOnly))
        std::abort();
    for (auto _ : state) {
        file.seek(0);
        auto outcome = readLogDayTypes(file, flowColumn());
        if (!std::holds_alternative<LogImportResult>(outcome))
            state.SkipWithError("the year's log was refused");
        benchmark::DoNotOptimize(outcome);
    }
    state.SetBytesProcessed(state.iterations() * file.size());
    state.SetItemsProcessed(state.iterations() * kMinutesPerYear);
}

void dialogImport(benchmark::State &state)
{
    DlgImportLog dialog {ProgramTexts()};
    auto file = std::make_unique<QFile>(yearLog());
    if (!file->open(QIODevice::ReadOnly))
        std::abort();
    const qint64 size = file->size();
    dialog.setLog(std::move(file), yearLog());
    dialog.show();
    for (auto _ : state) {
        QEventLoop loop;
        QObject::connect(&dialog, &DlgImportLog::importFinished, &loop, &QEventLoop::quit);
        dialog.startImport();
        loop.exec();
        if (!dialog.dayTypes())
            state.SkipWithError("the year's log was refused");
    }
    state.SetBytesProcessed(state.iterations() * size);
}

BENCHMARK(readingTheBytesOnly)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(modelReadingAndBinning)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(dialogImport)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
