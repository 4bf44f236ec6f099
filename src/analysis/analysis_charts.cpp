#include "analysis_charts.h"

#include "analysis_texts.h"
#include "analysis_view.h"
#include "common/twips.h"

#include "localisation/program_texts.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QFontMetricsF>
#include <QGraphicsItem>
#include <QHorizontalBarSeries>
#include <QHorizontalStackedBarSeries>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QScatterSeries>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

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
// The plot width of the narrowest chart with a horizontal money axis (the methods chart on the
// printed page), in pixels.
constexpr double kNarrowestPlotPixels = 110.0;

// Qt Charts takes every text (title, axis titles and labels, legend names) as markup. Ours come
// from the database and the project, so they go in escaped and show as they are.
QString chartText(const QString &text)
{
    return text.toHtmlEscaped();
}

QChart *newChart(const QString &title, const QLocale &locale)
{
    auto *chart = new QChart;
    // Axis labels in the user's number format, grouping included.
    chart->setLocale(locale);
    chart->setLocalizeNumbers(true);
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
    // A cut label ("1,250,00…") would show a wrong number; the plot gives way instead.
    axis->setTruncateLabels(false);
    return axis;
}

// A bar's caption as the axis draws it (the axis takes markup): a long caption on two lines, so
// that the plot keeps its width.
constexpr qsizetype kCaptionLineChars = 20;

QBarCategoryAxis *categoryAxis(const QStringList &categories)
{
    auto *axis = new QBarCategoryAxis;
    for (const QString &caption : categories)
        axis->append(onTwoLines(chartText(caption), kCaptionLineChars, u"<br>"));
    axis->setLabelsFont(arialFont(kChartFontPoints));
    // Each caption says what its bar varied; the plot gives way rather than a caption is cut.
    axis->setTruncateLabels(false);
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

// The smallest step of 1, 2 or 5 times a power of ten that is at least `step`.
double niceStep(double step)
{
    const double power = std::pow(10.0, std::floor(std::log10(step)));
    for (const double mantissa : {1.0, 2.0, 5.0, 10.0}) {
        if (mantissa * power >= step)
            return mantissa * power;
    }
    return 10.0 * power;
}

// A horizontal money axis whose labels stand side by side without touching: ticks so far apart
// that the longest label fits between two of them in the narrowest chart that shows such an
// axis, at a nice step from 0.
void setSpacedRange(QValueAxis *axis, double lowest, double highest, const QLocale &locale)
{
    setPaddedRange(axis, lowest, highest);
    double low = axis->min();
    double high = axis->max();
    const QFontMetricsF metrics(axis->labelsFont());
    const auto widestLabel = [&](double from, double to) {
        return std::max(metrics.horizontalAdvance(locale.toString(from, 'f', 0)),
                        metrics.horizontalAdvance(locale.toString(to, 'f', 0)))
            + metrics.horizontalAdvance(QStringLiteral("00"));
    };
    // A range on both sides of 0 has a label at 0 and one on each side at least.
    const int fewestTicks = low < 0.0 && high > 0.0 ? 3 : 2;
    const auto ticksThatFit = [&](double from, double to) {
        return std::clamp(static_cast<int>(kNarrowestPlotPixels / widestLabel(from, to)) + 1,
                          fewestTicks, 6);
    };
    double step = niceStep((high - low) / (ticksThatFit(low, high) - 1));
    // Rounding the ends out to the step can lengthen the labels and add a tick: then the next
    // nice step, once.
    for (int attempt = 0; attempt < 2; ++attempt) {
        const double from = std::floor(low / step) * step;
        const double to = std::ceil(high / step) * step;
        const int labels = static_cast<int>(std::lround((to - from) / step)) + 1;
        if (labels <= ticksThatFit(from, to) || attempt == 1) {
            low = from;
            high = to;
            break;
        }
        step = niceStep(step * 1.01);
    }
    axis->setRange(low, high);
    axis->setTickType(QValueAxis::TicksDynamic);
    axis->setTickAnchor(0.0);
    axis->setTickInterval(step);
}

// A whole number in superscript digits, for a power of ten in a title.
QString superscript(long number)
{
    static const QString kDigits = QStringLiteral("⁰¹²³⁴⁵⁶⁷⁸⁹");
    QString text;
    for (const QChar digit : QString::number(number))
        text += kDigits.at(digit.digitValue());
    return text;
}

// Bars of ten million and more are drawn in thousands, millions, ... so that a horizontal axis
// keeps a few short labels; the axis title names the unit ("$ (× 10⁶)") in any language.
void scaleBars(const QList<QBarSet *> &sets, QValueAxis *axis, double &lowest, double &highest)
{
    constexpr double kLargestUnscaled = 1e7;
    const double largest = std::max(std::fabs(lowest), std::fabs(highest));
    if (largest < kLargestUnscaled)
        return;
    const double scale = std::pow(1000.0, std::floor(std::log10(largest) / 3.0) - 1.0);
    for (QBarSet *set : sets) {
        for (qsizetype i = 0; i < set->count(); ++i)
            set->replace(i, set->at(i) / scale);
    }
    lowest /= scale;
    highest /= scale;
    axis->setTitleText(axis->titleText() + QStringLiteral(" (× 10")
                       + superscript(std::lround(std::log10(scale))) + u')');
}

// A figure that a chart cannot draw, as its caption says it: the name and why ("Inlet Vane (ERR)").
QString leftOutName(const QString &name, const AnalysisFigure &figure, const QLocale &locale)
{
    return QStringLiteral("%1 (%2)").arg(name, analysisFigureText(figure, 0, locale));
}

// A chart's note on what it leaves out, after its title: the names, or only the reason when
// nothing at all is drawn ("Not drawn: ERR"); the empty chart's value axis shows no numbers.
void noteLeftOut(QChart *chart, const QStringList &leftOut, qsizetype drawn,
                 const AnalysisFigure &reason, const ProgramTexts &texts, QValueAxis *valueAxis)
{
    if (leftOut.isEmpty())
        return;
    if (drawn == 0)
        valueAxis->setLabelsVisible(false);
    const QString what = drawn == 0 ? analysisFigureText(reason, 0, QLocale::c())
                                    : leftOut.join(QStringLiteral(", "));
    const QString note = texts(ProgramText::ChartLeftOut).arg(what);
    const QString shown = chartText(note);
    chart->setTitle(chart->title().isEmpty() ? shown
                                             : chart->title() + QStringLiteral(" – ") + shown);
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
    QChart *chart = newChart(texts(CumulativeCashFlow), view.locale);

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
    // Each break-even on its own curve's colour and in its own shape, a ring around a square, so
    // that both stay visible when the two years are close or equal.
    auto *breakEven = new QScatterSeries;
    breakEven->setName(chartText(texts(BreakEven)));
    breakEven->setMarkerShape(QScatterSeries::MarkerShapeCircle);
    breakEven->setMarkerSize(13);
    breakEven->setColor(Qt::transparent);
    breakEven->setBorderColor(kUndiscountedColour);
    breakEven->setPen(QPen(kUndiscountedColour, 2.0));
    auto *discountedBreakEven = new QScatterSeries;
    discountedBreakEven->setName(chartText(texts(DiscountedBreakEven)));
    discountedBreakEven->setMarkerShape(QScatterSeries::MarkerShapeRectangle);
    discountedBreakEven->setMarkerSize(7);
    discountedBreakEven->setColor(kDiscountedColour);
    discountedBreakEven->setBorderColor(kDiscountedColour);
    if (!lifetime.cashFlow.empty()) {
        if (lifetime.paybackYears.isNumber())
            breakEven->append(lifetime.paybackYears.value, 0.0);
        if (lifetime.discountedPaybackYears.isNumber())
            discountedBreakEven->append(lifetime.discountedPaybackYears.value, 0.0);
    }
    chart->addSeries(undiscounted);
    chart->addSeries(discounted);
    chart->addSeries(breakEven);
    chart->addSeries(discountedBreakEven);
    // The legend has room for the two curves in every language; the markers are explained by
    // the key under the chart (breakEvenKey()).
    for (QAbstractSeries *marker : {static_cast<QAbstractSeries *>(breakEven),
                                    static_cast<QAbstractSeries *>(discountedBreakEven)}) {
        for (QLegendMarker *legendMarker : chart->legend()->markers(marker))
            legendMarker->setVisible(false);
    }

    QValueAxis *yearAxis = valueAxis(texts(YearAxis), QStringLiteral("%d"));
    yearAxis->setRange(0, view.settings.serviceLifeYears);
    yearAxis->setTickType(QValueAxis::TicksDynamic);
    yearAxis->setTickAnchor(0);
    yearAxis->setTickInterval(view.settings.serviceLifeYears > 20 ? 5 : 1);
    QValueAxis *moneyAxis = valueAxis(view.currency, QStringLiteral("%.0f"));
    setPaddedRange(moneyAxis, lowest, highest);
    if (lifetime.cashFlow.empty())
        noteLeftOut(chart, {texts(CumulativeCashFlow)}, 0, lifetime.npv, texts, moneyAxis);
    chart->addAxis(yearAxis, Qt::AlignBottom);
    chart->addAxis(moneyAxis, Qt::AlignLeft);
    for (QAbstractSeries *series : chart->series()) {
        series->attachAxis(yearAxis);
        series->attachAxis(moneyAxis);
    }
    return chart;
}

QString breakEvenKey(const ProgramTexts &texts)
{
    using enum ProgramText;
    return QStringLiteral("\u25EF %1    \u25A0 %2")
        .arg(texts(BreakEven), texts(DiscountedBreakEven));
}

QChart *methodsChart(const AnalysisView &view, const ProgramTexts &texts)
{
    using enum ProgramText;
    // The frame's table heading says what the bars are; the chart spends its height on them.
    QChart *chart = newChart(QString(), view.locale);
    // Fans and pumps are different machines: the bars compare the methods of the project's own
    // kind only (the table lists all seven). Each category has its value in exactly one of the
    // two sets, so the stacking only serves to colour the project's own bar apart.
    const std::vector<MethodAnalysis> &methods = view.result.methods;
    const auto own = std::find_if(methods.begin(), methods.end(),
                                  [](const MethodAnalysis &m) { return m.projectMethod; });
    const bool fanProject = own == methods.end() || own->fan;
    auto *others = new QBarSet(chartText(texts(fanProject ? FanMethods : PumpMethods)));
    others->setColor(fanProject ? kFanColour : kPumpColour);
    auto *project = new QBarSet(chartText(texts(ProjectMethod)));
    project->setColor(kProjectColour);

    // Horizontal bars are drawn from the bottom up: the list's first method goes last. A saving
    // that is no number is a gap (no bar in either set) with its reason beside the name.
    QStringList categories;
    QStringList leftOut;
    AnalysisFigure reason;
    double lowest = 0.0;
    double highest = 0.0;
    for (auto method = methods.rbegin(); method != methods.rend(); ++method) {
        if (method->fan != fanProject)
            continue;
        QString name = withoutGroup(view.methodNames.value(method->listIndex - 1, method->column));
        const double saving = method->yearlySaving.isNumber() ? method->yearlySaving.value : 0.0;
        if (!method->yearlySaving.isNumber()) {
            name = leftOutName(name, method->yearlySaving, view.locale);
            leftOut.prepend(name);
            reason = method->yearlySaving;
        }
        others->append(method->projectMethod ? 0.0 : saving);
        project->append(method->projectMethod ? saving : 0.0);
        categories << name;
        lowest = std::min(lowest, saving);
        highest = std::max(highest, saving);
    }
    auto *series = new QHorizontalStackedBarSeries;
    series->append(others);
    series->append(project);
    series->setBarWidth(0.7);
    chart->addSeries(series);

    QBarCategoryAxis *methodAxis = categoryAxis(categories);
    QValueAxis *moneyAxis = valueAxis(view.currency, QStringLiteral("%.0f"));
    scaleBars({others, project}, moneyAxis, lowest, highest);
    setSpacedRange(moneyAxis, lowest, highest, view.locale);
    noteLeftOut(chart, leftOut, categories.size() - leftOut.size(), reason, texts, moneyAxis);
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
    QChart *chart = newChart(QString(), view.locale); // the frame's caption names it
    auto *low = new QBarSet(chartText(texts(FactorDown)));
    low->setColor(kLowColour);
    auto *high = new QBarSet(chartText(texts(FactorUp)));
    high->setColor(kHighColour);

    QStringList categories;
    QStringList leftOut;
    AnalysisFigure reason;
    double lowest = 0.0;
    double highest = 0.0;
    const std::vector<SensitivityAnalysis> &rows = view.result.sensitivity;
    // Largest swing on top: the bars are drawn from the bottom up. A factor whose NPV is no
    // number is a gap with its reason beside the name.
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
        QString name = sensitivityFactorName(*row, texts, view.locale);
        const bool drawn = base.isNumber() && row->npvLow.isNumber() && row->npvHigh.isNumber();
        if (!drawn) {
            const AnalysisFigure &why = !base.isNumber() ? base
                : !row->npvLow.isNumber()                ? row->npvLow
                                                         : row->npvHigh;
            name = leftOutName(name, why, view.locale);
            leftOut.prepend(name);
            reason = why;
        }
        const double lowChange = drawn ? row->npvLow.value - base.value : 0.0;
        const double highChange = drawn ? row->npvHigh.value - base.value : 0.0;
        low->append(lowChange);
        high->append(highChange);
        categories << name;
        lowest = std::min({lowest, lowChange, highChange});
        highest = std::max({highest, lowChange, highChange});
    }
    auto *series = new QHorizontalBarSeries;
    series->append(low);
    series->append(high);
    series->setBarWidth(0.8);
    chart->addSeries(series);

    QBarCategoryAxis *factorAxis = categoryAxis(categories);
    QValueAxis *changeAxis = valueAxis(texts(NpvChangeAxis), QStringLiteral("%.0f"));
    scaleBars({low, high}, changeAxis, lowest, highest);
    setSpacedRange(changeAxis, lowest, highest, view.locale);
    noteLeftOut(chart, leftOut, categories.size() - leftOut.size(), reason, texts, changeAxis);
    chart->addAxis(factorAxis, Qt::AlignLeft);
    chart->addAxis(changeAxis, Qt::AlignBottom);
    series->attachAxis(factorAxis);
    series->attachAxis(changeAxis);

    // The base NPV: a line at zero change across every factor.
    auto *baseLine = new QLineSeries;
    // Named only: its value stands in the NPV box, and a long sum would not fit the legend.
    baseLine->setName(chartText(texts(NpvHeading)));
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
