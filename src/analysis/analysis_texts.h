#pragma once

// The analysis screen's names for the analysis's factors and settings, in the chosen language,
// and the reason shown for a refused setting.

#include "model/savings_analysis.h"

#include <QLocale>
#include <QString>

#include <functional>

namespace zorvane {

class ProgramTexts;

// A sensitivity bar's caption: the factor and what it was set to ("Discount rate 3 to 7 %").
QString sensitivityFactorName(const SensitivityAnalysis &row, const ProgramTexts &texts,
                              const QLocale &locale);
QString analysisSettingCaption(AnalysisSetting setting, const ProgramTexts &texts);

// "<caption> must be a (whole) number from <lowest> to <highest>.", limits in the user's format.
QString settingRefusalText(AnalysisSetting setting, const ProgramTexts &texts,
                           const QLocale &locale);

// A setting's value as its box shows it: in the user's number format, without digit grouping.
QString settingText(double value, const QLocale &locale);

// An entry of the data-entry screen in the user's number format: grouped, with the decimals the
// user typed but at least minDecimals ("8500" -> "8.500,00" in German with 2). A text that holds
// no number stays as it is.
QString entryNumberText(const QString &entry, int minDecimals, const QLocale &locale);

// text broken at the blank nearest its middle when it is longer than longestLine characters.
QString onTwoLines(const QString &text, qsizetype longestLine, QStringView lineBreak);

// The file name "Save as PDF" proposes: "<project name> analysis.pdf", fit for a file name.
QString analysisPdfFileName(const QString &projectName, const ProgramTexts &texts);

} // namespace zorvane
