// The program as a desktop user meets it: a project named on the command line, and the question
// about a changed project when the program is closed.

#include "shell/screen_set.h"

#include "common/file_names.h"
#include "entry/frm_data_input.h"
#include "projectfile/project_file.h"
#include "shell/frm_title.h"

#include "support/example_projects.h"
#include "support/fake_dialogs.h"
#include "support/fake_print_dialogs.h"
#include "support/fake_url_opener.h"
#include "support/test_database.h"
#include "support/test_program.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <unistd.h>

using namespace zorvane;
using test::pickLanguage;

namespace {

struct Program
{
    explicit Program(const test::TestDatabase &copy)
        : screens(dialogs, opener, printDialogs, copy.folder())
    {
        if (const auto failure = screens.start())
            qFatal("%s", qPrintable(*failure));
    }
    test::FakeDialogs dialogs;
    test::FakeUrlOpener opener;
    test::FakePrintDialogs printDialogs;
    ScreenSet screens;
};

} // namespace

class DesktopSessionTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void shouldStartWithTheNamedProjectOnTheDataEntryScreen()
    {
        test::TestDatabase copy;
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("pump.QRX"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(writeProjectFile(test::pumpStationProject()));
        file.close();

        Program program(copy);
        QVERIFY(program.screens.openProject(path));
        QVERIFY(program.screens.dataInput().isVisible());
        QVERIFY(!program.screens.title().isVisible());
        QCOMPARE(program.screens.dataInput().project().projectName,
                 QStringLiteral("Pump station 3"));
        QCOMPARE(program.screens.dataInput().project().flowControlIndex, 4);
        QVERIFY(program.dialogs.warnings.isEmpty());

        // Closing straight away asks nothing: the project is as loaded.
        QSignalSpy exited(&program.screens, &ScreenSet::exited);
        program.screens.dataInput().close();
        QCOMPARE(exited.count(), 1);
        QVERIFY(program.dialogs.unsavedQuestions.isEmpty());
    }

    void shouldOpenANamedProjectWhoseNameIsNotUtf8()
    {
        // The name holds the Latin-1 byte 0xE9 ("é"), which is not UTF-8: the command line hands
        // it over as these bytes, and no QString decoded the usual way names the file.
        test::TestDatabase copy;
        QTemporaryDir folder;
        const QByteArray bytes = QFile::encodeName(folder.path()) + "/latin1_\xe9.QRX";
        const QByteArray project = writeProjectFile(test::pumpStationProject());
        const int descriptor = ::open(bytes.constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
        QVERIFY(descriptor >= 0);
        const bool written = ::write(descriptor, project.constData(), std::size_t(project.size()))
            == project.size();
        ::close(descriptor);

        Program program(copy);
        const bool opened = program.screens.openProject(decodeFileName(bytes));
        ::unlink(bytes.constData()); // Qt cannot name it to remove it with the folder
        QVERIFY(written);
        QVERIFY2(opened, qPrintable(program.dialogs.warnings.join(u'\n')));
        QCOMPARE(program.screens.dataInput().project().projectName,
                 QStringLiteral("Pump station 3"));
    }

    void shouldWarnAsLoadDoesAboutABadFileNamedOnTheCommandLine()
    {
        test::TestDatabase copy;
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("short.QRX"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("\"LblProjectName     : \",\"Half\"\r\n");
        file.close();

        Program fromCommandLine(copy);
        QVERIFY(!fromCommandLine.screens.openProject(path));
        QVERIFY(fromCommandLine.screens.dataInput().isVisible());
        QCOMPARE(fromCommandLine.screens.dataInput().project().projectName, QString());

        Program fromLoad(copy);
        fromLoad.dialogs.openAnswers.push_back(path);
        Q_EMIT fromLoad.screens.dataInput().loadRequested();
        QCOMPARE(fromCommandLine.dialogs.warnings, fromLoad.dialogs.warnings);
        QCOMPARE(fromCommandLine.dialogs.warnings.size(), 1);
    }

    void shouldAskInTheChosenLanguageBeforeClosingOverAChangedProject()
    {
        test::TestDatabase copy;
        Program program(copy);
        pickLanguage(program.screens, QStringLiteral("Deutsch"));
        FrmDataInput &entry = program.screens.dataInput();
        entry.show();
        auto *name = entry.findChild<QLineEdit *>(QStringLiteral("TxtProjectName"));
        QVERIFY(name);
        QTest::keyClicks(name, QStringLiteral("Halle 4"));

        QSignalSpy exited(&program.screens, &ScreenSet::exited);
        program.dialogs.unsavedAnswer = UnsavedChoice::Cancel;
        QVERIFY(!entry.close());
        QCOMPARE(exited.count(), 0);
        QVERIFY(entry.isVisible());
        QCOMPARE(name->text(), QStringLiteral("Halle 4"));
        // Row 55 in German (assets/database/program_texts.sql).
        QCOMPARE(program.dialogs.unsavedCaptions.save, QStringLiteral("&Speichern"));
        QVERIFY(
            program.dialogs.unsavedQuestions.value(0).startsWith(QStringLiteral("Das Projekt")));

        // The title screen's Exit asks the same; Discard ends the run.
        program.dialogs.unsavedAnswer = UnsavedChoice::Discard;
        Q_EMIT program.screens.title().exitRequested();
        QCOMPARE(exited.count(), 1);
        QCOMPARE(program.dialogs.unsavedQuestions.size(), 2);
    }

    void shouldCloseAnUntouchedScreenWithoutAQuestion()
    {
        test::TestDatabase copy;
        Program program(copy);
        QSignalSpy exited(&program.screens, &ScreenSet::exited);
        program.screens.title().close();
        QCOMPARE(exited.count(), 1);
        QVERIFY(program.dialogs.unsavedQuestions.isEmpty());
    }
};

QTEST_MAIN(DesktopSessionTest)
#include "desktop_session_test.moc"
