#include "flow_log.h"

#include <QString>
#include <QStringList>

#include <cmath>

namespace zorvane::cli {

namespace {

constexpr qint64 kMsPerSecond = 1000;
constexpr qint64 kMsPerMinute = 60 * kMsPerSecond;
constexpr qint64 kMsPerHour = 60 * kMsPerMinute;
constexpr qint64 kMsPerDay = 24 * kMsPerHour;

// Days from 1970-01-01 to a date of the proleptic Gregorian calendar (H. Hinnant's
// days_from_civil, http://howardhinnant.github.io/date_algorithms.html).
qint64 daysFromCivil(qint64 year, int month, int day)
{
    year -= month <= 2 ? 1 : 0;
    const qint64 era = (year >= 0 ? year : year - 399) / 400;
    const qint64 yearOfEra = year - era * 400;
    const qint64 dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const qint64 dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

bool isLeapYear(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int daysInMonth(int year, int month)
{
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && isLeapYear(year) ? 29 : kDays[month - 1];
}

// Reads fixed-width digit groups from the front of a text.
class DigitCursor
{
public:
    explicit DigitCursor(QStringView text) : m_text(text) { }

    bool atEnd() const { return m_at >= m_text.size(); }
    QChar peek() const { return atEnd() ? QChar() : m_text.at(m_at); }
    bool skip(QChar c)
    {
        if (peek() != c)
            return false;
        ++m_at;
        return true;
    }
    std::optional<int> digits(int count)
    {
        int value = 0;
        for (int i = 0; i < count; ++i) {
            const QChar c = peek();
            if (c < u'0' || c > u'9')
                return std::nullopt;
            value = value * 10 + (c.unicode() - u'0');
            ++m_at;
        }
        return value;
    }
    // Fraction digits after a decimal mark, as milliseconds (further digits are cut off).
    std::optional<int> fractionMs()
    {
        int ms = 0;
        int count = 0;
        for (; peek() >= u'0' && peek() <= u'9'; ++m_at, ++count) {
            if (count < 3)
                ms = ms * 10 + (peek().unicode() - u'0');
        }
        if (count == 0)
            return std::nullopt;
        for (int i = count; i < 3; ++i)
            ms *= 10;
        return ms;
    }

private:
    QStringView m_text;
    qsizetype m_at = 0;
};

// The offset's milliseconds east of UTC, or nothing when the rest of the text is not one.
std::optional<qint64> parseOffset(DigitCursor &cursor)
{
    if (cursor.atEnd())
        return 0;
    if (cursor.skip(u'Z') || cursor.skip(u'z'))
        return cursor.atEnd() ? std::optional<qint64>(0) : std::nullopt;
    int sign = 0;
    if (cursor.skip(u'+'))
        sign = 1;
    else if (cursor.skip(u'-') || cursor.skip(QChar(0x2212))) // the minus sign, as ISO writes it
        sign = -1;
    else
        return std::nullopt;
    const auto hours = cursor.digits(2);
    if (!hours || *hours > 23)
        return std::nullopt;
    int minutes = 0;
    if (!cursor.atEnd()) {
        cursor.skip(u':');
        const auto parsed = cursor.digits(2);
        if (!parsed || *parsed > 59)
            return std::nullopt;
        minutes = *parsed;
    }
    if (!cursor.atEnd())
        return std::nullopt;
    return sign * (*hours * kMsPerHour + minutes * kMsPerMinute);
}

// Splits one CSV line; quoted fields may hold the delimiter and doubled quotes. Unquoted fields
// lose their surrounding blanks. Nothing when a quote is left open.
std::optional<QStringList> splitFields(QStringView line, QChar delimiter)
{
    QStringList fields;
    QString field;
    bool quoted = false;
    bool wasQuoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line.at(i);
        if (quoted) {
            if (c != u'"') {
                field += c;
            } else if (i + 1 < line.size() && line.at(i + 1) == u'"') {
                field += c;
                ++i;
            } else {
                quoted = false;
            }
        } else if (c == delimiter) {
            fields << (wasQuoted ? field : field.trimmed());
            field.clear();
            wasQuoted = false;
        } else if (c == u'"' && field.trimmed().isEmpty()) {
            field.clear();
            quoted = true;
            wasQuoted = true;
        } else {
            field += c;
        }
    }
    if (quoted)
        return std::nullopt;
    fields << (wasQuoted ? field : field.trimmed());
    return fields;
}

// The delimiter the header row uses most: comma, semicolon or tab, in that order on a tie.
QChar detectDelimiter(QStringView header)
{
    const QChar candidates[] = {u',', u';', u'\t'};
    QChar best = candidates[0];
    qsizetype bestCount = 0;
    for (const QChar candidate : candidates) {
        const qsizetype count = splitFields(header, candidate).value_or(QStringList()).size() - 1;
        if (count > bestCount) {
            best = candidate;
            bestCount = count;
        }
    }
    return best;
}

std::optional<double> parseNumber(const QString &text)
{
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

struct Line
{
    int number = 0;
    QStringView text;
};

// The log's lines without their line ends (LF, CR LF or CR), blank lines left out.
std::vector<Line> splitLines(QStringView text)
{
    std::vector<Line> lines;
    int number = 1;
    qsizetype start = 0;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        const bool end = i == text.size();
        if (!end && text.at(i) != u'\n' && text.at(i) != u'\r')
            continue;
        const QStringView line = text.mid(start, i - start);
        if (!line.trimmed().isEmpty())
            lines.push_back({number, line});
        if (!end && text.at(i) == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n')
            ++i;
        start = i + 1;
        ++number;
    }
    return lines;
}

QString quotedSample(const QString &text)
{
    constexpr qsizetype kShownChars = 40;
    return u'"'
        + (text.size() > kShownChars ? text.left(kShownChars) + QStringLiteral("...") : text)
        + u'"';
}

struct Columns
{
    qsizetype timestamp = -1;
    qsizetype value = -1;
};

// The columns, from the first data row that shows a timestamp (and a number when no column is
// named); nothing when no row does.
std::optional<Columns> findColumns(const std::vector<Line> &dataLines, QChar delimiter,
                                   qsizetype namedColumn)
{
    for (const Line &line : dataLines) {
        const auto fields = splitFields(line.text, delimiter);
        if (!fields)
            continue;
        Columns columns;
        for (qsizetype i = 0; i < fields->size() && columns.timestamp < 0; ++i) {
            if (i != namedColumn && parseIsoDateTime(fields->at(i)))
                columns.timestamp = i;
        }
        if (columns.timestamp < 0)
            continue;
        if (namedColumn >= 0) {
            columns.value = namedColumn;
            return columns;
        }
        for (qsizetype i = 0; i < fields->size(); ++i) {
            if (i != columns.timestamp && parseNumber(fields->at(i))) {
                columns.value = i;
                return columns;
            }
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<qint64> parseIsoDateTime(QStringView text)
{
    DigitCursor cursor(text.trimmed());
    const auto year = cursor.digits(4);
    if (!year || !cursor.skip(u'-'))
        return std::nullopt;
    const auto month = cursor.digits(2);
    if (!month || *month < 1 || *month > 12 || !cursor.skip(u'-'))
        return std::nullopt;
    const auto day = cursor.digits(2);
    if (!day || *day < 1 || *day > daysInMonth(*year, *month))
        return std::nullopt;
    qint64 ms = daysFromCivil(*year, *month, *day) * kMsPerDay;
    if (cursor.atEnd())
        return ms;
    if (!cursor.skip(u'T') && !cursor.skip(u't') && !cursor.skip(u' '))
        return std::nullopt;
    const auto hour = cursor.digits(2);
    if (!hour || *hour > 23 || !cursor.skip(u':'))
        return std::nullopt;
    const auto minute = cursor.digits(2);
    if (!minute || *minute > 59)
        return std::nullopt;
    ms += *hour * kMsPerHour + *minute * kMsPerMinute;
    if (cursor.skip(u':')) {
        const auto second = cursor.digits(2);
        if (!second || *second > 59)
            return std::nullopt;
        ms += *second * kMsPerSecond;
        if (cursor.skip(u'.') || cursor.skip(u',')) {
            const auto fraction = cursor.fractionMs();
            if (!fraction)
                return std::nullopt;
            ms += *fraction;
        }
    }
    const auto offset = parseOffset(cursor);
    if (!offset)
        return std::nullopt;
    return ms - *offset;
}

std::variant<FlowLog, LogError> readFlowLog(QByteArrayView data, const QString &valueColumn)
{
    QString text = QString::fromUtf8(data);
    if (text.startsWith(QChar(0xFEFF))) // a byte order mark some spreadsheets write
        text.remove(0, 1);
    const std::vector<Line> lines = splitLines(text);
    if (lines.empty())
        return LogError {QStringLiteral("is empty")};

    const QChar delimiter = detectDelimiter(lines.front().text);
    const auto header = splitFields(lines.front().text, delimiter);
    if (!header || header->size() < 2)
        return LogError {QStringLiteral("needs a header row naming at least a timestamp column "
                                        "and a value column (line %1)")
                             .arg(lines.front().number)};
    const std::vector<Line> dataLines(lines.begin() + 1, lines.end());
    if (dataLines.empty())
        return LogError {QStringLiteral("has no rows below its header")};

    qsizetype namedColumn = -1;
    if (!valueColumn.isEmpty()) {
        namedColumn = header->indexOf(valueColumn.trimmed());
        for (qsizetype i = 0; namedColumn < 0 && i < header->size(); ++i) {
            if (header->at(i).compare(valueColumn.trimmed(), Qt::CaseInsensitive) == 0)
                namedColumn = i;
        }
        if (namedColumn < 0)
            return LogError {
                QStringLiteral("has no column \"%1\"; its columns are %2")
                    .arg(valueColumn, u'"' + header->join(QStringLiteral("\", \"")) + u'"')};
    }
    const auto columns = findColumns(dataLines, delimiter, namedColumn);
    if (!columns)
        return LogError {namedColumn >= 0
                             ? QStringLiteral("has no row with an ISO 8601 date-time beside "
                                              "column \"%1\"")
                                   .arg(header->at(namedColumn))
                             : QStringLiteral("has no row with both an ISO 8601 date-time "
                                              "and a number")};

    FlowLog log;
    log.timestampColumn = header->at(columns->timestamp);
    log.valueColumn = header->at(columns->value);
    log.samples.reserve(dataLines.size());
    const auto refuse = [&log](int line, QString reason) {
        ++log.badRowCount;
        if (log.firstBadRows.size() < static_cast<std::size_t>(kReportedBadRows))
            log.firstBadRows.push_back({line, std::move(reason)});
    };
    const qsizetype neededFields = std::max(columns->timestamp, columns->value) + 1;
    for (const Line &line : dataLines) {
        const auto fields = splitFields(line.text, delimiter);
        if (!fields) {
            refuse(line.number, QStringLiteral("a quote is not closed"));
            continue;
        }
        if (fields->size() < neededFields) {
            refuse(line.number,
                   QStringLiteral("%1 fields, %2 needed").arg(fields->size()).arg(neededFields));
            continue;
        }
        const QString &timeText = fields->at(columns->timestamp);
        const auto time = parseIsoDateTime(timeText);
        if (!time) {
            refuse(line.number,
                   QStringLiteral("no date-time in \"%1\": %2")
                       .arg(log.timestampColumn, quotedSample(timeText)));
            continue;
        }
        const QString &valueText = fields->at(columns->value);
        const auto value = parseNumber(valueText);
        if (!value) {
            refuse(line.number,
                   QStringLiteral("no number in \"%1\": %2")
                       .arg(log.valueColumn, quotedSample(valueText)));
            continue;
        }
        if (!log.samples.empty() && *time <= log.samples.back().timeMs) {
            refuse(line.number,
                   QStringLiteral("time %1 is not after the row before").arg(timeText.trimmed()));
            continue;
        }
        log.samples.push_back({*time, *value});
    }
    return log;
}

} // namespace zorvane::cli
