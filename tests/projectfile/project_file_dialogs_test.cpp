// Where the file dialogs start and what they propose, and the question about a changed project
// before it is replaced.

#include "entry/frm_data_input.h"
#include "localisation/program_texts.h"
#include "model/flow_control_method.h"
#include "projectfile/project_file.h"
#include "projectfile/project_file_controller.h"
#include "store/database.h"
#include "support/example_projects.h"
#include "support/fake_dialogs.h"
#include "support/test_database.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace zorvane;

namespace {

void writeProject(const QString &path, const ProjectRecord &project)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(writeProjectFile(project));
}

// One run of the program's data-entry screen with its save and load.
struct Run
{
    Run(test::FakeDialogs &dialogs, Database &database, const QString &userSettingsFile)
        : screen(dialogs), controller(screen, dialogs, texts)
    {
        if (const auto error = screen.load(database))
            qFatal("%s", qPrintable(*error));
        screen.setMethodNames(flowControlColumns().mid(0, kPresentMethodCount));
        controller.setUserSettingsFile(userSettingsFile);
        controller.markUnchanged();
    }

    void type(const QString &box, const QString &text)
    {
        auto *edit = screen.findChild<QLineEdit *>(box);
        QVERIFY2(edit, qPrintable(box));
        edit->setFocus();
        QTest::keyClicks(edit, text);
    }

    ProgramTexts texts; // English
    FrmDataInput screen;
    ProjectFileController controller;
};

struct Fixture
{
    Fixture()
    {
        if (const auto error = database.open(copy.path()))
            qFatal("%s", qPrintable(*error));
        // The user's documents folder, as the desktop's user-dirs file names it.
        documents = home.filePath(QStringLiteral("Dokumente"));
        QDir().mkpath(documents);
        QDir().mkpath(home.filePath(QStringLiteral("config")));
        QFile dirs(home.filePath(QStringLiteral("config/user-dirs.dirs")));
        if (!dirs.open(QIODevice::WriteOnly))
            qFatal("cannot write user-dirs.dirs");
        dirs.write("XDG_DOCUMENTS_DIR=\"" + documents.toUtf8() + "\"\n");
        dirs.close();
        qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral("config")).toUtf8());
        projects = home.filePath(QStringLiteral("projects"));
        QDir().mkpath(projects);
        first = QDir(projects).filePath(QStringLiteral("first.QRX"));
        second = QDir(projects).filePath(QStringLiteral("second.QRX"));
        writeProject(first, test::pumpStationProject());
        ProjectRecord other = test::workedExampleProject();
        other.projectName = QStringLiteral("Second");
        writeProject(second, other);
    }

    Run &newRun()
    {
        runs.push_back(std::make_unique<Run>(dialogs, database, settingsFile()));
        return *runs.back();
    }
    QString settingsFile() const { return home.filePath(QStringLiteral("config/zc/settings.ini")); }

    test::TestDatabase copy;
    Database database;
    test::FakeDialogs dialogs;
    QTemporaryDir home;
    QString documents;
    QString projects;
    QString first;
    QString second;
    std::vector<std::unique_ptr<Run>> runs;
};

} // namespace

class ProjectFileDialogsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void shouldStartInDocumentsThenInTheFolderUsedLastAcrossRuns()
    {
        Fixture f;
        {
            Run &run = f.newRun();
            run.type(QStringLiteral("TxtProjectName"), QStringLiteral("Pump station 3"));
            const QString saved = QDir(f.projects).filePath(QStringLiteral("Pump station 3.QRX"));
            f.dialogs.saveAnswers.push_back(saved);
            Q_EMIT run.screen.saveRequested();
            QCOMPARE(f.dialogs.startPaths.value(0),
                     QDir(f.documents).filePath(QStringLiteral("Pump station 3.QRX")));
            QVERIFY(QFile::exists(saved));

            // The load that follows starts where the save went.
            Q_EMIT run.screen.loadRequested();
            QCOMPARE(f.dialogs.startPaths.value(1), f.projects);
        }
        // So does the first dialog of the next run.
        Run &next = f.newRun();
        Q_EMIT next.screen.loadRequested();
        QCOMPARE(f.dialogs.startPaths.value(2), f.projects);
    }

    void shouldProposeTheProjectNameAsAFileName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("proposed");
        QTest::newRow("plain") << QStringLiteral("North") << QStringLiteral("North.QRX");
        QTest::newRow("separators")
            << QStringLiteral("Line 1/2 \\ B") << QStringLiteral("Line 1-2 - B.QRX");
        QTest::newRow("hidden") << QStringLiteral("..x") << QStringLiteral("x.QRX");
        QTest::newRow("none") << QStringLiteral("   ") << QString();
    }

    void shouldProposeTheProjectNameAsAFileName()
    {
        QFETCH(QString, name);
        QFETCH(QString, proposed);
        Fixture f;
        Run &run = f.newRun();
        ProjectRecord project = test::pumpStationProject();
        project.projectName = name;
        run.screen.applyLoadedProject(project);
        Q_EMIT run.screen.saveRequested();
        QCOMPARE(QDir::cleanPath(f.dialogs.startPaths.value(0)),
                 QDir::cleanPath(QDir(f.documents).filePath(proposed)));
    }

    void shouldAskBeforeLoadingOverAChangedProject_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("saveAnswer"); // the save dialog's answer after Save
        QTest::addColumn<bool>("loaded");
        QTest::newRow("save") << int(UnsavedChoice::Save) << QStringLiteral("kept.QRX") << true;
        QTest::newRow("save cancelled") << int(UnsavedChoice::Save) << QString() << false;
        QTest::newRow("discard") << int(UnsavedChoice::Discard) << QString() << true;
        QTest::newRow("cancel") << int(UnsavedChoice::Cancel) << QString() << false;
    }

    void shouldAskBeforeLoadingOverAChangedProject()
    {
        QFETCH(int, answer);
        QFETCH(QString, saveAnswer);
        QFETCH(bool, loaded);
        Fixture f;
        Run &run = f.newRun();
        QVERIFY(run.controller.loadProjectFrom(f.first));
        run.type(QStringLiteral("TxtProjectEngineer"), QStringLiteral(" & partners"));

        f.dialogs.unsavedAnswer = UnsavedChoice(answer);
        const QString keptPath
            = saveAnswer.isEmpty() ? QString() : QDir(f.projects).filePath(saveAnswer);
        f.dialogs.saveAnswers.push_back(keptPath);
        f.dialogs.openAnswers.push_back(f.second);
        Q_EMIT run.screen.loadRequested();

        QCOMPARE(f.dialogs.unsavedQuestions.size(), 1);
        QCOMPARE(f.dialogs.unsavedCaptions.discard, QStringLiteral("&Discard"));
        QCOMPARE(run.screen.project().projectName,
                 loaded ? QStringLiteral("Second") : QStringLiteral("Pump station 3"));
        if (!keptPath.isEmpty()) {
            QFile kept(keptPath);
            QVERIFY(kept.open(QIODevice::ReadOnly));
            QVERIFY(kept.readAll().contains("Plant Engineering & partners"));
        }
        // What was loaded counts as saved: the next load asks nothing.
        if (loaded) {
            f.dialogs.openAnswers.push_back(f.first);
            Q_EMIT run.screen.loadRequested();
            QCOMPARE(f.dialogs.unsavedQuestions.size(), 1);
        }
    }

    void shouldNotAskForAnUntouchedOrOnlyRetranslatedProject()
    {
        Fixture f;
        Run &run = f.newRun();
        QVERIFY(!run.controller.hasUnsavedChanges());
        QVERIFY(run.controller.loadProjectFrom(f.first));
        // Another language renames the methods; the project is the same.
        QStringList renamed = flowControlColumns().mid(0, kPresentMethodCount);
        for (QString &name : renamed)
            name.prepend(QStringLiteral("~ "));
        run.screen.setMethodNames(renamed);
        QVERIFY(!run.controller.hasUnsavedChanges());
        QVERIFY(run.controller.settleUnsavedChanges());
        QVERIFY(f.dialogs.unsavedQuestions.isEmpty());

        // A bad file changes nothing, so there is still nothing to ask.
        f.dialogs.openAnswers.push_back(f.home.filePath(QStringLiteral("missing.QRX")));
        Q_EMIT run.screen.loadRequested();
        QCOMPARE(f.dialogs.warnings.size(), 1);
        QVERIFY(!run.controller.hasUnsavedChanges());
    }
};

QTEST_MAIN(ProjectFileDialogsTest)
#include "project_file_dialogs_test.moc"
