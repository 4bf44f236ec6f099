#pragma once

// File names as the system hands them over: bytes. Qt names files in UTF-8, so a name that is not
// valid UTF-8 (a Latin-1 "é" from an old disk or archive) has no QString that opens it, and
// decoding it the usual way turns its odd bytes into U+FFFD: a different name, reported as
// missing. Here each byte that is not part of valid UTF-8 is kept in the QString as a lone low
// surrogate U+DC80..U+DCFF, which no valid UTF-8 decodes to, so the name passes through the option
// parser and the project lists unchanged and is turned back into its very bytes to be opened.
// Both commands take their command line's file names this way, and openOrdinaryFile()
// (safe_file.h) opens such a name by its bytes.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace zorvane {

// bytes as a name: valid UTF-8 decoded, every other byte kept as U+DC00 + byte.
QString decodeFileName(QByteArrayView bytes);
// The bytes a decoded name stands for (the inverse of decodeFileName).
QByteArray encodeFileName(const QString &name);
// True when the name keeps bytes that Qt cannot name; open it by encodeFileName.
bool hasKeptBytes(const QString &name);
// The name for messages and results: each kept byte as U+FFFD, as a terminal shows it.
QString shownFileName(const QString &name);

} // namespace zorvane
