#include "screen_set.h"

#include "analysis/analysis_controller.h"
#include "analysis/frm_analysis.h"
#include "common/captions.h"
#include "common/dialogs.h"
#include "daytariff/day_tariff_controller.h"
#include "daytariff/frm_day_tariff.h"
#include "directory/frm_tarvo_addresses.h"
#include "entry/curve_reader.h"
#include "entry/frm_data_input.h"
#include "localisation/day_tariff_wording.h"
#include "localisation/settings_storage.h"
#include "localisation/translation.h"
#include "logimport/import_log.h"
#include "model/flow_control_method.h"
#include "plant/frm_plant.h"
#include "plant/plant_controller.h"
#include "projectfile/project_file_controller.h"
#include "report/frm_print.h"
#include "report/print_request.h"
#include "report/report_contents.h"
#include "results/frm_results.h"
#include "results/savings_controller.h"
#include "shell/frm_title.h"
#include "shell/version_caption.h"
#include "store/database.h"
#include "store/record_set.h"
#include "store/schema.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace zorvane {

namespace {

// Writes the translation into the live screens.
class ScreenTargets final : public TranslationTargets
{
public:
    explicit ScreenTargets(ScreenSet &screens) : m_screens(screens) { }

    void setCaption(ScreenId screen, const QString &control, const QString &text) override
    {
        setCaptionOf(widget(screen), control, text);
    }
    void setWindowTitle(ScreenId screen, const QString &text) override
    {
        widget(screen)->setWindowTitle(text);
    }
    void setMethodNames(const QStringList &names) override
    {
        m_screens.dataInput().setMethodNames(names);
    }

private:
    QWidget *widget(ScreenId screen)
    {
        switch (screen) {
        case ScreenId::Title:
            return static_cast<QWidget *>(&m_screens.title());
        case ScreenId::DataInput:
            return static_cast<QWidget *>(&m_screens.dataInput());
        case ScreenId::Results:
            return static_cast<QWidget *>(&m_screens.results());
        case ScreenId::Directory:
            return static_cast<QWidget *>(&m_screens.officeDirectory());
        }
        return nullptr;
    }

    ScreenSet &m_screens;
};

} // namespace

// The actions behind the data-entry and results screens' buttons, created once at start-up.
struct ScreenSet::Actions
{
    std::unique_ptr<ProjectFileController> projectFiles;
    std::unique_ptr<SavingsController> savings;
    std::unique_ptr<PrintRequest> print;
    std::unique_ptr<AnalysisController> analysis;
    std::unique_ptr<PlantController> plant;
    std::unique_ptr<DayTariffController> dayTariff;
};

ScreenSet::ScreenSet(Dialogs &dialogs, UrlOpener &opener, PrintDialogs &printDialogs,
                     QString programFolder)
    : m_dialogs(dialogs)
    , m_opener(opener)
    , m_printDialogs(printDialogs)
    , m_programFolder(std::move(programFolder))
{ }

ScreenSet::~ScreenSet() = default;

std::optional<QString> ScreenSet::openTables()
{
    m_database = std::make_unique<Database>();
    if (auto error = m_database->open(QDir(m_programFolder).filePath(databaseFileName())))
        return error;
    if (auto missing = schema::missingPart(*m_database, schema::requiredTables()))
        return missing;
    QString error;
    m_languageRows = RecordSet::open(*m_database, schema::kLanguagesTable, &error);
    if (m_languageRows)
        m_translation = RecordSet::open(*m_database, schema::kTranslationTable, &error);
    if (!m_translation)
        return error;
    auto settings = SettingsStorage::open(*m_database, m_userSettingsFile);
    if (auto *failure = std::get_if<QString>(&settings))
        return *failure;
    m_settings = std::move(std::get<std::unique_ptr<SettingsStorage>>(settings));
    return std::nullopt;
}

void ScreenSet::createScreens()
{
    m_title = std::make_unique<FrmTitle>(m_opener);
    m_dataInput = std::make_unique<FrmDataInput>(m_dialogs);
    m_directory = std::make_unique<FrmTarvoAddresses>(m_opener);
    m_results = std::make_unique<FrmResults>();
    for (Screen *screen :
         {static_cast<Screen *>(m_title.get()), static_cast<Screen *>(m_dataInput.get()),
          static_cast<Screen *>(m_results.get()), static_cast<Screen *>(m_directory.get())})
        screen->setCloseHandler([this] { return requestExit(); });
    // The print layout is made when first printed (printLayout()), the analysis screen when first
    // opened (analysis()).
}

FrmPrint &ScreenSet::printLayout()
{
    // Never shown, so it has no close box to handle.
    if (!m_print) {
        m_print = std::make_unique<FrmPrint>();
        m_print->hide();
    }
    return *m_print;
}

FrmAnalysis &ScreenSet::analysis()
{
    if (!m_analysis) {
        m_analysis = std::make_unique<FrmAnalysis>();
        m_analysis->setCloseHandler([this] { return requestExit(); });
        m_analysis->setTexts(m_texts);
        m_analysis->hide();
    }
    return *m_analysis;
}

FrmPlant &ScreenSet::plant()
{
    if (!m_plant) {
        m_plant = std::make_unique<FrmPlant>();
        m_plant->setCloseHandler([this] { return requestExit(); });
        m_plant->setTexts(m_texts);
        m_plant->hide();
    }
    return *m_plant;
}

FrmDayTariff &ScreenSet::dayTariff()
{
    if (!m_dayTariff) {
        m_dayTariff = std::make_unique<FrmDayTariff>();
        m_dayTariff->setCloseHandler([this] { return requestExit(); });
        m_dayTariff->setTexts(m_texts);
        m_dayTariff->hide();
    }
    return *m_dayTariff;
}

std::optional<QString> ScreenSet::start()
{
    // 1-2: the database and the title screen's three tables.
    if (auto error = openTables())
        return error;

    // 3: the other screens, loaded hidden; their load handlers open their tables.
    createScreens();
    if (auto error = m_dataInput->load(*m_database))
        return error;
    if (auto error = m_directory->load(*m_database))
        return error;
    // The results screen's load handler shows the title screen and hides the others.
    m_title->show();
    m_dataInput->hide();
    m_results->hide();
    m_directory->hide();
    wireNavigation();
    m_actions = std::make_unique<Actions>();
    m_actions->projectFiles
        = std::make_unique<ProjectFileController>(*m_dataInput, m_dialogs, m_texts);
    m_actions->projectFiles->setUserSettingsFile(m_userSettingsFile);
    m_actions->savings = std::make_unique<SavingsController>(
        *m_dataInput, *m_results, m_dialogs, m_shared,
        QDir(m_programFolder).filePath(QStringLiteral("art work")));
    m_actions->print = std::make_unique<PrintRequest>(
        [this]() -> FrmPrint & { return printLayout(); }, m_dialogs, m_printDialogs, m_texts);
    connect(m_results.get(), &FrmResults::printRequested, this,
            [this] { m_actions->print->run(*m_title, *m_dataInput, *m_results); });
    // The analysis reads the curve table through its own record set, so the data-entry screen's
    // curve reader stays where the calculation left it.
    std::unique_ptr<RecordSet> curveTable = RecordSet::open(*m_database, schema::kFlowDataTable);
    m_actions->analysis = std::make_unique<AnalysisController>(
        *m_dataInput, *m_results, [this]() -> FrmAnalysis & { return analysis(); },
        curveTable ? readMethodCurves(*curveTable) : MethodCurves {}, m_analysisSettings, m_texts,
        m_dialogs, m_printDialogs);
    // "Save as PDF" starts where the project files were saved or loaded last, and can begin with
    // the printed report, filled as "Print Report" fills it.
    m_actions->analysis->setPdfSupport({
        [this] { return m_actions->projectFiles->startFolder(); },
        [this](const QString &path) { m_actions->projectFiles->rememberFolderOf(path); },
        [this]() -> QWidget & {
            FrmPrint &layout = printLayout();
            layout.fill(composeReport(reportSources(*m_title, *m_dataInput, *m_results)));
            return layout;
        },
    });
    m_actions->plant = std::make_unique<PlantController>(
        *m_dataInput, [this]() -> FrmPlant & { return plant(); },
        curveTable ? readMethodCurves(*curveTable) : MethodCurves {});
    m_actions->dayTariff = std::make_unique<DayTariffController>(
        *m_dataInput, [this]() -> FrmDayTariff & { return dayTariff(); },
        curveTable ? readMethodCurves(*curveTable) : MethodCurves {});
    // "Import log…" starts where the project files were saved or loaded last.
    m_actions->dayTariff->setLogImporter([this](QWidget *parent) {
        return importLogDayTypes(parent, m_texts, m_dialogs,
                                 m_actions->projectFiles->startFolder());
    });

    // 4: the language list, in table order, duplicates kept.
    for (; !m_languageRows->atEnd(); m_languageRows->moveNext())
        m_languageNames << m_languageRows->field(schema::kLanguageColumn);
    m_title->languageList()->addItems(m_languageNames);

    // 5-8: the remembered language, the translation, the version caption, the units.
    const RememberedSettings settings = readSettings(m_settings->rows());
    m_title->languageList()->setCurrentIndex(-1);
    m_title->languageList()->setEditText(settings.language);
    translateScreens();
    restoreSettings(settings);
    m_analysisSettings = analysisSettingsFromStored(settings.analysis);

    // 9-11.
    m_dataInput->hide();
    m_results->hide();
    m_directory->hide();
    m_dataInput->setProjectDate(
        QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat));
    m_actions->projectFiles->markUnchanged();
    m_title->show();

    // A settings file that could not be read is set aside at once, before anything (the file
    // dialogs' last folder) writes to its name; the run goes on with the defaults. A note, not a
    // failure.
    if (m_settings->userFileDamaged() && m_settings->setAsideDamagedFile()) {
        m_dialogs.warning(m_title.get(),
                          m_texts(ProgramText::SettingsFileSetAside)
                              .arg(QDir::toNativeSeparators(m_settings->userFile()),
                                   QDir::toNativeSeparators(*m_settings->damagedFileKeptAs())));
    }
    return std::nullopt;
}

bool ScreenSet::openProject(const QString &path)
{
    // The screen first, so that a warning about the file stands over it, as after Load.
    m_dataInput->show();
    m_title->hide();
    // The user has not seen the title screen: when they come back, its focus starts on the start
    // button as always, not on Exit, where Enter would end the program.
    m_title->focusStartButton();
    return m_actions->projectFiles->loadProjectFrom(path);
}

bool ScreenSet::requestExit()
{
    if (m_exiting)
        return true;
    if (m_actions && !m_actions->projectFiles->settleUnsavedChanges())
        return false;
    exitSequence();
    return true;
}

void ScreenSet::translateScreens()
{
    QComboBox *list = m_title->languageList();
    const QString language = list->currentText();
    const QString column = languageColumn(*m_translation, language, m_languageNames);
    if (column != language) {
        // A stored or typed language the table does not have: show the one actually used.
        list->setCurrentIndex(static_cast<int>(m_languageNames.indexOf(column)));
        list->setEditText(column);
    }
    ScreenTargets targets(*this);
    m_shared.inverterTraceName
        = applyTranslation(readTranslationRows(*m_translation, column), targets);
    m_texts = ProgramTexts::read(*m_translation, column);
    m_shared.dayTariffTexts = dayTariffTexts(m_texts);
    // The names that screen readers say follow the captions just written.
    m_title->setTexts(m_texts);
    m_dataInput->setTexts(m_texts);
    m_results->nameControls();
    m_directory->setTexts(m_texts);
    m_results->setAnalysisCaption(m_texts(ProgramText::AnalysisButton));
    m_results->setAxisCaptions(m_texts(ProgramText::GraphFlowCaption),
                               m_texts(ProgramText::GraphPowerCaption));
    if (m_analysis)
        m_analysis->setTexts(m_texts);
    // Row 10, the program's name in this language, before the version is appended to it.
    m_dialogs.setTitle(m_title->windowTitle());
    loadQtTranslation(m_texts(ProgramText::LanguageCode));
    if (m_plant)
        m_plant->setTexts(m_texts);
    if (m_dayTariff)
        m_dayTariff->setTexts(m_texts);
    setVersionCaption();
}

void ScreenSet::loadQtTranslation(const QString &languageCode)
{
    if (m_qtTexts)
        QCoreApplication::removeTranslator(m_qtTexts.get());
    m_qtTexts = std::make_unique<QTranslator>();
    // Qt's catalogue for the language ("qtbase_de.qm"), where the system keeps Qt's translations;
    // without it (English, or a system without them) Qt's dialogs stay in English.
    if (m_qtTexts->load(QStringLiteral("qtbase_") + languageCode,
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(m_qtTexts.get());
}

void ScreenSet::setVersionCaption()
{
    // Row 10 has just reset the title, so the version is never appended twice.
    m_title->setWindowTitle(versionCaption(m_title->windowTitle()));
}

void ScreenSet::restoreSettings(const RememberedSettings &settings)
{
    // A stored text that is no item falls back to the first item; the stored rows stay as they
    // are until the exit sequence writes what the lists then show.
    if (!m_dataInput->setPowerUnitsText(settings.powerUnits))
        m_dataInput->setPowerUnitsText(FrmDataInput::powerUnitItems().first());
    if (!m_dataInput->setCurrencyText(settings.currency))
        m_dataInput->setCurrencyText(FrmDataInput::currencyItems().first());
}

void ScreenSet::wireNavigation()
{
    FrmTitle *title = m_title.get();
    FrmDataInput *dataInput = m_dataInput.get();
    FrmResults *results = m_results.get();
    FrmTarvoAddresses *directory = m_directory.get();

    connect(title, &FrmTitle::startRequested, this, [=] {
        dataInput->show();
        title->hide();
    });
    connect(title, &FrmTitle::officeDirectoryRequested, this, [=, this] {
        m_shared.officeDirectoryCaller = 0;
        title->hide();
        directory->show();
    });
    connect(title, &FrmTitle::exitRequested, this, &ScreenSet::requestExit);
    connect(title, &FrmTitle::languagePicked, this, &ScreenSet::translateScreens);

    connect(dataInput, &FrmDataInput::returnRequested, this, [=] {
        dataInput->hide();
        title->show();
    });

    connect(results, &FrmResults::dataEntryRequested, this, [=] {
        results->hide();
        dataInput->show();
    });
    connect(results, &FrmResults::returnRequested, this, [=] {
        results->hide();
        title->show();
    });
    connect(results, &FrmResults::contactRequested, this, [=, this] {
        m_shared.officeDirectoryCaller = 1;
        results->hide();
        directory->show();
    });

    connect(directory, &FrmTarvoAddresses::closeRequested, this, [=, this] {
        if (m_shared.officeDirectoryCaller == 0)
            title->show();
        else
            results->show();
        directory->hide();
    });
}

AnalysisController &ScreenSet::analysisController()
{
    return *m_actions->analysis;
}

void ScreenSet::exitSequence()
{
    if (m_exiting)
        return;
    m_exiting = true;
    if (m_settings) {
        const ProjectRecord project = m_dataInput->project();
        const RememberedSettings settings {m_title->languageList()->currentText(),
                                           project.powerUnits, project.currencyUnits,
                                           storedAnalysisSettings(m_analysisSettings)};
        std::optional<QString> failure;
        if (!writeSettings(m_settings->rows(), settings))
            failure = m_settings->rows().lastError();
        else
            failure = m_settings->commit();
        m_settingsStored = !failure;
        if (failure && m_settings->isPerUser())
            m_dialogs.warning(m_title.get(),
                              m_texts(ProgramText::SettingsFileNotStored)
                                  .arg(QDir::toNativeSeparators(m_settings->userFile())));
        else if (failure)
            m_dialogs.warning(m_title.get(), m_texts(ProgramText::SettingsNotStored).arg(*failure));
    }
    for (QWidget *screen :
         {static_cast<QWidget *>(m_dataInput.get()), static_cast<QWidget *>(m_directory.get()),
          static_cast<QWidget *>(m_print.get()), static_cast<QWidget *>(m_analysis.get()),
          static_cast<QWidget *>(m_plant.get()), static_cast<QWidget *>(m_dayTariff.get()),
          static_cast<QWidget *>(m_results.get()), static_cast<QWidget *>(m_title.get())}) {
        if (screen)
            screen->close();
    }
    Q_EMIT exited();
}

} // namespace zorvane
