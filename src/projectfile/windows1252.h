#pragma once

// Windows-1252, the single-byte character set of project files. Written here rather than taken
// from the platform's codecs, because Qt's own converters may leave it to ICU, which is not
// always there, and because the file format needs an exact answer to "does this character have
// a byte?" before anything is written.

#include <QByteArrayView>
#include <QString>

#include <optional>

namespace zorvane {

// Every byte decodes to one character; the five bytes that Windows-1252 leaves unassigned
// (81, 8D, 8F, 90, 9D) decode to the C1 controls of the same number, so decoding never fails
// and encoding gives the same bytes back.
QString decodeWindows1252(QByteArrayView bytes);

// The byte of a Unicode code point, or nothing when the character set has none for it.
std::optional<char> encodeWindows1252(char32_t codePoint);

} // namespace zorvane
