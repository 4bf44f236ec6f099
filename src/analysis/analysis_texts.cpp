#include "analysis_texts.h"

#include "localisation/program_texts.h"

namespace zorvane {

QString sensitivityFactorName(SensitivityFactor factor, const ProgramTexts &texts)
{
    using enum ProgramText;
    switch (factor) {
    case SensitivityFactor::EnergyRate:
        return texts(FactorEnergyRate);
    case SensitivityFactor::LoadPower:
        return texts(FactorLoadPower);
    case SensitivityFactor::OperatingDays:
        return texts(FactorOperatingDays);
    case SensitivityFactor::NetInvestment:
        return texts(FactorNetInvestment);
    case SensitivityFactor::DiscountRate:
        return texts(FactorDiscountRate);
    case SensitivityFactor::Escalation:
        return texts(FactorEscalation);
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

} // namespace zorvane
