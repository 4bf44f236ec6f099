#include "cli_options.h"

#include <cmath>

namespace zorvane::cli {

namespace {

const QString kBinLogCommand = QStringLiteral("bin-log");

// Walks the arguments; options take their value as the next argument or after "=".
class ArgumentReader
{
public:
    explicit ArgumentReader(const QStringList &arguments) : m_arguments(arguments) { }

    bool atEnd() const { return m_next >= m_arguments.size(); }
    QString take() { return m_arguments.at(m_next++); }

    // The value of option (given as "--name" or "--name=value"); nothing after a usage error.
    std::optional<QString> value(const QString &option, const QString &argument, QString *error)
    {
        const qsizetype equals = argument.indexOf(u'=');
        QString text;
        if (equals >= 0) {
            text = argument.mid(equals + 1);
        } else if (atEnd()) {
            *error = QStringLiteral("%1 needs a value").arg(option);
            return std::nullopt;
        } else {
            text = take();
        }
        if (text.isEmpty()) {
            *error = QStringLiteral("%1 needs a value that is not empty").arg(option);
            return std::nullopt;
        }
        return text;
    }

private:
    const QStringList &m_arguments;
    qsizetype m_next = 0;
};

// "--name" of "--name=value".
QString optionName(const QString &argument)
{
    return argument.left(argument.indexOf(u'=') < 0 ? argument.size() : argument.indexOf(u'='));
}

bool looksLikeOption(const QString &argument)
{
    return argument.size() > 1 && argument.startsWith(u'-');
}

std::optional<OutputFormat> formatNamed(const QString &name)
{
    if (name == QLatin1String("text"))
        return OutputFormat::Text;
    if (name == QLatin1String("json"))
        return OutputFormat::Json;
    if (name == QLatin1String("csv"))
        return OutputFormat::Csv;
    return std::nullopt;
}

Command parseEvaluate(const QStringList &arguments)
{
    EvaluateOptions options;
    ArgumentReader reader(arguments);
    bool optionsEnded = false;
    QString error;
    while (!reader.atEnd()) {
        const QString argument = reader.take();
        if (optionsEnded || !looksLikeOption(argument)) {
            options.projectFiles << argument;
            continue;
        }
        const QString name = optionName(argument);
        if (argument == QLatin1String("--")) {
            optionsEnded = true;
        } else if (name == QLatin1String("--summary") && name == argument) {
            options.summary = true;
        } else if (name == QLatin1String("--db")) {
            const auto value = reader.value(name, argument, &error);
            if (!value)
                return UsageError {error};
            options.databasePath = *value;
        } else if (name == QLatin1String("--language")) {
            const auto value = reader.value(name, argument, &error);
            if (!value)
                return UsageError {error};
            options.language = *value;
        } else if (name == QLatin1String("--format")) {
            const auto value = reader.value(name, argument, &error);
            if (!value)
                return UsageError {error};
            const auto format = formatNamed(*value);
            if (!format)
                return UsageError {
                    QStringLiteral("--format takes text, json or csv, not \"%1\"").arg(*value)};
            options.format = *format;
        } else if (name == QLatin1String("--pdf")) {
            const auto value = reader.value(name, argument, &error);
            if (!value)
                return UsageError {error};
            options.pdfPath = *value;
        } else {
            return UsageError {QStringLiteral("unknown option \"%1\"").arg(argument)};
        }
    }
    if (options.projectFiles.isEmpty())
        return UsageError {QStringLiteral("no project file given")};
    if (!options.pdfPath.isEmpty() && options.projectFiles.size() != 1)
        return UsageError {QStringLiteral("--pdf prints the report of exactly one project, not %1")
                               .arg(options.projectFiles.size())};
    return options;
}

Command parseBinLog(const QStringList &arguments)
{
    BinLogOptions options;
    ArgumentReader reader(arguments);
    QStringList logs;
    bool optionsEnded = false;
    QString error;
    while (!reader.atEnd()) {
        const QString argument = reader.take();
        if (optionsEnded || !looksLikeOption(argument)) {
            logs << argument;
            continue;
        }
        const QString name = optionName(argument);
        if (argument == QLatin1String("--")) {
            optionsEnded = true;
        } else if (name == QLatin1String("--column")) {
            const auto value = reader.value(name, argument, &error);
            if (!value)
                return UsageError {error};
            options.column = *value;
        } else if (name == QLatin1String("--flow-max")) {
            const auto value = reader.value(name, argument, &error);
            if (!value)
                return UsageError {error};
            bool ok = false;
            const double flowMax = value->trimmed().toDouble(&ok);
            if (!ok || !std::isfinite(flowMax) || flowMax <= 0)
                return UsageError {
                    QStringLiteral("--flow-max takes a number above 0, not \"%1\"").arg(*value)};
            options.flowMax = flowMax;
        } else if (name == QLatin1String("--into")) {
            const auto value = reader.value(name, argument, &error);
            if (!value)
                return UsageError {error};
            options.intoProject = *value;
        } else if (argument == QLatin1String("--day-first")
                   || argument == QLatin1String("--month-first")) {
            const DateOrder order = argument == QLatin1String("--day-first")
                ? DateOrder::DayFirst
                : DateOrder::MonthFirst;
            if (options.dateOrder != DateOrder::FromFile && options.dateOrder != order)
                return UsageError {QStringLiteral("--day-first and --month-first exclude each "
                                                  "other")};
            options.dateOrder = order;
        } else {
            return UsageError {QStringLiteral("unknown option \"%1\" for bin-log").arg(argument)};
        }
    }
    if (logs.size() != 1)
        return UsageError {
            logs.isEmpty() ? QStringLiteral("bin-log needs a log file")
                           : QStringLiteral("bin-log takes one log file, not %1").arg(logs.size())};
    options.logFile = logs.first();
    return options;
}

} // namespace

Command parseArguments(const QStringList &arguments)
{
    for (const QString &argument : arguments) {
        if (argument == QLatin1String("--"))
            break;
        if (argument == QLatin1String("--help") || argument == QLatin1String("-h"))
            return HelpRequest {};
    }
    if (!arguments.isEmpty() && arguments.first() == kBinLogCommand)
        return parseBinLog(arguments.mid(1));
    return parseEvaluate(arguments);
}

QString helpText()
{
    return QStringLiteral(
        R"(Usage: zorvane-calc [options] PROJECT...
       zorvane-calc bin-log LOG.csv [--column NAME] [--flow-max VALUE] [--into PROJECT.QRX]
                            [--day-first | --month-first]

Evaluates Zorvane Calculator project files (*.QRX, *.Txt) exactly as loading each one and
pressing "Calculate Saving" in the program would, with the program's database, checks and
calculation. For every project it prints the eight result texts under the names of the
results screen's labels:
  lblDriveDailycostValue  lblAltDailycostValue  lblDriveYearlycostValue  lblAltYearlycostValue
  LblDailySavingValue  LblYearlySavingValue  LblPaybackDaysValue  LblPaybackYearsValue
or, when the program would refuse the project, the warning it would show. Money is written
in the regional number format of the environment (LC_ALL, LC_NUMERIC, LANG), as the program
shows it.

Options:
  --db FILE          the database to use (default: "Zorvane Database.mdb" beside zorvane-calc)
  --language NAME    a language of the database; it words the warnings and the printed
                     report (default: the language the program remembers, else the first one)
  --format FORMAT    text (default): a block per project, names and texts;
                     json: one JSON object per line and project, with "file", the eight names
                     (null when refused) and, for a refused project, "warning";
                     csv: a header row, then one row per project: file, the eight texts,
                     warning (RFC 4180 quoting)
  --pdf OUT.pdf      with exactly one project: also writes its one-page printed report, laid
                     out as the program prints it, to OUT.pdf (needs no printer or display)
  --summary          after the projects: how many were evaluated and refused, and per
                     currency the total daily and yearly saving and net investment (inverter
                     cost less rebate) with the combined payback in days and years; a
                     project whose saving shows ERR is counted as left out. In csv
                     this is a second table after a blank line (a row "all" with the counts,
                     then one row per currency); in json a last object {"summary": ...}
  -h, --help         this text

Results go to standard output, messages to standard error. A run of more than about a
second shows a project counter on standard error when that is a terminal.

bin-log turns logged data into the daily duty cycle for the hour boxes. LOG.csv is UTF-8
text with a header row; fields are separated by commas, semicolons or tabs (whichever the
header uses) and may be quoted. The timestamp column is the first column holding a
date-time, written
  as ISO 8601: 2024-03-01T08:15:00, a blank instead of the T, seconds and fractions
    optional, a date alone meaning midnight, Z or +hh:mm at the end taken into account;
  day first with dots: 01.03.2024 08:15 (or 1.3.2024 8:15, seconds optional);
  with slashes: 01/03/2024 08:15, read day first with --day-first, month first with
    --month-first, or else in the one order that all the log's dates allow (a log whose
    dates fit both orders is refused);
times without an offset are read as they stand (no daylight-saving shifts). The value
column is --column NAME, or else the first other column holding a number. Both are found in
the first row that has them. Numbers use a "." as the decimal point; in a log separated by
semicolons or tabs a "," may stand in its place (12,5). No digit grouping. The log is read
as a stream; a line longer than 64 KiB means the input is not a log.
  --flow-max VALUE   the logged value that means 100 % flow (default 100); larger values
                     count as 100 %, negative ones as 0 %, and both are reported
  --into PROJECT.QRX also replaces the hours and the total (lines 12 and 13) of that
                     project file, written safely as the program saves; the rest of the
                     file stays byte for byte
  --day-first, --month-first
                     how dates with slashes are read (see above)
Each sample stands for the time until the next one; the last sample for the typical
(median) interval. A gap longer than 3 typical intervals counts as 3 and is reported.
Each sample goes to the nearest flow level 0 %, 10 %, ..., 100 % (halfway goes up); the
shares of time are scaled to 24 hours and rounded to two decimals, the rounding remainder
going to the largest level, so the eleven hours add up to exactly 24. They are printed one
level a line ("50%<tab>3.5"); what was used of the log goes to standard error. Rows that
cannot be used (missing fields, no date-time, no number, a time not after the row before,
more fields than the header) are counted and reported, the first five with their line
numbers and reasons; a log without two usable samples is an error.

Exit status: 0 every project evaluated (or the log binned), 1 a project refused by a check
or unreadable (the others are still evaluated and printed), an unusable log, or a file that
could not be written, 2 a wrong command line or a database that cannot be used.

Examples:
  zorvane-calc --summary projects/*.QRX
  zorvane-calc --format csv --language Deutsch pump.QRX fan.QRX > results.csv
  zorvane-calc --pdf report.pdf pump.QRX
  zorvane-calc bin-log flow-log.csv --column "Flow m3/h" --flow-max 250 --into pump.QRX
)");
}

} // namespace zorvane::cli
