// The analysis's charts and panels as the screen and the page show them: the order of the series
// and bars, the break-even markers, a missing figure drawn as a gap with a note (never as 0), the
// captions of the sensitivity bars, axis labels in the user's format that stand whole and apart,
// figures shown whole however long, and the page's heading in the user's format.
//
// Fixtures are small hand-made cash flows (500 a year against 1000, no discounting: cumulative
// -1000, -500, 0, 500, paid back at year 2 exactly) and the worked example analysed on the
// database's curves; a missing figure is made by setting it to "ERR" in the fixture.

#include "analysis/analysis_charts.h"
#include "analysis/analysis_page.h"
#include "analysis/analysis_texts.h"
#include "analysis/analysis_view.h"
#include "localisation/program_texts.h"
#include "model/flow_control_method.h"
#include "model/savings_analysis.h"

#include "support/database_curves.h"
#include "support/example_projects.h"

#include <QAbstractBarSeries>
#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QFontMetricsF>
#include <QLabel>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QRegularExpression>
#include <QScatterSeries>
#include <QTest>
#include <QValueAxis>

#include <memory>

using namespace zorvane;

namespace {

const QLocale kUsEnglish(QLocale::English, QLocale::UnitedStates);
const QLocale kGerman(QLocale::German, QLocale::Germany);

AnalysisView analysedView(const ProjectRecord &project, const AnalysisSettings &settings,
                          const QLocale &locale)
{
    AnalysisInput input;
    input.savings.project = project;
    input.savings.curveRows = test::databaseCurveRows(project.flowControlIndex);
    input.savings.locale = locale;
    input.methodCurves = test::allDatabaseCurveRows();
    input.settings = settings;
    AnalysisView view;
    view.result = *analyseSavings(input);
    view.settings = settings;
    view.currency = project.currencyUnits;
    view.locale = locale;
    view.methodNames = flowControlColumns();
    view.projectName = project.projectName;
    return view;
}

// 500 a year against 1000 over 3 years, no discounting.
AnalysisView annuityView()
{
    AnalysisView view;
    view.settings = {0.4, 3, 0.0, 0.0};
    view.result.lifetime = lifetimeEconomics(500.0, 1000.0, view.settings);
    view.currency = QStringLiteral("$");
    view.locale = kUsEnglish;
    return view;
}

// A category as the reader sees it: the axis takes markup, and long captions break in two.
QStringList plainCategories(const QChart &chart)
{
    QStringList plain;
    for (QAbstractAxis *axis : chart.axes()) {
        if (auto *categories = qobject_cast<QBarCategoryAxis *>(axis)) {
            for (QString category : categories->categories())
                plain << category.replace(QStringLiteral("<br>"), QStringLiteral(" "))
                             .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
        }
    }
    return plain;
}

QList<QBarSet *> barSets(const QChart &chart)
{
    for (QAbstractSeries *series : chart.series()) {
        if (auto *bars = qobject_cast<QAbstractBarSeries *>(series))
            return bars->barSets();
    }
    return {};
}

QList<QPointF> pointsOf(const QChart &chart, int index)
{
    return static_cast<QXYSeries *>(chart.series().at(index))->points();
}

} // namespace

class AnalysisChartsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void shouldDrawTheCashFlowCurvesThenBothBreakEvenMarkers()
    {
        const ProgramTexts texts;
        const std::unique_ptr<QChart> chart(cashFlowChart(annuityView(), texts));
        QStringList names;
        for (QAbstractSeries *series : chart->series())
            names << series->name();
        QCOMPARE(
            names,
            (QStringList {QStringLiteral("Undiscounted"), QStringLiteral("Discounted"),
                          QStringLiteral("Break-even"), QStringLiteral("Discounted break-even")}));
        const QList<QPointF> cumulative {{0, -1000}, {1, -500}, {2, 0}, {3, 500}};
        QCOMPARE(pointsOf(*chart, 0), cumulative);
        QCOMPARE(pointsOf(*chart, 1), cumulative); // no discounting
        // Paid back at year 2 on both curves: the two markers at the same place stay two
        // distinct marks, a ring around a square.
        QCOMPARE(pointsOf(*chart, 2), QList<QPointF> {QPointF(2, 0)});
        QCOMPARE(pointsOf(*chart, 3), QList<QPointF> {QPointF(2, 0)});
        auto *ring = static_cast<QScatterSeries *>(chart->series().at(2));
        auto *square = static_cast<QScatterSeries *>(chart->series().at(3));
        QCOMPARE(ring->markerShape(), QScatterSeries::MarkerShapeCircle);
        QCOMPARE(square->markerShape(), QScatterSeries::MarkerShapeRectangle);
        QVERIFY(ring->markerSize() > square->markerSize());
        QCOMPARE(ring->color().alpha(), 0);
        // The markers are explained under the chart, not in its legend.
        for (QLegendMarker *marker : chart->legend()->markers(ring))
            QVERIFY(!marker->isVisible());
        QVERIFY(breakEvenKey(texts).contains(QStringLiteral("Discounted break-even")));
    }

    void shouldLeaveAMissingFigureOutAsAGapWithANote()
    {
        const ProgramTexts texts;
        // The cash flow of an "ERR" saving: no line at all (not a line at 0), and the note.
        AnalysisView view = annuityView();
        view.result.lifetime = lifetimeEconomics(std::nullopt, 1000.0, view.settings);
        const std::unique_ptr<QChart> cashFlow(cashFlowChart(view, texts));
        for (int i = 0; i < 4; ++i)
            QVERIFY(pointsOf(*cashFlow, i).isEmpty());
        QCOMPARE(cashFlow->title(), QStringLiteral("Cumulative cash flow – Not drawn: ERR"));

        // One method's saving "ERR": its place stays, with no bar in any set and the reason
        // beside its name; the others keep their bars.
        view = analysedView(test::workedExampleProject(), AnalysisSettings {}, kUsEnglish);
        view.result.methods[1].yearlySaving = AnalysisFigure::error();
        const std::unique_ptr<QChart> methods(methodsChart(view, texts));
        // Fans only (the project is a fan), drawn from the bottom up.
        QCOMPARE(plainCategories(*methods),
                 (QStringList {QStringLiteral("Outlet Damper"), QStringLiteral("Inlet Vane"),
                               QStringLiteral("Blade Pitch (ERR)"),
                               QStringLiteral("Hydraulic Coupling")}));
        const QList<QBarSet *> sets = barSets(*methods);
        QCOMPARE(sets.size(), 2);
        QCOMPARE(sets.at(0)->label(), QStringLiteral("Fans"));
        QCOMPARE(sets.at(1)->label(), QStringLiteral("This project"));
        QCOMPARE(sets.at(0)->at(2) + sets.at(1)->at(2), 0.0);
        QCOMPARE(methods->title(), QStringLiteral("Not drawn: Blade Pitch (ERR)"));
        // The project's own method (Outlet Damper, list index 4) in its own set; the script's
        // savings: 2698.08 for it, 464.28 for the hydraulic coupling.
        QVERIFY(qAbs(sets.at(1)->at(0) - 2698.08011138917) < 1e-6);
        QCOMPARE(sets.at(0)->at(0), 0.0);
        QVERIFY(qAbs(sets.at(0)->at(3) - 464.28022277833) < 1e-6);

        // A sensitivity factor whose NPV is "ERR": a gap with the reason, the others drawn.
        view.result.sensitivity[0].npvHigh = AnalysisFigure::error();
        const std::unique_ptr<QChart> tornado(sensitivityChart(view, texts));
        const QStringList captions = plainCategories(*tornado);
        const QString missing = captions.last(); // the first row, on top
        QVERIFY2(missing.endsWith(QStringLiteral(" (ERR)")), qPrintable(missing));
        const QList<QBarSet *> bars = barSets(*tornado);
        QCOMPARE(bars.at(0)->at(captions.size() - 1), 0.0);
        QCOMPARE(bars.at(1)->at(captions.size() - 1), 0.0);
        QVERIFY(bars.at(0)->at(0) != 0.0);
        QCOMPARE(tornado->title(), QStringLiteral("Not drawn: ") + missing);
    }

    void shouldComparePumpMethodsApartFromFanMethods()
    {
        ProjectRecord project = test::workedExampleProject();
        project.flowControlIndex = 6;
        project.flowControlText = QStringLiteral("Pump - Throttling");
        const std::unique_ptr<QChart> chart(
            methodsChart(analysedView(project, AnalysisSettings {}, kUsEnglish), ProgramTexts()));
        QCOMPARE(plainCategories(*chart),
                 (QStringList {QStringLiteral("Recirculation Valve"), QStringLiteral("Throttling"),
                               QStringLiteral("Cyclic Valve")}));
        QCOMPARE(barSets(*chart).at(0)->label(), QStringLiteral("Pumps"));
    }

    void shouldSayWhatEachSensitivityBarVaried()
    {
        // Rate 5 %, escalation 2 %, life 15 years: 3 to 7 %, 0 to 4 %, 10 to 20 years.
        const AnalysisView view
            = analysedView(test::workedExampleProject(), AnalysisSettings {}, kUsEnglish);
        const std::unique_ptr<QChart> chart(sensitivityChart(view, ProgramTexts()));
        QStringList captions = plainCategories(*chart);
        std::sort(captions.begin(), captions.end());
        QCOMPARE(captions,
                 (QStringList {QStringLiteral("Discount rate 3 to 7 %"),
                               QStringLiteral("Duty cycle ±1 flow step"),
                               QStringLiteral("Net investment ±20 %"),
                               QStringLiteral("Price escalation 0 to 4 %"),
                               QStringLiteral("Service life 10 to 20 years"),
                               QStringLiteral("Yearly saving ±20 %")}));
        // Largest swing on top (the last category): the script's order puts the life first, at
        // NPV 20,631.78 and 37,568.43 against the base 29,712.72.
        QCOMPARE(plainCategories(*chart).last(), QStringLiteral("Service life 10 to 20 years"));
        const QList<QBarSet *> bars = barSets(*chart);
        QVERIFY(qAbs(bars.at(0)->at(5) - (20631.781033060346 - 29712.72256674102)) < 1e-6);
        QVERIFY(qAbs(bars.at(1)->at(5) - (37568.42895387955 - 29712.72256674102)) < 1e-6);
    }

    void shouldLabelAxesInTheUsersNumberFormat()
    {
        const AnalysisView view
            = analysedView(test::workedExampleProject(), AnalysisSettings {}, kGerman);
        for (QChart *made :
             {cashFlowChart(view, ProgramTexts()), methodsChart(view, ProgramTexts()),
              sensitivityChart(view, ProgramTexts())}) {
            const std::unique_ptr<QChart> chart(made);
            QVERIFY(chart->localizeNumbers());
            QCOMPARE(chart->locale(), kGerman);
        }
    }

    void shouldKeepLargeFiguresAndLabelsWholeOnThePage()
    {
        // Rate 10, 250 kW, 100 days (the yearly saving of 2,263,000 fits the results screen),
        // life 50 years, escalation 50 %: lifetime sums of 19 digits.
        ProjectRecord project = test::workedExampleProject();
        project.projectName = QStringLiteral("Large plant");
        project.energyRate = QStringLiteral("10");
        project.loadPower = QStringLiteral("250");
        project.operation = QStringLiteral("100");
        project.flowControlIndex = 3;
        project.flowControlText = QStringLiteral("Fan - Inlet Vane");
        for (const QLocale &locale : {kUsEnglish, kGerman}) {
            AnalysisView view = analysedView(project, {0.4, 50, 5.0, 50.0}, locale);
            QVERIFY(view.result.lifetime.lifetimeNetSaving.value > 1e15);
            AnalysisPage page;
            page.fill(view, ProgramTexts());
            page.show();
            QCoreApplication::processEvents();
            for (QLabel *label : page.findChildren<QLabel *>(QRegularExpression("Value$"))) {
                const double needed = QFontMetricsF(label->font()).horizontalAdvance(label->text());
                QVERIFY2(needed <= label->contentsRect().width(),
                         qPrintable(label->objectName() + u' ' + label->text()));
            }
            for (QChartView *chartView : page.findChildren<QChartView *>()) {
                QChart *chart = chartView->chart();
                for (QAbstractAxis *axis : chart->axes()) {
                    QVERIFY2(!axis->labelsTruncated(), qPrintable(chartView->objectName()));
                    // A horizontal money axis's labels are further apart than the longest is wide.
                    auto *values = qobject_cast<QValueAxis *>(axis);
                    if (!values || axis->orientation() != Qt::Horizontal
                        || values->tickType() != QValueAxis::TicksDynamic)
                        continue;
                    const int labels
                        = static_cast<int>((values->max() - values->min()) / values->tickInterval())
                        + 1;
                    const QString longest = locale.toString(
                        std::max(std::abs(values->min()), std::abs(values->max())) * -1.0, 'f', 0);
                    const double width
                        = QFontMetricsF(values->labelsFont()).horizontalAdvance(longest);
                    QVERIFY2((labels - 1) * width <= chart->plotArea().width(),
                             qPrintable(QStringLiteral("%1: %2 labels of %3 px in %4 px")
                                            .arg(chartView->objectName())
                                            .arg(labels)
                                            .arg(width)
                                            .arg(chart->plotArea().width())));
                }
            }
            page.hide();
        }
    }

    void shouldShowAVeryLargeRateOfReturnAsAboveTenThousandPercent()
    {
        // A rebate 0.01 below the cost: I = 0.01 against a yearly saving of 2,698.08 gives a
        // rate of return near 2698.08 / 0.01 = 2.7 * 10^7 %; 2000 against it gives 136.9 %.
        ProjectRecord project = test::workedExampleProject();
        for (const auto &[rebate, shown] :
             {std::pair {"1999.99", "> 10,000"}, std::pair {"0", "136.9"}}) {
            project.utilityRebate = QLatin1String(rebate);
            AnalysisPage page;
            page.fill(analysedView(project, AnalysisSettings {}, kUsEnglish), ProgramTexts());
            auto *label = page.findChild<QLabel *>(QStringLiteral("LblInternalRateOfReturnValue"));
            QCOMPARE(label->text(), QLatin1String(shown));
        }
    }

    void shouldHeadThePageWithTheEntriesInTheUsersFormat()
    {
        ProjectRecord project = test::pumpStationProject();
        project.currencyUnits = QStringLiteral("€");
        project.energyRate = QStringLiteral("0.15");
        project.loadPower = QStringLiteral("7.5");
        project.inverterCost = QStringLiteral("8500");
        project.utilityRebate = QString(); // the calculation's "0"
        const auto caption = [](const QString &label) { return label; };
        struct Case
        {
            QLocale locale;
            QStringList texts;
        };
        const Case cases[] = {
            {kGerman,
             {QStringLiteral("€ 0,15"), QStringLiteral("7,5 kW"), QStringLiteral("365"),
              QStringLiteral("€ 8.500,00"), QStringLiteral("€ 0,00")}},
            {kUsEnglish,
             {QStringLiteral("€ 0.15"), QStringLiteral("7.5 kW"), QStringLiteral("365"),
              QStringLiteral("€ 8,500.00"), QStringLiteral("€ 0.00")}},
        };
        for (const Case &c : cases) {
            const QList<HeaderField> header = analysisHeader(project, caption, QStringLiteral("€"),
                                                             QStringLiteral("kW"), c.locale);
            QStringList numbers;
            for (const HeaderField &field : header) {
                if (field.caption == QLatin1String("LblEnergyRate")
                    || field.caption == QLatin1String("LblLoadPower")
                    || field.caption == QLatin1String("LblOperation")
                    || field.caption == QLatin1String("LblInverterCost")
                    || field.caption == QLatin1String("LblUtilityRebate"))
                    numbers << field.text;
            }
            QCOMPARE(numbers, c.texts);
            QCOMPARE(header.first().text, QStringLiteral("Pump station 3"));
        }
    }

    void shouldProposeAPdfNamedAfterTheProject()
    {
        const ProgramTexts texts;
        QCOMPARE(analysisPdfFileName(QStringLiteral("Pump station 3"), texts),
                 QStringLiteral("Pump station 3 analysis.pdf"));
        // A name never leads out of the chosen folder or hides the file.
        QCOMPARE(analysisPdfFileName(QStringLiteral("../a/b"), texts),
                 QStringLiteral("-a-b analysis.pdf"));
        QCOMPARE(analysisPdfFileName(QStringLiteral("  "), texts),
                 QStringLiteral("Savings Analysis.pdf"));
    }
};

QTEST_MAIN(AnalysisChartsTest)
#include "analysis_charts_test.moc"
