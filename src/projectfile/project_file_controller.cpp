#include "project_file_controller.h"

#include "common/captions.h"
#include "common/dialogs.h"
#include "common/messages.h"
#include "entry/frm_data_input.h"
#include "localisation/program_texts.h"
#include "project_file.h"
#include "project_file_io.h"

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
        m_dialogs.warning(
            &m_screen,
            fieldWarning(
                captionOf(unencodable->where),
                m_texts(ProgramText::ProjectCharacterNotSaved).arg(unencodable->character)));
        return;
    }
    if (const auto quoted = findDoubleQuote(project)) {
        const bool saveAnyway = m_dialogs.confirm(
            &m_screen,
            fieldWarning(captionOf(*quoted), m_texts(ProgramText::ProjectDoubleQuoteQuestion)));
        if (!saveAnyway)
            return;
    }

    const QString path = m_dialogs.saveFileName(&m_screen, projectFileFilter());
    if (path.isEmpty())
        return;

    if (const auto failure = saveProjectFileBytes(path, writeProjectFile(project), m_texts))
        m_dialogs.warning(&m_screen, *failure);
}

void ProjectFileController::loadProject()
{
    const QString path = m_dialogs.openFileName(&m_screen, projectFileFilter());
    if (path.isEmpty())
        return;

    const auto loaded = loadProjectFile(path, m_texts);
    if (const auto *failure = std::get_if<QString>(&loaded)) {
        m_dialogs.warning(&m_screen, *failure);
        return;
    }
    const ProjectRecord &project = std::get<LoadedProjectFile>(loaded).project;
    m_screen.applyLoadedProject(project);
}

} // namespace zorvane
