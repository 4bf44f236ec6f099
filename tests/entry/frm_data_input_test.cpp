// The data-entry screen as the user meets it: the leave checks of the number and hour boxes
// against clicks, Tab and access keys; the duty-cycle total and bars; the method list and its
// curve binding; the unit symbols; a loaded project; and where the controls stand.

#include "common/captions.h"
#include "common/keyboard_aids.h"
#include "common/shapes.h"
#include "common/twips.h"
#include "entry/curve_reader.h"
#include "entry/frm_data_input.h"
#include "localisation/program_texts.h"
#include "model/flow_control_method.h"
#include "store/database.h"
#include "store/record_set.h"
#include "support/fake_dialogs.h"
#include "support/test_database.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QSignalSpy>
#include <QSpontaneKeyEvent>
#include <QTest>
#include <QToolButton>
#include <QToolTip>
#include <QWheelEvent>
#include <QWindow>

using namespace zorvane;

namespace {

const QColor kGreen(128, 255, 128);
const QColor kWhite(255, 255, 255);

QStringList englishMethods()
{
    return flowControlColumns().mid(0, kPresentMethodCount);
}

QStringList otherLanguageMethods()
{
    return {QStringLiteral("Ventilator - Hydraulikkupplung"),
            QStringLiteral("Ventilator - Schaufelverstellung"),
            QStringLiteral("Ventilator - Drallregler"),
            QStringLiteral("Ventilator - Drosselklappe"),
            QStringLiteral("Pumpe - Taktventil"),
            QStringLiteral("Pumpe - Drosselung"),
            QStringLiteral("Pumpe - Bypassventil")};
}

// The regional settings for the length of a test; the screen reads them at each check.
class RegionalSettings
{
public:
    explicit RegionalSettings(const QLocale &locale) { QLocale::setDefault(locale); }
    ~RegionalSettings() { QLocale::setDefault(m_previous); }

private:
    QLocale m_previous;
};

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

struct Fixture
{
    test::FakeDialogs dialogs;
    test::TestDatabase copy;
    Database database;
    FrmDataInput screen {dialogs};

    Fixture()
    {
        QVERIFY(!database.open(copy.path()));
        QVERIFY(!screen.load(database));
        screen.setMethodNames(englishMethods());
        screen.show();
        QVERIFY(QTest::qWaitForWindowExposed(&screen));
        screen.activateWindow();
        QTRY_VERIFY(screen.isActiveWindow());
    }

    template<typename T = QWidget> T *child(const QString &name)
    {
        T *found = screen.findChild<T *>(name);
        if (!found)
            qWarning() << "no control" << name;
        return found;
    }
    QLineEdit *box(const QString &name) { return child<QLineEdit>(name); }
    QLineEdit *hourBox(int i) { return box(QStringLiteral("TxtHourEntry%1").arg(i)); }
    ShapeWidget *bar(int i) { return child<ShapeWidget>(QStringLiteral("ShpDutyBar%1").arg(i)); }
    QLabel *total() { return child<QLabel>(QStringLiteral("TxtTotalHours")); }
    QComboBox *methods() { return child<QComboBox>(QStringLiteral("CboFlowControl")); }
    QString focusName() const
    {
        return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
    }

    // Through the window, as a user's click: the leave check sees it before the focus moves.
    void click(QWidget *control)
    {
        QTest::mouseClick(screen.windowHandle(), Qt::LeftButton, {},
                          control->mapTo(&screen, control->rect().center()));
    }
    // Clicks into a box and replaces its text by typing.
    void enter(QLineEdit *target, const QString &text)
    {
        click(target);
        QTest::keyClick(target, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(target, Qt::Key_Delete);
        QTest::keyClicks(target, text);
    }
    void tab() { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); }
    // One notch down over a control, delivered to the window as the window system does.
    void wheel(QWidget *control)
    {
        const QPoint local = control->mapTo(&screen, control->rect().center());
        QWheelEvent notch(local, screen.mapToGlobal(local), QPoint(), QPoint(0, -120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QSpontaneKeyEvent::setSpontaneous(&notch);
        QApplication::sendEvent(screen.windowHandle(), &notch);
    }
    // Text dragged in from elsewhere and dropped onto the middle of a control.
    void drop(QWidget *control, const QString &text)
    {
        QMimeData data;
        data.setText(text);
        const QPoint middle = control->rect().center();
        QDragEnterEvent enter(middle, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(control, &enter);
        QDropEvent dropped(middle, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(control, &dropped);
    }
};

} // namespace

class FrmDataInputTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void shouldKeepTheFocusInARefusedBoxWhicheverWayTheUserLeaves_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("click on Calculate") << QStringLiteral("click");
        QTest::newRow("Tab") << QStringLiteral("tab");
        QTest::newRow("Alt+C") << QStringLiteral("access key");
    }

    void shouldKeepTheFocusInARefusedBoxWhicheverWayTheUserLeaves()
    {
        QFETCH(QString, way);
        Fixture f;
        QLineEdit *rate = f.box(QStringLiteral("TxtEnergyRate"));
        auto *calculate = f.child<QToolButton>(QStringLiteral("CmdCalculate"));
        QSignalSpy calculateRequested(&f.screen, &FrmDataInput::calculateRequested);
        auto leave = [&] {
            if (way == u"click")
                f.click(calculate);
            else if (way == u"tab")
                f.tab();
            else
                QTest::keyClick(rate, Qt::Key_C, Qt::AltModifier);
            QTest::qWait(300); // an access key's click is animated
        };

        f.enter(rate, QStringLiteral("10.01"));
        leave();
        QCOMPARE(f.dialogs.warnings, QStringList {QStringLiteral("! Energy Rate (Cost) > 10")});
        QCOMPARE(calculateRequested.count(), 0);
        QVERIFY(rate->hasFocus());
        QCOMPARE(rate->text(), QStringLiteral("10.01"));

        QTest::keyClick(rate, Qt::Key_Backspace); // "10.0"
        leave();
        QCOMPARE(f.dialogs.warnings.size(), 1);
        QCOMPARE(rate->text(), QStringLiteral("10.0"));
        if (way == u"tab")
            QCOMPARE(f.focusName(), QStringLiteral("TxtLoadPower"));
        else
            QTRY_COMPARE(calculateRequested.count(), 1);
    }

    void shouldNotLetTheWheelChangeAListPastARefusedBox()
    {
        Fixture f;
        auto *units = f.child<QComboBox>(QStringLiteral("CboPowerUnits"));
        units->setCurrentIndex(0);
        f.methods()->setCurrentIndex(1);
        QLineEdit *days = f.box(QStringLiteral("TxtOperation"));
        f.enter(days, QStringLiteral("999")); // refused, silently

        for (QComboBox *list : {units, f.methods()}) {
            const int before = list->currentIndex();
            f.wheel(list);
            QCOMPARE(list->currentIndex(), before);
            QVERIFY(days->hasFocus());
        }
        QCOMPARE(f.screen.powerSymbol(), QStringLiteral("kW"));

        // Once the entry is put right, the list takes the focus as usual, and the wheel works on
        // the list with the focus only.
        QTest::keyClick(days, Qt::Key_Backspace);
        units->setFocus(Qt::MouseFocusReason);
        QTRY_VERIFY(units->hasFocus());
        f.wheel(units);
        QCOMPARE(units->currentIndex(), 1);
        f.wheel(f.methods());
        QCOMPARE(f.methods()->currentIndex(), 1);
        QVERIFY(units->hasFocus());
    }

    void shouldDropTextOnlyIntoTheBoxWithTheFocus()
    {
        Fixture f;
        QLineEdit *name = f.box(QStringLiteral("TxtProjectName"));
        QLineEdit *days = f.box(QStringLiteral("TxtOperation"));
        f.enter(f.box(QStringLiteral("TxtEnergyRate")), QStringLiteral("11")); // refused, warned
        f.drop(days, QStringLiteral("999"));
        f.drop(f.hourBox(3), QStringLiteral("20"));
        QCOMPARE(days->text(), QString());
        QCOMPARE(f.hourBox(3)->text(), QStringLiteral("0"));

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace); // "1" may stand
        f.enter(name, QStringLiteral("Pump "));
        f.drop(name, QStringLiteral("station"));
        QCOMPARE(name->text(), QStringLiteral("Pump station"));
    }

    void shouldStepIntoAnHourBoxThatTheProgramFocusesBehindAMessage()
    {
        Fixture f;
        f.enter(f.hourBox(6), QStringLiteral("11"));
        f.tab();
        f.click(f.hourBox(6)); // remembers "11"
        // A message box takes the window's activation; meanwhile the program moves the focus to
        // the first hour box, and the screen gets it back when the message is closed.
        QWidget message;
        message.show();
        message.activateWindow();
        QTRY_VERIFY(message.isActiveWindow());
        f.screen.focusControl(QStringLiteral("TxtHourEntry0"));
        message.hide();
        f.screen.activateWindow();
        QTRY_VERIFY(f.hourBox(0)->hasFocus());

        QCOMPARE(f.hourBox(0)->text(), QString()); // emptied, so typing 30 gives 30, not 030
        QTest::keyClicks(f.hourBox(0), QStringLiteral("30"));
        f.tab();
        // 11 + 30 is over a day: the box gets back its own emptied text, not box 6's.
        QVERIFY(f.hourBox(0)->hasFocus());
        QCOMPARE(f.hourBox(0)->text(), QStringLiteral("0"));
        QCOMPARE(f.total()->text(), QStringLiteral("11"));

        // Coming back to the box it left for the message is no new visit: the typed text stays.
        QTest::keyClicks(f.hourBox(0), QStringLiteral("5"));
        message.show();
        message.activateWindow();
        QTRY_VERIFY(message.isActiveWindow());
        message.hide();
        f.screen.activateWindow();
        QTRY_VERIFY(f.hourBox(0)->hasFocus());
        QCOMPARE(f.hourBox(0)->text(), QStringLiteral("05"));
    }

    void shouldStandEveryBarOnTheBaseLine()
    {
        Fixture f;
        // Hours whose bars, rounded by top and height apart, end a pixel off: 12 h is 1927.5
        // twips from 2647.5 (176.5 px + 128.5 px = 306 px, one past the base line).
        const QStringList hours {QStringLiteral("12"), QStringLiteral("7.3"), QStringLiteral("4.5"),
                                 QStringLiteral("0.2")};
        for (int i = 0; i < hours.size(); ++i) {
            f.enter(f.hourBox(i), hours.at(i));
            f.tab();
        }
        f.tab();
        // The base line at 4575 twips is pixel row 305; every drawn bar's last row is 304.
        for (int i = 0; i <= hours.size(); ++i)
            QCOMPARE(f.bar(i)->geometry().bottom(), 304);
    }

    void shouldTakeTheRegionalDecimalSeparator_data()
    {
        QTest::addColumn<QLocale>("region");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("textAfter");
        const QLocale german(QLocale::German, QLocale::Germany);
        const QLocale french(QLocale::French, QLocale::France);
        const QLocale english(QLocale::English, QLocale::UnitedStates);
        QTest::newRow("de_DE comma") << german << "0,25" << true << "0.25";
        QTest::newRow("de_DE point") << german << "0.25" << true << "0.25";
        QTest::newRow("de_DE both marks") << german << "1.,5" << false << "1.,5";
        QTest::newRow("fr_FR comma") << french << "0,25" << true << "0.25";
        QTest::newRow("en_US comma") << english << "0,25" << false << "0,25";
        QTest::newRow("C comma") << QLocale::c() << "0,25" << false << "0,25";
        QTest::newRow("C point") << QLocale::c() << "0.25" << true << "0.25";
    }

    void shouldTakeTheRegionalDecimalSeparator()
    {
        QFETCH(QLocale, region);
        QFETCH(QString, typed);
        QFETCH(bool, accepted);
        QFETCH(QString, textAfter);
        RegionalSettings settings(region);
        Fixture f;

        // A rounding box, and an hour box, which keeps the day total from the point form.
        QLineEdit *cost = f.box(QStringLiteral("TxtInverterCost"));
        f.enter(cost, typed);
        f.tab();
        QCOMPARE(cost->text(), textAfter);
        QCOMPARE(cost->hasFocus(), !accepted);
        if (!accepted) {
            f.enter(cost, QString()); // put right, so the focus may go on
            f.tab();
        }

        QLineEdit *hours = f.hourBox(3);
        f.enter(hours, typed);
        f.tab();
        QCOMPARE(hours->text(), textAfter);
        QCOMPARE(f.total()->text(), accepted ? QStringLiteral("0.25") : QStringLiteral("0"));
    }

    void shouldMarkARefusedEntryWithItsReasonUntilItIsRight()
    {
        Fixture f;
        QLineEdit *days = f.box(QStringLiteral("TxtOperation"));
        f.enter(days, QStringLiteral("36.5"));
        f.tab();
        const QString digitsOnly
            = QStringLiteral("Only digits are allowed here: no decimal separator, sign or blank.");
        QVERIFY(days->hasFocus());
        QCOMPARE(f.screen.marks().refused(), days);
        QCOMPARE(days->toolTip(), digitsOnly);
        QCOMPARE(days->accessibleDescription(), digitsOnly);
        QTRY_COMPARE(QToolTip::text(), digitsOnly); // shown at once, without hovering
        QVERIFY(f.dialogs.warnings.isEmpty()); // still no message box

        // Another wrong entry gives its own reason; the mark goes as soon as the entry is right,
        // before the box is left.
        f.enter(days, QStringLiteral("400"));
        f.tab();
        QCOMPARE(days->toolTip(), QStringLiteral("At most 365 is allowed here."));
        QTest::keyClick(days, Qt::Key_Backspace);
        QTest::keyClick(days, Qt::Key_Backspace); // "4"
        QCOMPARE(f.screen.marks().refused(), nullptr);
        QVERIFY(days->toolTip().isEmpty());
        QVERIFY(days->accessibleDescription().isEmpty());
        f.tab();
        QCOMPARE(f.focusName(), QStringLiteral("TxtInverterCost"));

        // An hour that makes the day longer than 24 hours.
        f.enter(f.hourBox(0), QStringLiteral("20"));
        f.tab();
        f.enter(f.hourBox(1), QStringLiteral("5"));
        f.tab();
        QVERIFY(f.hourBox(1)->hasFocus());
        QCOMPARE(f.screen.marks().refused(), f.hourBox(1));
        QCOMPARE(
            f.hourBox(1)->toolTip(),
            QStringLiteral("The day has 24 hours: all flow levels together may hold at most 24."));
        f.enter(f.hourBox(1), QStringLiteral("4"));
        QCOMPARE(f.screen.marks().refused(), nullptr);
    }

    void shouldSayTheReasonInTheChosenLanguage()
    {
        test::TestDatabase copy;
        Database database;
        QVERIFY(!database.open(copy.path()));
        auto table = RecordSet::open(database, QStringLiteral("Translation_Table"));
        QVERIFY(table);
        RegionalSettings settings(QLocale(QLocale::German, QLocale::Germany));
        Fixture f;
        f.screen.setTexts(ProgramTexts::read(*table, QStringLiteral("Deutsch")));
        QLineEdit *cost = f.box(QStringLiteral("TxtInverterCost"));
        f.enter(cost, QStringLiteral("1-2"));
        f.tab();
        // The example shows both separators the box takes in this region.
        QCOMPARE(cost->toolTip(),
                 QStringLiteral("Hier sind nur Ziffern und ein Dezimaltrennzeichen erlaubt, wie in "
                                "2.5 / 2,5; kein Vorzeichen, Leerzeichen oder "
                                "Tausendertrennzeichen."));
        QCOMPARE(heardName(f.hourBox(5)), QStringLiteral("Stunden bei 50 % Durchfluss"));
    }

    void shouldNameEveryBoxAndListAfterItsCaption()
    {
        Fixture f;
        const std::pair<const char *, const char *> expected[] = {
            {"TxtProjectName", "Project Name"},
            {"TxtProjectEngineer", "Project Engineer"},
            {"TxtProjectDate", "Project Date"},
            {"CboPowerUnits", "Select Power Units"},
            {"CboCurrancyUnits", "Select Currancy Units"},
            {"TxtEnergyRate", "Energy Rate (Cost)"},
            {"TxtLoadPower", "Rated Load Power"},
            {"CboFlowControl", "Present Flow Control Method"},
            {"TxtOperation", "Operation (Days per Year)"},
            {"TxtInverterCost", "Cost of Tarvo Inverter"},
            {"TxtUtilityRebate", "Utility Rebate"},
            {"TxtTotalHours", "Total Hours"},
            {"TxtHourEntry0", "Hours at 0 % flow"},
            {"TxtHourEntry10", "Hours at 100 % flow"},
            {"CmdSave", "Save Project"}, // a button is named by its caption without the "&"
            {"CmdReturn", "Start Screen"},
        };
        for (const auto &[control, name] : expected)
            QCOMPARE(heardName(f.child(QLatin1String(control))), QString::fromUtf8(name));

        // A new caption renames its box at the next translation pass.
        QVERIFY(setCaptionOf(&f.screen, QStringLiteral("LblEnergyRate"),
                             QStringLiteral("Energiepreis")));
        f.screen.setTexts(ProgramTexts());
        QCOMPARE(heardName(f.box(QStringLiteral("TxtEnergyRate"))), QStringLiteral("Energiepreis"));
    }

    void shouldPressTheFocusedButtonWithEnterAsWithSpace()
    {
        Fixture f;
        QSignalSpy saveRequested(&f.screen, &FrmDataInput::saveRequested);
        auto *save = f.child<QToolButton>(QStringLiteral("CmdSave"));
        save->setFocus();
        QTest::keyClick(save, Qt::Key_Return);
        QCOMPARE(saveRequested.count(), 1);
        QTest::keyClick(save, Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(saveRequested.count(), 2);
        QTest::keyClick(save, Qt::Key_Space);
        QCOMPARE(saveRequested.count(), 3);
        // Enter in a box presses nothing.
        QTest::keyClick(f.box(QStringLiteral("TxtProjectName")), Qt::Key_Return);
        QCOMPARE(saveRequested.count(), 3);
    }

    void shouldTypeNothingForAnAltLetterThatIsNoAccessKey()
    {
        Fixture f;
        QLineEdit *name = f.box(QStringLiteral("TxtProjectName"));
        f.enter(name, QStringLiteral("Pump"));
        QTest::keyClick(name, Qt::Key_Q, Qt::AltModifier);
        QTest::keyClick(name, Qt::Key_Q, Qt::AltModifier | Qt::ShiftModifier);
        QCOMPARE(name->text(), QStringLiteral("Pump"));
        QTest::keyClick(name, Qt::Key_Q);
        QCOMPARE(name->text(), QStringLiteral("Pumpq"));

        // An access key still works from a box.
        QSignalSpy saveRequested(&f.screen, &FrmDataInput::saveRequested);
        QTest::keyClick(name, Qt::Key_S, Qt::AltModifier);
        QTRY_COMPARE(saveRequested.count(), 1);
        QCOMPARE(name->text(), QStringLiteral("Pumpq"));
    }

    void shouldFrameTheFocusedControl()
    {
        Fixture f;
        auto *save = f.child<QToolButton>(QStringLiteral("CmdSave"));
        save->setFocus(Qt::TabFocusReason);
        QCOMPARE(f.screen.marks().focusTarget(), save);

        // The frame is painted over the button: its border pixels take the frame's colour.
        const QImage look = save->grab().toImage();
        QCOMPARE(look.pixelColor(0, look.height() / 2), QColor(0, 85, 163));
        QCOMPARE(look.pixelColor(look.width() / 2, look.height() - 1), QColor(0, 85, 163));

        f.click(f.box(QStringLiteral("TxtProjectName")));
        QCOMPARE(f.screen.marks().focusTarget(), f.box(QStringLiteral("TxtProjectName")));
        const QImage plain = save->grab().toImage();
        QVERIFY(plain.pixelColor(0, plain.height() / 2) != QColor(0, 85, 163));
    }

    void shouldBuildTheWarningFromTheCurrentCaption()
    {
        Fixture f;
        QVERIFY(
            setCaptionOf(&f.screen, QStringLiteral("LblLoadPower"), QStringLiteral("Leistung")));
        QLineEdit *power = f.box(QStringLiteral("TxtLoadPower"));
        f.enter(power, QStringLiteral("251"));
        f.tab();
        QCOMPARE(f.dialogs.warnings, QStringList {QStringLiteral("! Leistung > 250")});
        QVERIFY(power->hasFocus());

        // A silent refusal: the days are whole numbers.
        f.enter(power, QStringLiteral("07.5"));
        f.tab();
        QCOMPARE(power->text(), QStringLiteral("7.5"));
        QLineEdit *days = f.box(QStringLiteral("TxtOperation"));
        f.enter(days, QStringLiteral("36.5"));
        f.tab();
        QVERIFY(days->hasFocus());
        QCOMPARE(f.dialogs.warnings.size(), 1);
    }

    void shouldFollowTheKeyboardOrder()
    {
        Fixture f;
        f.click(f.box(QStringLiteral("TxtProjectName")));
        QStringList visited {f.focusName()};
        for (int i = 0; i < 21; ++i) {
            f.tab();
            visited << f.focusName();
        }
        QStringList expected {
            QStringLiteral("TxtProjectName"),  QStringLiteral("TxtProjectEngineer"),
            QStringLiteral("CboPowerUnits"),   QStringLiteral("CboCurrancyUnits"),
            QStringLiteral("TxtEnergyRate"),   QStringLiteral("TxtLoadPower"),
            QStringLiteral("CboFlowControl"),  QStringLiteral("TxtOperation"),
            QStringLiteral("TxtInverterCost"), QStringLiteral("TxtUtilityRebate")};
        for (int i = 0; i < kFlowLevels; ++i)
            expected << QStringLiteral("TxtHourEntry%1").arg(i);
        expected << QStringLiteral("CmdSave");
        QCOMPARE(visited, expected);
        // Each hour box was emptied on the way in and given its "0" back on the way out.
        QCOMPARE(f.hourBox(10)->text(), QStringLiteral("0"));
    }

    void shouldTurnTheTotalGreenAtExactlyADay()
    {
        Fixture f;
        for (int i : {3, 4, 5}) {
            f.enter(f.hourBox(i), QStringLiteral("8"));
            f.tab();
        }
        QCOMPARE(f.total()->text(), QStringLiteral("24"));
        QCOMPARE(f.total()->palette().color(QPalette::Window), kGreen);
        for (int i : {3, 4, 5}) {
            QCOMPARE(f.bar(i)->heightTwips(), 1285.0f);
            QCOMPARE(f.bar(i)->topTwips(), 3290.0f);
        }
        // Untouched bars keep their first look, 5 twips above a drawn empty bar.
        QCOMPARE(f.bar(0)->topTwips(), 4540.0f);
        QCOMPARE(f.bar(0)->heightTwips(), 30.0f);

        f.enter(f.hourBox(5), QStringLiteral("7.5"));
        f.tab();
        QCOMPARE(f.total()->text(), QStringLiteral("23.5"));
        QCOMPARE(f.total()->palette().color(QPalette::Window), kWhite);
    }

    void shouldPutBackAnEntryThatPushesTheDayOver24_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::newRow("5 onto 20") << QStringLiteral("5");
        QTest::newRow("25") << QStringLiteral("25");
    }

    void shouldPutBackAnEntryThatPushesTheDayOver24()
    {
        QFETCH(QString, entry);
        Fixture f;
        f.enter(f.hourBox(0), QStringLiteral("20"));
        f.tab();
        QCOMPARE(f.total()->text(), QStringLiteral("20"));

        f.click(f.hourBox(1));
        QCOMPARE(f.hourBox(1)->text(), QString()); // emptied on the way in
        QTest::keyClicks(f.hourBox(1), entry);
        f.tab();
        QCOMPARE(f.hourBox(1)->text(), QStringLiteral("0"));
        QCOMPARE(f.total()->text(), QStringLiteral("20"));
        QVERIFY(f.hourBox(1)->hasFocus());
        QCOMPARE(f.bar(1)->topTwips(), 4545.0f);
        QCOMPARE(f.bar(1)->heightTwips(), 30.0f);
        QVERIFY(f.dialogs.warnings.isEmpty());
    }

    void shouldZeroTheTotalWhileALetterStands()
    {
        Fixture f;
        f.enter(f.hourBox(0), QStringLiteral("8"));
        f.tab();
        f.enter(f.hourBox(2), QStringLiteral("5a"));
        f.click(f.child(QStringLiteral("CmdSave")));
        QCOMPARE(f.total()->text(), QStringLiteral("0"));
        QVERIFY(f.hourBox(2)->hasFocus());
        QCOMPARE(f.bar(2)->topTwips(), 4540.0f); // not redrawn

        QTest::keyClick(f.hourBox(2), Qt::Key_Backspace);
        f.tab();
        QCOMPARE(f.total()->text(), QStringLiteral("13"));
        QCOMPARE(f.focusName(), QStringLiteral("TxtHourEntry3"));
    }

    void shouldBindTheCurvesOfTheChosenMethod_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("alternateColumn");
        QTest::addColumn<QString>("driveColumn");
        QTest::addColumn<QString>("alternateAtNoFlow");
        QTest::addColumn<QString>("driveAtNoFlow");
        // Values of the first row of the curve table.
        QTest::newRow("fan") << 4 << "Fan - Outlet Damper"
                             << "Fan - Inverter"
                             << "63"
                             << "0.5";
        QTest::newRow("pump") << 5 << "Pump - Cyclic Valve"
                              << "Pump - Inverter"
                              << "0"
                              << "0.5";
    }

    void shouldBindTheCurvesOfTheChosenMethod()
    {
        QFETCH(int, index);
        QFETCH(QString, alternateColumn);
        QFETCH(QString, driveColumn);
        QFETCH(QString, alternateAtNoFlow);
        QFETCH(QString, driveAtNoFlow);
        Fixture f;
        CurveReader &curves = f.screen.curveReader();
        curves.moveNext();
        curves.moveNext();

        f.methods()->setCurrentIndex(index);
        QCOMPARE(curves.alternateColumn(), alternateColumn);
        QCOMPARE(curves.driveColumn(), driveColumn);
        QCOMPARE(curves.position(), 0);
        QCOMPARE(curves.alternateValue(), alternateAtNoFlow);
        QCOMPARE(curves.driveValue(), driveAtNoFlow);
        QCOMPARE(f.screen.project().flowControlText, englishMethods().at(index - 1));
    }

    void shouldKeepTheBindingAndTheRowWhenTheBlankItemIsChosen()
    {
        Fixture f;
        CurveReader &curves = f.screen.curveReader();
        f.methods()->setCurrentIndex(4);
        curves.moveNext();
        curves.moveNext();
        f.methods()->setCurrentIndex(0);
        QCOMPARE(f.methods()->currentText(), QStringLiteral("     "));
        QCOMPARE(curves.alternateColumn(), QStringLiteral("Fan - Outlet Damper"));
        QCOMPARE(curves.driveColumn(), QStringLiteral("Fan - Inverter"));
        QCOMPARE(curves.position(), 2);
    }

    void shouldKeepTheChosenMethodAcrossALanguageChange()
    {
        Fixture f;
        CurveReader &curves = f.screen.curveReader();
        f.methods()->setCurrentIndex(6);
        curves.moveNext();

        f.screen.setMethodNames(otherLanguageMethods());
        QCOMPARE(f.methods()->count(), 8);
        QCOMPARE(f.methods()->currentIndex(), 6);
        QCOMPARE(f.methods()->currentText(), QStringLiteral("Pumpe - Drosselung"));
        QCOMPARE(curves.alternateColumn(), QStringLiteral("Pump - Throttling"));
        QCOMPARE(curves.driveColumn(), QStringLiteral("Pump - Inverter"));
        QCOMPARE(curves.position(), 0); // the choice ran again as a pick
    }

    void shouldLeaveTheMethodListUnchosenBeforeAnyPick()
    {
        Fixture f;
        f.screen.setMethodNames(otherLanguageMethods());
        QComboBox *list = f.methods();
        QCOMPARE(list->count(), 8);
        QCOMPARE(list->itemText(0), QStringLiteral("     "));
        QCOMPARE(list->itemText(7), QStringLiteral("Pumpe - Bypassventil"));
        QCOMPARE(list->currentIndex(), -1);
        QCOMPARE(f.screen.project().flowControlText, QString());
        QCOMPARE(f.screen.curveReader().alternateColumn(), QString());
        QCOMPARE(f.screen.curveReader().driveColumn(), QString());
    }

    void shouldShowTheChosenUnitsBesideTheEntries_data()
    {
        QTest::addColumn<int>("codePoint");
        // Checked by code point, so a wrongly encoded item cannot pass.
        for (char16_t c : {u'~', u'\u00A3', u'$', u'\u20AC', u'\u00A5', u'\u00A4'})
            QTest::newRow(QByteArray::number(int(c), 16).constData()) << int(c);
    }

    void shouldShowTheChosenUnitsBesideTheEntries()
    {
        QFETCH(int, codePoint);
        const QString currency {QChar(char16_t(codePoint))};
        Fixture f;
        QCOMPARE(f.screen.currencySymbol(), QStringLiteral("~"));
        QCOMPARE(f.screen.powerSymbol(), QStringLiteral("kW"));
        f.enter(f.box(QStringLiteral("TxtLoadPower")), QStringLiteral("100"));

        f.child<QComboBox>(QStringLiteral("CboPowerUnits"))->setCurrentIndex(1);
        QCOMPARE(f.screen.powerSymbol(), QStringLiteral("Hp"));
        QCOMPARE(f.box(QStringLiteral("TxtLoadPower"))->text(), QStringLiteral("100"));

        QVERIFY(f.screen.setCurrencyText(currency));
        for (int i = 0; i < 3; ++i)
            QCOMPARE(captionOf(&f.screen, QStringLiteral("LblCurrancySymbol%1").arg(i)), currency);
        QCOMPARE(f.screen.project().currencyUnits, currency);
    }

    void shouldRefuseUnitTextsThatAreNoListItems()
    {
        Fixture f;
        QVERIFY(f.screen.setPowerUnitsText(QStringLiteral("Hp")));
        QVERIFY(f.screen.setCurrencyText(QStringLiteral("$")));
        QVERIFY(!f.screen.setPowerUnitsText(QStringLiteral("hp")));
        QVERIFY(!f.screen.setPowerUnitsText(QString()));
        QVERIFY(!f.screen.setCurrencyText(QStringLiteral("EUR")));
        QCOMPARE(f.screen.project().powerUnits, QStringLiteral("Hp"));
        QCOMPARE(f.screen.project().currencyUnits, QStringLiteral("$"));
        QCOMPARE(f.screen.powerSymbol(), QStringLiteral("Hp"));
        QCOMPARE(f.screen.currencySymbol(), QStringLiteral("$"));
    }

    void shouldApplyALoadedProject()
    {
        Fixture f;
        ProjectRecord loaded;
        loaded.projectName = QString(70, u'N'); // longer than a user may type; kept whole
        loaded.projectEngineer = QStringLiteral("A. Engineer");
        loaded.projectDate = QStringLiteral("01/02/2024");
        loaded.powerUnits = QStringLiteral("Hp");
        loaded.currencyUnits = QStringLiteral("\u20AC");
        loaded.energyRate = QStringLiteral("0.1");
        loaded.loadPower = QStringLiteral("10");
        loaded.flowControlText = QStringLiteral("ignored");
        loaded.flowControlIndex = 7;
        loaded.operation = QStringLiteral("365");
        loaded.inverterCost = QStringLiteral("2000");
        loaded.utilityRebate = QString();
        loaded.hourEntries
            = {QString(),           QStringLiteral("12"), QStringLiteral("11"), QStringLiteral("0"),
               QStringLiteral("0"), QStringLiteral("0"),  QStringLiteral("0"),  QStringLiteral("0"),
               QStringLiteral("0"), QStringLiteral("0"),  QStringLiteral("0")};
        loaded.totalHours = QStringLiteral("24"); // green, though the hours make 23
        f.screen.applyLoadedProject(loaded);

        ProjectRecord expected = loaded;
        expected.flowControlText = QStringLiteral("Pump - Recirculation Valve");
        expected.hourEntries[0] = QStringLiteral("0");
        QCOMPARE(f.screen.project(), expected);
        QCOMPARE(f.screen.powerSymbol(), QStringLiteral("Hp"));
        QCOMPARE(f.screen.currencySymbol(), QStringLiteral("\u20AC"));
        QCOMPARE(f.screen.curveReader().alternateColumn(),
                 QStringLiteral("Pump - Recirculation Valve"));
        QCOMPARE(f.screen.curveReader().driveColumn(), QStringLiteral("Pump - Inverter"));
        QCOMPARE(f.total()->palette().color(QPalette::Window), kGreen);
        // 12 hours: 12 * 3855 / 24 = 1927.5 tall, top 4575 - 1927.5.
        QCOMPARE(f.bar(1)->heightTwips(), 1927.5f);
        QCOMPARE(f.bar(1)->topTwips(), 2647.5f);
        QCOMPARE(f.bar(0)->topTwips(), 4545.0f);
        QCOMPARE(f.bar(0)->heightTwips(), 30.0f);
    }

    void shouldLoadAnUnusableMethodIndexAsTheBlankItem_data()
    {
        QTest::addColumn<int>("index");
        QTest::newRow("none") << -1;
        QTest::newRow("blank") << 0;
        QTest::newRow("beyond the list") << 8;
    }

    void shouldLoadAnUnusableMethodIndexAsTheBlankItem()
    {
        QFETCH(int, index);
        Fixture f;
        f.methods()->setCurrentIndex(2);
        ProjectRecord loaded = f.screen.project();
        loaded.flowControlIndex = index;
        loaded.totalHours = QStringLiteral("23");
        f.screen.applyLoadedProject(loaded);
        QCOMPARE(f.methods()->currentIndex(), 0);
        QCOMPARE(f.screen.curveReader().alternateColumn(), QStringLiteral("Fan - Blade Pitch"));
        QCOMPARE(f.total()->palette().color(QPalette::Window), kWhite);
    }

    void shouldPlaceTheControlsWhereTheLayoutSays_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("twips"); // relative to the frame or the screen that holds it
        QTest::newRow("FraApplicationDuty")
            << "FraApplicationDuty" << QRect(120, 3720, 10455, 5475);
        QTest::newRow("TxtEnergyRate") << "TxtEnergyRate" << QRect(3600, 1080, 1335, 285);
        QTest::newRow("LblCurrancySymbol2") << "LblCurrancySymbol2" << QRect(8760, 1455, 375, 255);
        QTest::newRow("TxtOperation") << "TxtOperation" << QRect(9240, 700, 2775, 330);
        QTest::newRow("TxtTotalHours") << "TxtTotalHours" << QRect(9600, 360, 735, 255);
        QTest::newRow("LblGraphHours7") << "LblGraphHours7" << QRect(240, 600, 495, 255);
        QTest::newRow("TxtHourEntry10") << "TxtHourEntry10" << QRect(9600, 4680, 735, 315);
        QTest::newRow("LblFlowValue10") << "LblFlowValue10" << QRect(9600, 5040, 735, 255);
        QTest::newRow("ShpDutyBar10") << "ShpDutyBar10" << QRect(9720, 4540, 495, 30);
        QTest::newRow("CmdReturn") << "CmdReturn" << QRect(10680, 8040, 1575, 975);
    }

    void shouldPlaceTheControlsWhereTheLayoutSays()
    {
        QFETCH(QString, name);
        QFETCH(QRect, twips);
        Fixture f;
        QCOMPARE(f.screen.size(), QSize(824, 622)); // 12360 x 9330 twips
        QWidget *control = f.child(name);
        QVERIFY(control);
        QCOMPARE(control->geometry(),
                 twipsRect(twips.x(), twips.y(), twips.width(), twips.height()));
    }

    void shouldLimitWhatTheUserCanType()
    {
        Fixture f;
        const std::pair<const char *, int> limits[]
            = {{"TxtProjectName", 60},  {"TxtProjectEngineer", 60}, {"TxtEnergyRate", 5},
               {"TxtLoadPower", 4},     {"TxtOperation", 3},        {"TxtInverterCost", 5},
               {"TxtUtilityRebate", 5}, {"TxtHourEntry0", 4},       {"TxtHourEntry10", 4}};
        for (const auto &[name, limit] : limits)
            QCOMPARE(f.box(QString::fromLatin1(name))->maxLength(), limit);
        QVERIFY(!f.box(QStringLiteral("TxtProjectDate"))->isEnabled());
        QCOMPARE(captionOf(&f.screen, QStringLiteral("LblFlowValue10")), QStringLiteral("100%"));
        QCOMPARE(captionOf(&f.screen, QStringLiteral("LblGraphHours0")), QStringLiteral("3"));
    }
};

QTEST_MAIN(FrmDataInputTest)
#include "frm_data_input_test.moc"
