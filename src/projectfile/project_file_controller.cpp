#include "project_file_controller.h"

#include "common/captions.h"
#include "common/dialogs.h"
#include "common/messages.h"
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

QString loadFailure(const QString &path, const QString &reason)
{
    return QStringLiteral("The project file \"%1\" cannot be loaded: %2.")
        .arg(shownPath(path), reason);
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

ProjectFileController::ProjectFileController(FrmDataInput &screen, Dialogs &dialogs,
                                             QObject *parent)
    : QObject(parent), m_screen(screen), m_dialogs(dialogs)
{
    connect(&screen, &FrmDataInput::saveRequested, this, &ProjectFileController::saveProject);
    connect(&screen, &FrmDataInput::loadRequested, this, &ProjectFileController::loadProject);
}

QString ProjectFileController::captionOf(const ProjectText &where) const
{
    const QString labelName = labelNameOf(where.field);
    QString caption = zorvane::captionOf(&m_screen, labelName).trimmed();
    if (caption.isEmpty())
        caption = labelName;
    if (where.field == ProjectField::HourEntry) {
        // The hour boxes share one caption; the flow level under the box tells them apart.
        caption += u' '
            + zorvane::captionOf(&m_screen, QStringLiteral("LblFlowValue%1").arg(where.hourIndex))
                  .trimmed();
    }
    return caption.trimmed();
}

void ProjectFileController::saveProject()
{
    const ProjectRecord project = m_screen.project();

    // Checked before the dialog, so that the user is not sent to pick a file for nothing.
    if (const auto unencodable = findUnencodableCharacter(project)) {
        m_dialogs.warning(&m_screen,
                          fieldWarning(captionOf(unencodable->where),
                                       QStringLiteral(" cannot be saved: the character \"%1\" has "
                                                      "no place in a project file.")
                                           .arg(unencodable->character)));
        return;
    }
    if (const auto quoted = findDoubleQuote(project)) {
        const bool saveAnyway = m_dialogs.confirm(
            &m_screen,
            fieldWarning(captionOf(*quoted),
                         QStringLiteral(" contains a double quote (\"), which cannot be read "
                                        "back from a project file. Save anyway?")));
        if (!saveAnyway)
            return;
    }

    const QString path = m_dialogs.saveFileName(&m_screen, projectFileFilter());
    if (path.isEmpty())
        return;

    const QByteArray bytes = writeProjectFile(project);
    QSaveFile file(path);
    // An uncommitted QSaveFile removes its temporary file and leaves the target as it was.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        m_dialogs.warning(&m_screen, saveFailure(path, whyNotSaved(path, file)));
}

void ProjectFileController::loadProject()
{
    const QString path = m_dialogs.openFileName(&m_screen, projectFileFilter());
    if (path.isEmpty())
        return;

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        m_dialogs.warning(&m_screen, loadFailure(path, file.errorString()));
        return;
    }
    const QByteArray bytes = file.read(kMaxProjectFileBytes + 1);
    if (file.error() != QFileDevice::NoError) {
        m_dialogs.warning(&m_screen, loadFailure(path, file.errorString()));
        return;
    }
    if (bytes.size() > kMaxProjectFileBytes) {
        m_dialogs.warning(
            &m_screen, loadFailure(path, QStringLiteral("it is far larger than a project file")));
        return;
    }

    const auto read = readProjectFile(bytes);
    if (const auto *error = std::get_if<ProjectFileError>(&read)) {
        m_dialogs.warning(&m_screen, loadFailure(path, error->reason));
        return;
    }
    const ProjectRecord &project = std::get<ProjectRecord>(read);
    if (const auto refusal
        = checkListTexts(project, FrmDataInput::powerUnitItems(), FrmDataInput::currencyItems())) {
        m_dialogs.warning(&m_screen, loadFailure(path, *refusal));
        return;
    }
    m_screen.applyLoadedProject(project);
}

} // namespace zorvane
