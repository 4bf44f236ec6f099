/*
 * Turns each project's outcome and the batch summary into one of three outputs: aligned text for
 * people in the regional format, one JSON object per line, or CSV rows. makeResultFormat picks the
 * class; each gives a header (only CSV's has content), a piece per project and a summary. Tables
 * pairing a name with an accessor, for the analysis scalars, plant curves and tariff figures, are
 * walked by all three classes, so JSON keys, CSV columns and text lines share one order. Numbers
 * meant for other programs use "." whatever the locale, and project texts pass through jsonString,
 * csvField or terminalText before they are written.
 */
#include "result_format.h"

#include "cli/terminal_text.h"
#include "model/figure_text.h"
#include "model/number_text.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace zorvane::cli {

namespace {

// The same name serves as JSON key, CSV column and text line name.
const QString kWarningName = QStringLiteral("warning");
const QString kNull = QStringLiteral("null");

// The names of the eight figures in JSON's "values" and the CSV columns, in the order of the
// result labels.
const std::array<QString, kResultFigureCount> kFigureNames {
    QStringLiteral("driveDailyCost"),  QStringLiteral("presentDailyCost"),
    QStringLiteral("driveYearlyCost"), QStringLiteral("presentYearlyCost"),
    QStringLiteral("dailySaving"),     QStringLiteral("yearlySaving"),
    QStringLiteral("paybackDays"),     QStringLiteral("paybackYears")};

// Evaluated breaks out to share the final return, which also answers any value outside the enum.
QString statusName(ProjectStatus status)
{
    switch (status) {
    case ProjectStatus::Refused:
        return QStringLiteral("refused");
    case ProjectStatus::Unreadable:
        return QStringLiteral("unreadable");
    case ProjectStatus::Evaluated:
        break;
    }
    return QStringLiteral("evaluated");
}

// Money of the summary as the program shows money: symbol, blank, two decimals in the regional
// format; "ERR" for a sum beyond every number, as the screen shows a figure it cannot write.
QString moneyText(const QString &currency, double amount, const QLocale &locale)
{
    return shownMoney(Figure::of(amount), currency, locale).text;
}

// Money of the summary for other programs: a plain number of cents precision; nothing for a sum
// beyond every number.
std::optional<QString> plainAmount(double amount)
{
    // An overflowed or NaN sum gives nothing, which callers write as null, an empty cell or the
    // error text.
    if (!std::isfinite(amount))
        return std::nullopt;
    return numberText(roundedToCents(amount));
}

// A figure as a plain number ("." as the decimal point, whatever the locale); nothing for none.
std::optional<QString> plainFigure(const std::optional<double> &figure)
{
    if (!figure || !std::isfinite(*figure))
        return std::nullopt;
    // Adding 0.0 turns a negative zero into a positive one, so numberText is handed +0 rather than
    // -0.
    return numberText(*figure + 0.0);
}

// The scalar figures of the analysis, by their names in JSON and CSV, with how the text format
// shows them (decimals; money with the currency).
struct AnalysisScalar
{
    QString name;
    // Picks the figure out of an analysis; each table entry supplies a capture-free lambda.
    AnalysisFigure (*figure)(const AnalysisResult &);
    // Money is rounded to the cent for JSON and CSV and shown with the currency in text; decimals
    // and unit then go unused.
    bool money;
    int decimals;
    QString unit; // after the number in the text format
};

// The entry order is the key order of JSON's analysis object, the CSV column order and the text
// line order; the CSV header and rows both walk it, so they stay aligned.
const std::array<AnalysisScalar, 9> kAnalysisScalars {{
    {QStringLiteral("presentDailyEnergyKWh"),
     [](const AnalysisResult &a) { return a.energy.presentDailyKWh; }, false, 2,
     QStringLiteral(" kWh")},
    {QStringLiteral("driveDailyEnergyKWh"),
     [](const AnalysisResult &a) { return a.energy.driveDailyKWh; }, false, 2,
     QStringLiteral(" kWh")},
    {QStringLiteral("yearlyEnergySavedKWh"),
     [](const AnalysisResult &a) { return a.energy.savedYearlyKWh; }, false, 2,
     QStringLiteral(" kWh")},
    {QStringLiteral("energySavedPercent"),
     [](const AnalysisResult &a) { return a.energy.savedPercent; }, false, 2, QStringLiteral(" %")},
    {QStringLiteral("co2SavedTonnesPerYear"),
     [](const AnalysisResult &a) { return a.co2SavedTonnesPerYear; }, false, 3,
     QStringLiteral(" t")},
    {QStringLiteral("npv"), [](const AnalysisResult &a) { return a.lifetime.npv; }, true, 2, {}},
    {QStringLiteral("irrPercent"), [](const AnalysisResult &a) { return a.lifetime.irrPercent; },
     false, 2, QStringLiteral(" %")},
    {QStringLiteral("discountedPaybackYears"),
     [](const AnalysisResult &a) { return a.lifetime.discountedPaybackYears; },
     false,
     2,
     {}},
    {QStringLiteral("lifetimeNetSaving"),
     [](const AnalysisResult &a) { return a.lifetime.lifetimeNetSaving; },
     true,
     2,
     {}},
}};

// An analysis figure as a plain number, money rounded to the cent as shown; nothing where the
// analysis shows "N/A" or "ERR".
std::optional<QString> plainAnalysisFigure(const AnalysisFigure &figure, bool money)
{
    const std::optional<double> number = figure.number();
    if (!number)
        return std::nullopt;
    // Only money is rounded, to the cent; other analysis figures are written at full precision,
    // the table's decimals serving the text format alone.
    return money ? plainAmount(*number) : plainFigure(number);
}

QString jsonAnalysisFigure(const AnalysisFigure &figure, bool money)
{
    return plainAnalysisFigure(figure, money).value_or(kNull);
}

// The "analysis" object of a project for JSON; null when it has none.
QString jsonAnalysis(const std::optional<AnalysisResult> &analysis)
{
    // Without an analysis the whole member is the JSON literal null.
    if (!analysis)
        return kNull;
    QString out = QStringLiteral("{");
    for (const AnalysisScalar &scalar : kAnalysisScalars)
        out += jsonString(scalar.name) + u':'
            + jsonAnalysisFigure(scalar.figure(*analysis), scalar.money) + u',';
    out += QStringLiteral("\"methods\":[");
    for (const MethodAnalysis &method : analysis->methods) {
        // A comma before every method but the first: the last character is '[' only right after
        // the array opened.
        if (out.back() != u'[')
            out += u',';
        out += QStringLiteral("{\"method\":%1,\"yearlySaving\":%2,\"paybackYears\":%3,"
                              "\"npv\":%4}")
                   .arg(jsonString(method.column), jsonAnalysisFigure(method.yearlySaving, true),
                        jsonAnalysisFigure(method.paybackYears, false),
                        jsonAnalysisFigure(method.npv, true));
    }
    out += QStringLiteral("],\"sensitivity\":[");
    for (const SensitivityAnalysis &factor : analysis->sensitivity) {
        if (out.back() != u'[')
            out += u',';
        out += QStringLiteral("{\"factor\":%1,\"low\":%2,\"high\":%3,\"npvLow\":%4,"
                              "\"npvHigh\":%5}")
                   .arg(jsonString(sensitivityFactorKey(factor.factor)),
                        numberText(factor.variedLow), numberText(factor.variedHigh),
                        jsonAnalysisFigure(factor.npvLow, true),
                        jsonAnalysisFigure(factor.npvHigh, true));
    }
    out += QStringLiteral("]}");
    return out;
}

// The plant's curves by their names in JSON's "plant" and the CSV columns: each eleven figures,
// 0 %, 10 %, ..., 100 % flow. Inputs and speed are written to 0.001 %.
constexpr int kPlantFigureDecimals = 3;
struct PlantSeries
{
    QLatin1StringView name;
    double (*figure)(const PlantStep &);
};
// Each series gives one JSON array and, in CSV, one column per step, named with the step number
// appended.
const std::array<PlantSeries, 4> kPlantSeries {{
    {QLatin1StringView("inverterCurve"), [](const PlantStep &s) { return s.inverterInputPercent; }},
    {QLatin1StringView("presentCurve"), [](const PlantStep &s) { return s.presentInputPercent; }},
    {QLatin1StringView("speedPercent"), [](const PlantStep &s) { return s.speedPercent; }},
    {QLatin1StringView("unitsRunning"), [](const PlantStep &s) { return double(s.unitsRunning); }},
}};

QString plantFigure(double value)
{
    // Rounds to thousandths, ties away from zero, then adds 0.0 so any negative zero the rounding
    // gives, as for -0.0004, is written as 0.
    return numberText(roundDecimals(value, kPlantFigureDecimals, TieRule::AwayFromZero) + 0.0);
}

// The "plant" member of a project's JSON object, with its leading comma; empty when the project's
// plant model is off.
QString jsonPlant(const std::optional<PlantCurves> &plant)
{
    if (!plant)
        return {};
    QString out = QStringLiteral(",\"plant\":{");
    for (const PlantSeries &series : kPlantSeries) {
        // The first series is recognised by its name, so no comma precedes it; this holds while
        // the four names differ.
        if (series.name != kPlantSeries.front().name)
            out += u',';
        out += jsonString(series.name) + QStringLiteral(":[");
        for (std::size_t step = 0; step < plant->size(); ++step)
            out += (step > 0 ? QStringLiteral(",") : QString())
                + plantFigure(series.figure((*plant)[step]));
        out += u']';
    }
    return out + u'}';
}

// The "hoursPerFlowStep" member of a project's JSON object, with its leading comma: the eleven
// hours, null when the project could not be read.
QString jsonHours(const std::optional<std::array<double, kFlowLevels>> &hours)
{
    QString out = QStringLiteral(",\"hoursPerFlowStep\":");
    if (!hours)
        return out + kNull;
    out += u'[';
    for (std::size_t step = 0; step < hours->size(); ++step)
        out += (step > 0 ? QStringLiteral(",") : QString())
            + plainFigure((*hours)[step]).value_or(kNull);
    return out + u']';
}

// The tariff's figures by their names in JSON's "tariff" and the text format's lines; money but
// for the two peaks.
struct TariffFigure
{
    QLatin1StringView name;
    double (*figure)(const TariffResult &);
    bool money;
};
// One order for JSON keys, text lines and CSV columns alike.
const std::array<TariffFigure, 5> kTariffFigures {{
    {QLatin1StringView("presentEnergyCost"),
     [](const TariffResult &t) { return t.present.energyCost; }, true},
    {QLatin1StringView("driveEnergyCost"), [](const TariffResult &t) { return t.drive.energyCost; },
     true},
    {QLatin1StringView("presentPeakKW"), [](const TariffResult &t) { return t.present.peakKW; },
     false},
    {QLatin1StringView("drivePeakKW"), [](const TariffResult &t) { return t.drive.peakKW; }, false},
    {QLatin1StringView("yearlyDemandSaving"),
     [](const TariffResult &t) { return t.yearlyDemandSaving; }, true},
}};
constexpr int kPeakKWDecimals = 3;

// A figure of the tariff as a plain number: money to the cent, a peak to the watt; nothing for a
// figure beyond every number.
std::optional<QString> tariffFigureText(const TariffFigure &figure, const TariffResult &tariff)
{
    const double value = figure.figure(tariff);
    // A peak is rounded to thousandths of a kW before writing, so 12.3456 becomes 12.346; money
    // goes to the cent through plainAmount, and a non-finite value gives nothing either way.
    return figure.money ? plainAmount(value)
                        : plainFigure(roundDecimals(value, kPeakKWDecimals, TieRule::AwayFromZero));
}

// The "tariff" member of a project's JSON object, with its leading comma; empty when the project
// has no prices and no demand charge. Money to the cent, the peaks to the watt.
QString jsonTariff(const std::optional<TariffResult> &tariff)
{
    if (!tariff)
        return {};
    QString out = QStringLiteral(",\"tariff\":{");
    for (const TariffFigure &figure : kTariffFigures) {
        // As in jsonPlant, the first entry is recognised by name to skip its comma.
        if (figure.name != kTariffFigures.front().name)
            out += u',';
        out += jsonString(figure.name) + u':' + tariffFigureText(figure, *tariff).value_or(kNull);
    }
    return out + u'}';
}

class TextFormat final : public ResultFormat
{
public:
    TextFormat(QStringList labels, QLocale locale, bool analysis)
        : m_labels(std::move(labels)), m_locale(std::move(locale)), m_analysis(analysis)
    {
        // The name column is as wide as the longest result label plus two blanks: with labels up
        // to 20 characters, values start at column 25 after the two-blank indent.
        for (const QString &label : m_labels)
            m_width = std::max(m_width, label.size());
        m_width += 2;
    }

    QByteArray header() const override { return {}; }

    QByteArray project(const ProjectOutcome &outcome) const override
    {
        // The file name goes through terminalText too, as it comes from the command line or the
        // list.
        QString out = terminalText(outcome.file) + u'\n';
        // A refused or unreadable project shows only its warning; tariff and analysis lines follow
        // only the eight results.
        if (outcome.warning) {
            out += line(kWarningName, *outcome.warning);
        } else {
            for (qsizetype i = 0; i < m_labels.size(); ++i)
                out += line(m_labels.at(i), outcome.resultTexts.value(i));
            if (outcome.tariff)
                out += tariffLines(outcome);
            // With the analysis asked for, each project without a warning gets its lines, or one
            // error line when it has none.
            if (m_analysis)
                out += analysisLines(outcome);
        }
        out += u'\n';
        return out.toUtf8();
    }

    // Counts first, then a block per currency, then the plant totals when the analysis was asked
    // for.
    QByteArray summary(const BatchSummary &summary) const override
    {
        QString out = QStringLiteral("summary\n");
        out += line(QStringLiteral("evaluated"), QString::number(summary.evaluated()));
        out += line(QStringLiteral("refused"), QString::number(summary.refused()));
        for (const CurrencyTotals &totals : summary.currencies()) {
            // One project is singular; any other count, zero included, is plural.
            QString projects = QString::number(totals.projects)
                + (totals.projects == 1 ? QStringLiteral(" project") : QStringLiteral(" projects"));
            if (totals.leftOut > 0)
                projects
                    += QStringLiteral(" (%1 left out: a saving shows ERR)").arg(totals.leftOut);
            out += line(QStringLiteral("currency ") + totals.currency, projects);
            out += line(QStringLiteral("  daily saving"),
                        moneyText(totals.currency, totals.dailySaving, m_locale));
            out += line(QStringLiteral("  yearly saving"),
                        moneyText(totals.currency, totals.yearlySaving, m_locale));
            out += line(QStringLiteral("  net investment"),
                        moneyText(totals.currency, totals.netInvestment, m_locale));
            out += line(QStringLiteral("  payback days"), combinedPaybackDays(totals));
            // The regional separator, as in the money above and in each project's payback.
            out += line(QStringLiteral("  payback years"),
                        combinedPaybackYears(totals).replace(u'.', m_locale.decimalPoint()));
            if (m_analysis)
                out += line(QStringLiteral("  npv"),
                            moneyText(totals.currency, totals.npv, m_locale));
        }
        if (m_analysis) {
            const PlantTotals &plant = summary.plant();
            QString projects = QString::number(plant.projects)
                + (plant.projects == 1 ? QStringLiteral(" project") : QStringLiteral(" projects"));
            if (plant.leftOut > 0)
                projects += QStringLiteral(" (%1 left out: a figure shows N/A or ERR)")
                                .arg(plant.leftOut);
            out += line(QStringLiteral("plant"), projects);
            out += line(QStringLiteral("  energy saved a year"),
                        m_locale.toString(plant.yearlyEnergySavedKWh, 'f', 2)
                            + QStringLiteral(" kWh"));
            out += line(QStringLiteral("  CO2 avoided a year"),
                        m_locale.toString(plant.co2SavedTonnesPerYear, 'f', 3)
                            + QStringLiteral(" t"));
        }
        return out.toUtf8();
    }

private:
    QString analysisLines(const ProjectOutcome &outcome) const
    {
        // An evaluated project without an analysis, while one was asked for, gets a single line
        // with the error text.
        if (!outcome.analysis)
            return line(QStringLiteral("analysis"), kErrorText);
        const AnalysisResult &analysis = *outcome.analysis;
        const auto money = [&](const AnalysisFigure &figure) {
            return analysisMoneyText(figure, outcome.currency, m_locale);
        };
        QString out;
        for (const AnalysisScalar &scalar : kAnalysisScalars) {
            const AnalysisFigure figure = scalar.figure(analysis);
            // The unit belongs only to the non-money branch and is added only to a number, so
            // "N/A" gets no " kWh" after it.
            out += line(scalar.name,
                        scalar.money ? money(figure)
                                     : analysisFigureText(figure, scalar.decimals, m_locale)
                                + (figure.isNumber() ? scalar.unit : QString()));
        }
        // One line per method; the project's own method is marked "(this project)".
        for (const MethodAnalysis &method : analysis.methods)
            out += line(
                QStringLiteral("method"),
                QStringLiteral("%1%2: yearly saving %3, payback %4 years, NPV %5")
                    .arg(method.column,
                         method.projectMethod ? QStringLiteral(" (this project)") : QString(),
                         money(method.yearlySaving),
                         analysisFigureText(method.paybackYears, 2, m_locale), money(method.npv)));
        for (const SensitivityAnalysis &factor : analysis.sensitivity)
            out += line(QStringLiteral("sensitivity"),
                        QStringLiteral("%1: NPV %2 at %3, %4 at %5")
                            .arg(sensitivityFactorKey(factor.factor), money(factor.npvLow),
                                 variedText(factor.factor, factor.variedLow), money(factor.npvHigh),
                                 variedText(factor.factor, factor.variedHigh)));
        return out;
    }

    // The tariff's figures, money as the program shows money, the peaks in kW.
    QString tariffLines(const ProjectOutcome &outcome) const
    {
        QString out;
        for (const TariffFigure &figure : kTariffFigures) {
            const double value = figure.figure(*outcome.tariff);
            // Money goes through moneyText as in the summary; a peak is written to three decimals
            // with " kW" after it, the unit belonging only to that branch.
            out += line(figure.name,
                        figure.money ? moneyText(outcome.currency, value, m_locale)
                                     : m_locale.toString(value, 'f', kPeakKWDecimals)
                                + QStringLiteral(" kW"));
        }
        return out;
    }

    // What a sensitivity factor was set to, for people: "80 %" of the saving, "3 %" a year,
    // "10 years", "1 flow step down".
    QString variedText(SensitivityFactor factor, double varied) const
    {
        // 'g' with 15 digits gives the shortest form, so 3.0 shows as "3" and 0.05 as "0.05", with
        // no padded decimals.
        const QString number = m_locale.toString(varied, 'g', 15);
        switch (factor) {
        case SensitivityFactor::YearlySaving:
        case SensitivityFactor::NetInvestment:
            // These two factors are fractions: 0.8 shows as "80 %".
            return m_locale.toString(varied * 100.0, 'g', 15) + QStringLiteral(" %");
        case SensitivityFactor::DiscountRate:
        case SensitivityFactor::Escalation:
        case SensitivityFactor::StaticHead:
            return number + QStringLiteral(" %");
        case SensitivityFactor::ServiceLife:
            return number + QStringLiteral(" years");
        case SensitivityFactor::DutyCycle:
            // Only the sign matters: it tells which way the duty cycle moved by one flow step.
            return varied < 0 ? QStringLiteral("1 flow step down")
                              : QStringLiteral("1 flow step up");
        }
        // Reached only for a value outside the enum.
        return number;
    }

    QString line(const QString &name, const QString &value) const
    {
        // Texts of the project (a warning quotes its fields) are shown, never obeyed.
        return QStringLiteral("  ") + terminalText(name).leftJustified(m_width)
            + terminalText(value) + u'\n';
    }

    QStringList m_labels;
    QLocale m_locale;
    bool m_analysis;
    qsizetype m_width = 0;
};

class JsonFormat final : public ResultFormat
{
public:
    // Keeps no locale: JSON numbers always use "." as the decimal point.
    JsonFormat(QStringList labels, bool analysis)
        : m_labels(std::move(labels)), m_analysis(analysis)
    { }

    QByteArray header() const override { return {}; }

    QByteArray project(const ProjectOutcome &outcome) const override
    {
        // One object per project, ended by a newline, so each line stands alone as JSON.
        QString out = QStringLiteral("{\"file\":") + jsonString(outcome.file);
        for (qsizetype i = 0; i < m_labels.size(); ++i) {
            // Each result label is a key; after a warning every one of them is null.
            out += u',' + jsonString(m_labels.at(i)) + u':'
                + (outcome.warning ? QStringLiteral("null")
                                   : jsonString(outcome.resultTexts.value(i)));
        }
        if (outcome.warning)
            out += u',' + jsonString(kWarningName) + u':' + jsonString(*outcome.warning);
        // status, currency and powerUnits follow; an unreadable project's currency and units are
        // null.
        out += QStringLiteral(",\"status\":") + jsonString(statusName(outcome.status));
        out += QStringLiteral(",\"currency\":")
            + (outcome.loaded() ? jsonString(outcome.currency) : kNull);
        out += QStringLiteral(",\"powerUnits\":")
            + (outcome.loaded() ? jsonString(outcome.powerUnits) : kNull);
        out += QStringLiteral(",\"values\":{");
        // The eight figures keyed by kFigureNames; a figure with none, or a non-finite one, is
        // null.
        for (int i = 0; i < kResultFigureCount; ++i) {
            const auto index = static_cast<std::size_t>(i);
            if (i > 0)
                out += u',';
            out += jsonString(kFigureNames[index]) + u':'
                + plainFigure(outcome.figures[index]).value_or(kNull);
        }
        out += u'}';
        // hoursPerFlowStep is always written; tariff and plant only when present; analysis only
        // when asked for.
        out += jsonHours(outcome.hoursPerFlowStep);
        out += jsonTariff(outcome.tariff);
        if (m_analysis)
            out += QStringLiteral(",\"analysis\":") + jsonAnalysis(outcome.analysis);
        out += jsonPlant(outcome.plant);
        out += QStringLiteral("}\n");
        return out.toUtf8();
    }

    QByteArray summary(const BatchSummary &summary) const override
    {
        // Each .arg fills the lowest placeholder left, so the chained calls go in placeholder
        // order.
        QString out = QStringLiteral("{\"summary\":{\"evaluated\":%1,\"refused\":%2,")
                          .arg(summary.evaluated())
                          .arg(summary.refused());
        if (m_analysis) {
            const PlantTotals &plant = summary.plant();
            out += QStringLiteral("\"analysed\":%1,\"analysisLeftOut\":%2,"
                                  "\"yearlyEnergySavedKWh\":%3,\"co2SavedTonnesPerYear\":%4,")
                       .arg(plant.projects)
                       .arg(plant.leftOut)
                       .arg(plainFigure(plant.yearlyEnergySavedKWh).value_or(kNull),
                            plainFigure(plant.co2SavedTonnesPerYear).value_or(kNull));
        }
        out += QStringLiteral("\"currencies\":[");
        bool first = true;
        for (const CurrencyTotals &totals : summary.currencies()) {
            if (!first)
                out += u',';
            first = false;
            out += QStringLiteral("{\"currency\":%1,\"evaluated\":%2,\"leftOut\":%3,"
                                  "\"dailySaving\":%4,\"yearlySaving\":%5,\"netInvestment\":%6,"
                                  "\"paybackDays\":%7,\"paybackYears\":%8}")
                       .arg(jsonString(totals.currency))
                       .arg(totals.projects)
                       .arg(totals.leftOut)
                       .arg(plainAmount(totals.dailySaving).value_or(kNull),
                            plainAmount(totals.yearlySaving).value_or(kNull),
                            plainAmount(totals.netInvestment).value_or(kNull),
                            jsonString(combinedPaybackDays(totals)),
                            jsonString(combinedPaybackYears(totals)));
            if (m_analysis) {
                // Removes the closing brace of the currency object just written, so npv goes
                // inside it before it is closed again.
                out.chop(1);
                out += QStringLiteral(",\"npv\":") + plainAmount(totals.npv).value_or(kNull) + u'}';
            }
        }
        out += QStringLiteral("]}}\n");
        return out.toUtf8();
    }

private:
    QStringList m_labels;
    bool m_analysis;
};

class CsvFormat final : public ResultFormat
{
public:
    CsvFormat(QStringList labels, bool analysis, bool plantColumns, bool tariffColumns)
        : m_labels(std::move(labels))
        , m_analysis(analysis)
        , m_plantColumns(plantColumns)
        , m_tariffColumns(tariffColumns)
    { }

    // The column groups for analysis, plant and tariff appear under the same flags that make
    // project() write them, so every row matches this header.
    QByteArray header() const override
    {
        QStringList names {QStringLiteral("file")};
        names << m_labels << kWarningName << QStringLiteral("status") << QStringLiteral("currency")
              << QStringLiteral("powerUnits");
        for (const QString &figure : kFigureNames)
            names << figure;
        if (m_analysis) {
            for (const AnalysisScalar &scalar : kAnalysisScalars)
                names << scalar.name;
        }
        if (m_plantColumns) {
            for (const PlantSeries &series : kPlantSeries) {
                // Plant columns are each series name with the step number appended:
                // inverterCurve0, inverterCurve1 and so on.
                for (int step = 0; step < kPlantSteps; ++step)
                    names << series.name + QString::number(step);
            }
        }
        if (m_tariffColumns) {
            for (const TariffFigure &figure : kTariffFigures)
                names << figure.name;
        }
        return row(names);
    }

    QByteArray project(const ProjectOutcome &outcome) const override
    {
        // One row per project of a batch of thousands: the fields go straight into one text.
        constexpr qsizetype kRowChars = 512;
        QString out;
        out.reserve(kRowChars);
        bool first = true;
        // Writes a comma before all but the first field and quotes the text when CSV needs it.
        const auto field = [&out, &first](const QString &text) {
            if (!first)
                out += u',';
            first = false;
            out += csvField(text);
        };
        field(outcome.file);
        for (qsizetype i = 0; i < m_labels.size(); ++i)
            field(outcome.warning ? QString() : outcome.resultTexts.value(i));
        field(outcome.warning.value_or(QString()));
        field(statusName(outcome.status));
        field(outcome.currency);
        field(outcome.powerUnits);
        // Each of the eight figures as a plain number, an empty cell when it has none.
        for (const std::optional<double> &figure : outcome.figures)
            field(plainFigure(figure).value_or(QString()));
        if (m_analysis) {
            for (const AnalysisScalar &scalar : kAnalysisScalars)
                field(outcome.analysis
                          ? plainAnalysisFigure(scalar.figure(*outcome.analysis), scalar.money)
                                .value_or(QString())
                          : QString());
        }
        if (m_plantColumns) {
            for (const PlantSeries &series : kPlantSeries) {
                for (std::size_t step = 0; step < std::size_t(kPlantSteps); ++step)
                    field(outcome.plant ? plantFigure(series.figure((*outcome.plant)[step]))
                                        : QString());
            }
        }
        if (m_tariffColumns) {
            for (const TariffFigure &figure : kTariffFigures)
                field(outcome.tariff ? tariffFigureText(figure, *outcome.tariff).value_or(QString())
                                     : QString());
        }
        out += u'\n';
        return out.toUtf8();
    }

    QByteArray summary(const BatchSummary &summary) const override
    {
        // The summary is a second table after the projects, with its own header row.
        QStringList header {QStringLiteral("currency"),       QStringLiteral("evaluated"),
                            QStringLiteral("refused"),        QStringLiteral("left_out"),
                            QStringLiteral("daily_saving"),   QStringLiteral("yearly_saving"),
                            QStringLiteral("net_investment"), QStringLiteral("payback_days"),
                            QStringLiteral("payback_years")};
        if (m_analysis)
            header << QStringLiteral("npv") << QStringLiteral("analysed")
                   << QStringLiteral("analysis_left_out")
                   << QStringLiteral("yearly_energy_saved_kwh")
                   << QStringLiteral("co2_saved_tonnes_per_year");
        QByteArray out = row(header);
        // The first row, "all", holds the batch counts; its per-currency columns stay empty.
        QStringList all {QStringLiteral("all"), QString::number(summary.evaluated()),
                         QString::number(summary.refused())};
        if (m_analysis) {
            const PlantTotals &plant = summary.plant();
            // Seven blanks pass over left_out through npv, so the plant figures land under
            // analysed and the columns after it; a non-finite total shows the error text.
            all << QString() << QString() << QString() << QString() << QString() << QString()
                << QString() << QString::number(plant.projects) << QString::number(plant.leftOut)
                << plainFigure(plant.yearlyEnergySavedKWh).value_or(kErrorText)
                << plainFigure(plant.co2SavedTonnesPerYear).value_or(kErrorText);
        }
        // Without the analysis this pads "all" from three fields to the nine of the header.
        while (all.size() < header.size())
            all << QString();
        out += row(all);
        for (const CurrencyTotals &totals : summary.currencies()) {
            // Each currency row puts that currency's project count under evaluated, leaves refused
            // empty, and shows the error text for a sum beyond every number.
            QStringList fields {totals.currency,
                                QString::number(totals.projects),
                                QString(),
                                QString::number(totals.leftOut),
                                plainAmount(totals.dailySaving).value_or(kErrorText),
                                plainAmount(totals.yearlySaving).value_or(kErrorText),
                                plainAmount(totals.netInvestment).value_or(kErrorText),
                                combinedPaybackDays(totals),
                                combinedPaybackYears(totals)};
            // npv, then four blanks under the plant columns, which only the "all" row fills.
            if (m_analysis)
                fields << plainAmount(totals.npv).value_or(kErrorText) << QString() << QString()
                       << QString() << QString();
            out += row(fields);
        }
        return out;
    }

private:
    // Every field is quoted as needed, the fields joined by commas and the row ended by a newline.
    static QByteArray row(const QStringList &fields)
    {
        QString out;
        for (qsizetype i = 0; i < fields.size(); ++i) {
            if (i > 0)
                out += u',';
            out += csvField(fields.at(i));
        }
        out += u'\n';
        return out.toUtf8();
    }

    QStringList m_labels;
    bool m_analysis;
    bool m_plantColumns;
    bool m_tariffColumns;
};

} // namespace

std::unique_ptr<ResultFormat> makeResultFormat(OutputFormat format, QStringList resultLabels,
                                               QLocale locale, bool analysis, bool plantColumns,
                                               bool tariffColumns)
{
    // Text is the fallback for OutputFormat::Text and any other value; only it receives the
    // locale.
    switch (format) {
    case OutputFormat::Json:
        return std::make_unique<JsonFormat>(std::move(resultLabels), analysis);
    case OutputFormat::Csv:
        return std::make_unique<CsvFormat>(std::move(resultLabels), analysis, plantColumns,
                                           tariffColumns);
    case OutputFormat::Text:
        break;
    }
    return std::make_unique<TextFormat>(std::move(resultLabels), std::move(locale), analysis);
}

QString csvField(const QString &text)
{
    // A field is quoted only when it holds a comma, a quote, a CR or an LF.
    const bool plain = std::none_of(text.cbegin(), text.cend(), [](QChar c) {
        return c == u',' || c == u'"' || c == u'\n' || c == u'\r';
    });
    if (plain)
        return text;
    QString quoted = text;
    // Inner quotes are doubled: He said "hi" becomes "He said ""hi""".
    quoted.replace(u'"', QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

QString jsonString(const QString &text)
{
    QString out = QStringLiteral("\"");
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'"':
            out += QStringLiteral("\\\"");
            break;
        case u'\\':
            out += QStringLiteral("\\\\");
            break;
        case u'\n':
            out += QStringLiteral("\\n");
            break;
        case u'\r':
            out += QStringLiteral("\\r");
            break;
        case u'\t':
            out += QStringLiteral("\\t");
            break;
        default:
            // The C1 controls too: valid in JSON as they are, but a terminal showing the line
            // would obey them.
            if (c.unicode() < 0x20 || (c.unicode() >= 0x7F && c.unicode() <= 0x9F))
                out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
            else
                out += c;
        }
    }
    out += u'"';
    return out;
}

} // namespace zorvane::cli
