// The program as a screen reader and a keyboard-only user meet it, on a private copy of the
// database: the names that QAccessible gives every screen's controls in two languages, windows
// announced with their titles, the globe and the web links in the keyboard order, Escape in the
// office directory, and a whole project typed with the keyboard alone.

#include "shell/screen_set.h"

#include "analysis/frm_analysis.h"

#include "common/hyperlink_label.h"
#include "directory/frm_tarvo_addresses.h"
#include "entry/frm_data_input.h"
#include "results/frm_results.h"
#include "shell/frm_title.h"

#include "support/fake_dialogs.h"
#include "support/fake_print_dialogs.h"
#include "support/fake_url_opener.h"
#include "support/test_database.h"
#include "support/test_program.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

using namespace zorvane;
using test::pickLanguage;
using test::Program;

namespace {

// The regional settings for the length of a test.
class RegionalSettings
{
public:
    explicit RegionalSettings(const QLocale &locale) { QLocale::setDefault(locale); }
    ~RegionalSettings() { QLocale::setDefault(m_previous); }

private:
    QLocale m_previous;
};

QAccessibleInterface *accessible(QWidget *widget)
{
    return QAccessible::queryAccessibleInterface(widget);
}

// What a screen reader says a control is. Qt names a list by its value on Linux and gives its
// name through the label that points at it (or, for a list without a label, its description).
QString heardName(QWidget *control)
{
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(control);
    if (!accessible)
        return {};
    if (accessible->role() == QAccessible::ComboBox) {
        const auto labels = accessible->relations(QAccessible::Label);
        if (!labels.isEmpty())
            return labels.first().first->text(QAccessible::Name);
        return accessible->text(QAccessible::Description);
    }
    return accessible->text(QAccessible::Name);
}

QString spoken(QWidget *widget, QAccessible::Text text = QAccessible::Name)
{
    QAccessibleInterface *a = accessible(widget);
    return a ? a->text(text) : QString();
}

void activate(QWidget &screen)
{
    screen.activateWindow();
    QTRY_VERIFY(screen.isActiveWindow());
}

// Keys go where the focus is, as they do for the user.
QWidget *focused()
{
    return QApplication::focusWidget();
}

void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QVERIFY(focused());
    QTest::keyClick(focused(), key, modifiers);
}

void type(const QString &text)
{
    QVERIFY(focused());
    QTest::keyClicks(focused(), text);
}

struct TypedProject
{
    QString rate;
    QString power;
    QString hours50;
    QString hours100;
};

// Types the project from the title screen on with the keyboard alone and returns the eight result
// texts; the language and the regional settings are already chosen.
QStringList typeProject(ScreenSet &s, const TypedProject &p)
{
    activate(s.title());
    if (focused()->objectName() != QLatin1String("CmdStartCalc"))
        return {QStringLiteral("focus does not start on CmdStartCalc")};
    press(Qt::Key_Return);
    if (!s.dataInput().isVisible())
        return {QStringLiteral("Enter did not start the calculator")};
    activate(s.dataInput());
    s.dataInput().findChild<QWidget *>(QStringLiteral("TxtProjectName"))->setFocus();

    type(QStringLiteral("Pumpstation"));
    press(Qt::Key_Tab);
    type(QStringLiteral("Werk"));
    press(Qt::Key_Tab);
    press(Qt::Key_Home); // power units: "kW"
    press(Qt::Key_Tab);
    press(Qt::Key_Home); // currency: "~", "£", "$"
    press(Qt::Key_Down);
    press(Qt::Key_Down);
    press(Qt::Key_Tab);
    type(p.rate);
    press(Qt::Key_Tab);
    type(p.power);
    press(Qt::Key_Tab);
    press(Qt::Key_Home); // the blank method, then down to the fourth
    for (int i = 0; i < 4; ++i)
        press(Qt::Key_Down);
    press(Qt::Key_Tab);
    type(QStringLiteral("365"));
    press(Qt::Key_Tab);
    type(QStringLiteral("2000"));
    press(Qt::Key_Tab);
    press(Qt::Key_Tab); // no rebate
    for (int i = 0; i < kFlowLevels; ++i) {
        if (i == 5)
            type(p.hours50);
        if (i == 10)
            type(p.hours100);
        press(Qt::Key_Tab);
    }
    press(Qt::Key_Tab); // past CmdSave and CmdLoad
    press(Qt::Key_Tab);
    if (focused()->objectName() != QLatin1String("CmdCalculate"))
        return {QStringLiteral("focus on ") + focused()->objectName()};
    press(Qt::Key_Return);
    if (!s.results().isVisible())
        return {QStringLiteral("no result")};

    QStringList texts;
    for (const char *name :
         {"lblDriveDailycostValue", "lblAltDailycostValue", "lblDriveYearlycostValue",
          "lblAltYearlycostValue", "LblDailySavingValue", "LblYearlySavingValue",
          "LblPaybackDaysValue", "LblPaybackYearsValue"})
        texts << s.results().findChild<QLabel *>(QLatin1String(name))->text();
    return texts;
}

} // namespace

class AccessibilityTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void shouldNameEveryScreensControlsInTheChosenLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("names"); // screen, control, name: three entries a control
        QTest::newRow("English") << QStringLiteral("English")
                                 << QStringList {
                                        "title",
                                        "CboTranslationSelect",
                                        "Language",
                                        "title",
                                        "ImgGlobe",
                                        "Offices by country",
                                        "title",
                                        "Lblwebaddress",
                                        "www.tarvo.example",
                                        "title",
                                        "CmdExit",
                                        "Exit",
                                        "entry",
                                        "TxtEnergyRate",
                                        "Energy Rate (Cost)",
                                        "entry",
                                        "CboPowerUnits",
                                        "Select Power Units",
                                        "entry",
                                        "TxtHourEntry5",
                                        "Hours at 50 % flow",
                                        "entry",
                                        "TxtTotalHours",
                                        "Total Hours",
                                        "entry",
                                        "CmdCalculate",
                                        "Calculate Saving",
                                        "results",
                                        "lblDriveDailycostValue",
                                        "Daily Cost, Drive",
                                        "results",
                                        "lblAltYearlycostValue",
                                        "Yearly Cost, Alternate Control Method",
                                        "results",
                                        "LblYearlySavingValue",
                                        "Yearly Saving",
                                        "results",
                                        "LblPaybackYearsValue",
                                        "Payback Period (Years)",
                                        "results",
                                        "ImgPowerGraph",
                                        "Power Graph",
                                        "results",
                                        "CmdPrint",
                                        "Print Report",
                                        "directory",
                                        "CboCountries",
                                        "Country",
                                        "directory",
                                        "ImgTelephone",
                                        "Phone",
                                        "directory",
                                        "ImgFax",
                                        "Fax",
                                        "directory",
                                        "ImgEMail",
                                        "E-mail",
                                        "directory",
                                        "ImgWeb",
                                        "Web",
                                        "directory",
                                        "CmdClose",
                                        "Close",
                                        "results",
                                        "CmdAnalysis",
                                        "Analysis",
                                        "analysis",
                                        "TxtServiceLife",
                                        "Service life (years)",
                                        "analysis",
                                        "LblNetPresentValueValue",
                                        "Net present value",
                                        "analysis",
                                        "CmdSavePdf",
                                        "Save as PDF",
                                    };
        QTest::newRow("Deutsch") << QStringLiteral("Deutsch")
                                 << QStringList {
                                        "title",
                                        "CboTranslationSelect",
                                        "Sprache",
                                        "title",
                                        "ImgGlobe",
                                        "Niederlassungen nach Land",
                                        "title",
                                        "Lblwebaddress",
                                        "www.tarvo.example",
                                        "title",
                                        "CmdExit",
                                        "Beenden",
                                        "entry",
                                        "TxtEnergyRate",
                                        "Strompreis",
                                        "entry",
                                        "CboPowerUnits",
                                        "Leistungseinheit",
                                        "entry",
                                        "TxtHourEntry5",
                                        "Stunden bei 50 % Durchfluss",
                                        "entry",
                                        "TxtTotalHours",
                                        "Std. gesamt",
                                        "entry",
                                        "CmdCalculate",
                                        "Einsparung berechnen",
                                        "results",
                                        "lblDriveDailycostValue",
                                        "Tageskosten, Umrichter",
                                        "results",
                                        "lblAltYearlycostValue",
                                        "Jahreskosten, Konventionelle Regelung",
                                        "results",
                                        "LblYearlySavingValue",
                                        "Jahresersparnis",
                                        "results",
                                        "LblPaybackYearsValue",
                                        "Amortisationszeit (Jahre)",
                                        "results",
                                        "CmdPrint",
                                        "Bericht drucken",
                                        "directory",
                                        "CboCountries",
                                        "Land",
                                        "directory",
                                        "ImgTelephone",
                                        "Telefon",
                                        "directory",
                                        "ImgEMail",
                                        "E-Mail",
                                        "directory",
                                        "CmdClose",
                                        "Schließen",
                                        "results",
                                        "CmdAnalysis",
                                        "Analyse",
                                        "analysis",
                                        "TxtServiceLife",
                                        "Nutzungsdauer (Jahre)",
                                        "analysis",
                                        "LblDriveDailyEnergyValue",
                                        "Energie pro Tag (kWh), Umrichter",
                                        "analysis",
                                        "CmdPrint",
                                        "Drucken",
                                    };
    }

    void shouldNameEveryScreensControlsInTheChosenLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, names);
        test::TestDatabase copy;
        Program program(copy);
        QVERIFY(!program.screens.start().has_value());
        auto &s = program.screens;
        pickLanguage(s, language);

        const std::map<QString, QWidget *> screens {
            {QStringLiteral("title"), &s.title()},
            {QStringLiteral("entry"), &s.dataInput()},
            {QStringLiteral("results"), &s.results()},
            {QStringLiteral("directory"), &s.officeDirectory()},
            {QStringLiteral("analysis"), &s.analysis()},
        };
        for (qsizetype i = 0; i + 2 < names.size(); i += 3) {
            auto *control = screens.at(names.at(i))->findChild<QWidget *>(names.at(i + 1));
            QVERIFY2(control, qPrintable(names.at(i + 1)));
            QCOMPARE(heardName(control), names.at(i + 2));
        }

        // Every control that takes the focus, and every value the results show, has a name.
        for (const auto &[screenName, screen] : screens) {
            for (QWidget *child : screen->findChildren<QWidget *>()) {
                const QString name = child->objectName();
                if (name.isEmpty() || name.startsWith(u"qt_"))
                    continue; // the parts Qt builds inside a control
                const bool takesFocus = child->focusPolicy() != Qt::NoFocus;
                const bool value = name.endsWith(QLatin1String("Value"));
                if (takesFocus || value)
                    QVERIFY2(!heardName(child).isEmpty(), qPrintable(screenName + u' ' + name));
            }
        }
    }

    void shouldAnnounceEachScreenAsAWindowWithItsTitle()
    {
        test::TestDatabase copy;
        Program program(copy);
        QVERIFY(!program.screens.start().has_value());
        auto &s = program.screens;
        pickLanguage(s, QStringLiteral("Deutsch"));
        for (QWidget *screen : std::initializer_list<QWidget *> {
                 &s.title(), &s.dataInput(), &s.results(), &s.officeDirectory(), &s.analysis()}) {
            QAccessibleInterface *window = accessible(screen);
            QVERIFY(window);
            QCOMPARE(window->role(), QAccessible::Window);
            QCOMPARE(window->text(QAccessible::Name), screen->windowTitle());
        }
        QCOMPARE(spoken(&s.dataInput()), QStringLiteral("Dateneingabe"));
    }

    void shouldReachTheGlobeAndTheLinkWithTheKeyboard()
    {
        test::TestDatabase copy;
        Program program(copy);
        QVERIFY(!program.screens.start().has_value());
        auto &s = program.screens;
        activate(s.title());

        QStringList order {focused()->objectName()};
        for (int i = 0; i < 5; ++i) {
            press(Qt::Key_Tab);
            order << (focused()->parentWidget() == s.title().languageList()
                          ? s.title().languageList()->objectName()
                          : focused()->objectName());
        }
        QCOMPARE(order,
                 (QStringList {"CmdStartCalc", "CmdExit", "CboTranslationSelect", "ImgGlobe",
                               "Lblwebaddress", "CmdStartCalc"}));

        // The link: Enter opens it as a click does; a screen reader hears a link it can press.
        s.title().webLink()->setFocus(Qt::TabFocusReason);
        press(Qt::Key_Return);
        QCOMPARE(program.opener.opened,
                 QStringList {QStringLiteral("http://") + FrmTitle::makerWebAddress()});
        QAccessibleInterface *link = accessible(s.title().webLink());
        QCOMPARE(link->role(), QAccessible::Link);
        link->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(program.opener.opened.size(), 2);

        // The globe: Space opens the office directory, whose Escape comes back like its Close.
        auto *globe = s.title().findChild<QWidget *>(QStringLiteral("ImgGlobe"));
        QCOMPARE(accessible(globe)->role(), QAccessible::Button);
        globe->setFocus(Qt::TabFocusReason);
        press(Qt::Key_Space);
        QVERIFY(s.officeDirectory().isVisible() && !s.title().isVisible());
        activate(s.officeDirectory());
        press(Qt::Key_Escape);
        QVERIFY(s.title().isVisible() && !s.officeDirectory().isVisible());

        // The office icons are said with the number or address beside them.
        auto *phone = s.officeDirectory().findChild<QLabel *>(QStringLiteral("LblTelephone"));
        auto *phoneIcon = s.officeDirectory().findChild<QWidget *>(QStringLiteral("ImgTelephone"));
        QVERIFY(!phone->text().isEmpty());
        QCOMPARE(spoken(phoneIcon, QAccessible::Description), phone->text());
        auto *website = s.officeDirectory().findChild<QWidget *>(QStringLiteral("LblWebsite"));
        QCOMPARE(accessible(website)->role(), QAccessible::Link);
        QCOMPARE(spoken(website), s.officeDirectory().findChild<QLabel *>("LblWebsite")->text());
    }

    void shouldGiveTheSameResultsForDecimalCommasInGermanAsForPointsInEnglish()
    {
        // The worked example's project on the database's curves ("Fan - Outlet Damper" against
        // "Fan - Inverter"), worked out by tests/model/expected_values.py: $ 14.09 and
        // $ 21.48 a day, $ 5,142.12 and $ 7,840.20 a year, savings $ 7.39 and $ 2,698.08, payback
        // 271 days or 0.74 years; here in the German number format.
        const QStringList expected {"$ 14,09", "$ 21,48",    "$ 5.142,12", "$ 7.840,20",
                                    "$ 7,39",  "$ 2.698,08", "271",        "0,74"};
        RegionalSettings settings(QLocale(QLocale::German, QLocale::Germany));

        test::TestDatabase germanCopy;
        Program german(germanCopy);
        QVERIFY(!german.screens.start().has_value());
        pickLanguage(german.screens, QStringLiteral("Deutsch"));
        const QStringList commas = typeProject(german.screens,
                                               {QStringLiteral("0,1"), QStringLiteral("10,0"),
                                                QStringLiteral("12,0"), QStringLiteral("12")});
        QCOMPARE(commas, expected);
        QVERIFY(german.dialogs.warnings.isEmpty());
        // What the project holds is the point form, as a project file stores it.
        const ProjectRecord project = german.screens.dataInput().project();
        QCOMPARE(project.energyRate, QStringLiteral("0.1"));
        QCOMPARE(project.loadPower, QStringLiteral("10"));
        QCOMPARE(project.hourEntries[5], QStringLiteral("12.0"));
        german.screens.exitSequence();

        test::TestDatabase englishCopy;
        Program english(englishCopy);
        QVERIFY(!english.screens.start().has_value());
        pickLanguage(english.screens, QStringLiteral("English"));
        const QStringList points = typeProject(english.screens,
                                               {QStringLiteral("0.1"), QStringLiteral("10.0"),
                                                QStringLiteral("12.0"), QStringLiteral("12")});
        QCOMPARE(points, commas);
        english.screens.exitSequence();
    }
};

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
