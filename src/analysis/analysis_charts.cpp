#include "analysis_charts.h"

#include "analysis_texts.h"
#include "analysis_view.h"
#include "common/twips.h"

#include "localisation/program_texts.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QGraphicsItem>
#include <QHorizontalBarSeries>
#include <QHorizontalStackedBarSeries>
#include <QLegend>
#include <QLineSeries>
#include <QScatterSeries>
#include <QValueAxis>

#include <algorithm>

namespace zorvane {

namespace {

const QColor kUndiscountedColour(0, 85, 163);
const QColor kDiscountedColour(0, 160, 0);
const QColor kBreakEvenColour(192, 0, 0);
const QColor kFanColour(0, 85, 163);
const QColor kPumpColour(0, 150, 160);
const QColor kProjectColour(255, 128, 0);
const QColor kLowColour(192, 0, 0);
const QColor kHighColour(0, 160, 0);

constexpr double kChartFontPoints = 7.5;
constexpr double kTitleFontPoints = 8.25;

// Qt Charts takes every text (title, axis titles and labels, legend names) as markup. Ours come
// from the database and the project, so they go in escaped and show as they are.
QString chartText(const QString &text)
{
    return text.toHtmlEscaped();
}

QStringList chartTexts(const QStringList &texts)
{
    QStringList escaped;
    for (const QString &text : texts)
        escaped << chartText(text);
    return escaped;
}

QChart *newChart(const QString &title)
{
    auto *chart = new QChart;
    chart->setTitle(chartText(title));
    QFont titleFont = arialFont(kTitleFontPoints, true);
    chart->setTitleFont(titleFont);
    chart->legend()->setFont(arialFont(kChartFontPoints));
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->setMargins(QMargins(2, 2, 2, 2));
    chart->setBackgroundRoundness(0);
    // The screen opens at once; an animation would only delay the figures.
    chart->setAnimationOptions(QChart::NoAnimation);
    // The legend clips its markers to its shape; a printed page replays drawing commands at
    // another scale, where that clip lands on the first marker alone.
    chart->legend()->setFlag(QGraphicsItem::ItemClipsChildrenToShape, false);
    for (QGraphicsItem *item : chart->legend()->childItems())
        item->setFlag(QGraphicsItem::ItemClipsChildrenToShape, false);
    return chart;
}

QValueAxis *valueAxis(const QString &title, const QString &labelFormat)
{
    auto *axis = new QValueAxis;
    axis->setTitleText(chartText(title));
    axis->setTitleFont(arialFont(kChartFontPoints));
    axis->setLabelsFont(arialFont(kChartFontPoints));
    axis->setLabelFormat(labelFormat);
    return axis;
}

QBarCategoryAxis *categoryAxis(const QStringList &categories)
{
    auto *axis = new QBarCategoryAxis;
    axis->append(chartTexts(categories));
    axis->setLabelsFont(arialFont(kChartFontPoints));
    return axis;
}

// Widens a range a little so that lines and points at its ends stay visible, but never past zero
// on a side that starts at zero; a range of one value becomes one around it.
void setPaddedRange(QValueAxis *axis, double lowest, double highest)
{
    if (lowest > highest)
        std::swap(lowest, highest);
    const double pad = highest > lowest ? (highest - lowest) * 0.05 : std::max(1.0, highest * 0.1);
    axis->setRange(lowest < 0.0 ? lowest - pad : lowest, highest > 0.0 ? highest + pad : highest);
    axis->applyNiceNumbers();
}

// A method's name without its "Fan - " or "Pump - " part: the bar's colour says the group, and
// the short name fits beside the bars.
QString withoutGroup(const QString &methodName)
{
    const qsizetype dash = methodName.indexOf(QStringLiteral(" - "));
    return (dash < 0 ? methodName : methodName.mid(dash + 3)).trimmed();
}

} // namespace

QChart *cashFlowChart(const AnalysisView &view, const ProgramTexts &texts)
{
    using enum ProgramText;
    const LifetimeAnalysis &lifetime = view.result.lifetime;
    QChart *chart = newChart(texts(CumulativeCashFlow));

    auto *undiscounted = new QLineSeries;
    undiscounted->setName(chartText(texts(Undiscounted)));
    undiscounted->setColor(kUndiscountedColour);
    auto *discounted = new QLineSeries;
    discounted->setName(chartText(texts(Discounted)));
    discounted->setColor(kDiscountedColour);
    double lowest = 0.0;
    double highest = 0.0;
    for (const CashFlowPoint &point : lifetime.cashFlow) {
        undiscounted->append(point.year, point.cumulative);
        discounted->append(point.year, point.cumulativeDiscounted);
        lowest = std::min({lowest, point.cumulative, point.cumulativeDiscounted});
        highest = std::max({highest, point.cumulative, point.cumulativeDiscounted});
    }
    auto *breakEven = new QScatterSeries;
    breakEven->setName(chartText(texts(BreakEven)));
    breakEven->setColor(kBreakEvenColour);
    breakEven->setBorderColor(kBreakEvenColour);
    breakEven->setMarkerSize(8);
    for (const AnalysisFigure *years : {&lifetime.paybackYears, &lifetime.discountedPaybackYears}) {
        if (years->isNumber() && !lifetime.cashFlow.empty())
            breakEven->append(years->value, 0.0);
    }
    chart->addSeries(undiscounted);
    chart->addSeries(discounted);
    chart->addSeries(breakEven);

    QValueAxis *yearAxis = valueAxis(texts(YearAxis), QStringLiteral("%d"));
    yearAxis->setRange(0, view.settings.serviceLifeYears);
    yearAxis->setTickType(QValueAxis::TicksDynamic);
    yearAxis->setTickAnchor(0);
    yearAxis->setTickInterval(view.settings.serviceLifeYears > 20 ? 5 : 1);
    QValueAxis *moneyAxis = valueAxis(view.currency, QStringLiteral("%.0f"));
    setPaddedRange(moneyAxis, lowest, highest);
    chart->addAxis(yearAxis, Qt::AlignBottom);
    chart->addAxis(moneyAxis, Qt::AlignLeft);
    for (QAbstractSeries *series : chart->series()) {
        series->attachAxis(yearAxis);
        series->attachAxis(moneyAxis);
    }
    return chart;
}

QChart *methodsChart(const AnalysisView &view, const ProgramTexts &texts)
{
    using enum ProgramText;
    // The frame's table heading says what the bars are; the chart spends its height on them.
    QChart *chart = newChart(QString());
    // One bar per method: each category has its value in exactly one of the three sets, so the
    // stacking only serves to colour the bars by group.
    auto *fans = new QBarSet(chartText(texts(FanMethods)));
    fans->setColor(kFanColour);
    auto *pumps = new QBarSet(chartText(texts(PumpMethods)));
    pumps->setColor(kPumpColour);
    auto *project = new QBarSet(chartText(texts(ProjectMethod)));
    project->setColor(kProjectColour);

    // Horizontal bars are drawn from the bottom up: the list's first method goes last.
    QStringList categories;
    double lowest = 0.0;
    double highest = 0.0;
    const std::vector<MethodAnalysis> &methods = view.result.methods;
    for (auto method = methods.rbegin(); method != methods.rend(); ++method) {
        const double saving = method->yearlySaving.isNumber() ? method->yearlySaving.value : 0.0;
        fans->append(!method->projectMethod && method->fan ? saving : 0.0);
        pumps->append(!method->projectMethod && !method->fan ? saving : 0.0);
        project->append(method->projectMethod ? saving : 0.0);
        categories << withoutGroup(view.methodNames.value(method->listIndex - 1, method->column));
        lowest = std::min(lowest, saving);
        highest = std::max(highest, saving);
    }
    auto *series = new QHorizontalStackedBarSeries;
    series->append(fans);
    series->append(pumps);
    series->append(project);
    series->setBarWidth(0.7);
    chart->addSeries(series);

    QBarCategoryAxis *methodAxis = categoryAxis(categories);
    QValueAxis *moneyAxis = valueAxis(view.currency, QStringLiteral("%.0f"));
    setPaddedRange(moneyAxis, lowest, highest);
    chart->legend()->setAlignment(Qt::AlignTop);
    chart->addAxis(methodAxis, Qt::AlignLeft);
    chart->addAxis(moneyAxis, Qt::AlignBottom);
    series->attachAxis(methodAxis);
    series->attachAxis(moneyAxis);
    return chart;
}

QChart *sensitivityChart(const AnalysisView &view, const ProgramTexts &texts)
{
    using enum ProgramText;
    const AnalysisFigure &base = view.result.lifetime.npv;
    QChart *chart = newChart(QString()); // the frame's caption names it
    auto *low = new QBarSet(chartText(texts(FactorDown)));
    low->setColor(kLowColour);
    auto *high = new QBarSet(chartText(texts(FactorUp)));
    high->setColor(kHighColour);

    QStringList categories;
    double lowest = 0.0;
    double highest = 0.0;
    const std::vector<SensitivityAnalysis> &rows = view.result.sensitivity;
    // Largest swing on top: the bars are drawn from the bottom up.
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
        const auto change = [&base](const AnalysisFigure &npv) {
            return npv.isNumber() && base.isNumber() ? npv.value - base.value : 0.0;
        };
        low->append(change(row->npvLow));
        high->append(change(row->npvHigh));
        categories << sensitivityFactorName(row->factor, texts);
        lowest = std::min({lowest, change(row->npvLow), change(row->npvHigh)});
        highest = std::max({highest, change(row->npvLow), change(row->npvHigh)});
    }
    auto *series = new QHorizontalBarSeries;
    series->append(low);
    series->append(high);
    series->setBarWidth(0.8);
    chart->addSeries(series);

    const QString baseText = analysisMoneyText(base, view.currency, view.locale);
    QBarCategoryAxis *factorAxis = categoryAxis(categories);
    QValueAxis *changeAxis = valueAxis(texts(NpvChangeAxis).arg(baseText), QStringLiteral("%+.0f"));
    setPaddedRange(changeAxis, lowest, highest);
    chart->addAxis(factorAxis, Qt::AlignLeft);
    chart->addAxis(changeAxis, Qt::AlignBottom);
    series->attachAxis(factorAxis);
    series->attachAxis(changeAxis);

    // The base NPV: a line at zero change across every factor.
    auto *baseLine = new QLineSeries;
    baseLine->setName(chartText(baseText));
    QPen pen(Qt::black);
    pen.setWidthF(1.5);
    baseLine->setPen(pen);
    const double topEdge = static_cast<double>(categories.size()) - 0.5;
    baseLine->append(0.0, -0.5);
    baseLine->append(0.0, topEdge);
    chart->addSeries(baseLine);
    auto *rowAxis = new QValueAxis;
    rowAxis->setRange(-0.5, topEdge);
    rowAxis->setVisible(false);
    chart->addAxis(rowAxis, Qt::AlignRight);
    baseLine->attachAxis(changeAxis);
    baseLine->attachAxis(rowAxis);
    return chart;
}

} // namespace zorvane
