#include "same_file.h"

#include "cli/file_names.h"

#include <QByteArray>
#include <QDir>

#include <climits>
#include <cstdlib>
#include <sys/stat.h>

namespace zorvane::cli {

namespace {

struct OutputFile
{
    bool special = false; // a device, a pipe, a folder: nothing is replaced there
    std::optional<std::pair<dev_t, ino_t>> inode; // when it exists
    QByteArray wouldBePath; // when it does not: the real folder and the name
};

QByteArray realFolder(const QByteArray &folder)
{
    char resolved[PATH_MAX];
    if (::realpath(folder.isEmpty() ? "." : folder.constData(), resolved))
        return QByteArray(resolved);
    return folder; // a folder that does not exist: the write fails anyway
}

OutputFile outputFile(const QString &name)
{
    const QByteArray path = encodeFileName(name);
    OutputFile file;
    struct stat status
    {
    };
    if (::stat(path.constData(), &status) == 0) {
        file.special = !S_ISREG(status.st_mode);
        file.inode = std::pair {status.st_dev, status.st_ino};
        return file;
    }
    const qsizetype slash = path.lastIndexOf('/');
    const QByteArray folder = slash < 0 ? QByteArray(".") : path.left(slash == 0 ? 1 : slash);
    file.wouldBePath = realFolder(folder) + '/' + path.mid(slash + 1);
    return file;
}

} // namespace

bool isSameOutputFile(const QString &a, const QString &b)
{
    if (a.isEmpty() || b.isEmpty())
        return false;
    const OutputFile first = outputFile(a);
    const OutputFile second = outputFile(b);
    if (first.special || second.special)
        return false;
    if (first.inode || second.inode)
        return first.inode == second.inode;
    return first.wouldBePath == second.wouldBePath;
}

} // namespace zorvane::cli

namespace zorvane::cli {

std::optional<QString> sharedOutputFile(std::initializer_list<NamedOutput> outputs)
{
    for (auto first = outputs.begin(); first != outputs.end(); ++first) {
        for (auto second = first + 1; second != outputs.end(); ++second) {
            if (isSameOutputFile(first->path, second->path))
                return QStringLiteral("%1 \"%2\" and %3 \"%4\" are the same file: one would "
                                      "overwrite the other")
                    .arg(first->option, QDir::toNativeSeparators(shownFileName(first->path)),
                         second->option, QDir::toNativeSeparators(shownFileName(second->path)));
        }
    }
    return std::nullopt;
}

} // namespace zorvane::cli
