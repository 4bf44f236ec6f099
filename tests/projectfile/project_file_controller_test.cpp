// Saving and loading through the data-entry screen, with scripted dialogs and files in a temporary
// folder: what reaches the disk, what the user is asked or told, and that a refused load leaves
// the screen as it was.

#include "entry/frm_data_input.h"
#include "localisation/program_texts.h"
#include "model/flow_control_method.h"
#include "projectfile/project_file.h"
#include "projectfile/project_file_controller.h"
#include "store/database.h"
#include "store/record_set.h"
#include "support/example_projects.h"
#include "support/fake_dialogs.h"
#include "support/file_size_limit.h"
#include "support/test_database.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <memory>

using namespace zorvane;

Q_DECLARE_METATYPE(zorvane::ProjectRecord)

namespace {

QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// Whether this run can take away its own right to write (Unix permissions, not the superuser).
bool canLockFiles()
{
#ifdef Q_OS_UNIX
    return ::geteuid() != 0;
#else
    return false;
#endif
}

QStringList entriesOf(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System
                                  | QDir::NoDotAndDotDot);
}

// A project as the screen holds it after the user typed it: a method chosen, commas in a name, an
// empty rebate box, a currency outside ASCII.
ProjectRecord typedProject()
{
    ProjectRecord p = test::pumpStationProject();
    p.projectName = QStringLiteral("Pump station 3, north");
    p.powerUnits = QStringLiteral("Hp");
    p.currencyUnits = QStringLiteral("€");
    p.flowControlText.clear();
    p.flowControlIndex = 7;
    p.utilityRebate.clear();
    return p;
}

struct EntryScreen
{
    EntryScreen(test::FakeDialogs &dialogs, Database &database, const ProgramTexts &texts)
        : screen(dialogs), controller(screen, dialogs, texts)
    {
        if (const auto error = screen.load(database))
            qFatal("%s", qPrintable(*error));
        screen.setMethodNames(flowControlColumns().mid(0, kPresentMethodCount));
    }

    FrmDataInput screen;
    ProjectFileController controller;
};

struct Fixture
{
    Fixture()
    {
        if (const auto error = database.open(copy.path()))
            qFatal("%s", qPrintable(*error));
    }

    EntryScreen &newScreen()
    {
        screens.push_back(std::make_unique<EntryScreen>(dialogs, database, texts));
        return *screens.back();
    }

    // Saves project from a fresh screen to path; the dialog answers with path.
    void save(const ProjectRecord &project, const QString &path)
    {
        EntryScreen &s = newScreen();
        s.screen.applyLoadedProject(project);
        dialogs.saveAnswers.push_back(path);
        Q_EMIT s.screen.saveRequested();
    }

    test::TestDatabase copy;
    Database database;
    ProgramTexts texts; // English
    test::FakeDialogs dialogs;
    QTemporaryDir folder;
    std::vector<std::unique_ptr<EntryScreen>> screens;
};

} // namespace

class ProjectFileControllerTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void shouldLoadBackTheSavedProjectIntoAFreshScreen()
    {
        Fixture f;
        const QString path = f.folder.filePath(QStringLiteral("north.QRX"));
        EntryScreen &source = f.newScreen();
        ProjectRecord first = typedProject();
        first.projectName = QStringLiteral("A much longer name that the second save replaces");
        source.screen.applyLoadedProject(first);
        f.dialogs.saveAnswers.push_back(path);
        Q_EMIT source.screen.saveRequested();

        // The second save to the same path leaves nothing of the first.
        source.screen.applyLoadedProject(typedProject());
        f.dialogs.saveAnswers.push_back(path);
        Q_EMIT source.screen.saveRequested();
        const ProjectRecord saved = source.screen.project();
        QCOMPARE(bytesOf(path), writeProjectFile(saved));
        QCOMPARE(entriesOf(f.folder.path()), QStringList {QStringLiteral("north.QRX")});

        EntryScreen &target = f.newScreen();
        f.dialogs.openAnswers.push_back(path);
        Q_EMIT target.screen.loadRequested();
        QCOMPARE(target.screen.project(), saved);
        QCOMPARE(target.screen.project().flowControlIndex, 7);
        QVERIFY(f.dialogs.warnings.isEmpty());
        QVERIFY(f.dialogs.questions.isEmpty());
        QCOMPARE(f.dialogs.filters,
                 QStringList(3, QStringLiteral("Zorvane Calculator (*.QRX);;Text File (*.Txt)")));
    }

    void shouldLoadTheExampleFile()
    {
        Fixture f;
        EntryScreen &s = f.newScreen();
        f.dialogs.openAnswers.push_back(
            test::testDataPath(QStringLiteral("projectfile/pump_station_3.QRX")));
        Q_EMIT s.screen.loadRequested();

        const ProjectRecord loaded = s.screen.project();
        QCOMPARE(loaded.projectName, QStringLiteral("Pump station 3"));
        QCOMPARE(loaded.currencyUnits, QStringLiteral("$"));
        QCOMPARE(loaded.flowControlIndex, 4);
        QCOMPARE(loaded.flowControlText, QStringLiteral("Fan - Outlet Damper"));
        QCOMPARE(loaded.hourEntries[5], QStringLiteral("6"));
        QCOMPARE(loaded.totalHours, QStringLiteral("24"));
        QVERIFY(f.dialogs.warnings.isEmpty());
    }

    void shouldSaveAndLoadThePlantModelWithTheProject()
    {
        Fixture f;
        const QString path = f.folder.filePath(QStringLiteral("plant.QRX"));
        ProjectRecord project = typedProject();
        project.plant = PlantParameters {.staticHeadPercent = 35,
                                         .shutoffHeadPercent = 130,
                                         .motorEfficiencyPercent = 92.5,
                                         .motorFixedLossPercent = 35,
                                         .driveStandbyLossPercent = 0.5,
                                         .driveLoadLossPercent = 2.7,
                                         .units = 3};
        f.save(project, path);
        QVERIFY(bytesOf(path).endsWith(
            "\"Plant Model        : \",\"35\",\"130\",\"92.5\",\"35\",\"0.5\",\"2.7\",\"3\"\r\n"));

        EntryScreen &target = f.newScreen();
        f.dialogs.openAnswers.push_back(path);
        Q_EMIT target.screen.loadRequested();
        QCOMPARE(target.screen.plant(), project.plant);
        QVERIFY(!target.controller.hasUnsavedChanges());
        // Turning the plant model off is a change to the project.
        target.screen.setPlant(std::nullopt);
        QVERIFY(target.controller.hasUnsavedChanges());
        QVERIFY(f.dialogs.warnings.isEmpty());
    }

    void shouldLoadAProjectWithADamagedPlantLineOnTheDatabaseCurves()
    {
        Fixture f;
        const QString path = f.folder.filePath(QStringLiteral("edited.QRX"));
        // A hand-edited file: a figure gone from the plant line on line 14.
        writeBytes(path,
                   writeProjectFile(test::pumpStationProject())
                       + "\"Plant Model        : \",\"35\",\"130\",\"92.5\"\r\n");
        EntryScreen &s = f.newScreen();
        // The screen had the plant model on: the loaded project turns it off.
        s.screen.setPlant(PlantParameters {});
        f.dialogs.openAnswers.push_back(path);
        Q_EMIT s.screen.loadRequested();

        ProjectRecord expected = test::pumpStationProject();
        QCOMPARE(s.screen.project(), expected);
        QVERIFY(!s.screen.plant().has_value());
        QCOMPARE(f.dialogs.warnings,
                 QStringList {QStringLiteral("The project file \"%1\" was loaded with the database "
                                             "curves: line 14 holds plant model figures that "
                                             "cannot be used.")
                                  .arg(QDir::toNativeSeparators(path))});
    }

    void shouldLoadAProjectWithADamagedDayTypeLineWithoutDayTypesAndPrices()
    {
        Fixture f;
        const QString path = f.folder.filePath(QStringLiteral("edited.QRX"));
        // A hand-edited file: a good price period on line 14, a demand charge without its hours on
        // line 15.
        writeBytes(path,
                   writeProjectFile(test::pumpStationProject())
                       + "\"Price Period       : \",\"8\",\"20\",\"0.3\"\r\n"
                         "\"Demand Charge      : \",\"15\"\r\n");
        EntryScreen &s = f.newScreen();
        f.dialogs.openAnswers.push_back(path);
        Q_EMIT s.screen.loadRequested();

        QCOMPARE(s.screen.project().projectName, QStringLiteral("Pump station 3"));
        QCOMPARE(s.screen.project().hourEntries, test::pumpStationProject().hourEntries);
        QCOMPARE(f.dialogs.warnings,
                 QStringList {QStringLiteral("The project file \"%1\" was loaded without its day "
                                             "types and hourly prices: line 15 cannot be used.")
                                  .arg(QDir::toNativeSeparators(path))});
    }

    void shouldDoNothingWhenTheDialogIsCancelled()
    {
        Fixture f;
        EntryScreen &s = f.newScreen();
        s.screen.applyLoadedProject(typedProject());
        const ProjectRecord before = s.screen.project();

        // Through the real buttons; no answer is queued, so the user cancels both dialogs.
        s.screen.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s.screen));
        s.screen.activateWindow();
        for (const char *name : {"CmdSave", "CmdLoad"}) {
            auto *button = s.screen.findChild<QToolButton *>(QLatin1String(name));
            QVERIFY(button);
            QTest::mouseClick(s.screen.windowHandle(), Qt::LeftButton, {},
                              button->mapTo(&s.screen, button->rect().center()));
        }

        QCOMPARE(f.dialogs.filters.size(), 2);
        QVERIFY(entriesOf(f.folder.path()).isEmpty());
        QCOMPARE(s.screen.project(), before);
        QVERIFY(f.dialogs.warnings.isEmpty());
    }

    void shouldAskBeforeSavingADoubleQuote()
    {
        Fixture f;
        ProjectRecord project = typedProject();
        project.projectName = QStringLiteral("Pump \"3\"");
        const QString path = f.folder.filePath(QStringLiteral("quote.QRX"));

        f.dialogs.confirmAnswer = false;
        f.save(project, path);
        QCOMPARE(f.dialogs.questions,
                 QStringList {QStringLiteral("! Project Name: contains a double quote (\"), which "
                                             "cannot be read back from a project file. Save "
                                             "anyway?")});
        QVERIFY(f.dialogs.filters.isEmpty()); // no file dialog after No
        QVERIFY(!QFile::exists(path));

        f.dialogs.saveAnswers.clear();
        f.dialogs.confirmAnswer = true;
        f.save(project, path);
        QVERIFY(bytesOf(path).contains(",\"Pump \"3\"\"\r\n"));
        QVERIFY(f.dialogs.warnings.isEmpty());
    }

    void shouldRefuseACharacterThatAProjectFileCannotHold_data()
    {
        QTest::addColumn<ProjectRecord>("project");
        QTest::addColumn<QString>("warning");

        ProjectRecord polish = typedProject();
        polish.projectName = QStringLiteral("Stacja pomp Łódź");
        QTest::newRow("name") << polish
                              << QStringLiteral("! Project Name: cannot be saved: the character "
                                                "\"Ł\" has no place in a project file.");
        ProjectRecord arrow = typedProject();
        arrow.projectEngineer = QStringLiteral("Plant → Site");
        QTest::newRow("engineer") << arrow
                                  << QStringLiteral("! Project Engineer: cannot be saved: the "
                                                    "character \"→\" has no place in a project "
                                                    "file.");
        ProjectRecord hours = typedProject();
        hours.hourEntries[5] = QStringLiteral("6年");
        QTest::newRow("hour box") << hours
                                  << QStringLiteral("! Flow 50% cannot be saved: the character "
                                                    "\"年\" has no place in a project file.");
    }

    void shouldRefuseACharacterThatAProjectFileCannotHold()
    {
        QFETCH(ProjectRecord, project);
        QFETCH(QString, warning);
        Fixture f;
        f.save(project, f.folder.filePath(QStringLiteral("refused.QRX")));

        QCOMPARE(f.dialogs.warnings, QStringList {warning});
        QVERIFY(f.dialogs.filters.isEmpty());
        QVERIFY(entriesOf(f.folder.path()).isEmpty());
    }

    void shouldReportAFailedSaveAndKeepWhatWasThere_data()
    {
        QTest::addColumn<QString>("target"); // relative to the test folder
        QTest::addColumn<QString>("reason"); // with the test folder as %1

        QTest::newRow("folder does not exist")
            << QStringLiteral("gone/p.QRX")
            << QStringLiteral("the folder \"%1/gone\" does not exist.");
        // POSIX: a part of a name holds at most NAME_MAX (255) bytes, a path less than
        // PATH_MAX (4096) on Linux.
        QTest::newRow("name longer than a name can be")
            << QString(300, u'n') + QStringLiteral(".QRX") << QStringLiteral("File name too long.");
        QTest::newRow("path longer than a path can be") << QStringLiteral("deep/").repeated(900)
                + QStringLiteral("p.QRX") << QStringLiteral("File name too long.");
        QTest::newRow("target is a folder")
            << QStringLiteral("folder.QRX")
            << QStringLiteral("a folder of that name is in the way.");
        // A regular file where the folder should be stops every user, the superuser too.
        QTest::newRow("folder is a regular file")
            << QStringLiteral("plain/p.QRX")
            << QStringLiteral("the folder \"%1/plain\" does not exist.");
        // Read-only permissions stop everyone but the superuser, so these run only for others.
        if (canLockFiles()) {
            QTest::newRow("read-only folder")
                << QStringLiteral("locked/old.QRX")
                << QStringLiteral("the folder \"%1/locked\" cannot be written to.");
            QTest::newRow("read-only file")
                << QStringLiteral("old.QRX") << QStringLiteral("the file is read-only.");
        }
    }

    void shouldReportAFailedSaveAndKeepWhatWasThere()
    {
        QFETCH(QString, target);
        QFETCH(QString, reason);

        Fixture f;
        QDir root(f.folder.path());
        QVERIFY(root.mkdir(QStringLiteral("folder.QRX")));
        QVERIFY(root.mkdir(QStringLiteral("locked")));
        const QByteArray oldBytes = "an older project\r\n";
        const QString lockedFolder = root.filePath(QStringLiteral("locked"));
        const QString oldFiles[] = {root.filePath(QStringLiteral("old.QRX")),
                                    root.filePath(QStringLiteral("locked/old.QRX")),
                                    root.filePath(QStringLiteral("plain"))};
        for (const QString &old : oldFiles) {
            writeBytes(old, oldBytes);
            QVERIFY(QFile::setPermissions(old, QFile::ReadOwner));
        }
        QVERIFY(QFile::setPermissions(lockedFolder, QFile::ReadOwner | QFile::ExeOwner));
        const QStringList rootBefore = entriesOf(root.path());
        const QStringList lockedBefore = entriesOf(lockedFolder);

        const QString path = root.filePath(target);
        f.save(typedProject(), path);
        QFile::setPermissions(lockedFolder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

        QCOMPARE(f.dialogs.warnings,
                 QStringList {QStringLiteral("The project file \"%1\" cannot be saved: ")
                                  .arg(QDir::toNativeSeparators(path))
                              + QString(reason).replace(QStringLiteral("%1"),
                                                        QDir::toNativeSeparators(root.path()))});
        QCOMPARE(entriesOf(root.path()), rootBefore); // no temporary file left behind
        QCOMPARE(entriesOf(lockedFolder), lockedBefore);
        QVERIFY(entriesOf(root.filePath(QStringLiteral("folder.QRX"))).isEmpty());
        for (const QString &old : oldFiles)
            QCOMPARE(bytesOf(old), oldBytes);
    }

    void shouldRefuseABadFileAndChangeNothing_data()
    {
        QTest::addColumn<QByteArray>("bytes"); // empty: no file at all
        QTest::addColumn<QString>("reason");

        const QByteArray example
            = bytesOf(test::testDataPath(QStringLiteral("projectfile/pump_station_3.QRX")));
        QByteArray fields36 = example;
        fields36.chop(QByteArray(",\"24\"\r\n").size());
        QTest::newRow("36 fields") << fields36
                                   << QStringLiteral("the file ended before all 37 fields were "
                                                     "read.");
        QTest::newRow("bad currency") << QByteArray(example).replace(",\"$\"", ",\"X\"")
                                      << QStringLiteral("\"X\" is not a currency.");
        QTest::newRow("power units in another case")
            << QByteArray(example).replace(",\"kW\"", ",\"kw\"")
            << QStringLiteral("\"kw\" is not a power unit.");
        QTest::newRow("missing file") << QByteArray() << QString();
        // As a text editor writes the project when told to save it as Unicode or UTF-8.
        const QString wrongEncoding
            = QStringLiteral("it is %1 text, while a project file is Windows-1252 text; save it "
                             "again in that encoding (called \"ANSI\" or \"Western\" in many "
                             "editors).");
        const QString euroText = QString::fromLatin1(example).replace(QStringLiteral(",\"$\""),
                                                                      QStringLiteral(",\"€\""));
        QByteArray utf16 = "\xFF\xFE";
        for (const QChar c : euroText)
            utf16 += char(c.unicode() & 0xFF) + QByteArray(1, char(c.unicode() >> 8));
        QTest::newRow("UTF-16") << utf16 << wrongEncoding.arg(QStringLiteral("UTF-16"));
        QTest::newRow("UTF-16 without byte-order mark")
            << utf16.mid(2) << wrongEncoding.arg(QStringLiteral("UTF-16"));
        QTest::newRow("UTF-8") << euroText.toUtf8() << wrongEncoding.arg(QStringLiteral("UTF-8"));
        QTest::newRow("UTF-8 with byte-order mark") << "\xEF\xBB\xBF"
                + QString::fromLatin1(example)
                      .replace(QStringLiteral("Pump station"), QStringLiteral("Pümp station"))
                      .toUtf8() << wrongEncoding.arg(QStringLiteral("UTF-8"));
        QTest::newRow("far too large") << example + QByteArray(kMaxProjectFileBytes, ' ')
                                       << QStringLiteral("it is far larger than a project file.");
    }

    void shouldRefuseABadFileAndChangeNothing()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        Fixture f;
        const QString path = f.folder.filePath(QStringLiteral("bad.QRX"));
        if (!bytes.isEmpty())
            writeBytes(path, bytes);
        EntryScreen &s = f.newScreen();
        s.screen.applyLoadedProject(typedProject());
        const ProjectRecord before = s.screen.project();

        f.dialogs.openAnswers.push_back(path);
        Q_EMIT s.screen.loadRequested();

        QCOMPARE(f.dialogs.warnings.size(), 1);
        const QString prefix = QStringLiteral("The project file \"%1\" cannot be loaded: ")
                                   .arg(QDir::toNativeSeparators(path));
        QVERIFY2(f.dialogs.warnings[0].startsWith(prefix), qPrintable(f.dialogs.warnings[0]));
        if (!reason.isEmpty())
            QCOMPARE(f.dialogs.warnings[0], prefix + reason);
        QCOMPARE(s.screen.project(), before);
    }

    void shouldLoadWindows1252TextThatIsNotUtf8()
    {
        // Bytes above 7F that a UTF-8 reader would also accept only in part, and an ASCII file
        // behind a UTF-8 byte-order mark: both read as Windows-1252 exactly as saving wrote them.
        Fixture f;
        ProjectRecord project = typedProject();
        project.projectName = QStringLiteral("Müller & Söhne – Pumpe 3 ©");
        const QString path = f.folder.filePath(QStringLiteral("accents.QRX"));
        f.save(project, path);
        EntryScreen &s = f.newScreen();
        f.dialogs.openAnswers.push_back(path);
        Q_EMIT s.screen.loadRequested();
        QVERIFY2(f.dialogs.warnings.isEmpty(), qPrintable(f.dialogs.warnings.join(u'\n')));
        QCOMPARE(s.screen.project().projectName, project.projectName);

        const QString marked = f.folder.filePath(QStringLiteral("marked.QRX"));
        writeBytes(
            marked,
            "\xEF\xBB\xBF"
                + bytesOf(test::testDataPath(QStringLiteral("projectfile/pump_station_3.QRX"))));
        f.dialogs.openAnswers.push_back(marked);
        Q_EMIT s.screen.loadRequested();
        QVERIFY2(f.dialogs.warnings.isEmpty(), qPrintable(f.dialogs.warnings.join(u'\n')));
        QCOMPARE(s.screen.project().projectName, QStringLiteral("Pump station 3"));
    }

    void shouldRefuseASpecialFileWithoutWaitingForIt_data()
    {
        QTest::addColumn<QString>("path"); // empty: a named pipe that nobody writes to
        QTest::newRow("named pipe") << QString();
        QTest::newRow("device") << QStringLiteral("/dev/zero");
    }

    void shouldRefuseASpecialFileWithoutWaitingForIt()
    {
#ifndef Q_OS_UNIX
        QSKIP("named pipes and devices as files are a Unix matter");
#else
        QFETCH(QString, path);
        Fixture f;
        if (path.isEmpty()) {
            path = f.folder.filePath(QStringLiteral("pipe.QRX"));
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        }
        EntryScreen &s = f.newScreen();
        s.screen.applyLoadedProject(typedProject());
        const ProjectRecord before = s.screen.project();

        f.dialogs.openAnswers.push_back(path);
        Q_EMIT s.screen.loadRequested(); // waited for a writer for ever before

        QCOMPARE(f.dialogs.warnings,
                 QStringList {QStringLiteral("The project file \"%1\" cannot be loaded: it is not "
                                             "an ordinary file but a device, a pipe or another "
                                             "special file.")
                                  .arg(path)});
        QCOMPARE(s.screen.project(), before);
#endif
    }

    void shouldKeepTheOldFileWhenTheDiskTakesNoMoreBytes()
    {
        Fixture f;
        const QString path = f.folder.filePath(QStringLiteral("old.QRX"));
        const QByteArray oldBytes = "an older project\r\n";
        writeBytes(path, oldBytes);
        {
            // The new project is some 600 bytes; the disk takes 100.
            test::FileSizeLimit fullDisk(100);
            QVERIFY(fullDisk.active());
            f.save(typedProject(), path);
        }
        QCOMPARE(f.dialogs.warnings,
                 QStringList {QStringLiteral("The project file \"%1\" cannot be saved: File too "
                                             "large.")
                                  .arg(path)});
        QCOMPARE(bytesOf(path), oldBytes);
        QCOMPARE(entriesOf(f.folder.path()), QStringList {QStringLiteral("old.QRX")});
    }

    void shouldWordItsMessagesInTheChosenLanguage()
    {
        Fixture f;
        auto table = RecordSet::open(f.database, QStringLiteral("Translation_Table"));
        QVERIFY(table);
        f.texts = ProgramTexts::read(*table, QStringLiteral("Deutsch"));
        const QString path = f.folder.filePath(QStringLiteral("yen.QRX"));
        writeBytes(path,
                   bytesOf(test::testDataPath(QStringLiteral("projectfile/pump_station_3.QRX")))
                       .replace(",\"$\"", ",\"Yen\""));
        ProjectRecord quoted = typedProject();
        quoted.projectName = QStringLiteral("Pumpe \"3\"");
        f.dialogs.confirmAnswer = false;
        f.save(quoted, path);
        f.dialogs.openAnswers.push_back(path);
        Q_EMIT f.screens.back()->screen.loadRequested();

        QCOMPARE(f.dialogs.questions.size(), 1);
        QVERIFY2(f.dialogs.questions[0].endsWith(
                     QStringLiteral(" enthält ein doppeltes Anführungszeichen (\"), das aus einer "
                                    "Projektdatei nicht zurückgelesen werden kann. Trotzdem "
                                    "speichern?")),
                 qPrintable(f.dialogs.questions[0]));
        QCOMPARE(f.dialogs.warnings,
                 QStringList {QStringLiteral("Die Projektdatei \"%1\" kann nicht geladen werden: "
                                             "\"Yen\" ist keine Währung.")
                                  .arg(path)});
    }
};

QTEST_MAIN(ProjectFileControllerTest)
#include "project_file_controller_test.moc"
