// The day-and-tariff screen and its seams: the bar chart and the hour boxes editing each other,
// the costs of a hand-worked example, refusals in words, OK and Cancel, and the data-entry
// screen's hour boxes and days box while the project has day types.
//
// The example, worked by hand: "Pump - Recirculation Valve" (100 % power at every flow) against
// "Pump - Inverter" (22.5 % at 50 % flow, 103.2 % at 100 %), 10 kW, energy rate 0.10. One day type
// of 100 days at 50 % flow all day; 0.20 per kWh from 8:00 to 20:00, the other 12 hours at the
// energy rate; a demand charge of 5 per kW and month on 8:00 to 20:00.
//   present: 100 d x 12 h x 10 kW x 0.20 = 2400, + 100 x 12 x 10 x 0.10 = 1200: energy 3600;
//            peak 10 kW, demand 12 x 5 x 10 = 600
//   inverter: 100 x 12 x 2.25 x 0.20 = 540, + 100 x 12 x 2.25 x 0.10 = 270: energy 810;
//            peak 2.25 kW, demand 12 x 5 x 2.25 = 135

#include "common/keyboard_aids.h"
#include "daytariff/day_profile_chart.h"
#include "daytariff/day_tariff_controller.h"
#include "daytariff/frm_day_tariff.h"
#include "entry/frm_data_input.h"
#include "localisation/program_texts.h"
#include "model/flow_control_method.h"
#include "projectfile/project_file_controller.h"
#include "store/database.h"
#include "support/database_curves.h"
#include "support/fake_dialogs.h"
#include "support/test_database.h"
#include "support/test_program.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTabBar>
#include <QTest>

using namespace zorvane;

Q_DECLARE_METATYPE(zorvane::DayTypes)
Q_DECLARE_METATYPE(zorvane::Tariff)

namespace {

constexpr int kRecirculationValve = 7; // "Pump - Recirculation Valve", list index

DayType dayAt(const QString &name, double days, int step)
{
    DayType day {name, days, {}};
    day.flowSteps.fill(step);
    return day;
}

Tariff exampleTariff()
{
    Tariff tariff;
    tariff.pricePeriods = {{{8, 20}, 0.20}};
    tariff.demandCharge = DemandCharge {5, {8, 20}};
    return tariff;
}

DayTariffScreenInput exampleInput()
{
    DayTariffScreenInput input;
    input.project.powerUnits = QStringLiteral("kW");
    input.project.currencyUnits = QStringLiteral("$");
    input.project.energyRate = QStringLiteral("0.10");
    input.project.loadPower = QStringLiteral("10");
    input.project.flowControlIndex = kRecirculationValve;
    input.project.dayTypes = {dayAt(QStringLiteral("All days"), 100, 5)};
    input.project.tariff = exampleTariff();
    input.curveRows = test::databaseCurveRows(kRecirculationValve);
    return input;
}

template<typename T> T *child(QWidget &parent, const QString &name)
{
    auto *found = parent.findChild<T *>(name);
    if (!found)
        qFatal("no control %s", qPrintable(name));
    return found;
}

QLineEdit *flowBox(QWidget &screen, int hour)
{
    return child<QLineEdit>(screen, QStringLiteral("TxtFlowAtHour%1").arg(hour));
}

QString shown(QWidget &screen, const char *name)
{
    return child<QLabel>(screen, QLatin1String(name))->text();
}

// The middle of an hour's column at the height of a step, in the chart's coordinates.
QPoint pointAt(int hour, int step)
{
    return {DayProfileChart::kAxisWidthPixels + DayProfileChart::kHourWidthPixels * hour
                + DayProfileChart::kHourWidthPixels / 2,
            DayProfileChart::kTopPixels
                + DayProfileChart::kStepHeightPixels * (kTopFlowStep - step)};
}

void retype(QLineEdit *box, const QString &text)
{
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, text);
}

} // namespace

class FrmDayTariffTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void shouldScrollThePageOnlyInAWindowSmallerThanIt()
    {
        FrmDayTariff screen;
        screen.open(exampleInput());
        screen.show();
        QVERIFY(QTest::qWaitForWindowExposed(&screen));
        auto *scroll = child<QScrollArea>(screen, QStringLiteral("DayTariffScroll"));
        const QSize page = scroll->widget()->size();
        // A desktop too small for the page (150 % on 1366 x 768): the window fits, the page
        // scrolls.
        screen.resize(page.width() * 2 / 3, page.height() * 2 / 3);
        QTRY_VERIFY(scroll->verticalScrollBar()->isVisible());
        // Room for all of it: no scroll bars, and the window grows no larger than the page.
        screen.resize(page * 2);
        QTRY_COMPARE(screen.size(), page);
        QTRY_VERIFY(!scroll->horizontalScrollBar()->isVisible());
        QTRY_VERIFY(!scroll->verticalScrollBar()->isVisible());
    }

    void shouldEditTheNumbersFromTheBarsAndTheBarsFromTheNumbers()
    {
        FrmDayTariff screen;
        screen.open(exampleInput());
        screen.show();
        QVERIFY(QTest::qWaitForWindowExposed(&screen));
        auto *chart = child<DayProfileChart>(screen, QStringLiteral("ChtDayProfile"));

        // A click sets the hour under the pointer; a drag sets every hour it crosses.
        QTest::mouseClick(chart, Qt::LeftButton, {}, pointAt(3, 7));
        QCOMPARE(flowBox(screen, 3)->text(), QStringLiteral("70"));
        QTest::mousePress(chart, Qt::LeftButton, {}, pointAt(4, 2));
        for (int hour = 5; hour <= 6; ++hour) {
            QMouseEvent move(QEvent::MouseMove, QPointF(pointAt(hour, 2)),
                             chart->mapToGlobal(QPointF(pointAt(hour, 2))), Qt::NoButton,
                             Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(chart, &move);
        }
        QTest::mouseRelease(chart, Qt::LeftButton, {}, pointAt(6, 2));
        for (int hour = 4; hour <= 6; ++hour)
            QCOMPARE(flowBox(screen, hour)->text(), QStringLiteral("20"));
        QCOMPARE(flowBox(screen, 7)->text(), QStringLiteral("50"));

        // The keyboard: Right to the next hour, Up one step, End the top step.
        chart->setFocus();
        QTest::keyClick(chart, Qt::Key_Right); // from hour 6, the last one set
        QTest::keyClick(chart, Qt::Key_Up);
        QCOMPARE(flowBox(screen, 7)->text(), QStringLiteral("60"));
        QTest::keyClick(chart, Qt::Key_End);
        QCOMPARE(flowBox(screen, 7)->text(), QStringLiteral("100"));
        QVERIFY(chart->accessibleDescription().contains(QStringLiteral("100 % flow")));

        // A typed number moves its bar; a number that is no step draws none.
        retype(flowBox(screen, 10), QStringLiteral("30"));
        QCOMPARE(chart->steps()[10], 3);
        retype(flowBox(screen, 10), QStringLiteral("35"));
        QCOMPARE(chart->steps()[10], -1);
    }

    void shouldNameEveryControlForScreenReaders()
    {
        FrmDayTariff screen;
        screen.open(exampleInput());
        const QStringList kinds {"Txt", "Spn", "Cmd", "Chk", "Cht", "Tab", "Tbl"};
        int named = 0;
        for (QWidget *control : screen.findChildren<QWidget *>()) {
            const QString name = control->objectName();
            if (!kinds.contains(name.left(3)) || control->focusPolicy() == Qt::NoFocus)
                continue;
            QVERIFY2(!control->accessibleName().isEmpty(), qPrintable(name));
            ++named;
        }
        QVERIFY(named > kHoursInDay); // the flow boxes at least were looked at
        // The chart says which day type it shows, and the hour the keyboard is on.
        auto *chart = child<DayProfileChart>(screen, QStringLiteral("ChtDayProfile"));
        QCOMPARE(chart->accessibleName(), QStringLiteral("Flow profile of All days"));
        QCOMPARE(chart->accessibleDescription(), QStringLiteral("0:00 to 1:00, 50 % flow"));
    }

    void shouldShowEachSidesCostsForTheFiguresAsTheyStand()
    {
        FrmDayTariff screen;
        screen.open(exampleInput());
        QCOMPARE(screen.problemText(), QString());
        QCOMPARE(shown(screen, "TxtPresentEnergyCost"), QStringLiteral("$ 3,600.00"));
        QCOMPARE(shown(screen, "TxtInverterEnergyCost"), QStringLiteral("$ 810.00"));
        QCOMPARE(shown(screen, "TxtPresentDemandCost"), QStringLiteral("$ 600.00"));
        QCOMPARE(shown(screen, "TxtInverterDemandCost"), QStringLiteral("$ 135.00"));
        QCOMPARE(shown(screen, "TxtPresentPeakKW"), QStringLiteral("10.00"));
        QCOMPARE(shown(screen, "TxtInverterPeakKW"), QStringLiteral("2.25"));
        // 3600 + 600 = 4200 against 810 + 135 = 945: a yearly saving of 3255.
        QCOMPARE(shown(screen, "TxtPresentTotalCost"), QStringLiteral("$ 4,200.00"));
        QCOMPARE(shown(screen, "TxtInverterTotalCost"), QStringLiteral("$ 945.00"));
        QCOMPARE(shown(screen, "TxtTariffSaving"), QStringLiteral("$ 3,255.00"));

        // Live: half the days halve the energy; the peaks stay.
        retype(child<QLineEdit>(screen, QStringLiteral("TxtDayTypeDays")), QStringLiteral("50"));
        QCOMPARE(shown(screen, "TxtPresentEnergyCost"), QStringLiteral("$ 1,800.00"));
        QCOMPARE(shown(screen, "TxtInverterDemandCost"), QStringLiteral("$ 135.00"));

        // Without a method there are no curves to price with: said in words, no figures.
        DayTariffScreenInput noMethod = exampleInput();
        noMethod.curveRows.clear();
        screen.open(noMethod);
        QCOMPARE(shown(screen, "TxtPresentEnergyCost"), QString());
        QCOMPARE(screen.problemText(), ProgramTexts()(ProgramText::TariffNeedsProject));
    }

    void shouldSayWhatIsRefusedAndKeepOkFromHandingItBack_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("reason");
        QTest::newRow("days not a number")
            << "TxtDayTypeDays"
            << "1O0"
            << "The days per year of \"All days\" must be a number, 0 or more.";
        QTest::newRow("days over a year") << "TxtDayTypeDays"
                                          << "366"
                                          << "The day types' days add up to more than 365.";
        QTest::newRow("no name") << "TxtDayTypeName"
                                 << " "
                                 << "Day type 1 has no name.";
        QTest::newRow("flow no step") << "TxtFlowAtHour13"
                                      << "35"
                                      << "\"All days\", 13:00: the flow must be 0, 10, 20, … or "
                                         "100 %.";
        QTest::newRow("price negative") << "TxtPeriodPrice0"
                                        << "-0.2"
                                        << "Price period 1: the price must be a number, 0 or more.";
        QTest::newRow("demand charge") << "TxtDemandCharge"
                                       << "5 $"
                                       << "The demand charge must be a number, 0 or more.";
    }

    void shouldSayWhatIsRefusedAndKeepOkFromHandingItBack()
    {
        QFETCH(QString, control);
        QFETCH(QString, typed);
        QFETCH(QString, reason);
        FrmDayTariff screen;
        screen.open(exampleInput());
        screen.show();
        QVERIFY(QTest::qWaitForWindowExposed(&screen));
        QSignalSpy accepted(&screen, &FrmDayTariff::accepted);
        QLineEdit *box = child<QLineEdit>(screen, control);
        retype(box, typed);
        QCOMPARE(screen.problemText(), reason);
        QCOMPARE(child<QLabel>(screen, QStringLiteral("LblTariffProblem"))->text(), reason);
        QCOMPARE(shown(screen, "TxtPresentEnergyCost"), QString());

        child<QPushButton>(screen, QStringLiteral("CmdOk"))->click();
        QCOMPARE(accepted.size(), 0);
        QCOMPARE(screen.marks().refused(), box);
        QCOMPARE(QApplication::focusWidget(), box);
    }

    void shouldReferToTheOverlappingPeriodAndTheEmptyDemandWindow()
    {
        FrmDayTariff screen;
        DayTariffScreenInput input = exampleInput();
        input.project.tariff.pricePeriods.push_back({{22, 9}, 0.05}); // 22:00 to 9:00 meets 8:00
        screen.open(input);
        QCOMPARE(screen.problemText(),
                 QStringLiteral("Price period 2 shares hours with an earlier period."));
        child<QSpinBox>(screen, QStringLiteral("SpnPeriodTo1"))->setValue(8);
        QCOMPARE(screen.problemText(), QString());
        child<QSpinBox>(screen, QStringLiteral("SpnDemandTo"))->setValue(8);
        child<QSpinBox>(screen, QStringLiteral("SpnDemandFrom"))->setValue(8);
        QCOMPARE(screen.problemText(),
                 QStringLiteral("The billed demand hours are empty: from and to are the same."));
    }

    void shouldHandBackTheDayTypesAndTariffOnOkAndNothingOnCancel()
    {
        FrmDayTariff screen;
        screen.open(exampleInput());
        screen.show();
        QVERIFY(QTest::qWaitForWindowExposed(&screen));
        QSignalSpy accepted(&screen, &FrmDayTariff::accepted);
        QSignalSpy cancelled(&screen, &FrmDayTariff::cancelled);

        // A second day type copies the profile of the one shown, with no days yet.
        child<QPushButton>(screen, QStringLiteral("CmdAddDayType"))->click();
        retype(child<QLineEdit>(screen, QStringLiteral("TxtDayTypeName")),
               QStringLiteral("Sundays & holidays"));
        retype(child<QLineEdit>(screen, QStringLiteral("TxtDayTypeDays")), QStringLiteral("52"));
        retype(flowBox(screen, 0), QStringLiteral("0"));
        QCOMPARE(child<QTabBar>(screen, QStringLiteral("TabDayTypes"))->tabText(1),
                 QStringLiteral("Sundays && holidays")); // shown as typed, no access key
        child<QCheckBox>(screen, QStringLiteral("ChkDemandCharge"))->setChecked(false);
        child<QPushButton>(screen, QStringLiteral("CmdAddPeriod"))->click();
        // The new period takes the hours no period covers, 20:00 to 8:00, at the energy rate.
        QCOMPARE(child<QSpinBox>(screen, QStringLiteral("SpnPeriodFrom1"))->value(), 20);
        QCOMPARE(child<QSpinBox>(screen, QStringLiteral("SpnPeriodTo1"))->value(), 8);

        child<QPushButton>(screen, QStringLiteral("CmdOk"))->click();
        QCOMPARE(accepted.size(), 1);
        DayType sundays = dayAt(QStringLiteral("Sundays & holidays"), 52, 5);
        sundays.flowSteps[0] = 0;
        const DayTypes expectedDays {dayAt(QStringLiteral("All days"), 100, 5), sundays};
        Tariff expectedTariff;
        expectedTariff.pricePeriods = {{{8, 20}, 0.20}, {{20, 8}, 0.10}};
        QCOMPARE(accepted.first().at(0).value<DayTypes>(), expectedDays);
        QCOMPARE(accepted.first().at(1).value<Tariff>(), expectedTariff);

        child<QPushButton>(screen, QStringLiteral("CmdCancel"))->click();
        QCOMPARE(cancelled.size(), 1);
        QCOMPARE(accepted.size(), 1);
    }

    void shouldImportDayTypesOnlyThroughAnImporter()
    {
        test::TestDatabase copy;
        Database database;
        QVERIFY(!database.open(copy.path()));
        test::FakeDialogs dialogs;
        FrmDataInput dataInput(dialogs);
        QVERIFY(!dataInput.load(database));
        FrmDayTariff screen;
        DayTariffController controller(
            dataInput, [&]() -> FrmDayTariff & { return screen; }, MethodCurves {});
        auto *importLog = child<QPushButton>(screen, QStringLiteral("CmdImportLog"));
        controller.open();
        QVERIFY(!importLog->isEnabled());

        const DayTypes logged {dayAt(QStringLiteral("Weekdays"), 261, 8),
                               dayAt(QStringLiteral("Saturdays"), 52, 4),
                               dayAt(QStringLiteral("Sundays"), 52, 2)};
        controller.setLogImporter([&](QWidget *) { return std::optional<DayTypes>(logged); });
        controller.open();
        QVERIFY(importLog->isEnabled());
        importLog->click();
        QCOMPARE(screen.dayTypes(), logged);
        QCOMPARE(child<QTabBar>(screen, QStringLiteral("TabDayTypes"))->count(), 3);
    }

    void shouldOfferTheLogImportInTheRunningProgram()
    {
        test::TestDatabase copy;
        test::Program program(copy);
        QVERIFY(!program.screens.start().has_value());
        ScreenSet &screens = program.screens;
        screens.title().hide();
        screens.dataInput().show();
        test::click(&screens.dataInput(), QStringLiteral("CmdDayTariff"));
        FrmDayTariff &screen = screens.dayTariff();
        QVERIFY(screen.isVisible());
        auto *importLog = child<QPushButton>(screen, QStringLiteral("CmdImportLog"));
        QVERIFY(importLog->isEnabled());
        importLog->click(); // the log's file dialog comes up; the user cancels it
        QCOMPARE(program.dialogs.filters,
                 QStringList {ProgramTexts()(ProgramText::ImportLogFileFilter)});
        QVERIFY(screen.dayTypes().empty());
        QVERIFY(screen.isVisible());
    }

    void shouldShowTheDayTypesFiguresReadOnlyOnTheDataEntryScreenWhileThereAreAny()
    {
        test::TestDatabase copy;
        Database database;
        QVERIFY(!database.open(copy.path()));
        test::FakeDialogs dialogs;
        FrmDataInput dataInput(dialogs);
        QVERIFY(!dataInput.load(database));
        dataInput.setMethodNames(flowControlColumns().mid(0, kPresentMethodCount));
        ProjectRecord own = dataInput.project();
        own.flowControlIndex = kRecirculationValve;
        own.operation = QStringLiteral("250");
        own.hourEntries[10] = QStringLiteral("24");
        own.totalHours = QStringLiteral("24");
        dataInput.applyLoadedProject(own);
        const ProjectRecord before = dataInput.project();
        const ProgramTexts texts;
        ProjectFileController files(dataInput, dialogs, texts);
        files.markUnchanged();

        // The button sits in the project frame's free space: it covers no other control there.
        auto *button = child<QPushButton>(dataInput, QStringLiteral("CmdDayTariff"));
        QWidget *frame = button->parentWidget();
        for (QWidget *other : frame->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            if (other != button)
                QVERIFY2(!other->geometry().intersects(button->geometry()),
                         qPrintable(other->objectName()));
        }
        auto *note = child<QLabel>(dataInput, QStringLiteral("LblDayTypesNote"));
        QVERIFY(note->isHidden());

        std::unique_ptr<FrmDayTariff> screen;
        MethodCurves curves;
        curves[kRecirculationValve - 1] = test::databaseCurveRows(kRecirculationValve);
        DayTariffController controller(
            dataInput,
            [&]() -> FrmDayTariff & {
                if (!screen)
                    screen = std::make_unique<FrmDayTariff>();
                return *screen;
            },
            curves);
        dataInput.show();
        button->click();
        QVERIFY(screen && screen->isVisible());
        QVERIFY(!dataInput.isVisible());

        // Cancel leaves the project as it was.
        child<QPushButton>(*screen, QStringLiteral("CmdAddDayType"))->click();
        child<QPushButton>(*screen, QStringLiteral("CmdCancel"))->click();
        QVERIFY(dataInput.isVisible());
        QVERIFY(dataInput.project().dayTypes.empty());
        QVERIFY(!files.hasUnsavedChanges());

        // Two day types by hand: 200 days at 100 % all day; 100 days, half the day at 0 % and
        // half at 50 %. Hours per step: 100 %: 200 x 24 / 300 = 16; 0 % and 50 %: 100 x 12 / 300
        // = 4 each; 300 days.
        button->click();
        screen->replaceDayTypes(
            {dayAt(QStringLiteral("Busy"), 200, 10), dayAt(QStringLiteral("Quiet"), 100, 0)});
        auto *tabs = child<QTabBar>(*screen, QStringLiteral("TabDayTypes"));
        tabs->setCurrentIndex(1);
        for (int hour = 12; hour < 24; ++hour)
            retype(flowBox(*screen, hour), QStringLiteral("50"));
        child<QPushButton>(*screen, QStringLiteral("CmdOk"))->click();
        QVERIFY(dataInput.isVisible());
        QCOMPARE(dataInput.project().dayTypes.size(), std::size_t(2));
        QCOMPARE(dataInput.project().tariff, Tariff {});
        QVERIFY(files.hasUnsavedChanges());

        const QStringList hours {"4", "0", "0", "0", "0", "4", "0", "0", "0", "0", "16"};
        for (int i = 0; i < kFlowLevels; ++i) {
            auto *box = child<QLineEdit>(dataInput, QStringLiteral("TxtHourEntry%1").arg(i));
            QCOMPARE(box->text(), hours.at(i));
            QVERIFY(box->isReadOnly());
        }
        auto *days = child<QLineEdit>(dataInput, QStringLiteral("TxtOperation"));
        QCOMPARE(days->text(), QStringLiteral("300"));
        QVERIFY(days->isReadOnly());
        QCOMPARE(child<QLabel>(dataInput, QStringLiteral("TxtTotalHours"))->text(),
                 QStringLiteral("24"));
        QVERIFY(!note->isHidden());
        QCOMPARE(note->text(), texts(ProgramText::DayTypesNote));
        // The note lies in the graph's free corner: it covers no control of its frame.
        for (QWidget *other :
             note->parentWidget()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            if (other != note)
                QVERIFY2(!other->geometry().intersects(note->geometry()),
                         qPrintable(other->objectName()));
        }
        QVERIFY(button->isChecked());

        // A read-only box lets the focus go, whatever its figure.
        auto *hourBox = child<QLineEdit>(dataInput, QStringLiteral("TxtHourEntry5"));
        hourBox->setFocus();
        QTest::keyClick(hourBox, Qt::Key_Tab);
        QVERIFY(QApplication::focusWidget() != hourBox);

        // Removing the day types gives the boxes back with the user's own texts.
        button->click();
        for (int i = 0; i < 2; ++i)
            child<QPushButton>(*screen, QStringLiteral("CmdRemoveDayType"))->click();
        QCOMPARE(screen->problemText(), texts(ProgramText::DayTypesNone));
        child<QPushButton>(*screen, QStringLiteral("CmdOk"))->click();
        QVERIFY(dataInput.project().dayTypes.empty());
        QVERIFY(dataInput.project() == before);
        QVERIFY(!days->isReadOnly());
        QCOMPARE(days->text(), QStringLiteral("250"));
        QVERIFY(note->isHidden());
        QVERIFY(!button->isChecked());
    }

    void shouldLoadAProjectWithDayTypesReadOnlyAndOneWithoutAsBefore()
    {
        test::TestDatabase copy;
        Database database;
        QVERIFY(!database.open(copy.path()));
        test::FakeDialogs dialogs;
        FrmDataInput dataInput(dialogs);
        QVERIFY(!dataInput.load(database));
        ProjectRecord withDays = dataInput.project();
        withDays.dayTypes = {dayAt(QStringLiteral("All days"), 365, 5)};
        withDays.operation = QStringLiteral("200");
        dataInput.applyLoadedProject(withDays);
        auto *days = child<QLineEdit>(dataInput, QStringLiteral("TxtOperation"));
        QCOMPARE(days->text(), QStringLiteral("365"));
        QCOMPARE(child<QLineEdit>(dataInput, QStringLiteral("TxtHourEntry5"))->text(),
                 QStringLiteral("24"));
        QVERIFY(days->isReadOnly());

        ProjectRecord without = dataInput.project();
        without.dayTypes.clear();
        without.operation = QStringLiteral("120");
        without.hourEntries.fill(QStringLiteral("0"));
        dataInput.applyLoadedProject(without);
        QCOMPARE(days->text(), QStringLiteral("120"));
        QVERIFY(!days->isReadOnly());
        QVERIFY(child<QLabel>(dataInput, QStringLiteral("LblDayTypesNote"))->isHidden());
        QCOMPARE(dataInput.project().dayTypes, DayTypes {});
    }
};

QTEST_MAIN(FrmDayTariffTest)
#include "frm_day_tariff_test.moc"
