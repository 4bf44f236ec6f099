#pragma once

// Whether two output names of one run would write the same file. Names differ in many ways for
// one file ("r.csv", "./r.csv", "sub/../r.csv", a link to it, another spelling of a folder), and
// two outputs written to one file leave only the last: so the files are compared, not the names.

#include <QString>

#include <initializer_list>
#include <optional>
#include <utility>

namespace zorvane::cli {

// True when a and b (names as the option parser keeps them, file_names.h) stand for one file:
// an existing ordinary file by its device and inode, a file still to be made by the real path of
// its folder and its name. Devices and pipes (/dev/null, /dev/stdout) are no conflict: every
// output may be written to them.
bool isSameOutputFile(const QString &a, const QString &b);

struct NamedOutput
{
    QLatin1StringView option; // "--output"
    QString path; // empty: not asked for
};

// The message for the first two outputs that are one file; none when every output has a file of
// its own.
std::optional<QString> sharedOutputFile(std::initializer_list<NamedOutput> outputs);

} // namespace zorvane::cli
