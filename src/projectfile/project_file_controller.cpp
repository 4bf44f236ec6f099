#include "project_file_controller.h"

#include "common/captions.h"
#include "common/dialogs.h"
#include "entry/frm_data_input.h"
#include "localisation/program_texts.h"
#include "model/messages.h"
#include "project_file.h"
#include "project_file_io.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace zorvane {

ProjectFileController::ProjectFileController(FrmDataInput &screen, Dialogs &dialogs,
                                             const ProgramTexts &texts, QObject *parent)
    : QObject(parent), m_screen(screen), m_dialogs(dialogs), m_texts(texts)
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
    if (where.field == ProjectField::DayTypeName)
        caption += QStringLiteral(" %1").arg(where.hourIndex + 1);
    if (where.field == ProjectField::HourEntry) {
        // The hour boxes share one caption; the flow level under the box tells them apart.
        caption += u' '
            + zorvane::captionOf(&m_screen, QStringLiteral("LblFlowValue%1").arg(where.hourIndex))
                  .trimmed();
    }
    return caption.trimmed();
}

namespace {

const QString kLastFolderKey = QStringLiteral("Files/lastFolder");

// The project without what changes on its own: the method's text follows the language, the day
// total follows the hours, and the program itself writes "0" into an empty rebate (on Calculate)
// and an empty hour box (when the focus leaves it), which says what the empty box meant.
ProjectRecord comparable(ProjectRecord project)
{
    const QString zero = QStringLiteral("0");
    project.flowControlText.clear();
    project.totalHours.clear();
    if (project.utilityRebate.isEmpty())
        project.utilityRebate = zero;
    for (QString &hours : project.hourEntries) {
        if (hours.isEmpty())
            hours = zero;
    }
    return project;
}

} // namespace

void ProjectFileController::markUnchanged()
{
    m_unchanged = comparable(m_screen.project());
}

bool ProjectFileController::hasUnsavedChanges() const
{
    return comparable(m_screen.project()) != m_unchanged;
}

bool ProjectFileController::settleUnsavedChanges()
{
    if (!hasUnsavedChanges())
        return true;
    const UnsavedChoiceCaptions captions {m_texts(ProgramText::UnsavedChangesSave),
                                          m_texts(ProgramText::UnsavedChangesDiscard),
                                          m_texts(ProgramText::UnsavedChangesCancel)};
    switch (
        m_dialogs.askToSave(&m_screen, m_texts(ProgramText::UnsavedChangesQuestion), captions)) {
    case UnsavedChoice::Save:
        return saveProject();
    case UnsavedChoice::Discard:
        return true;
    case UnsavedChoice::Cancel:
        break;
    }
    return false;
}

QString ProjectFileController::startFolder() const
{
    QString folder = m_lastFolder;
    if (folder.isEmpty() && !m_userSettingsFile.isEmpty() && QFileInfo::exists(m_userSettingsFile))
        folder
            = QSettings(m_userSettingsFile, QSettings::IniFormat).value(kLastFolderKey).toString();
    if (!folder.isEmpty() && QFileInfo(folder).isDir())
        return folder;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir())
        return documents;
    return QDir::homePath();
}

void ProjectFileController::rememberFolderOf(const QString &path)
{
    m_lastFolder = QFileInfo(path).absolutePath();
    if (m_userSettingsFile.isEmpty())
        return;
    QDir().mkpath(QFileInfo(m_userSettingsFile).absolutePath());
    QSettings file(m_userSettingsFile, QSettings::IniFormat);
    file.setValue(kLastFolderKey, m_lastFolder);
}

QString ProjectFileController::proposedFileName() const
{
    // The project's name, made fit for a file name: no folder separators, no leading dot.
    QString name = m_screen.project().projectName.trimmed();
    name.replace(u'/', u'-');
    name.replace(u'\\', u'-');
    name.remove(QChar(u'\0'));
    while (name.startsWith(u'.'))
        name.remove(0, 1);
    return name.isEmpty() ? QString() : name + QStringLiteral(".QRX");
}

bool ProjectFileController::saveProject()
{
    const ProjectRecord project = m_screen.project();

    // Checked before the dialog, so that the user is not sent to pick a file for nothing.
    if (const auto unencodable = findUnencodableCharacter(project)) {
        m_dialogs.warning(
            &m_screen,
            fieldWarning(
                captionOf(unencodable->where),
                m_texts(ProgramText::ProjectCharacterNotSaved).arg(unencodable->character)));
        return false;
    }
    if (const auto quoted = findDoubleQuote(project)) {
        const bool saveAnyway = m_dialogs.confirm(
            &m_screen,
            fieldWarning(captionOf(*quoted), m_texts(ProgramText::ProjectDoubleQuoteQuestion)));
        if (!saveAnyway)
            return false;
    }

    const QString path = m_dialogs.saveFileName(&m_screen, projectFileFilter(),
                                                QDir(startFolder()).filePath(proposedFileName()));
    if (path.isEmpty())
        return false;
    rememberFolderOf(path);

    if (const auto failure = saveProjectFileBytes(path, writeProjectFile(project), m_texts)) {
        m_dialogs.warning(&m_screen, *failure);
        return false;
    }
    m_unchanged = comparable(project);
    return true;
}

void ProjectFileController::loadProject()
{
    if (!settleUnsavedChanges())
        return;
    const QString path = m_dialogs.openFileName(&m_screen, projectFileFilter(), startFolder());
    if (path.isEmpty())
        return;
    rememberFolderOf(path);
    loadProjectFrom(path);
}

bool ProjectFileController::loadProjectFrom(const QString &path)
{
    const auto loaded = loadProjectFile(path, m_texts);
    if (const auto *failure = std::get_if<QString>(&loaded)) {
        m_dialogs.warning(&m_screen, *failure);
        return false;
    }
    const LoadedProjectFile &file = std::get<LoadedProjectFile>(loaded);
    m_screen.applyLoadedProject(file.project);
    markUnchanged();
    if (file.plantLineNotTaken)
        m_dialogs.warning(&m_screen, plantLineWarning(path, *file.plantLineNotTaken, m_texts));
    if (file.dayTariffLineNotTaken)
        m_dialogs.warning(&m_screen,
                          dayTariffLineWarning(path, *file.dayTariffLineNotTaken, m_texts));
    return true;
}

} // namespace zorvane
