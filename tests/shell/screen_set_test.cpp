// Start-up, navigation and the exit sequence, run on a private copy of the database.

#include "shell/screen_set.h"

#include "common/captions.h"
#include "common/hyperlink_label.h"
#include "directory/frm_tarvo_addresses.h"
#include "entry/frm_data_input.h"
#include "localisation/settings.h"
#include "report/frm_print.h"
#include "results/frm_results.h"
#include "shell/frm_title.h"
#include "store/database.h"
#include "store/record_set.h"

#include "support/example_projects.h"
#include "support/fake_dialogs.h"
#include "support/fake_print_dialogs.h"
#include "support/fake_url_opener.h"
#include "support/test_database.h"
#include "support/test_program.h"

#include <QComboBox>
#include <QDate>
#include <QLocale>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QWindow>

using namespace zorvane;
using test::click;
using test::pickLanguage;
using test::Program;

namespace {

RememberedSettings storedSettings(const QString &path)
{
    Database db;
    if (db.open(path))
        return {};
    auto table = RecordSet::open(db, QStringLiteral("User_Settings"));
    return readSettings(*table);
}

} // namespace

class ScreenSetTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void shouldStartOnTheTitleScreenWithTheRememberedChoices()
    {
        test::TestDatabase copy;
        QVERIFY(copy.exec(
            QStringLiteral("UPDATE \"User_Settings\" SET \"Value\" = 'Deutsch' WHERE rowid = 1")));
        QVERIFY(copy.exec(
            QStringLiteral("UPDATE \"User_Settings\" SET \"Value\" = 'Hp' WHERE rowid = 2")));
        QVERIFY(copy.exec(
            QStringLiteral("UPDATE \"User_Settings\" SET \"Value\" = '€' WHERE rowid = 3")));
        Program program(copy);
        QVERIFY(!program.screens.start().has_value());

        auto &screens = program.screens;
        QVERIFY(screens.title().isVisible());
        QVERIFY(!screens.dataInput().isVisible());
        QVERIFY(!screens.results().isVisible());
        QVERIFY(!screens.officeDirectory().isVisible());
        QVERIFY(!screens.printLayout().isVisible());

        QComboBox *list = screens.title().languageList();
        QCOMPARE(list->count(), 7);
        QCOMPARE(list->itemText(0), QStringLiteral("English"));
        QCOMPARE(list->currentText(), QStringLiteral("Deutsch"));
        QVERIFY(screens.title().windowTitle().endsWith(QStringLiteral(" : 1.04")));
        QVERIFY(screens.title().windowTitle() != QStringLiteral("Zorvane Calculator : 1.04"));
        QVERIFY(!screens.shared().inverterTraceName.isEmpty());

        const ProjectRecord project = screens.dataInput().project();
        QCOMPARE(project.powerUnits, QStringLiteral("Hp"));
        QCOMPARE(project.currencyUnits, QStringLiteral("€"));
        QCOMPARE(project.projectDate,
                 QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat));
        QVERIFY(program.dialogs.warnings.isEmpty());
    }

    void shouldLeaveTheTitleBarEmptyForAnEmptyTitle()
    {
        test::TestDatabase copy;
        QVERIFY(copy.exec(
            QStringLiteral("UPDATE \"Translation_Table\" SET \"Deutsch\" = '' WHERE rowid = 9")));
        Program program(copy);
        QVERIFY(!program.screens.start().has_value());
        pickLanguage(program.screens, QStringLiteral("Deutsch"));
        FrmDataInput &dataInput = program.screens.dataInput();
        click(&program.screens.title(), QStringLiteral("CmdStartCalc"));
        QVERIFY(dataInput.isVisible());
        QCOMPARE(dataInput.windowTitle(), QString());
        // The platform fills an empty window title with the application's name; what the
        // window is given must therefore show nothing without being empty.
        const QString titleBar = dataInput.windowHandle()->title();
        QVERIFY(!titleBar.isEmpty());
        QCOMPARE(titleBar.trimmed(), QString());

        pickLanguage(program.screens, QStringLiteral("English"));
        QCOMPARE(dataInput.windowHandle()->title(), QStringLiteral("Data Entry Screen"));
    }

    void shouldAppendTheVersionOnceHoweverOftenTheLanguageChanges()
    {
        test::TestDatabase copy;
        Program program(copy);
        QVERIFY(!program.screens.start().has_value());
        QCOMPARE(program.screens.title().windowTitle(),
                 QStringLiteral("Zorvane Calculator : 1.04"));
        pickLanguage(program.screens, QStringLiteral("Français"));
        const QString french = program.screens.title().windowTitle();
        pickLanguage(program.screens, QStringLiteral("Français"));
        pickLanguage(program.screens, QStringLiteral("Deutsch"));
        pickLanguage(program.screens, QStringLiteral("English"));
        QCOMPARE(program.screens.title().windowTitle(),
                 QStringLiteral("Zorvane Calculator : 1.04"));
        QCOMPARE(french.count(QStringLiteral(" : ")), 1);
        QCOMPARE(captionOf(&program.screens.dataInput(), QStringLiteral("LblEnergyRate")),
                 QStringLiteral("Energy Rate (Cost)"));
    }

    void shouldStoreTheSettingsOnceFromEveryCloseBox_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::newRow("title") << QStringLiteral("FrmTitle");
        QTest::newRow("data entry") << QStringLiteral("FrmDataInput");
        QTest::newRow("results") << QStringLiteral("FrmResults");
        QTest::newRow("office directory") << QStringLiteral("FrmTarvoAddresses");
        QTest::newRow("exit button") << QStringLiteral("CmdExit");
    }

    void shouldStoreTheSettingsOnceFromEveryCloseBox()
    {
        QFETCH(QString, screen);
        test::TestDatabase copy;
        {
            Program program(copy);
            QVERIFY(!program.screens.start().has_value());
            QSignalSpy exited(&program.screens, &ScreenSet::exited);
            pickLanguage(program.screens, QStringLiteral("Italiano"));
            QVERIFY(program.screens.dataInput().setPowerUnitsText(QStringLiteral("Hp")));
            QVERIFY(program.screens.dataInput().setCurrencyText(QStringLiteral("£")));
            if (screen == QStringLiteral("CmdExit")) {
                click(&program.screens.title(), screen);
            } else {
                QWidget *window = nullptr;
                for (QWidget *w : {static_cast<QWidget *>(&program.screens.title()),
                                   static_cast<QWidget *>(&program.screens.dataInput()),
                                   static_cast<QWidget *>(&program.screens.results()),
                                   static_cast<QWidget *>(&program.screens.officeDirectory())})
                    if (w->objectName() == screen)
                        window = w;
                QVERIFY(window);
                window->show();
                window->close();
            }
            QCOMPARE(exited.count(), 1);
            program.screens.exitSequence(); // a second call does nothing
            QCOMPARE(exited.count(), 1);
            QVERIFY(!program.screens.title().isVisible());
        }
        const RememberedSettings stored = storedSettings(copy.path());
        QCOMPARE(stored.language, QStringLiteral("Italiano"));
        QCOMPARE(stored.powerUnits, QStringLiteral("Hp"));
        QCOMPARE(stored.currency, QStringLiteral("£"));

        // The next start restores them.
        Program next(copy);
        QVERIFY(!next.screens.start().has_value());
        QCOMPARE(next.screens.title().languageList()->currentText(), QStringLiteral("Italiano"));
        QCOMPARE(next.screens.dataInput().project().currencyUnits, QStringLiteral("£"));
    }

    void shouldStoreATypedLanguageAsTypedAndStartWithTheFirstLanguageFromIt()
    {
        test::TestDatabase copy;
        const QString typed = QStringLiteral("English\"; DROP TABLE \"Languages\"; --");
        {
            Program program(copy);
            QVERIFY(!program.screens.start().has_value());
            program.screens.title().languageList()->setEditText(typed);
            program.screens.exitSequence();
        }
        QCOMPARE(storedSettings(copy.path()).language, typed);

        Program next(copy);
        QVERIFY(!next.screens.start().has_value());
        QCOMPARE(next.screens.title().languageList()->currentText(), QStringLiteral("English"));
        QCOMPARE(next.screens.title().languageList()->count(), 7);
        QVERIFY(next.dialogs.warnings.isEmpty());
        // Nothing is written back before the exit sequence.
        QCOMPARE(storedSettings(copy.path()).language, typed);
    }

    void shouldFallBackToFirstItemsForStoredTextsThatAreNoItems()
    {
        test::TestDatabase copy;
        QVERIFY(copy.exec(
            QStringLiteral("UPDATE \"User_Settings\" SET \"Value\" = 'kw' WHERE rowid = 2")));
        QVERIFY(copy.exec(
            QStringLiteral("UPDATE \"User_Settings\" SET \"Value\" = 'EUR' WHERE rowid = 3")));
        Program program(copy);
        QVERIFY(!program.screens.start().has_value());
        QCOMPARE(program.screens.dataInput().project().powerUnits, QStringLiteral("kW"));
        QCOMPARE(program.screens.dataInput().project().currencyUnits, QStringLiteral("~"));
        QCOMPARE(storedSettings(copy.path()).currency, QStringLiteral("EUR"));
    }

    void shouldReturnFromTheOfficeDirectoryToItsOpener()
    {
        test::TestDatabase copy;
        Program program(copy);
        QVERIFY(!program.screens.start().has_value());
        auto &s = program.screens;

        // From the results screen...
        s.results().show();
        s.title().hide();
        Q_EMIT s.results().contactRequested();
        QVERIFY(s.officeDirectory().isVisible() && !s.results().isVisible());
        Q_EMIT s.officeDirectory().closeRequested();
        QVERIFY(s.results().isVisible() && !s.officeDirectory().isVisible());

        // ... then via the start screen's globe: back to the title screen.
        Q_EMIT s.results().returnRequested();
        QVERIFY(s.title().isVisible());
        Q_EMIT s.title().officeDirectoryRequested();
        QVERIFY(s.officeDirectory().isVisible() && !s.title().isVisible());
        Q_EMIT s.officeDirectory().closeRequested();
        QVERIFY(s.title().isVisible() && !s.results().isVisible());
    }

    void shouldMoveBetweenTitleDataEntryAndResults()
    {
        test::TestDatabase copy;
        Program program(copy);
        QVERIFY(!program.screens.start().has_value());
        auto &s = program.screens;
        click(&s.title(), QStringLiteral("CmdStartCalc"));
        QVERIFY(s.dataInput().isVisible() && !s.title().isVisible());
        Q_EMIT s.dataInput().returnRequested();
        QVERIFY(s.title().isVisible() && !s.dataInput().isVisible());
        s.title().hide();
        s.results().show();
        Q_EMIT s.results().dataEntryRequested();
        QVERIFY(s.dataInput().isVisible() && !s.results().isVisible());
    }

    void shouldOpenTheMakersAddressOnceFromTheTitleLink()
    {
        test::TestDatabase copy;
        Program program(copy);
        QVERIFY(!program.screens.start().has_value());
        HyperlinkLabel *link = program.screens.title().webLink();
        QTest::mouseClick(link, Qt::LeftButton, {}, link->rect().center());
        QCOMPARE(program.opener.opened,
                 QStringList {QStringLiteral("http://") + FrmTitle::makerWebAddress()});
        QVERIFY(!link->font().underline());
    }

    void shouldCalculateAndPrintTheReportFromTheResultsScreen()
    {
        test::TestDatabase copy;
        Program program(copy);
        QVERIFY(!program.screens.start().has_value());
        auto &s = program.screens;
        ProjectRecord project = test::workedExampleProject();
        project.projectDate = s.dataInput().project().projectDate;
        s.dataInput().applyLoadedProject(project);
        s.title().hide();
        s.dataInput().show();

        Q_EMIT s.dataInput().calculateRequested();
        QVERIFY(program.dialogs.warnings.isEmpty());
        QVERIFY(s.results().isVisible() && !s.dataInput().isVisible());
        QCOMPARE(s.dataInput().project().utilityRebate, QStringLiteral("0"));
        const QString yearlySaving
            = captionOf(&s.results(), QStringLiteral("LblYearlySavingValue"));
        QVERIFY(yearlySaving.startsWith(QStringLiteral("$ ")));

        QTemporaryDir out;
        program.printDialogs.pdfPath = out.filePath(QStringLiteral("report.pdf"));
        Q_EMIT s.results().printRequested();
        QVERIFY(program.dialogs.warnings.isEmpty());
        QCOMPARE(program.printDialogs.owners, QList<QWidget *> {&s.results()});
        QFile pdf(program.printDialogs.pdfPath);
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        const QString bytes = QString::fromLatin1(pdf.readAll());
        QCOMPARE(bytes.count(QRegularExpression(QStringLiteral("/Type\\s*/Page\\b"))), 1);
        QCOMPARE(captionOf(&s.printLayout(), QStringLiteral("LblYearlySavingValue")), yearlySaving);
    }

    void shouldRefuseToStartWithoutAUsableDatabase_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::addColumn<QString>("named");
        QTest::newRow("no file") << QString() << QStringLiteral("Zorvane Database.mdb");
        QTest::newRow("no table") << QStringLiteral("DROP TABLE \"Tarvo_Addresses_Table\"")
                                  << QStringLiteral("Tarvo_Addresses_Table");
        QTest::newRow("no column")
            << QStringLiteral("ALTER TABLE \"Flow_Data_Table\" DROP COLUMN \"Pump - Inverter\"")
            << QStringLiteral("Pump - Inverter");
        QTest::newRow("no settings column")
            << QStringLiteral("ALTER TABLE \"User_Settings\" RENAME COLUMN \"Value\" TO \"V\"")
            << QStringLiteral("Value");
    }

    void shouldRefuseToStartOnADamagedOrLockedDatabase()
    {
        {
            test::TestDatabase copy;
            QVERIFY(copy.damageLastPageOf(QStringLiteral("Translation_Table")));
            Program program(copy);
            const auto failure = program.screens.start();
            QVERIFY(failure.has_value());
            QVERIFY2(failure->contains(QStringLiteral("is damaged")), qPrintable(*failure));
        }
        test::TestDatabase copy;
        const test::DatabaseLock lock(copy.path());
        QVERIFY(lock.held());
        Program program(copy);
        const auto failure = program.screens.start();
        QVERIFY(failure.has_value());
        QVERIFY2(failure->contains(QStringLiteral("in use by another program")),
                 qPrintable(*failure));
    }

    void shouldKeepAnotherRunningCopysChoiceWhenExitingUnchanged()
    {
        // Two copies on one database: A picks Français and exits, B changes nothing and exits
        // later; B does not put back the language it read at its start.
        test::TestDatabase copy;
        Program a(copy);
        Program b(copy);
        QVERIFY(!a.screens.start().has_value());
        QVERIFY(!b.screens.start().has_value());
        QVERIFY(storedSettings(copy.path()).language != QStringLiteral("Français"));
        pickLanguage(a.screens, QStringLiteral("Français"));
        a.screens.exitSequence();
        b.screens.exitSequence();
        QVERIFY(a.screens.settingsStored() && b.screens.settingsStored());
        QCOMPARE(storedSettings(copy.path()).language, QStringLiteral("Français"));
    }

    void shouldSayWhenAnotherProgramKeepsTheSettingsFromBeingStored()
    {
        test::TestDatabase copy;
        const RememberedSettings before = storedSettings(copy.path());
        {
            Program program(copy);
            QVERIFY(!program.screens.start().has_value());
            QVERIFY(program.screens.settingsStored());
            program.screens.title().languageList()->setEditText(QStringLiteral("Typed"));
            const test::DatabaseLock lock(copy.path());
            QVERIFY(lock.held());
            program.screens.exitSequence();
            QVERIFY(!program.screens.settingsStored());
            QCOMPARE(program.dialogs.warnings.size(), 1);
            QVERIFY2(program.dialogs.warnings.first().contains(
                         QStringLiteral("another program is using the database")),
                     qPrintable(program.dialogs.warnings.first()));
        }
        const RememberedSettings after = storedSettings(copy.path());
        QCOMPARE(after.language, before.language);
        QCOMPARE(after.powerUnits, before.powerUnits);
    }

    void shouldRefuseToStartWithoutAUsableDatabase()
    {
        QFETCH(QString, damage);
        QFETCH(QString, named);
        test::TestDatabase copy;
        if (damage.isEmpty())
            QVERIFY(QFile::remove(copy.path()));
        else
            QVERIFY(copy.exec(damage));
        Program program(copy);
        const auto failure = program.screens.start();
        QVERIFY(failure.has_value());
        QVERIFY2(failure->contains(named), qPrintable(*failure));
    }
};

QTEST_MAIN(ScreenSetTest)
#include "screen_set_test.moc"
