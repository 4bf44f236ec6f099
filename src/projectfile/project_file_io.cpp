#include "project_file_io.h"

#include "entry/frm_data_input.h"
#include "project_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace zorvane {

namespace {

QString shownPath(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

QString saveFailure(const QString &path, const QString &reason)
{
    return QStringLiteral("The project file \"%1\" cannot be saved: %2.")
        .arg(shownPath(path), reason);
}

// Qt's save file often knows no more than "Unknown error" when it cannot begin, so the common
// causes are looked up here once the save has failed.
QString whyNotSaved(const QString &path, const QSaveFile &file)
{
    const QFileInfo target(path);
    if (target.isDir())
        return QStringLiteral("a folder of that name is in the way");
    const QFileInfo folder(target.absolutePath());
    if (!folder.isDir())
        return QStringLiteral("the folder \"%1\" does not exist").arg(shownPath(folder.filePath()));
    if (!folder.isWritable())
        return QStringLiteral("the folder \"%1\" cannot be written to")
            .arg(shownPath(folder.filePath()));
    if (target.exists() && !target.isWritable())
        return QStringLiteral("the file is read-only");
    const QString reported = file.errorString();
    if (file.error() != QFileDevice::NoError && !reported.isEmpty()
        && reported != QStringLiteral("Unknown error"))
        return reported;
    return QStringLiteral("the file could not be written");
}

} // namespace

QString projectLoadFailure(const QString &path, const QString &reason)
{
    return QStringLiteral("The project file \"%1\" cannot be loaded: %2.")
        .arg(shownPath(path), reason);
}

std::variant<LoadedProjectFile, QString> loadProjectFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return projectLoadFailure(path, file.errorString());
    return loadProjectFile(file, path);
}

std::variant<LoadedProjectFile, QString> loadProjectFile(QIODevice &device, const QString &path)
{
    LoadedProjectFile loaded;
    loaded.bytes = device.read(kMaxProjectFileBytes + 1);
    const auto *file = qobject_cast<const QFileDevice *>(&device);
    if (file && file->error() != QFileDevice::NoError)
        return projectLoadFailure(path, file->errorString());
    if (loaded.bytes.size() > kMaxProjectFileBytes)
        return projectLoadFailure(path, QStringLiteral("it is far larger than a project file"));

    auto read = readProjectFile(loaded.bytes);
    if (const auto *error = std::get_if<ProjectFileError>(&read))
        return projectLoadFailure(path, error->reason);
    loaded.project = std::get<ProjectRecord>(std::move(read));
    if (const auto refusal = checkListTexts(loaded.project, FrmDataInput::powerUnitItems(),
                                            FrmDataInput::currencyItems()))
        return projectLoadFailure(path, *refusal);
    return loaded;
}

std::optional<QString> saveProjectFileBytes(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    // An uncommitted QSaveFile removes its temporary file and leaves the target as it was.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return saveFailure(path, whyNotSaved(path, file));
    return std::nullopt;
}

} // namespace zorvane
