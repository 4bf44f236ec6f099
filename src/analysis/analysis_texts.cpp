#include "analysis_texts.h"

#include "localisation/program_texts.h"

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

} // namespace zorvane
