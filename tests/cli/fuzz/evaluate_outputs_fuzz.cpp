// Feeds arbitrary bytes, as a project file, through what "zorvane-calc" does with it: the load,
// the entry checks, the calculation and the analysis (with the built database's texts and
// curves), then the text, JSON and CSV outputs with the summary, as the evaluate command writes
// them. Beyond never crashing:
// - each JSON line parses back (QJsonDocument) as an object; the project's "file" is the name as
//   given, and every figure under "values" is a number or null;
// - each CSV table parses back (RFC 4180) with as many fields in every row as in its header, and
//   the project's first field is the name;
// - the text output holds no control character but the line end.
//
// The file's name has a quote, a backslash, a comma and a non-ASCII letter, so that its quoting
// is checked in every format.

#include "cli/batch_context.h"
#include "cli/batch_summary.h"
#include "cli/project_evaluation.h"
#include "cli/result_format.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>

using namespace zorvane;
using namespace zorvane::cli;

namespace {

std::unique_ptr<QTemporaryDir> folder;
std::optional<BatchContext> context;
QString projectPath;

// A breached invariant: names its line and aborts, which the fuzzer reports with the input.
void check(bool condition, unsigned line = __builtin_LINE())
{
    if (condition)
        return;
    std::fprintf(stderr, "invariant of line %u does not hold\n", line);
    std::abort();
}

void checkJson(const QByteArray &bytes, const QString &file)
{
    check(bytes.endsWith('\n'));
    for (const QByteArray &line : bytes.chopped(1).split('\n')) {
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(line, &error);
        check(error.error == QJsonParseError::NoError && document.isObject());
        const QJsonObject object = document.object();
        if (object.contains(QStringLiteral("summary")))
            continue;
        check(object.value(QStringLiteral("file")).toString() == file);
        const QJsonObject values = object.value(QStringLiteral("values")).toObject();
        check(!values.isEmpty());
        for (const QJsonValue &value : values)
            check(value.isDouble() || value.isNull());
    }
}

// The records of an RFC 4180 table, each a list of fields; aborts on a quote out of place.
QList<QStringList> csvRecords(const QString &text)
{
    QList<QStringList> records;
    QStringList fields;
    QString field;
    bool quoted = false;
    bool wasQuoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (quoted) {
            if (c == u'"' && i + 1 < text.size() && text.at(i + 1) == u'"') {
                field += c;
                ++i;
            } else if (c == u'"') {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == u'"') {
            check(field.isEmpty() && !wasQuoted);
            quoted = wasQuoted = true;
        } else if (c == u',' || c == u'\n') {
            fields << field;
            field.clear();
            wasQuoted = false;
            if (c == u'\n') {
                records << fields;
                fields.clear();
            }
        } else {
            check(!wasQuoted);
            field += c;
        }
    }
    check(!quoted && field.isEmpty() && fields.isEmpty()); // every record ends with a line end
    return records;
}

void checkCsvTable(const QByteArray &bytes, qsizetype rows)
{
    const QList<QStringList> records = csvRecords(QString::fromUtf8(bytes));
    check(records.size() == rows);
    for (const QStringList &record : records)
        check(record.size() == records.first().size());
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    new QCoreApplication(*argc, *argv); // lives as long as the process: the SQL driver needs it
    folder = std::make_unique<QTemporaryDir>();
    if (!folder->isValid())
        return 1;
    // A copy, so that nothing the run does can reach the build's database.
    const QString database = folder->filePath(QStringLiteral("Zorvane Database.mdb"));
    if (!QFile::copy(QStringLiteral(ZORVANE_FUZZ_DATABASE), database))
        return 1;
    auto opened = BatchContext::open(database, std::nullopt);
    if (!std::holds_alternative<BatchContext>(opened))
        return 1;
    context.emplace(std::move(std::get<BatchContext>(opened)));
    projectPath = folder->filePath(QStringLiteral("Pump \"7\", \\ Süd.QRX"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    {
        QFile file(projectPath);
        check(file.open(QIODevice::WriteOnly | QIODevice::Truncate)
              && file.write(reinterpret_cast<const char *>(data), qint64(size)) == qint64(size));
    }
    const AnalysisSettings settings = context->analysisSettings();
    const auto factors = std::make_shared<const YearFactors>(yearFactors(settings));
    // Text and JSON show every method and the sensitivity; a CSV row the project's own figures.
    for (const OutputFormat format : {OutputFormat::Text, OutputFormat::Json, OutputFormat::Csv}) {
        const AnalysisRequest request {settings, format == OutputFormat::Csv, factors};
        const ProjectEvaluation evaluation = evaluateProjectFile(projectPath, *context, request);
        check(evaluation.outcome.file == projectPath);
        check(evaluation.outcome.evaluated() == evaluation.result.has_value());
        check(evaluation.outcome.evaluated() || evaluation.outcome.warning.has_value());
        BatchSummary summary;
        summary.add(evaluation.outcome);
        const auto writer = makeResultFormat(format, resultLabelNames(), context->locale(), true,
                                             evaluation.outcome.plant.has_value());
        const QByteArray results = writer->header() + writer->project(evaluation.outcome);
        const QByteArray totals = writer->summary(summary);
        switch (format) {
        case OutputFormat::Text:
            for (const QChar c : QString::fromUtf8(results + totals))
                check(c == u'\n'
                      || !(c.unicode() < 0x20 || (c.unicode() >= 0x7F && c.unicode() < 0xA0)));
            break;
        case OutputFormat::Json:
            checkJson(results + totals, projectPath);
            break;
        case OutputFormat::Csv:
            checkCsvTable(results, 2);
            check(csvRecords(QString::fromUtf8(results)).at(1).first() == projectPath);
            checkCsvTable(totals, 2 + qsizetype(summary.currencies().size()));
            break;
        }
    }
    return 0;
}
