#include "result_format.h"

#include "common/number_text.h"

#include <array>
#include <cmath>
#include <optional>

namespace zorvane::cli {

namespace {

const QString kWarningName = QStringLiteral("warning");
const QString kErrorText = QStringLiteral("ERR");
const QString kNull = QStringLiteral("null");
constexpr int kMoneyDecimals = 2;

// The names of the eight figures in JSON's "values" and the CSV columns, in the order of the
// result labels.
const std::array<QString, kResultFigureCount> kFigureNames {
    QStringLiteral("driveDailyCost"),  QStringLiteral("presentDailyCost"),
    QStringLiteral("driveYearlyCost"), QStringLiteral("presentYearlyCost"),
    QStringLiteral("dailySaving"),     QStringLiteral("yearlySaving"),
    QStringLiteral("paybackDays"),     QStringLiteral("paybackYears")};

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
    if (!std::isfinite(amount))
        return kErrorText;
    const double cents = roundDecimals(amount, kMoneyDecimals, TieRule::AwayFromZero) + 0.0;
    return currency + u' ' + locale.toString(cents, 'f', kMoneyDecimals);
}

// Money of the summary for other programs: a plain number of cents precision; nothing for a sum
// beyond every number.
std::optional<QString> plainAmount(double amount)
{
    if (!std::isfinite(amount))
        return std::nullopt;
    return numberText(roundDecimals(amount, kMoneyDecimals, TieRule::AwayFromZero) + 0.0);
}

// A figure as a plain number ("." as the decimal point, whatever the locale); nothing for none.
std::optional<QString> plainFigure(const std::optional<double> &figure)
{
    if (!figure || !std::isfinite(*figure))
        return std::nullopt;
    return numberText(*figure + 0.0);
}

class TextFormat final : public ResultFormat
{
public:
    TextFormat(QStringList labels, QLocale locale)
        : m_labels(std::move(labels)), m_locale(std::move(locale))
    {
        for (const QString &label : m_labels)
            m_width = std::max(m_width, label.size());
        m_width += 2;
    }

    QByteArray header() const override { return {}; }

    QByteArray project(const ProjectOutcome &outcome) const override
    {
        QString out = outcome.file + u'\n';
        if (outcome.warning) {
            out += line(kWarningName, *outcome.warning);
        } else {
            for (qsizetype i = 0; i < m_labels.size(); ++i)
                out += line(m_labels.at(i), outcome.resultTexts.value(i));
        }
        out += u'\n';
        return out.toUtf8();
    }

    QByteArray summary(const BatchSummary &summary) const override
    {
        QString out = QStringLiteral("summary\n");
        out += line(QStringLiteral("evaluated"), QString::number(summary.evaluated()));
        out += line(QStringLiteral("refused"), QString::number(summary.refused()));
        for (const CurrencyTotals &totals : summary.currencies()) {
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
            out += line(QStringLiteral("  payback years"), combinedPaybackYears(totals));
        }
        return out.toUtf8();
    }

private:
    QString line(const QString &name, const QString &value) const
    {
        return QStringLiteral("  ") + name.leftJustified(m_width) + value + u'\n';
    }

    QStringList m_labels;
    QLocale m_locale;
    qsizetype m_width = 0;
};

class JsonFormat final : public ResultFormat
{
public:
    explicit JsonFormat(QStringList labels) : m_labels(std::move(labels)) { }

    QByteArray header() const override { return {}; }

    QByteArray project(const ProjectOutcome &outcome) const override
    {
        QString out = QStringLiteral("{\"file\":") + jsonString(outcome.file);
        for (qsizetype i = 0; i < m_labels.size(); ++i) {
            out += u',' + jsonString(m_labels.at(i)) + u':'
                + (outcome.warning ? QStringLiteral("null")
                                   : jsonString(outcome.resultTexts.value(i)));
        }
        if (outcome.warning)
            out += u',' + jsonString(kWarningName) + u':' + jsonString(*outcome.warning);
        out += QStringLiteral(",\"status\":") + jsonString(statusName(outcome.status));
        out += QStringLiteral(",\"currency\":")
            + (outcome.loaded() ? jsonString(outcome.currency) : kNull);
        out += QStringLiteral(",\"powerUnits\":")
            + (outcome.loaded() ? jsonString(outcome.powerUnits) : kNull);
        out += QStringLiteral(",\"values\":{");
        for (int i = 0; i < kResultFigureCount; ++i) {
            const auto index = static_cast<std::size_t>(i);
            if (i > 0)
                out += u',';
            out += jsonString(kFigureNames[index]) + u':'
                + plainFigure(outcome.figures[index]).value_or(kNull);
        }
        out += QStringLiteral("}}\n");
        return out.toUtf8();
    }

    QByteArray summary(const BatchSummary &summary) const override
    {
        QString out
            = QStringLiteral("{\"summary\":{\"evaluated\":%1,\"refused\":%2,\"currencies\":[")
                  .arg(summary.evaluated())
                  .arg(summary.refused());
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
        }
        out += QStringLiteral("]}}\n");
        return out.toUtf8();
    }

private:
    QStringList m_labels;
};

class CsvFormat final : public ResultFormat
{
public:
    explicit CsvFormat(QStringList labels) : m_labels(std::move(labels)) { }

    QByteArray header() const override
    {
        QStringList names {QStringLiteral("file")};
        names << m_labels << kWarningName << QStringLiteral("status") << QStringLiteral("currency")
              << QStringLiteral("powerUnits");
        for (const QString &figure : kFigureNames)
            names << figure;
        return row(names);
    }

    QByteArray project(const ProjectOutcome &outcome) const override
    {
        QStringList fields {outcome.file};
        for (qsizetype i = 0; i < m_labels.size(); ++i)
            fields << (outcome.warning ? QString() : outcome.resultTexts.value(i));
        fields << outcome.warning.value_or(QString()) << statusName(outcome.status)
               << outcome.currency << outcome.powerUnits;
        for (const std::optional<double> &figure : outcome.figures)
            fields << plainFigure(figure).value_or(QString());
        return row(fields);
    }

    QByteArray summary(const BatchSummary &summary) const override
    {
        QByteArray out = row({QStringLiteral("currency"), QStringLiteral("evaluated"),
                              QStringLiteral("refused"), QStringLiteral("left_out"),
                              QStringLiteral("daily_saving"), QStringLiteral("yearly_saving"),
                              QStringLiteral("net_investment"), QStringLiteral("payback_days"),
                              QStringLiteral("payback_years")});
        out += row({QStringLiteral("all"), QString::number(summary.evaluated()),
                    QString::number(summary.refused()), QString(), QString(), QString(), QString(),
                    QString(), QString()});
        for (const CurrencyTotals &totals : summary.currencies()) {
            out += row({totals.currency, QString::number(totals.projects), QString(),
                        QString::number(totals.leftOut),
                        plainAmount(totals.dailySaving).value_or(kErrorText),
                        plainAmount(totals.yearlySaving).value_or(kErrorText),
                        plainAmount(totals.netInvestment).value_or(kErrorText),
                        combinedPaybackDays(totals), combinedPaybackYears(totals)});
        }
        return out;
    }

private:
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
};

} // namespace

std::unique_ptr<ResultFormat> makeResultFormat(OutputFormat format, QStringList resultLabels,
                                               QLocale locale)
{
    switch (format) {
    case OutputFormat::Json:
        return std::make_unique<JsonFormat>(std::move(resultLabels));
    case OutputFormat::Csv:
        return std::make_unique<CsvFormat>(std::move(resultLabels));
    case OutputFormat::Text:
        break;
    }
    return std::make_unique<TextFormat>(std::move(resultLabels), std::move(locale));
}

QString csvField(const QString &text)
{
    if (!text.contains(u',') && !text.contains(u'"') && !text.contains(u'\n')
        && !text.contains(u'\r'))
        return text;
    QString quoted = text;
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
            if (c.unicode() < 0x20)
                out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
            else
                out += c;
        }
    }
    out += u'"';
    return out;
}

} // namespace zorvane::cli
