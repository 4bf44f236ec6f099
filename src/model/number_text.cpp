#include "number_text.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

namespace zorvane {

namespace {

// numberText() writes this many significant digits.
constexpr int kNumberTextDigits = 15;

bool isSkippedBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n';
}

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// A numeric part short enough for the stack; a longer one is collected again into a string.
struct ShortPart
{
    static constexpr qsizetype kCapacity = 64;
    char chars[kCapacity];
    qsizetype length = 0;
    bool overflowed = false;

    void append(char c)
    {
        if (length == kCapacity)
            overflowed = true;
        else
            chars[length++] = c;
    }
    qsizetype size() const { return length; }
    char back() const { return chars[length - 1]; }
    void resize(qsizetype n) { length = n; }
};

struct LongPart
{
    std::string chars;

    void append(char c) { chars += c; }
    qsizetype size() const { return qsizetype(chars.size()); }
    char back() const { return chars.back(); }
    void resize(qsizetype n) { chars.resize(std::size_t(n)); }
};

// Collects the leading numeric part of a text as plain ASCII into out, blanks removed.
template<typename Part> void collectNumericPart(QStringView text, Part &out)
{
    enum class Stage { Sign, Mantissa, ExponentSign, Exponent } stage = Stage::Sign;
    bool seenPoint = false;
    bool mantissaDigits = false;
    qsizetype beforeExponent = 0;
    for (const QChar c : text) {
        if (isSkippedBlank(c))
            continue;
        const char ascii = static_cast<char>(c.unicode() < 128 ? c.unicode() : 0);
        switch (stage) {
        case Stage::Sign:
            stage = Stage::Mantissa;
            if (ascii == '+' || ascii == '-') {
                out.append(ascii);
                continue;
            }
            [[fallthrough]];
        case Stage::Mantissa:
            if (isDigit(c)) {
                out.append(ascii);
                mantissaDigits = true;
            } else if (ascii == '.' && !seenPoint) {
                out.append(ascii);
                seenPoint = true;
            } else if ((ascii == 'e' || ascii == 'E') && mantissaDigits) {
                beforeExponent = out.size();
                out.append('e');
                stage = Stage::ExponentSign;
            } else {
                return;
            }
            break;
        case Stage::ExponentSign:
            stage = Stage::Exponent;
            if (ascii == '+' || ascii == '-') {
                out.append(ascii);
                continue;
            }
            [[fallthrough]];
        case Stage::Exponent:
            if (!isDigit(c))
                goto done;
            out.append(ascii);
            break;
        }
    }
done:
    // An exponent mark without digits does not count ("1e" reads as 1).
    if (stage == Stage::ExponentSign || (stage == Stage::Exponent && !isDigit(out.back())))
        out.resize(beforeExponent);
}

// The powers of ten that a double holds exactly.
constexpr std::array<double, 23> kExactPowersOfTen
    = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
       1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr std::uint64_t kExactMantissaLimit = std::uint64_t(1) << 53;

// The value of an unsigned decimal "digits[.digits][e[sign]digits]" when it can be had exactly
// without from_chars: a whole number below 2^53 and a power of ten that a double holds are both
// exact, so one multiplication or division rounds once, as from_chars does (Clinger's fast
// path). Nothing when the text is outside that range.
std::optional<double> fastDecimal(const char *first, const char *last)
{
    std::uint64_t mantissa = 0;
    int significantDigits = 0;
    int exponent = 0; // of ten, from the digits after the point and the exponent
    bool afterPoint = false;
    const char *p = first;
    for (; p != last && *p != 'e'; ++p) {
        if (*p == '.') {
            afterPoint = true;
            continue;
        }
        const int digit = *p - '0';
        if (mantissa == 0 && digit == 0) {
            if (afterPoint)
                --exponent;
            continue; // a leading zero adds no digit
        }
        if (++significantDigits > 19)
            return std::nullopt; // might not fit 64 bits
        mantissa = mantissa * 10 + std::uint64_t(digit);
        if (afterPoint)
            --exponent;
    }
    if (mantissa == 0)
        return 0.0; // whatever the exponent says
    if (p != last) {
        ++p; // 'e'
        bool negative = false;
        if (p != last && (*p == '+' || *p == '-'))
            negative = *p++ == '-';
        int written = 0;
        for (; p != last; ++p) {
            if (written > 1000)
                return std::nullopt; // far beyond every double: from_chars tells which end
            written = written * 10 + (*p - '0');
        }
        exponent += negative ? -written : written;
    }
    if (mantissa > kExactMantissaLimit || exponent < -22 || exponent > 22)
        return std::nullopt;
    const double whole = double(mantissa);
    return exponent < 0 ? whole / kExactPowersOfTen[std::size_t(-exponent)]
                        : whole * kExactPowersOfTen[std::size_t(exponent)];
}

// The value of a numeric part as collectNumericPart() collects it, or as to_chars writes one.
double numericPartValue(const char *first, const char *last)
{
    if (first != last && *first == '+')
        ++first;
    const bool negative = first != last && *first == '-';
    if (negative)
        ++first;
    if (first == last || (last - first == 1 && *first == '.') || *first == 'e')
        return 0.0;
    double value = 0.0;
    if (const std::optional<double> fast = fastDecimal(first, last)) {
        value = *fast;
    } else {
        const auto [ptr, ec] = std::from_chars(first, last, value, std::chars_format::general);
        if (ec == std::errc::result_out_of_range) {
            // from_chars leaves the value untouched; tell overflow from underflow by the exponent.
            const char *e = std::find(first, last, 'e');
            const bool underflow = e != last && std::find(e, last, '-') != last;
            value = underflow ? 0.0 : std::numeric_limits<double>::infinity();
        } else if (ec != std::errc()) {
            return 0.0;
        }
        (void)ptr;
    }
    return negative ? -value : value;
}

// numberText's digits for a finite value other than zero, with to_chars' lower-case "e".
struct FifteenDigits
{
    char buffer[32];
    char *end = buffer;

    explicit FifteenDigits(double value)
        : end(std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general,
                            kNumberTextDigits)
                  .ptr)
    { }
};

// The sign of a * b - c for positive a, b and c >= 0, exactly. The product is split into
// p + e = a * b exactly (Dekker's product with Veltkamp's split: Dekker, "A floating-point
// technique for extending the available precision", Numer. Math. 18, 1971), then (p - c) + e:
// when p and c lie within a factor of two, p - c is exact (Sterbenz's lemma) and the one rounding
// of the sum keeps its sign; otherwise p - c is far larger than e and decides alone. (fma() would
// do it in one step, but on this path the library call costs more than the arithmetic.)
int signOfProductLess(double a, double b, double c)
{
    constexpr double kSplitter = 134217729.0; // 2^27 + 1
    const auto split = [](double x, double &high, double &low) {
        const double t = kSplitter * x;
        high = t - (t - x);
        low = x - high;
    };
    double aHigh = 0.0;
    double aLow = 0.0;
    double bHigh = 0.0;
    double bLow = 0.0;
    split(a, aHigh, aLow);
    split(b, bHigh, bLow);
    const double product = a * b;
    const double error = ((aHigh * bHigh - product) + aHigh * bLow + aLow * bHigh) + aLow * bLow;
    const double difference = (product - c) + error;
    return (difference > 0.0) - (difference < 0.0);
}

// The whole number k with k <= magnitude * 10^power < k + 1, exactly; the product must lie well
// inside the range where doubles hold every whole number.
double wholePartOfScaled(double magnitude, double power)
{
    // Truncation is the floor of a positive product, and needs no library call.
    double whole = double(static_cast<std::int64_t>(magnitude * power));
    if (signOfProductLess(magnitude, power, whole) < 0)
        whole -= 1.0;
    else if (signOfProductLess(magnitude, power, whole + 1.0) >= 0)
        whole += 1.0;
    return whole;
}

// The 15 significant digits of a positive magnitude as a whole number k in [1e14, 1e15) and the
// power p with magnitude ~ k / 10^p, when they are worked out exactly.
struct FifteenDigitUnits
{
    double units = 0.0;
    int power = 0;
};

// What numberTextValue() gives for a positive magnitude, worked out without digits where that is
// exact: with 1e14 <= magnitude * 10^p < 1e15 and p a power of ten that a double holds, the 15
// significant digits are the whole number k nearest magnitude * 10^p, and the text reads back as
// k / 10^p rounded once. Nothing for magnitudes outside 1e-8 .. 1e15 and for exact halves, whose
// rounding to_chars decides.
std::optional<FifteenDigitUnits> fifteenDigitUnits(double magnitude)
{
    constexpr double kLowestScaled = 1e14;
    constexpr double kScaledLimit = 1e15;
    // 2^e <= magnitude < 2^(e + 1) from the exponent bits (magnitude is normal here: smaller
    // ones fall outside the powers below), and floor(e * log10(2)) as (e * 78913) >> 18, which
    // holds for |e| < 1650 (78913 / 2^18 = 0.30102920...).
    constexpr int kExponentBias = 1023;
    constexpr int kMantissaBits = 52;
    const int binaryExponent
        = int((std::bit_cast<std::uint64_t>(magnitude) >> kMantissaBits) & 0x7ff) - kExponentBias;
    int power = kNumberTextDigits - 1 - ((binaryExponent * 78913) >> 18);
    for (int tries = 0; tries < 3; ++tries) {
        if (power < 0 || power >= int(kExactPowersOfTen.size()))
            return std::nullopt;
        const double scale = kExactPowersOfTen[std::size_t(power)];
        if (signOfProductLess(magnitude, scale, kLowestScaled) < 0) {
            ++power;
        } else if (signOfProductLess(magnitude, scale, kScaledLimit) >= 0) {
            --power;
        } else {
            double whole = wholePartOfScaled(magnitude, scale);
            const int half = signOfProductLess(magnitude, scale, whole + 0.5);
            if (half == 0)
                return std::nullopt;
            if (half > 0)
                whole += 1.0;
            return FifteenDigitUnits {whole, power};
        }
    }
    return std::nullopt;
}

std::optional<double> fastFifteenDigitValue(double magnitude)
{
    const std::optional<FifteenDigitUnits> units = fifteenDigitUnits(magnitude);
    if (!units)
        return std::nullopt;
    return units->units / kExactPowersOfTen[std::size_t(units->power)];
}

// numberText() of a finite value other than zero as plain decimal digits, the way "%.15g" writes
// it, when fifteenDigitUnits() has its digits and no exponent is written (magnitudes from 1e-4 on);
// a null text otherwise.
QString fastNumberText(double value)
{
    std::optional<FifteenDigitUnits> units = fifteenDigitUnits(std::fabs(value));
    if (!units)
        return {};
    if (units->units == 1e15) { // rounded up to the next power of ten
        units->units = 1e14;
        --units->power;
    }
    const int exponent = kNumberTextDigits - 1 - units->power; // of the first digit
    if (exponent < -4 || exponent >= kNumberTextDigits)
        return {};
    char digits[24];
    char *const digitsEnd
        = std::to_chars(digits, digits + sizeof digits, static_cast<std::uint64_t>(units->units))
              .ptr;
    int significant = static_cast<int>(digitsEnd - digits); // 15
    while (significant > 1 && digits[significant - 1] == '0')
        --significant;
    char16_t text[40];
    int length = 0;
    if (value < 0)
        text[length++] = u'-';
    if (exponent >= 0) {
        for (int i = 0; i <= exponent; ++i)
            text[length++] = char16_t(i < significant ? digits[i] : '0');
        if (significant > exponent + 1) {
            text[length++] = u'.';
            for (int i = exponent + 1; i < significant; ++i)
                text[length++] = char16_t(digits[i]);
        }
    } else {
        text[length++] = u'0';
        text[length++] = u'.';
        for (int i = exponent + 1; i < 0; ++i)
            text[length++] = u'0';
        for (int i = 0; i < significant; ++i)
            text[length++] = char16_t(digits[i]);
    }
    return QString(reinterpret_cast<const QChar *>(text), length);
}

// What roundDecimals() gives for a positive magnitude, without digits where that is exact: below
// 1e9 a double's spacing is under a hundredth of 10^-(decimals + 1), so at most one decimal with
// decimals + 1 places reads back as the value. The shortest form then stands exactly halfway
// when the half step (k + 0.5) / 10^decimals reads back as the value, and otherwise lies on the
// same side of it as the value itself. Nothing outside that range.
std::optional<double> fastRoundedMagnitude(double magnitude, int decimals, TieRule ties)
{
    constexpr double kMagnitudeLimit = 1e9;
    constexpr int kMostDecimals = 4;
    if (decimals < 0 || decimals > kMostDecimals || magnitude >= kMagnitudeLimit)
        return std::nullopt;
    const double scale = kExactPowersOfTen[std::size_t(decimals)];
    double whole = wholePartOfScaled(magnitude, scale);
    // (2k + 1) * 5 / 10^(decimals + 1): both exact, so one rounding, as reading its text does.
    const double halfStep
        = ((2.0 * whole + 1.0) * 5.0) / kExactPowersOfTen[std::size_t(decimals) + 1];
    bool up = false;
    if (halfStep == magnitude)
        up = ties == TieRule::AwayFromZero || std::fmod(whole, 2.0) == 1.0;
    else
        up = signOfProductLess(magnitude, scale, whole + 0.5) > 0;
    if (up)
        whole += 1.0;
    return whole / scale;
}

// The value of a text that is a plain decimal, "[sign]digits[.digits]" up to its end or to a
// character that ends the numeric part, read in one pass when that is exact (see
// fastDecimal()). Nothing for anything else: blanks, an exponent, many digits.
std::optional<double> plainDecimalValue(QStringView text)
{
    const char16_t *p = text.utf16();
    const char16_t *const end = p + text.size();
    bool negative = false;
    if (p != end && (*p == u'-' || *p == u'+'))
        negative = *p++ == u'-';
    std::uint64_t mantissa = 0;
    int significantDigits = 0;
    int exponent = 0;
    bool point = false;
    bool anyDigit = false;
    for (; p != end; ++p) {
        const char16_t c = *p;
        if (c >= u'0' && c <= u'9') {
            anyDigit = true;
            if (point)
                --exponent;
            if (mantissa == 0 && c == u'0')
                continue;
            if (++significantDigits > 19)
                return std::nullopt;
            mantissa = mantissa * 10 + std::uint64_t(c - u'0');
        } else if (c == u'.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    if (p != end && (isSkippedBlank(QChar(*p)) || *p == u'e' || *p == u'E'))
        return std::nullopt; // the numeric part may go on
    if (!anyDigit)
        return 0.0; // "", "-", "." and the like
    if (mantissa > kExactMantissaLimit || exponent < -22)
        return std::nullopt;
    const double value = double(mantissa) / kExactPowersOfTen[std::size_t(-exponent)];
    return negative ? -value : value;
}

} // namespace

double leadingNumber(QStringView text)
{
    if (const std::optional<double> plain = plainDecimalValue(text))
        return *plain;
    ShortPart part;
    collectNumericPart(text, part);
    if (!part.overflowed)
        return numericPartValue(part.chars, part.chars + part.length);
    LongPart longPart;
    collectNumericPart(text, longPart);
    return numericPartValue(longPart.chars.data(), longPart.chars.data() + longPart.chars.size());
}

double numberTextValue(double value)
{
    // The texts that read back as 0: "0", "inf", "-inf", "nan".
    if (!std::isfinite(value) || value == 0.0)
        return 0.0;
    if (const std::optional<double> fast = fastFifteenDigitValue(std::fabs(value)))
        return std::copysign(*fast, value);
    const FifteenDigits digits(value);
    return numericPartValue(digits.buffer, digits.end);
}

QString numberText(double value)
{
    if (std::isnan(value))
        return QStringLiteral("nan");
    if (std::isinf(value))
        return value < 0 ? QStringLiteral("-inf") : QStringLiteral("inf");
    if (value == 0.0)
        return QStringLiteral("0"); // also for -0
    if (QString fast = fastNumberText(value); !fast.isNull())
        return fast;
    FifteenDigits digits(value);
    // to_chars writes "1.5e+20"; the exponent is shown upper-case.
    std::replace(digits.buffer, digits.end, 'e', 'E');
    return QString::fromLatin1(digits.buffer, static_cast<qsizetype>(digits.end - digits.buffer));
}

namespace {

// How a locale writes a fixed-point number with ASCII digits: its marks, and the grouping of the
// whole part (the first group from the right, then every further one; no grouping below
// minimumDigits digits). Taken from the locale's own texts and then checked against QLocale for
// every length of whole part, so a format this does not describe is left to QLocale.
struct FixedFormat
{
    QString decimalPoint;
    QString groupSeparator;
    QString negativeSign;
    int firstGroup = 0; // 0: no grouping
    int furtherGroups = 0;
    int minimumDigits = 0;
};

constexpr int kMostFixedDecimals = 3;
// QLocale writes at most this many digits as they are (beyond, it rounds to fewer).
constexpr double kFixedUnitsLimit = 1e15;

// The rounded magnitude in units of 10^-decimals; nothing when it is outside the range that is
// worked out exactly, or stands exactly halfway (which QLocale rounds its own way).
std::optional<double> fixedUnits(double magnitude, int decimals)
{
    if (decimals < 0 || decimals > kMostFixedDecimals
        || !(magnitude * kExactPowersOfTen[std::size_t(std::max(decimals, 0))] < kFixedUnitsLimit))
        return std::nullopt;
    const double scale = kExactPowersOfTen[std::size_t(decimals)];
    double whole = wholePartOfScaled(magnitude, scale);
    const int half = signOfProductLess(magnitude, scale, whole + 0.5);
    if (half == 0)
        return std::nullopt;
    return half > 0 ? whole + 1.0 : whole;
}

QString formatFixed(const FixedFormat &format, bool negative, double units, int decimals)
{
    char digits[32];
    char *end
        = std::to_chars(digits, digits + sizeof digits, static_cast<std::uint64_t>(units)).ptr;
    int count = static_cast<int>(end - digits);
    // At least one digit before the point.
    char padded[40];
    const int leadingZeros = std::max(0, decimals + 1 - count);
    std::fill(padded, padded + leadingZeros, '0');
    std::copy(digits, end, padded + leadingZeros);
    count += leadingZeros;
    const int wholeDigits = count - decimals;

    // Marks are a few characters each; digits one.
    const qsizetype markChars = std::max(
        {format.negativeSign.size(), format.groupSeparator.size(), format.decimalPoint.size()});
    QString text(count * (1 + markChars) + markChars, Qt::Uninitialized);
    QChar *out = text.data();
    const auto put
        = [&out](const QString &mark) { out = std::copy(mark.cbegin(), mark.cend(), out); };
    if (negative)
        put(format.negativeSign);
    const bool grouped = format.firstGroup > 0 && wholeDigits >= format.minimumDigits;
    for (int i = 0; i < wholeDigits; ++i) {
        *out++ = QLatin1Char(padded[i]);
        const int left = wholeDigits - 1 - i; // digits still to come before the point
        if (grouped && left > 0
            && (left == format.firstGroup
                || (left > format.firstGroup
                    && (left - format.firstGroup) % format.furtherGroups == 0)))
            put(format.groupSeparator);
    }
    if (decimals > 0) {
        put(format.decimalPoint);
        for (int i = wholeDigits; i < count; ++i)
            *out++ = QLatin1Char(padded[i]);
    }
    text.truncate(out - text.constData());
    return text;
}

// The grouping the locale shows on a long whole number ("1,234,567,890,123,456"), counted from the
// right; nothing when it writes that number other than with ASCII digits and one separator.
std::optional<FixedFormat> fixedFormatOf(const QLocale &locale)
{
    constexpr double kProbeWhole = 1234567890123456.0;
    FixedFormat format;
    format.decimalPoint = locale.decimalPoint();
    format.groupSeparator = locale.groupSeparator();
    format.negativeSign = locale.negativeSign();
    const QString probe = locale.toString(kProbeWhole, 'f', 0);
    std::vector<int> groups; // lengths of the digit runs from the right
    int run = 0;
    for (qsizetype i = probe.size(); i > 0;) {
        if (probe.at(i - 1) >= u'0' && probe.at(i - 1) <= u'9') {
            ++run;
            --i;
        } else if (!format.groupSeparator.isEmpty()
                   && QStringView(probe).first(i).endsWith(format.groupSeparator)) {
            groups.push_back(run);
            run = 0;
            i -= format.groupSeparator.size();
        } else {
            return std::nullopt;
        }
    }
    if (!groups.empty()) {
        format.firstGroup = groups.front();
        format.furtherGroups = groups.size() > 1 ? groups[1] : format.firstGroup;
        if (format.firstGroup < 1 || format.furtherGroups < 1)
            return std::nullopt;
        // The shortest whole part that is grouped.
        format.minimumDigits = format.firstGroup + 1;
        const QString shortest = locale.toString(std::pow(10.0, format.firstGroup), 'f', 0);
        if (!shortest.contains(format.groupSeparator))
            ++format.minimumDigits;
    }
    // Every length of whole part, both signs and every number of decimals, as QLocale writes it.
    const char kDigits[] = "9876543210123456";
    for (int length = 1; length <= 15; ++length) {
        for (int decimals = 0; decimals <= kMostFixedDecimals; ++decimals) {
            // Whole digits, then decimals digits 1, 2, 3: exact in units of 10^-decimals.
            double units = 0;
            for (int i = 0; i < length; ++i)
                units = units * 10 + (kDigits[i] - '0');
            for (int i = 1; i <= decimals; ++i)
                units = units * 10 + i;
            if (units >= kFixedUnitsLimit)
                continue;
            const double value = units / kExactPowersOfTen[std::size_t(decimals)];
            for (const bool negative : {false, true}) {
                const std::optional<double> exact = fixedUnits(value, decimals);
                if (!exact
                    || formatFixed(format, negative, *exact, decimals)
                        != locale.toString(negative ? -value : value, 'f', decimals))
                    return std::nullopt;
            }
        }
    }
    return format;
}

} // namespace

QString localeFixedText(double value, int decimals, const QLocale &locale)
{
    // The format of the last locale asked about: a memo of what QLocale answers, never a setting.
    struct Memo
    {
        QLocale locale;
        std::optional<FixedFormat> format;
    };
    thread_local std::optional<Memo> memo;
    if (!memo || !(memo->locale == locale))
        memo = Memo {locale, fixedFormatOf(locale)};
    if (memo->format && std::isfinite(value)) {
        const std::optional<double> units = fixedUnits(std::fabs(value), decimals);
        if (units && *units > 0.0)
            return formatFixed(*memo->format, std::signbit(value), *units, decimals);
    }
    return locale.toString(value, 'f', decimals);
}

double roundDecimals(double value, int decimals, TieRule ties)
{
    if (!std::isfinite(value) || value == 0.0)
        return value;
    if (const std::optional<double> fast = fastRoundedMagnitude(std::fabs(value), decimals, ties))
        return std::copysign(*fast, value);
    // Shortest round-trip form in scientific notation: d.dddde+XX
    char sci[64];
    const char *const sciEnd
        = std::to_chars(sci, sci + sizeof sci, std::fabs(value), std::chars_format::scientific).ptr;
    const char *const ePos = std::find(static_cast<const char *>(sci), sciEnd, 'e');
    // The significant digits without the point: at most 17 for a shortest form.
    char digits[24];
    int digitCount = 0;
    for (const char *p = sci; p != ePos; ++p) {
        if (*p != '.')
            digits[digitCount++] = *p;
    }
    int exponent = 0;
    const char *exponentText = ePos + 1;
    if (exponentText != sciEnd && *exponentText == '+')
        ++exponentText;
    std::from_chars(exponentText, sciEnd, exponent);
    const long kept = static_cast<long>(exponent) + 1 + decimals; // digits before the cut
    if (kept >= digitCount)
        return value; // already short enough
    if (kept < 0)
        return std::copysign(0.0, value);

    const char cutDigit = digits[kept];
    const bool restNonZero
        = std::any_of(digits + kept + 1, digits + digitCount, [](char d) { return d != '0'; });
    // The kept digits as a number; "0" when none is kept.
    unsigned long long whole = 0;
    for (long i = 0; i < kept; ++i)
        whole = whole * 10 + static_cast<unsigned long long>(digits[i] - '0');
    bool up = false;
    if (cutDigit > '5' || (cutDigit == '5' && restNonZero)) {
        up = true;
    } else if (cutDigit == '5') {
        up = ties == TieRule::AwayFromZero || whole % 2 == 1;
    }
    if (up)
        ++whole;
    // whole * 10^-decimals, read as a decimal text so the result is the double nearest the
    // decimal.
    char text[48];
    char *end = std::to_chars(text, text + 24, whole).ptr;
    *end++ = 'e';
    end = std::to_chars(end, text + sizeof text, -decimals).ptr;
    double rounded = 0.0;
    if (const std::optional<double> fast = fastDecimal(text, end))
        rounded = *fast;
    else
        std::from_chars(text, end, rounded);
    return std::copysign(rounded, value);
}

} // namespace zorvane
