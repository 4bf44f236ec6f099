#include "flow_log.h"

#include "model/csv_line.h"

#include <QString>
#include <QStringList>

#include <cmath>

namespace zorvane {

namespace {

// A number of the value column: "." as the decimal point, or, in a log whose fields are not
// separated by commas, one "," in its place ("12,5"). Digit grouping is no number.
std::optional<double> parseNumber(QString text, QChar delimiter)
{
    if (delimiter != u',' && text.count(u',') == 1 && !text.contains(u'.'))
        text.replace(u',', u'.');
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

QString quotedSample(const QString &text)
{
    constexpr qsizetype kShownChars = 40;
    return u'"'
        + (text.size() > kShownChars ? text.left(kShownChars) + QStringLiteral("...") : text)
        + u'"';
}

} // namespace

// One reading of the log's lines in one date order: the header, the columns, the rows.
class FlowLogReader::Reading
{
public:
    Reading(const QString &valueColumn, const QString &timestampColumn, DateOrder order)
        : m_valueColumn(valueColumn.trimmed()), m_timestampColumn(timestampColumn.trimmed())
    {
        m_summary.dateOrder = order;
    }

    // false when the line gives no date in this order (where the other order may give one).
    bool readLine(qint64 number, QStringView line, const Sink &sink, std::optional<LogError> *error)
    {
        if (!m_header) {
            *error = readHeader(number, line);
            return true;
        }
        ++m_dataRows;
        if (!m_columns)
            return findColumns(number, line, sink);
        return readRow(number, line, sink) != Outcome::NoDate;
    }

    std::optional<LogError> finish() const
    {
        if (!m_header)
            return LogError {QStringLiteral("is empty"), LogRefusal::Empty};
        if (m_dataRows == 0)
            return LogError {QStringLiteral("has no rows below its header"), LogRefusal::NoRows};
        if (!m_columns && m_namedTimestamp >= 0)
            return LogError {QStringLiteral("has no row with a date-time in column \"%1\"")
                                 .arg(m_header->at(m_namedTimestamp)),
                             LogRefusal::NoDateInColumn, m_header->at(m_namedTimestamp)};
        if (!m_columns && m_namedColumn >= 0)
            return LogError {QStringLiteral("has no row with a date-time beside column \"%1\"")
                                 .arg(m_header->at(m_namedColumn)),
                             LogRefusal::NoDateBesideColumn, m_header->at(m_namedColumn)};
        if (!m_columns)
            return LogError {QStringLiteral("has no row with both a date-time and a number"),
                             LogRefusal::NoDateAndNumber};
        return std::nullopt;
    }

    const LogSummary &summary() const { return m_summary; }
    bool sawOrderDependentDate() const { return m_sawOrderDependentDate; }
    bool hasColumns() const { return m_columns.has_value(); }
    // From now on slash dates read as no date at all.
    void readSlashDatesAsNone() { m_summary.dateOrder = DateOrder::FromFile; }

private:
    enum class Outcome { Used, Bad, NoDate };

    struct Columns
    {
        qsizetype timestamp = -1;
        qsizetype value = -1;
    };

    struct HeldRow
    {
        qint64 number = 0;
        QString text;
    };

    std::optional<LogError> readHeader(qint64 number, QStringView line)
    {
        m_delimiter = detectCsvDelimiter(line);
        auto header = splitCsvLine(line, m_delimiter);
        if (!header || header->size() < 2)
            return LogError {QStringLiteral("needs a header row naming at least a timestamp "
                                            "column and a value column (line %1)")
                                 .arg(number),
                             LogRefusal::NoHeader,
                             {},
                             {},
                             number};
        m_header = std::move(*header);
        if (!m_valueColumn.isEmpty()) {
            m_namedColumn = columnNamed(m_valueColumn);
            if (m_namedColumn < 0)
                return noColumn(m_valueColumn);
        }
        if (!m_timestampColumn.isEmpty()) {
            m_namedTimestamp = columnNamed(m_timestampColumn);
            if (m_namedTimestamp < 0)
                return noColumn(m_timestampColumn);
            if (m_namedTimestamp == m_namedColumn)
                return LogError {QStringLiteral("cannot take its times and its values from the "
                                                "one column \"%1\"")
                                     .arg(m_header->at(m_namedColumn)),
                                 LogRefusal::SameColumn, m_header->at(m_namedColumn)};
        }
        return std::nullopt;
    }

    // The header's column of that name: the same text, else the same but for letter case.
    qsizetype columnNamed(const QString &name) const
    {
        qsizetype column = m_header->indexOf(name);
        for (qsizetype i = 0; column < 0 && i < m_header->size(); ++i) {
            if (m_header->at(i).compare(name, Qt::CaseInsensitive) == 0)
                column = i;
        }
        return column;
    }

    LogError noColumn(const QString &name) const
    {
        const QString columns = u'"' + m_header->join(QStringLiteral("\", \"")) + u'"';
        return LogError {
            QStringLiteral("has no column \"%1\"; its columns are %2").arg(name, columns),
            LogRefusal::NoColumn, name, columns};
    }

    std::optional<qint64> dateTime(const QString &text)
    {
        bool orderDependent = false;
        const auto time = parseLogDateTime(text, m_summary.dateOrder, &orderDependent);
        if (time && orderDependent)
            m_sawOrderDependentDate = true;
        return time;
    }

    // The columns come from the first row that shows a date-time (and a number when no column
    // is named) within the header's columns. The rows before it cannot be used; the first few
    // are held to be refused with their reasons once the columns are known.
    bool findColumns(qint64 number, QStringView line, const Sink &sink)
    {
        const auto fields = splitCsvLine(line, m_delimiter);
        Columns columns;
        bool dateSeen = false;
        if (fields && fields->size() <= m_header->size()) {
            if (m_namedTimestamp >= 0) {
                if (m_namedTimestamp < fields->size() && dateTime(fields->at(m_namedTimestamp)))
                    columns.timestamp = m_namedTimestamp;
            } else {
                for (qsizetype i = 0; i < fields->size() && columns.timestamp < 0; ++i) {
                    if (i != m_namedColumn && dateTime(fields->at(i)))
                        columns.timestamp = i;
                }
            }
            dateSeen = columns.timestamp >= 0;
            if (m_namedColumn >= 0) {
                columns.value = m_namedColumn;
            } else {
                for (qsizetype i = 0; dateSeen && columns.value < 0 && i < fields->size(); ++i) {
                    if (i != columns.timestamp && parseNumber(fields->at(i), m_delimiter))
                        columns.value = i;
                }
            }
        }
        if (!dateSeen || columns.value < 0) {
            if (m_heldRows.size() < static_cast<std::size_t>(kReportedBadRows))
                m_heldRows.push_back({number, line.toString()});
            else
                ++m_droppedRows;
            return dateSeen;
        }
        m_columns = columns;
        m_summary.timestampColumn = m_header->at(columns.timestamp);
        m_summary.valueColumn = m_header->at(columns.value);
        for (const HeldRow &held : std::exchange(m_heldRows, {}))
            readRow(held.number, held.text, sink);
        m_summary.badRowCount += std::exchange(m_droppedRows, 0);
        readRow(number, line, sink);
        return true;
    }

    Outcome refuse(BadRow row)
    {
        ++m_summary.badRowCount;
        if (m_summary.firstBadRows.size() < static_cast<std::size_t>(kReportedBadRows))
            m_summary.firstBadRows.push_back(std::move(row));
        return Outcome::Bad;
    }

    Outcome readRow(qint64 number, QStringView line, const Sink &sink)
    {
        const auto fields = splitCsvLine(line, m_delimiter);
        if (!fields)
            return refuse({number, QStringLiteral("a quote is not closed"), BadRowKind::OpenQuote});
        if (fields->size() > m_header->size())
            return refuse({number,
                           QStringLiteral("%1 fields, the header has %2")
                               .arg(fields->size())
                               .arg(m_header->size()),
                           BadRowKind::TooManyFields,
                           {},
                           {},
                           fields->size(),
                           m_header->size()});
        const qsizetype neededFields = std::max(m_columns->timestamp, m_columns->value) + 1;
        if (fields->size() < neededFields)
            return refuse(
                {number,
                 QStringLiteral("%1 fields, %2 needed").arg(fields->size()).arg(neededFields),
                 BadRowKind::TooFewFields,
                 {},
                 {},
                 fields->size(),
                 neededFields});
        const QString &timeText = fields->at(m_columns->timestamp);
        const auto time = dateTime(timeText);
        if (!time) {
            const QString shown = quotedSample(timeText);
            refuse(
                {number,
                 QStringLiteral("no date-time in \"%1\": %2").arg(m_summary.timestampColumn, shown),
                 BadRowKind::NoDateTime, m_summary.timestampColumn, shown});
            return Outcome::NoDate;
        }
        const QString &valueText = fields->at(m_columns->value);
        const auto value = parseNumber(valueText, m_delimiter);
        if (!value) {
            const QString shown = quotedSample(valueText);
            return refuse(
                {number,
                 QStringLiteral("no number in \"%1\": %2").arg(m_summary.valueColumn, shown),
                 BadRowKind::NoNumber, m_summary.valueColumn, shown});
        }
        if (m_lastTimeMs && *time <= *m_lastTimeMs)
            return refuse(
                {number,
                 QStringLiteral("time %1 is not after the row before").arg(timeText.trimmed()),
                 BadRowKind::NotAfterPrevious,
                 {},
                 timeText.trimmed()});
        m_lastTimeMs = *time;
        ++m_summary.sampleCount;
        sink(m_summary.dateOrder, LogSample {*time, *value});
        return Outcome::Used;
    }

    QString m_valueColumn;
    QString m_timestampColumn;
    LogSummary m_summary;
    QChar m_delimiter = u',';
    std::optional<QStringList> m_header;
    qsizetype m_namedColumn = -1;
    qsizetype m_namedTimestamp = -1;
    std::optional<Columns> m_columns;
    std::vector<HeldRow> m_heldRows;
    qint64 m_droppedRows = 0;
    qint64 m_dataRows = 0;
    std::optional<qint64> m_lastTimeMs;
    bool m_sawOrderDependentDate = false;
};

FlowLogReader::FlowLogReader(LogReadOptions options, Sink sink, const QString &timestampColumn)
    : m_sink(std::move(sink)), m_options(std::move(options))
{
    const auto reading = [&](DateOrder order) {
        return std::make_unique<Reading>(m_options.valueColumn, timestampColumn, order);
    };
    if (m_options.dateOrder == DateOrder::FromFile) {
        m_readings.push_back(reading(DateOrder::DayFirst));
        m_readings.push_back(reading(DateOrder::MonthFirst));
    } else {
        m_readings.push_back(reading(m_options.dateOrder));
    }
}

FlowLogReader::~FlowLogReader() = default;

std::optional<LogError> FlowLogReader::add(QByteArrayView bytes)
{
    qsizetype at = 0;
    while (!m_error && at < bytes.size()) {
        if (m_afterCarriageReturn && bytes[at] == '\n') { // the LF of a CR LF
            m_afterCarriageReturn = false;
            ++at;
            continue;
        }
        m_afterCarriageReturn = false;
        qsizetype end = at;
        while (end < bytes.size() && bytes[end] != '\n' && bytes[end] != '\r')
            ++end;
        if (end - at > kMaxLineBytes - m_pending.size()) {
            m_error = LogError {QStringLiteral("is not a text log: line %1 has no line end "
                                               "within %2 bytes")
                                    .arg(m_lineNumber)
                                    .arg(kMaxLineBytes),
                                LogRefusal::NoLineEnd,
                                {},
                                {},
                                m_lineNumber};
            break;
        }
        m_pending.append(bytes.sliced(at, end - at));
        if (end == bytes.size())
            break;
        m_afterCarriageReturn = bytes[end] == '\r';
        readLine(m_pending);
        m_pending.clear();
        ++m_lineNumber;
        at = end + 1;
    }
    return m_error;
}

void FlowLogReader::readLine(QByteArrayView bytes)
{
    QString text = QString::fromUtf8(bytes);
    if (m_lineNumber == 1 && text.startsWith(QChar(0xFEFF))) // a byte order mark of spreadsheets
        text.remove(0, 1);
    if (text.trimmed().isEmpty())
        return;
    std::vector<bool> dated;
    for (const auto &reading : m_readings) {
        dated.push_back(reading->readLine(m_lineNumber, text, m_sink, &m_error));
        if (m_error)
            return;
    }
    if (m_readings.size() != 2)
        return;
    // A date that only one order can read settles the order.
    if (dated[0] != dated[1]) {
        m_readings.erase(m_readings.begin() + (dated[0] ? 1 : 0));
    } else if (m_readings[0]->hasColumns() && m_readings[1]->hasColumns()
               && !m_readings[0]->sawOrderDependentDate()
               && !m_readings[1]->sawOrderDependentDate()) {
        // The timestamps are written without slashes (ISO or dotted), so the order never
        // matters: one reading is enough, and a slash date further on is no date of this log.
        m_readings[0]->readSlashDatesAsNone();
        m_readings.pop_back();
    }
}

std::variant<LogSummary, LogError> FlowLogReader::finish()
{
    if (!m_error && !m_pending.isEmpty()) {
        readLine(m_pending);
        m_pending.clear();
    }
    if (m_error)
        return *m_error;
    if (const auto error = m_readings.front()->finish())
        return *error;
    if (m_readings.size() == 2
        && (m_readings[0]->sawOrderDependentDate() || m_readings[1]->sawOrderDependentDate()))
        return LogError {QStringLiteral("writes dates with slashes that read as day/month and as "
                                        "month/day alike; say which with --day-first or "
                                        "--month-first"),
                         LogRefusal::AmbiguousDateOrder};
    return m_readings.front()->summary();
}

std::variant<FlowLog, LogError> readFlowLog(QByteArrayView data, const LogReadOptions &options)
{
    std::vector<LogSample> dayFirst;
    std::vector<LogSample> monthFirst;
    FlowLogReader reader(options, [&](DateOrder order, const LogSample &sample) {
        (order == DateOrder::MonthFirst ? monthFirst : dayFirst).push_back(sample);
    });
    if (const auto error = reader.add(data))
        return *error;
    auto reading = reader.finish();
    if (const auto *error = std::get_if<LogError>(&reading))
        return *error;
    FlowLog log;
    static_cast<LogSummary &>(log) = std::get<LogSummary>(std::move(reading));
    log.samples = std::move(log.dateOrder == DateOrder::MonthFirst ? monthFirst : dayFirst);
    return log;
}

std::variant<FlowLog, LogError> readFlowLog(QByteArrayView data, const QString &valueColumn)
{
    return readFlowLog(data, LogReadOptions {valueColumn, DateOrder::FromFile});
}
} // namespace zorvane
