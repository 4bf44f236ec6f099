#pragma once

// Saving and loading projects: answers the data-entry screen's Save and Load buttons. It asks for
// the file through Dialogs, turns the screen's project into bytes and back with the project file
// codec (project_file.h), and reports every failure with a warning; the program goes on.
//
// Both file dialogs start in the folder used last, remembered across runs in the user's settings
// file, and the first time in the user's documents folder; the save dialog proposes the project's
// name. The controller also knows whether the screen's project has changed since it was last
// saved or loaded (the method's text, which follows the language, does not count), and asks
// before such a project is replaced or the program ends.
//
// A save never leaves a half-written file: the bytes go to a temporary file beside the target,
// which replaces the target only once everything is written. A load reads and checks the whole
// project before the screen changes, so a bad file leaves the screen exactly as it was.

#include "model/project_record.h"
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

    // The user's settings file, where the folder used last is kept; without it the folder is
    // remembered for this run only.
    void setUserSettingsFile(const QString &path) { m_userSettingsFile = path; }

    // The screen's project as it stands counts as saved from now on.
    void markUnchanged();
    bool hasUnsavedChanges() const;
    // Asks whether to save a project that has changed, and saves it when asked to. True when the
    // caller may go on (saved, discarded or unchanged); false when the user cancelled or the save
    // did not happen.
    bool settleUnsavedChanges();

    // Loads the file at path as Load does after its dialog: the same warnings for a bad file.
    bool loadProjectFrom(const QString &path);

    // Where the file dialogs start: the folder used last, else the user's documents folder.
    QString startFolder() const;

public Q_SLOTS:
    // Writes the screen's project to a file the user names. A text that a project file cannot
    // hold refuses the save; a double quote asks first. True when the file was written.
    bool saveProject();
    // Replaces the screen's project with one from a file the user picks, after asking about
    // unsaved changes.
    void loadProject();

private:
    void rememberFolderOf(const QString &path);
    QString proposedFileName() const;

    // The caption of the field's label on the screen, in the language of the moment.
    QString captionOf(const ProjectText &where) const;

    FrmDataInput &m_screen;
    Dialogs &m_dialogs;
    const ProgramTexts &m_texts;
    QString m_userSettingsFile;
    QString m_lastFolder; // this run's; empty until a dialog was used
    ProjectRecord m_unchanged;
};

} // namespace zorvane
