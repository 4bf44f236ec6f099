#pragma once

// Saving and loading projects: answers the data-entry screen's Save and Load buttons. It asks for
// the file through Dialogs, turns the screen's project into bytes and back with the project file
// codec (project_file.h), and reports every failure with a warning; the program goes on.
//
// A save never leaves a half-written file: the bytes go to a temporary file beside the target,
// which replaces the target only once everything is written. A load reads and checks the whole
// project before the screen changes, so a bad file leaves the screen exactly as it was.

#include "projectfile/project_file_io.h"

#include <QObject>
#include <QString>

namespace zorvane {

class Dialogs;
class FrmDataInput;
class ProgramTexts;
struct ProjectText;

// The file types offered by the save and open dialogs.
inline QString projectFileFilter()
{
    return QStringLiteral("Zorvane Calculator (*.QRX);;Text File (*.Txt)");
}

class ProjectFileController : public QObject
{
    Q_OBJECT
public:
    // Connects to the screen's saveRequested() and loadRequested(). Messages are worded in texts,
    // which may change language while the controller lives.
    ProjectFileController(FrmDataInput &screen, Dialogs &dialogs, const ProgramTexts &texts,
                          QObject *parent = nullptr);

public Q_SLOTS:
    // Writes the screen's project to a file the user names. A text that a project file cannot
    // hold refuses the save; a double quote asks first.
    void saveProject();
    // Replaces the screen's project with one from a file the user picks.
    void loadProject();

private:
    // The caption of the field's label on the screen, in the language of the moment.
    QString captionOf(const ProjectText &where) const;

    FrmDataInput &m_screen;
    Dialogs &m_dialogs;
    const ProgramTexts &m_texts;
};

} // namespace zorvane
