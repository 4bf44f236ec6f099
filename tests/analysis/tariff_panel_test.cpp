// The analysis's part for a project that prices its hours: cost by price period, the peaks and
// the demand saving or penalty; absent for a project without a tariff.
//
// Worked by hand on "Pump - Recirculation Valve" (100 % power at every flow) against
// "Pump - Inverter" (22.5 % at 50 % flow, 103.2 % at 100 %), 10 kW, energy rate 0.1, 0.20 per kWh
// from 8:00 to 20:00, a demand charge of 5 per kW and month on the same hours, one day type of
// 100 days:
// - at 50 % flow all day: present 2400 + 1200 (other hours) = 3600, inverter 540 + 270 = 810;
//   demand 12 x 5 x 10 = 600 against 12 x 5 x 2.25 = 135: a saving of 465.
// - at 100 % flow all day: inverter 100 x 12 x 10.32 x 0.20 = 2476.80 + 1238.40 = 3715.20;
//   demand 12 x 5 x 10.32 = 619.20 against 600: a penalty of 19.20.

#include "analysis/analysis_controller.h"
#include "analysis/frm_analysis.h"
#include "entry/frm_data_input.h"
#include "localisation/program_texts.h"
#include "results/frm_results.h"
#include "shell/screen_set.h"

#include "support/database_curves.h"
#include "support/example_projects.h"
#include "support/test_database.h"
#include "support/test_program.h"

#include <QGroupBox>
#include <QLabel>
#include <QTableWidget>
#include <QTest>

using namespace zorvane;
using test::click;
using test::Program;

namespace {

constexpr int kRecirculationValve = 7;

ProjectRecord pricedProject(int flowStep)
{
    ProjectRecord p = test::workedExampleProject();
    p.flowControlIndex = kRecirculationValve;
    p.flowControlText = QStringLiteral("Pump - Recirculation Valve");
    DayType day {QStringLiteral("All days"), 100, {}};
    day.flowSteps.fill(flowStep);
    p.dayTypes = {day};
    p.tariff.pricePeriods = {{{8, 20}, 0.20}};
    p.tariff.demandCharge = DemandCharge {5, {8, 20}};
    return p;
}

QStringList tableRow(QWidget &screen, int row)
{
    auto *table = screen.findChild<QTableWidget *>(QStringLiteral("TblPeriodCosts"));
    QStringList cells;
    for (int column = 0; column < table->columnCount(); ++column)
        cells << (table->item(row, column) ? table->item(row, column)->text() : QString());
    return cells;
}

// The analysis of project as the controller makes it, with its tariff part.
AnalysisView viewOf(const ProjectRecord &project)
{
    AnalysisInput input;
    input.savings.project = project;
    input.savings.curveRows = test::databaseCurveRows(project.flowControlIndex);
    input.savings.locale = QLocale();
    for (int method = 1; method <= kPresentMethodCount; ++method)
        input.methodCurves[std::size_t(method - 1)] = test::databaseCurveRows(method);
    AnalysisView view;
    view.result = analyseSavings(input).value();
    view.currency = project.currencyUnits;
    view.locale = QLocale();
    view.tariff = AnalysisController::tariffView(project,
                                                 test::databaseCurveRows(project.flowControlIndex));
    return view;
}

} // namespace

class TariffPanelTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void shouldShowTheCostByPeriodAndTheDemandSavingOrPenalty()
    {
        const ProgramTexts texts;
        FrmAnalysis screen;
        screen.setTexts(texts);
        auto *frame = screen.findChild<QGroupBox *>(QStringLiteral("FraTariff"));
        auto *table = screen.findChild<QTableWidget *>(QStringLiteral("TblPeriodCosts"));

        screen.showAnalysis(viewOf(pricedProject(5)));
        QVERIFY(frame->isVisibleTo(&screen));
        QCOMPARE(table->rowCount(), 5);
        QCOMPARE(tableRow(screen, 0), (QStringList {"8:00 to 20:00", "$ 2,400.00", "$ 540.00"}));
        QCOMPARE(tableRow(screen, 1),
                 (QStringList {"Other hours (energy rate)", "$ 1,200.00", "$ 270.00"}));
        QCOMPARE(tableRow(screen, 2), (QStringList {"Energy cost", "$ 3,600.00", "$ 810.00"}));
        QCOMPARE(tableRow(screen, 3), (QStringList {"Peak kW", "10.00", "2.25"}));
        QCOMPARE(tableRow(screen, 4), (QStringList {"Demand cost", "$ 600.00", "$ 135.00"}));
        auto *caption = screen.findChild<QLabel *>(QStringLiteral("LblDemandSaving"));
        auto *value = screen.findChild<QLabel *>(QStringLiteral("LblDemandSavingValue"));
        QCOMPARE(caption->text(), texts(ProgramText::YearlyDemandSaving));
        QCOMPARE(value->text(), QStringLiteral("$ 465.00"));

        // The inverter at full flow in the billed hours: its losses raise the peak.
        screen.showAnalysis(viewOf(pricedProject(10)));
        QCOMPARE(tableRow(screen, 2), (QStringList {"Energy cost", "$ 3,600.00", "$ 3,715.20"}));
        QCOMPARE(tableRow(screen, 3), (QStringList {"Peak kW", "10.00", "10.32"}));
        QCOMPARE(caption->text(), texts(ProgramText::YearlyDemandPenalty));
        QCOMPARE(value->text(), QStringLiteral("$ 19.20"));

        // Prices over the whole day and no demand charge: no other hours, no peaks.
        ProjectRecord allDay = pricedProject(5);
        allDay.tariff = Tariff {{{{0, 24}, 0.10}}, std::nullopt};
        screen.showAnalysis(viewOf(allDay));
        QCOMPARE(table->rowCount(), 2);
        QCOMPARE(tableRow(screen, 0), (QStringList {"0:00 to 24:00", "$ 2,400.00", "$ 540.00"}));
        QCOMPARE(tableRow(screen, 1), (QStringList {"Energy cost", "$ 2,400.00", "$ 540.00"}));
        QVERIFY(!caption->isVisibleTo(&screen));
    }

    void shouldHaveNoTariffPartWithoutDayTypesAndPrices()
    {
        ProjectRecord noPrices = pricedProject(5);
        noPrices.tariff = Tariff {};
        ProjectRecord noDayTypes = pricedProject(5);
        noDayTypes.dayTypes.clear();
        const ProjectRecord worked = test::workedExampleProject();
        QVERIFY(!viewOf(noPrices).tariff.has_value());
        QVERIFY(!viewOf(noDayTypes).tariff.has_value());
        QVERIFY(!viewOf(worked).tariff.has_value());

        const ProgramTexts texts; // the screen keeps a reference
        FrmAnalysis screen;
        screen.setTexts(texts);
        screen.showAnalysis(viewOf(pricedProject(5)));
        screen.showAnalysis(viewOf(noPrices));
        QVERIFY(!screen.findChild<QGroupBox *>(QStringLiteral("FraTariff"))->isVisibleTo(&screen));
    }

    void shouldShowTheTariffPartOfTheProjectOnTheDataEntryScreen()
    {
        test::TestDatabase copy;
        Program program(copy);
        QVERIFY(!program.screens.start().has_value());
        ScreenSet &screens = program.screens;
        screens.title().hide();
        screens.dataInput().show();
        screens.dataInput().applyLoadedProject(pricedProject(5));
        click(&screens.dataInput(), QStringLiteral("CmdCalculate"));
        QVERIFY(screens.results().isVisible());
        click(&screens.results(), QStringLiteral("CmdAnalysis"));
        FrmAnalysis &analysis = screens.analysis();
        QVERIFY(analysis.findChild<QGroupBox *>(QStringLiteral("FraTariff"))->isVisible());
        QCOMPARE(tableRow(analysis, 2), (QStringList {"Energy cost", "$ 3,600.00", "$ 810.00"}));
    }
};

QTEST_MAIN(TariffPanelTest)
#include "tariff_panel_test.moc"
