#pragma once

// The analysis screen's names for the analysis's factors and settings, in the chosen language,
// and the reason shown for a refused setting.

#include "model/savings_analysis.h"

#include <QLocale>
#include <QString>

namespace zorvane {

class ProgramTexts;

QString sensitivityFactorName(SensitivityFactor factor, const ProgramTexts &texts);
QString analysisSettingCaption(AnalysisSetting setting, const ProgramTexts &texts);

// "<caption> must be a (whole) number from <lowest> to <highest>.", limits in the user's format.
QString settingRefusalText(AnalysisSetting setting, const ProgramTexts &texts,
                           const QLocale &locale);

// A setting's value as its box shows it: in the user's number format, without digit grouping.
QString settingText(double value, const QLocale &locale);

} // namespace zorvane
