// Feeds arbitrary bytes, as a file name the system hands over, to the kept-bytes name encoding
// (common/file_names.h) that both commands use for names from the command line and the project
// lists. Beyond never crashing:
// - decoding and encoding give back the very bytes, whole and when the name is made of two pieces
//   decoded apart and joined (a folder and a name, split anywhere);
// - a name keeps bytes exactly when the bytes are not valid UTF-8, and valid UTF-8 decodes to
//   its characters, a leading byte order mark included;
// - the shown name has the same length, a replacement character where a byte is kept and the
//   name's own character elsewhere, keeps no bytes, and is valid UTF-8 as it is written out.
//
// The first byte steers where the name is split.

#include "common/file_names.h"

#include <QStringDecoder>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

using namespace zorvane;

namespace {

// A breached invariant: names its line and aborts, which the fuzzer reports with the input.
void check(bool condition, unsigned line = __builtin_LINE())
{
    if (condition)
        return;
    std::fprintf(stderr, "invariant of line %u does not hold\n", line);
    std::abort();
}

bool validUtf8(QByteArrayView bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder.decode(bytes);
    return !decoder.hasError();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const QByteArrayView bytes(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    const QString name = decodeFileName(bytes);
    check(encodeFileName(name) == bytes);

    const bool valid = validUtf8(bytes);
    check(hasKeptBytes(name) == !valid);
    if (valid) {
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
        check(name == utf8.decode(bytes));
    }

    const qsizetype split = bytes.size() * data[0] / 255;
    const QString joined = decodeFileName(bytes.first(split)) + decodeFileName(bytes.sliced(split));
    check(encodeFileName(joined) == bytes);

    const QString shown = shownFileName(name);
    check(shown.size() == name.size());
    check(!hasKeptBytes(shown));
    check(validUtf8(shown.toUtf8()));
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char16_t c = name.at(i).unicode();
        const bool kept
            = c >= 0xDC80 && c <= 0xDCFF && !(i > 0 && name.at(i - 1).isHighSurrogate());
        check(shown.at(i) == (kept ? QChar(QChar::ReplacementCharacter) : name.at(i)));
    }
    return 0;
}
