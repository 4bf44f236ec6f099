#include "log_date_time.h"

#include <QChar>
#include <QDate>

namespace zorvane {

namespace {

constexpr qint64 kMsPerSecond = 1000;
constexpr qint64 kMsPerMinute = 60 * kMsPerSecond;
constexpr qint64 kMsPerHour = 60 * kMsPerMinute;
constexpr qint64 kMsPerDay = 24 * kMsPerHour;
const QDate kEpoch(1970, 1, 1);

// A date of the proleptic Gregorian calendar as QDate counts it. The four-digit years of a log
// run from 0000, and QDate has no year 0: astronomical year 0 is its year -1 (1 BC).
QDate calendarDate(int year, int month, int day)
{
    return QDate(year > 0 ? year : year - 1, month, day);
}

// Days from 1970-01-01 to a valid date.
qint64 daysSinceEpoch(const QDate &date)
{
    return date.toJulianDay() - kEpoch.toJulianDay();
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
    // One to maxCount digits, as many as stand there.
    std::optional<int> someDigits(int maxCount)
    {
        int value = 0;
        int count = 0;
        for (; count < maxCount && peek() >= u'0' && peek() <= u'9'; ++m_at, ++count)
            value = value * 10 + (peek().unicode() - u'0');
        if (count == 0)
            return std::nullopt;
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

// A clock time, "08:15", "08:15:30" or "08:15:30.250" (a comma may stand for the point), as
// milliseconds of the day; with oneDigitHour "8:15" too. Leaves the cursor after it.
std::optional<qint64> parseClock(DigitCursor &cursor, bool oneDigitHour)
{
    const auto hour = oneDigitHour ? cursor.someDigits(2) : cursor.digits(2);
    if (!hour || *hour > 23 || !cursor.skip(u':'))
        return std::nullopt;
    const auto minute = cursor.digits(2);
    if (!minute || *minute > 59)
        return std::nullopt;
    qint64 ms = *hour * kMsPerHour + *minute * kMsPerMinute;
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
    return ms;
}

// "8:15", "08:15:30" or "08:15:30.250" to the end of the text, as milliseconds of the day.
std::optional<qint64> parseTimeOfDay(DigitCursor &cursor)
{
    const auto ms = parseClock(cursor, true);
    if (!ms || !cursor.atEnd())
        return std::nullopt;
    return ms;
}

// "01.03.2024 08:15" (day first) or "01/03/2024 08:15" (in the given order).
std::optional<qint64> parseRegionalDateTime(QStringView text, DateOrder order, bool *slashed)
{
    DigitCursor cursor(text);
    const auto first = cursor.someDigits(2);
    if (!first)
        return std::nullopt;
    const QChar separator = cursor.peek();
    if (separator != u'.' && separator != u'/')
        return std::nullopt;
    cursor.skip(separator);
    const auto second = cursor.someDigits(2);
    if (!second || !cursor.skip(separator))
        return std::nullopt;
    const auto year = cursor.digits(4);
    if (!year)
        return std::nullopt;
    const bool slash = separator == u'/';
    if (slashed)
        *slashed = slash;
    if (slash && order == DateOrder::FromFile)
        return std::nullopt;
    const bool monthFirst = slash && order == DateOrder::MonthFirst;
    const int day = monthFirst ? *second : *first;
    const int month = monthFirst ? *first : *second;
    const QDate date = calendarDate(*year, month, day);
    if (!date.isValid())
        return std::nullopt;
    qint64 ms = daysSinceEpoch(date) * kMsPerDay;
    if (cursor.atEnd())
        return ms;
    if (!cursor.skip(u' '))
        return std::nullopt;
    while (cursor.skip(u' ')) { }
    const auto time = parseTimeOfDay(cursor);
    if (!time)
        return std::nullopt;
    return ms + *time;
}
} // namespace

std::optional<qint64> parseIsoDateTime(QStringView text)
{
    DigitCursor cursor(text.trimmed());
    const auto year = cursor.digits(4);
    if (!year || !cursor.skip(u'-'))
        return std::nullopt;
    const auto month = cursor.digits(2);
    if (!month || !cursor.skip(u'-'))
        return std::nullopt;
    const auto day = cursor.digits(2);
    if (!day)
        return std::nullopt;
    const QDate date = calendarDate(*year, *month, *day);
    if (!date.isValid())
        return std::nullopt;
    qint64 ms = daysSinceEpoch(date) * kMsPerDay;
    if (cursor.atEnd())
        return ms;
    if (!cursor.skip(u'T') && !cursor.skip(u't') && !cursor.skip(u' '))
        return std::nullopt;
    const auto clock = parseClock(cursor, false);
    if (!clock)
        return std::nullopt;
    ms += *clock;
    const auto offset = parseOffset(cursor);
    if (!offset)
        return std::nullopt;
    return ms - *offset;
}

std::optional<qint64> parseLogDateTime(QStringView text, DateOrder order, bool *orderDependent)
{
    if (orderDependent)
        *orderDependent = false;
    const QStringView trimmed = text.trimmed();
    if (const auto iso = parseIsoDateTime(trimmed))
        return iso;
    return parseRegionalDateTime(trimmed, order, orderDependent);
}

} // namespace zorvane
