#include "windows1252.h"

#include <array>

namespace zorvane {

namespace {

// Bytes 80 to 9F; the rest of the upper half (A0 to FF) is Latin-1 and maps to itself.
constexpr std::array<char16_t, 32> kHighControlBlock = {
    u'\u20AC', u'\u0081', u'\u201A', u'\u0192', u'\u201E', u'\u2026', u'\u2020', u'\u2021',
    u'\u02C6', u'\u2030', u'\u0160', u'\u2039', u'\u0152', u'\u008D', u'\u017D', u'\u008F',
    u'\u0090', u'\u2018', u'\u2019', u'\u201C', u'\u201D', u'\u2022', u'\u2013', u'\u2014',
    u'\u02DC', u'\u2122', u'\u0161', u'\u203A', u'\u0153', u'\u009D', u'\u017E', u'\u0178',
};
constexpr unsigned kBlockStart = 0x80;
constexpr unsigned kBlockEnd = 0xA0; // first byte after the block
constexpr unsigned kByteLimit = 0x100;

} // namespace

QString decodeWindows1252(QByteArrayView bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    QChar *out = text.data();
    for (const char byte : bytes) {
        const auto value = static_cast<unsigned char>(byte);
        *out++ = (value >= kBlockStart && value < kBlockEnd)
            ? QChar(kHighControlBlock[value - kBlockStart])
            : QChar(char16_t(value));
    }
    return text;
}

std::optional<char> encodeWindows1252(char32_t codePoint)
{
    if (codePoint < kBlockStart || (codePoint >= kBlockEnd && codePoint < kByteLimit))
        return static_cast<char>(codePoint);
    for (unsigned i = 0; i < kHighControlBlock.size(); ++i) {
        if (kHighControlBlock[i] == codePoint)
            return static_cast<char>(kBlockStart + i);
    }
    return std::nullopt;
}

} // namespace zorvane
