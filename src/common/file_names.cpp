#include "file_names.h"

#include <QStringDecoder>

namespace zorvane {

namespace {

constexpr char16_t kKeptByteBase = 0xDC00;
constexpr char16_t kFirstKeptByte = 0xDC80; // bytes below 0x80 are always valid UTF-8
constexpr char16_t kLastKeptByte = 0xDCFF;

// The length of the valid UTF-8 sequence at the start of bytes, or 0 when there is none
// (a stray continuation byte, an overlong form, a surrogate, beyond U+10FFFF, cut short).
qsizetype validSequenceLength(QByteArrayView bytes)
{
    const auto byte = [&](qsizetype i) { return static_cast<unsigned char>(bytes[i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80)
        return 1;
    qsizetype length = 0;
    char32_t codePoint = 0;
    char32_t smallest = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        codePoint = lead & 0x1F;
        smallest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        codePoint = lead & 0x0F;
        smallest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        codePoint = lead & 0x07;
        smallest = 0x10000;
    } else {
        return 0;
    }
    if (bytes.size() < length)
        return 0;
    for (qsizetype i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80)
            return 0;
        codePoint = (codePoint << 6) | (byte(i) & 0x3F);
    }
    const bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
    if (codePoint < smallest || surrogate || codePoint > 0x10FFFF)
        return 0;
    return length;
}

// Valid UTF-8 as text, every character kept: QString::fromUtf8 drops a byte order mark (U+FEFF)
// that starts the bytes, which in a name is a character like any other.
QString utf8Text(QByteArrayView bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    return decoder.decode(bytes);
}

bool isKeptByte(const QString &name, qsizetype i)
{
    const char16_t c = name.at(i).unicode();
    return c >= kFirstKeptByte && c <= kLastKeptByte
        && (i == 0 || !name.at(i - 1).isHighSurrogate());
}

} // namespace

QString decodeFileName(QByteArrayView bytes)
{
    QString name;
    qsizetype validStart = 0;
    qsizetype i = 0;
    while (i < bytes.size()) {
        const qsizetype length = validSequenceLength(bytes.sliced(i));
        if (length > 0) {
            i += length;
            continue;
        }
        name += utf8Text(bytes.sliced(validStart, i - validStart));
        name += QChar(char16_t(kKeptByteBase + static_cast<unsigned char>(bytes[i])));
        validStart = ++i;
    }
    name += utf8Text(bytes.sliced(validStart));
    return name;
}

QByteArray encodeFileName(const QString &name)
{
    QByteArray bytes;
    qsizetype textStart = 0;
    for (qsizetype i = 0; i < name.size(); ++i) {
        if (!isKeptByte(name, i))
            continue;
        bytes += QStringView(name).sliced(textStart, i - textStart).toUtf8();
        bytes += char(name.at(i).unicode() - kKeptByteBase);
        textStart = i + 1;
    }
    bytes += QStringView(name).sliced(textStart).toUtf8();
    return bytes;
}

bool hasKeptBytes(const QString &name)
{
    for (qsizetype i = 0; i < name.size(); ++i) {
        if (isKeptByte(name, i))
            return true;
    }
    return false;
}

QString shownFileName(const QString &name)
{
    if (!hasKeptBytes(name))
        return name;
    QString shown = name;
    for (qsizetype i = 0; i < shown.size(); ++i) {
        if (isKeptByte(name, i))
            shown[i] = QChar::ReplacementCharacter;
    }
    return shown;
}

} // namespace zorvane
