#include "safe_file.h"

#include "file_names.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>

#ifdef Q_OS_UNIX
#include <climits>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace zorvane {

namespace {

QString shownPath(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

// Whether something other than an ordinary file or a folder stands at path.
bool isSpecialFile(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() && !info.isFile() && !info.isDir();
}

// Whether the system refuses the name for its length alone: the whole path beyond PATH_MAX or
// one of its parts beyond NAME_MAX (POSIX <limits.h>). Every look-up of such a name fails as if
// nothing were there, which must not be reported as a missing folder.
bool isNameTooLong(const QString &path)
{
#ifdef Q_OS_UNIX
    const QByteArray name = QFile::encodeName(QFileInfo(path).absoluteFilePath());
    if (name.size() >= PATH_MAX)
        return true;
    for (const QByteArray &part : name.split('/')) {
        if (part.size() > NAME_MAX)
            return true;
    }
#else
    Q_UNUSED(path);
#endif
    return false;
}

// Qt's save file often knows no more than "Unknown error" when it cannot begin, so the common
// causes are looked up here once the save has failed.
FileFailure whyNotReplaced(const QString &path, const QString &reported)
{
    if (isNameTooLong(path))
        return {FileProblem::System, qt_error_string(ENAMETOOLONG)};
    const QFileInfo target(path);
    if (target.isDir())
        return {FileProblem::FolderInTheWay, {}};
    const QFileInfo folder(target.absolutePath());
    if (!folder.isDir())
        return {FileProblem::FolderMissing, shownPath(folder.filePath())};
    if (!folder.isWritable())
        return {FileProblem::FolderNotWritable, shownPath(folder.filePath())};
    if (target.exists() && !target.isWritable())
        return {FileProblem::ReadOnly, {}};
    if (!reported.isEmpty() && reported != QStringLiteral("Unknown error"))
        return {FileProblem::System, reported};
    return {FileProblem::Unknown, {}};
}

} // namespace

std::variant<std::unique_ptr<QFile>, FileFailure> openOrdinaryFile(const QString &path)
{
    auto file = std::make_unique<QFile>(path);
#ifdef Q_OS_UNIX
    // Without O_NONBLOCK, opening a pipe waits for a writer. The kind of file is taken from the
    // open descriptor, so nothing can be swapped in between the check and the reading.
    // By the name's bytes, which may be no UTF-8 (file_names.h).
    const int fd = ::open(encodeFileName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return FileFailure {FileProblem::System, qt_error_string(errno)};
    struct stat status
    {
    };
    if (::fstat(fd, &status) != 0) {
        const int error = errno;
        ::close(fd);
        return FileFailure {FileProblem::System, qt_error_string(error)};
    }
    if (S_ISDIR(status.st_mode)) {
        ::close(fd);
        return FileFailure {FileProblem::System, qt_error_string(EISDIR)};
    }
    if (!S_ISREG(status.st_mode)) {
        ::close(fd);
        return FileFailure {FileProblem::NotOrdinaryFile, {}};
    }
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags != -1)
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    if (!file->open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return FileFailure {FileProblem::System, file->errorString()};
    }
#else
    if (isSpecialFile(path))
        return FileFailure {FileProblem::NotOrdinaryFile, {}};
    if (!file->open(QIODevice::ReadOnly))
        return FileFailure {FileProblem::System, file->errorString()};
#endif
    return file;
}

std::optional<QString> writeWhole(QIODevice &device, QByteArrayView bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const qint64 written = device.write(bytes.data() + done, bytes.size() - done);
        if (written <= 0)
            return device.errorString();
        done += qsizetype(written);
    }
    return std::nullopt;
}

std::optional<FileFailure> replaceFile(const QString &path, QByteArrayView bytes)
{
    // Renaming over a device or pipe would put a file in its place; writing into it is not
    // what saving means.
    if (isSpecialFile(path))
        return FileFailure {FileProblem::NotOrdinaryFile, {}};

    QSaveFile file(path);
    // Unbuffered, so that every failed write is seen here: with a buffer, a write that fails
    // when the buffer is flushed can go unreported and the short file is committed.
    bool complete = file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)
        && !writeWhole(file, bytes).has_value();
    QString reported;
#ifdef Q_OS_UNIX
    // The save file syncs before renaming but does not say whether that worked; a file system
    // that reserves space late reports a full disk only here.
    if (complete && ::fsync(file.handle()) != 0 && errno != EINVAL && errno != ENOTSUP) {
        complete = false;
        reported = qt_error_string(errno);
    }
#endif
    if (complete && file.commit())
        return std::nullopt;
    if (reported.isEmpty() && file.error() != QFileDevice::NoError)
        reported = file.errorString();
    file.cancelWriting();
    return whyNotReplaced(path, reported);
}

} // namespace zorvane
