#pragma once

// The program's five screens and the moves between them.
//
// ScreenSet is the spine of the program: start() opens the database, loads the screens once
// (they are only ever shown and hidden afterwards; the print layout and the analysis screen wait
// for their first use), fills the language list, restores the remembered settings, translates
// the screens and shows the title screen; exitSequence() stores the settings and ends the run.
// Every screen's close box leads to the exit sequence. The screens themselves know nothing of
// each other: the moves between them are wired here.

#include "common/shared_state.h"
#include "localisation/program_texts.h"
#include "localisation/settings.h"
#include "model/savings_analysis.h"

#include <QObject>

class QTranslator;

#include <QString>

#include <memory>
#include <optional>

namespace zorvane {

class AnalysisController;
class Database;
class Dialogs;
class FrmAnalysis;
class FrmDayTariff;
class FrmPlant;
class FrmDataInput;
class FrmPrint;
class FrmResults;
class FrmTarvoAddresses;
class FrmTitle;
class PrintDialogs;
class RecordSet;
class SettingsStorage;
class UrlOpener;

class ScreenSet : public QObject
{
    Q_OBJECT
public:
    // programFolder: where the database and the "art work" folder lie (beside the executable).
    ScreenSet(Dialogs &dialogs, UrlOpener &opener, PrintDialogs &printDialogs,
              QString programFolder);
    ~ScreenSet() override;

    // The user's own settings file (an INI file in their configuration folder), set before
    // start(): it keeps the remembered settings when the database cannot be written, and the
    // folder last used for project files. Without it nothing outlives the run but what the
    // database stores.
    void setUserSettingsFile(const QString &path) { m_userSettingsFile = path; }

    // Start-up. Returns a description of what stopped it (the database file missing or
    // unusable, a table or column missing), or nothing when the title screen is shown.
    std::optional<QString> start();

    // Stores the seven remembered settings, closes every screen and ends the run (exited()).
    // Runs once; later calls do nothing.
    void exitSequence();
    // false once the exit sequence could not store the settings: the run then ends as failed.
    bool settingsStored() const { return m_settingsStored; }
    // What a close box and the Exit button do: asks about an unsaved project first, then runs the
    // exit sequence. False when the user chose to stay.
    bool requestExit();

    // Loads the project file at path as Load would and shows the data-entry screen (a project
    // named on the command line). False, after the same warning as Load, when it cannot be loaded.
    bool openProject(const QString &path);

    // The language list's text is translated into the screens; then the version caption.
    void translateScreens();

    FrmTitle &title() { return *m_title; }
    FrmDataInput &dataInput() { return *m_dataInput; }
    FrmResults &results() { return *m_results; }
    // The print layout, made at its first use.
    FrmPrint &printLayout();
    FrmTarvoAddresses &officeDirectory() { return *m_directory; }
    // The analysis screen, made at its first use.
    FrmAnalysis &analysis();
    AnalysisController &analysisController();
    // The plant screen, made at its first use.
    FrmPlant &plant();
    // The day-and-tariff screen, made at its first use.
    FrmDayTariff &dayTariff();
    const SharedState &shared() const { return m_shared; }
    // The program's further texts in the chosen language (translation rows 51 on).
    const ProgramTexts &texts() const { return m_texts; }
    // The analysis settings, remembered with the others.
    const AnalysisSettings &analysisSettings() const { return m_analysisSettings; }

Q_SIGNALS:
    // The exit sequence has run: the event loop should end.
    void exited();

private:
    std::optional<QString> openTables();
    void createScreens();
    void wireNavigation();
    void setVersionCaption();
    void loadQtTranslation(const QString &languageCode);
    void restoreSettings(const RememberedSettings &settings);

    Dialogs &m_dialogs;
    UrlOpener &m_opener;
    PrintDialogs &m_printDialogs;
    QString m_programFolder;
    QString m_userSettingsFile;
    SharedState m_shared;
    ProgramTexts m_texts;
    AnalysisSettings m_analysisSettings;
    std::unique_ptr<Database> m_database;
    std::unique_ptr<RecordSet> m_languageRows;
    std::unique_ptr<RecordSet> m_translation;
    std::unique_ptr<SettingsStorage> m_settings;
    QStringList m_languageNames;
    std::unique_ptr<FrmTitle> m_title;
    std::unique_ptr<FrmDataInput> m_dataInput;
    std::unique_ptr<FrmResults> m_results;
    std::unique_ptr<FrmPrint> m_print;
    std::unique_ptr<FrmTarvoAddresses> m_directory;
    std::unique_ptr<FrmAnalysis> m_analysis;
    // Qt's own texts (file, print and message dialogs) in the chosen language.
    std::unique_ptr<QTranslator> m_qtTexts;
    std::unique_ptr<FrmPlant> m_plant;
    std::unique_ptr<FrmDayTariff> m_dayTariff;
    struct Actions;
    std::unique_ptr<Actions> m_actions;
    bool m_exiting = false;
    bool m_settingsStored = true;
};

} // namespace zorvane
