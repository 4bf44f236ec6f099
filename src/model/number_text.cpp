#include "number_text.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <system_error>

namespace zorvane {

namespace {

bool isSkippedBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n';
}

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// Collects the leading numeric part of a text as plain ASCII, blanks removed.
std::string leadingNumericPart(QStringView text)
{
    std::string out;
    enum class Stage { Sign, Mantissa, ExponentSign, Exponent } stage = Stage::Sign;
    bool seenPoint = false;
    bool mantissaDigits = false;
    std::size_t beforeExponent = 0;
    for (const QChar c : text) {
        if (isSkippedBlank(c))
            continue;
        const char ascii = static_cast<char>(c.unicode() < 128 ? c.unicode() : 0);
        switch (stage) {
        case Stage::Sign:
            stage = Stage::Mantissa;
            if (ascii == '+' || ascii == '-') {
                out += ascii;
                continue;
            }
            [[fallthrough]];
        case Stage::Mantissa:
            if (isDigit(c)) {
                out += ascii;
                mantissaDigits = true;
            } else if (ascii == '.' && !seenPoint) {
                out += ascii;
                seenPoint = true;
            } else if ((ascii == 'e' || ascii == 'E') && mantissaDigits) {
                beforeExponent = out.size();
                out += 'e';
                stage = Stage::ExponentSign;
            } else {
                return out;
            }
            break;
        case Stage::ExponentSign:
            stage = Stage::Exponent;
            if (ascii == '+' || ascii == '-') {
                out += ascii;
                continue;
            }
            [[fallthrough]];
        case Stage::Exponent:
            if (!isDigit(c))
                goto done;
            out += ascii;
            break;
        }
    }
done:
    // An exponent mark without digits does not count ("1e" reads as 1).
    if (stage == Stage::ExponentSign || (stage == Stage::Exponent && !isDigit(QChar(out.back()))))
        out.resize(beforeExponent);
    return out;
}

} // namespace

double leadingNumber(QStringView text)
{
    std::string part = leadingNumericPart(text);
    if (!part.empty() && part.front() == '+')
        part.erase(0, 1);
    const bool negative = !part.empty() && part.front() == '-';
    const std::string unsignedPart = negative ? part.substr(1) : part;
    if (unsignedPart.empty() || unsignedPart == "." || unsignedPart.front() == 'e')
        return 0.0;
    double value = 0.0;
    const char *first = unsignedPart.data();
    const char *last = first + unsignedPart.size();
    const auto [ptr, ec] = std::from_chars(first, last, value, std::chars_format::general);
    if (ec == std::errc::result_out_of_range) {
        // from_chars leaves the value untouched; tell overflow from underflow by the exponent.
        const auto e = unsignedPart.find('e');
        const bool underflow
            = e != std::string::npos && unsignedPart.find('-', e) != std::string::npos;
        value = underflow ? 0.0 : std::numeric_limits<double>::infinity();
    } else if (ec != std::errc()) {
        return 0.0;
    }
    (void)ptr;
    return negative ? -value : value;
}

QString numberText(double value)
{
    if (std::isnan(value))
        return QStringLiteral("nan");
    if (std::isinf(value))
        return value < 0 ? QStringLiteral("-inf") : QStringLiteral("inf");
    if (value == 0.0)
        return QStringLiteral("0"); // also for -0
    char buffer[64];
    const auto result
        = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
    QString text = QString::fromLatin1(buffer, static_cast<qsizetype>(result.ptr - buffer));
    // to_chars writes "1.5e+20"; the exponent is shown upper-case.
    text.replace(u'e', u'E');
    return text;
}

double roundDecimals(double value, int decimals, TieRule ties)
{
    if (!std::isfinite(value) || value == 0.0)
        return value;
    // Shortest round-trip form in scientific notation: d.dddde+XX
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                      std::chars_format::scientific);
    const std::string sci(buffer, result.ptr);
    const auto ePos = sci.find('e');
    std::string digits = sci.substr(0, ePos);
    if (digits.size() > 1)
        digits.erase(1, 1); // drop the point
    const int exponent = std::stoi(sci.substr(ePos + 1));
    const long kept = static_cast<long>(exponent) + 1 + decimals; // digits before the cut
    if (kept >= static_cast<long>(digits.size()))
        return value; // already short enough
    if (kept < 0)
        return std::copysign(0.0, value);

    const char cutDigit = digits[static_cast<std::size_t>(kept)];
    const bool restNonZero
        = digits.find_first_not_of('0', static_cast<std::size_t>(kept) + 1) != std::string::npos;
    const std::string keptDigits
        = kept > 0 ? digits.substr(0, static_cast<std::size_t>(kept)) : std::string(1, '0');
    bool up = false;
    if (cutDigit > '5' || (cutDigit == '5' && restNonZero)) {
        up = true;
    } else if (cutDigit == '5') {
        up = ties == TieRule::AwayFromZero || ((keptDigits.back() - '0') % 2 == 1);
    }
    // keptDigits holds at most 17 digits here (the shortest form never has more).
    unsigned long long whole = std::stoull(keptDigits);
    if (up)
        ++whole;
    // whole * 10^-decimals, parsed from text so the result is the double nearest the decimal.
    char text[48];
    char *end = std::to_chars(text, text + 24, whole).ptr;
    *end++ = 'e';
    end = std::to_chars(end, text + sizeof text, -decimals).ptr;
    double rounded = 0.0;
    std::from_chars(text, end, rounded);
    return std::copysign(rounded, value);
}

} // namespace zorvane
