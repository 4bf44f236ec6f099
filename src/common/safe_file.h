#pragma once

// Files that the program reads or replaces as a whole (project files, reports), handled so that
// a fault neither hangs the program nor costs the user a file.
//
// Reading opens only an ordinary file: a named pipe without a writer would block the one thread
// for ever, and a device may never end. Replacing writes a temporary file beside the target and
// renames it over the target only after every byte is written and on disk, so a full disk or a
// size limit leaves the old file whole. Failures come back as kinds, worded by the caller in the
// chosen language (localisation/file_texts.h).

#include <QByteArrayView>
#include <QString>

#include <memory>
#include <optional>
#include <variant>

class QFile;
class QIODevice;

namespace zorvane {

enum class FileProblem {
    NotOrdinaryFile, // a pipe, a device, a socket
    FolderInTheWay, // the target is a folder
    FolderMissing, // detail: the folder
    FolderNotWritable, // detail: the folder
    ReadOnly, // the target file may not be written
    System, // detail: the system's description of the failure
    Unknown,
};

struct FileFailure
{
    FileProblem problem = FileProblem::Unknown;
    QString detail;
};

// Opens path for reading if it is an ordinary file, without ever waiting on a pipe or device.
std::variant<std::unique_ptr<QFile>, FileFailure> openOrdinaryFile(const QString &path);

// Writes every byte to device: a short write (a disk that fills up takes part of a block) is
// followed by another for the rest, until the device refuses. Nothing when all is written, else
// the device's description of the refusal ("No space left on device").
std::optional<QString> writeWhole(QIODevice &device, QByteArrayView bytes);

// Replaces (or creates) the file at path with bytes; nothing when every byte is on disk. On
// failure the old file, if any, is as it was and no temporary file is left behind.
std::optional<FileFailure> replaceFile(const QString &path, QByteArrayView bytes);

} // namespace zorvane
