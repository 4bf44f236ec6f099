#include "result_format.h"

#include "common/number_text.h"

namespace zorvane::cli {

namespace {

const QString kWarningName = QStringLiteral("warning");
constexpr int kMoneyDecimals = 2;

// Money of the summary as the program shows money: symbol, blank, two decimals in the regional
// format.
QString moneyText(const QString &currency, double amount, const QLocale &locale)
{
    const double cents = roundDecimals(amount, kMoneyDecimals, TieRule::AwayFromZero) + 0.0;
    return currency + u' ' + locale.toString(cents, 'f', kMoneyDecimals);
}

// Money of the summary for other programs: a plain number of cents precision.
QString plainAmount(double amount)
{
    return numberText(roundDecimals(amount, kMoneyDecimals, TieRule::AwayFromZero) + 0.0);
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
            // The regional separator, as in the money above and in each project's payback.
            out += line(QStringLiteral("  payback years"),
                        combinedPaybackYears(totals).replace(u'.', m_locale.decimalPoint()));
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
        out += QStringLiteral("}\n");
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
                       .arg(plainAmount(totals.dailySaving), plainAmount(totals.yearlySaving),
                            plainAmount(totals.netInvestment),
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
        names << m_labels << kWarningName;
        return row(names);
    }

    QByteArray project(const ProjectOutcome &outcome) const override
    {
        QStringList fields {outcome.file};
        for (qsizetype i = 0; i < m_labels.size(); ++i)
            fields << (outcome.warning ? QString() : outcome.resultTexts.value(i));
        fields << outcome.warning.value_or(QString());
        return row(fields);
    }

    QByteArray summary(const BatchSummary &summary) const override
    {
        QByteArray out = "\n";
        out += row({QStringLiteral("currency"), QStringLiteral("evaluated"),
                    QStringLiteral("refused"), QStringLiteral("left_out"),
                    QStringLiteral("daily_saving"), QStringLiteral("yearly_saving"),
                    QStringLiteral("net_investment"), QStringLiteral("payback_days"),
                    QStringLiteral("payback_years")});
        out += row({QStringLiteral("all"), QString::number(summary.evaluated()),
                    QString::number(summary.refused()), QString(), QString(), QString(), QString(),
                    QString(), QString()});
        for (const CurrencyTotals &totals : summary.currencies()) {
            out += row({totals.currency, QString::number(totals.projects), QString(),
                        QString::number(totals.leftOut), plainAmount(totals.dailySaving),
                        plainAmount(totals.yearlySaving), plainAmount(totals.netInvestment),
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
