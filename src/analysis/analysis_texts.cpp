#include "analysis_texts.h"

#include "localisation/program_texts.h"
#include "model/number_text.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace zorvane {

QString sensitivityFactorName(const SensitivityAnalysis &row, const ProgramTexts &texts,
                              const QLocale &locale)
{
    using enum ProgramText;
    const auto number = [&locale](double value) { return settingText(value, locale); };
    const QString share = number(kSensitivityShare * 100.0);
    switch (row.factor) {
    case SensitivityFactor::YearlySaving:
        return texts(FactorYearlySaving).arg(share);
    case SensitivityFactor::NetInvestment:
        return texts(FactorNetInvestment).arg(share);
    case SensitivityFactor::DiscountRate:
        return texts(FactorDiscountRate).arg(number(row.variedLow), number(row.variedHigh));
    case SensitivityFactor::Escalation:
        return texts(FactorEscalation).arg(number(row.variedLow), number(row.variedHigh));
    case SensitivityFactor::ServiceLife:
        return texts(FactorServiceLife).arg(number(row.variedLow), number(row.variedHigh));
    case SensitivityFactor::DutyCycle:
        return texts(FactorDutyCycle);
    case SensitivityFactor::StaticHead:
        return texts(FactorStaticHead);
    }
    return {};
}

QString analysisSettingCaption(AnalysisSetting setting, const ProgramTexts &texts)
{
    using enum ProgramText;
    switch (setting) {
    case AnalysisSetting::GridFactor:
        return texts(GridFactorSetting);
    case AnalysisSetting::ServiceLife:
        return texts(ServiceLifeSetting);
    case AnalysisSetting::DiscountRate:
        return texts(DiscountRateSetting);
    case AnalysisSetting::Escalation:
        return texts(EscalationSetting);
    }
    return {};
}

QString settingRefusalText(AnalysisSetting setting, const ProgramTexts &texts,
                           const QLocale &locale)
{
    const AnalysisSettingLimits limits = analysisSettingLimits(setting);
    const ProgramText wording
        = limits.wholeNumber ? ProgramText::SettingNotWhole : ProgramText::SettingNotNumber;
    return texts(wording).arg(analysisSettingCaption(setting, texts),
                              settingText(limits.lowest, locale),
                              settingText(limits.highest, locale));
}

QString settingText(double value, const QLocale &locale)
{
    QLocale plain = locale;
    plain.setNumberOptions(QLocale::OmitGroupSeparator);
    return plain.toString(value, 'g', 15);
}

QString entryNumberText(const QString &entry, int minDecimals, const QLocale &locale)
{
    static const QRegularExpression number(QStringLiteral("^\\s*\\d*(\\.(\\d*))?\\s*$"));
    const QRegularExpressionMatch match = number.match(entry);
    if (entry.trimmed().isEmpty() || !match.hasMatch())
        return entry;
    const int decimals = std::max(minDecimals, static_cast<int>(match.capturedLength(2)));
    return locale.toString(leadingNumber(entry), 'f', decimals);
}

QString onTwoLines(const QString &text, qsizetype longestLine, QStringView lineBreak)
{
    if (text.size() <= longestLine)
        return text;
    const qsizetype middle = text.size() / 2;
    qsizetype best = -1;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == u' ' && (best < 0 || std::abs(i - middle) < std::abs(best - middle)))
            best = i;
    }
    if (best < 0)
        return text;
    return text.left(best) + lineBreak.toString() + text.mid(best + 1);
}

QString analysisPdfFileName(const QString &projectName, const ProgramTexts &texts)
{
    // No folder separators, no NUL, no leading dot: the name stays one file in the chosen folder.
    QString name = projectName.trimmed();
    name.replace(u'/', u'-');
    name.replace(u'\\', u'-');
    name.remove(QChar(u'\0'));
    while (name.startsWith(u'.'))
        name.remove(0, 1);
    const QString base = name.isEmpty() ? texts(ProgramText::AnalysisTitle)
                                        : texts(ProgramText::AnalysisFileName).arg(name);
    return base + QStringLiteral(".pdf");
}

} // namespace zorvane
