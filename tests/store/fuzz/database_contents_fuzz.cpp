// Feeds arbitrary bytes, as the whole database file, to what the program takes from it: the
// languages and their translation rows written to the screens' places, the program's further
// texts used as message templates, the remembered settings read and written back, the office
// directory with the web links it would open, and zorvane-calc's reading of it (captions, method
// names, curve rows) with every method's project evaluated and analysed on those curves.
// (record_set_fuzz covers Database and RecordSet themselves.) Beyond never crashing or hanging:
// - every language gives 50 translation rows, seven method names and the inverter's name;
// - a template that keeps its placeholders shows each argument, whatever the arguments hold;
// - a web link the directory would open is an http, https or mailto address on one line;
// - the analysis settings read are within their limits; in a database that start-up takes,
//   settings written read back as written;
// - each project's outcome is a result or a warning, and its JSON line parses back.

#include "cli/batch_context.h"
#include "cli/batch_summary.h"
#include "cli/project_evaluation.h"
#include "cli/result_format.h"
#include "common/url_opener.h"
#include "directory/office_directory.h"
#include "localisation/program_texts.h"
#include "localisation/settings.h"
#include "localisation/settings_storage.h"
#include "localisation/translation.h"
#include "projectfile/project_file.h"
#include "store/database.h"
#include "store/record_set.h"
#include "store/schema.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QUrl>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>

using namespace zorvane;
using namespace zorvane::cli;

namespace {

std::unique_ptr<QTemporaryDir> folder;
QStringList methodProjects; // the example project with each method 1..7

// A breached invariant: names its line and aborts, which the fuzzer reports with the input.
void check(bool condition, unsigned line = __builtin_LINE())
{
    if (condition)
        return;
    std::fprintf(stderr, "invariant of line %u does not hold\n", line);
    std::abort();
}

class RecordingTargets final : public TranslationTargets
{
public:
    void setCaption(ScreenId, const QString &, const QString &) override { ++captions; }
    void setWindowTitle(ScreenId, const QString &) override { ++titles; }
    void setMethodNames(const QStringList &names) override { methodNames = names; }
    int captions = 0;
    int titles = 0;
    QStringList methodNames;
};

// The numbers of a text's placeholders ("%1", "%L2", ... as QString::arg finds them), in order.
QList<int> placeholders(const QString &text)
{
    static const QRegularExpression marker(QStringLiteral("%L?(\\d\\d?)"));
    QList<int> numbers;
    for (const auto &match : marker.globalMatch(text))
        numbers << match.captured(1).toInt();
    return numbers;
}

// The texts filled as the program fills them, with arguments that hold placeholders and escapes
// themselves.
void checkTemplates(const ProgramTexts &texts)
{
    static const QString kArguments[]
        = {QStringLiteral("/tmp/a %2 b.QRX"), QStringLiteral("reason %1 <b>%3</b>"),
           QStringLiteral("%%9")};
    for (const ProgramTextEntry &entry : programTextTable()) {
        const qsizetype count = placeholders(QString::fromUtf16(entry.english)).size();
        if (count == 0 || count > 3)
            continue;
        const QString text = texts(entry.id);
        QString filled;
        switch (count) {
        case 1:
            filled = text.arg(kArguments[0]);
            break;
        case 2:
            filled = text.arg(kArguments[0], kArguments[1]);
            break;
        default:
            filled = text.arg(kArguments[0], kArguments[1], kArguments[2]);
            break;
        }
        // A text whose placeholders are exactly %1..%count, each once, in any order.
        QList<int> numbers = placeholders(text);
        std::sort(numbers.begin(), numbers.end());
        bool keepsPlaceholders = numbers.size() == count;
        for (qsizetype n = 0; keepsPlaceholders && n < count; ++n)
            keepsPlaceholders = numbers.at(n) == n + 1;
        for (qsizetype n = 0; keepsPlaceholders && n < count; ++n)
            check(filled.contains(kArguments[n]));
    }
}

void checkLanguages(Database &database)
{
    auto translation = RecordSet::open(database, schema::kTranslationTable);
    if (!translation)
        return;
    QStringList languages;
    if (auto rows = RecordSet::open(database, schema::kLanguagesTable)) {
        for (; !rows->atEnd() && languages.size() < 6; rows->moveNext())
            languages << rows->field(schema::kLanguageColumn);
    }
    for (const QString &language : languages + QStringList {QStringLiteral("Klingon")}) {
        const QString column = languageColumn(*translation, language, languages);
        check(column.isEmpty() || translation->hasColumn(column));
        const QStringList rows = readTranslationRows(*translation, column);
        check(rows.size() == kTranslationRows);
        RecordingTargets targets;
        check(applyTranslation(rows, targets) == rows.at(kInverterNameRow - 1));
        check(targets.methodNames.size() == 7);
        checkTemplates(ProgramTexts::read(*translation, column));
    }
}

void checkOffices(Database &database)
{
    auto rows = RecordSet::open(database, schema::kOfficesTable);
    if (!rows)
        return;
    OfficeDirectory directory(*rows);
    const QStringList countries = directory.countries();
    const auto first = defaultCountry(countries);
    check(first.has_value() == !countries.isEmpty());
    check(!first || countries.contains(*first));
    int looked = 0;
    for (const QString &country : countries) {
        if (++looked > 24)
            break;
        const auto office = directory.find(country);
        check(office && office->country == country);
        const QString link = webLinkAddress(office->webAddress);
        if (link.isEmpty())
            continue;
        check(!link.contains(u'\n') && !link.contains(u'\r'));
        check(isWebOrMailAddress(link));
        const QString scheme = QUrl(link, QUrl::TolerantMode).scheme().toLower();
        check(scheme == u"http" || scheme == u"https" || scheme == u"mailto");
    }
}

void checkSettings(Database &database)
{
    auto opened = SettingsStorage::open(database, QString(), SettingsStorage::Access::Writable);
    auto *storage = std::get_if<std::unique_ptr<SettingsStorage>>(&opened);
    if (!storage)
        return;
    RememberedSettings settings = readSettings((*storage)->rows());
    const AnalysisSettings analysis = analysisSettingsFromStored(settings.analysis);
    for (int i = 0; i < kAnalysisSettingCount; ++i) {
        const auto setting = static_cast<AnalysisSetting>(i);
        const auto limits = analysisSettingLimits(setting);
        const double value = analysisSettingValue(analysis, setting);
        check(std::isfinite(value) && value >= limits.lowest && value <= limits.highest);
    }
    const int rowCount = (*storage)->rows().rowCount();
    settings.language = QStringLiteral("Français");
    settings.currency = QStringLiteral("€");
    settings.analysis[1] = QStringLiteral("20");
    if (!writeSettings((*storage)->rows(), settings))
        return;
    storage->reset();
    auto again = RecordSet::open(database, schema::kUserSettingsTable);
    check(again != nullptr);
    const RememberedSettings reread = readSettings(*again);
    check(rowCount < 1 || reread.language == settings.language);
    check(rowCount < 3 || reread.currency == settings.currency);
    check(rowCount < 5 || reread.analysis[1] == settings.analysis[1]);
}

void checkEvaluation(const QString &path)
{
    auto opened = BatchContext::open(path, std::nullopt);
    const auto *context = std::get_if<BatchContext>(&opened);
    if (!context)
        return;
    const AnalysisSettings settings = context->analysisSettings();
    const AnalysisRequest request {settings, false,
                                   std::make_shared<const YearFactors>(yearFactors(settings))};
    const auto json
        = makeResultFormat(OutputFormat::Json, resultLabelNames(), context->locale(), true);
    BatchSummary summary;
    for (int method = 1; method <= 7; ++method) {
        check(context->curveRows(method).size() <= std::size_t(kFlowLevels));
        const ProjectEvaluation evaluation
            = evaluateProjectFile(methodProjects.at(method - 1), *context, request);
        check(evaluation.outcome.evaluated() || evaluation.outcome.warning);
        summary.add(evaluation.outcome);
        QJsonParseError error;
        check(QJsonDocument::fromJson(json->project(evaluation.outcome), &error).isObject());
    }
    QJsonParseError error;
    check(QJsonDocument::fromJson(json->summary(summary), &error).isObject());
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    new QCoreApplication(*argc, *argv); // lives as long as the process: the SQL driver needs it
    folder = std::make_unique<QTemporaryDir>();
    if (!folder->isValid())
        return 1;
    // zorvane-calc reads the remembered settings of a read-only database from the user's file:
    // never the real one.
    qputenv("XDG_CONFIG_HOME", folder->filePath(QStringLiteral("config")).toLocal8Bit());
    QFile example(QStringLiteral(ZORVANE_FUZZ_EXAMPLE));
    if (!example.open(QIODevice::ReadOnly))
        return 1;
    const auto read = readProjectFile(example.readAll());
    if (!std::holds_alternative<ProjectRecord>(read))
        return 1;
    for (int method = 1; method <= 7; ++method) {
        ProjectRecord project = std::get<ProjectRecord>(read);
        project.flowControlIndex = method;
        const QString path = folder->filePath(QStringLiteral("method-%1.QRX").arg(method));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(writeProjectFile(project)) < 0)
            return 1;
        methodProjects << path;
    }
    return 0;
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
    {
        Database database;
        if (database.open(path))
            return 0;
        checkLanguages(database);
        checkOffices(database);
    }
    checkEvaluation(path);
    {
        // Start-up refuses a database that lacks a table or column it needs; the settings are
        // read and written only past that check.
        Database database;
        if (!database.open(path) && !schema::missingPart(database, schema::requiredTables()))
            checkSettings(database);
    }
    return 0;
}
