#pragma once

// What the database contributes to a batch, read once before the first project: the captions the
// warnings quote and the method names, both in the chosen language, the inverter's name, and the
// eleven curve rows of each present method. Evaluating a project then touches no database, so a
// batch of thousands of files costs the queries of one.

#include "localisation/program_texts.h"
#include "localisation/translation.h"
#include "model/savings_analysis.h"
#include "model/savings_calculation.h"

#include <QLocale>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <variant>
#include <vector>

namespace zorvane::cli {

struct ContextError
{
    QString message;
};

class BatchContext
{
public:
    // databasePath: the database file; language: a language of the database, or none for the one
    // the program remembers (falling back as the program does).
    static std::variant<BatchContext, ContextError> open(const QString &databasePath,
                                                         const std::optional<QString> &language);

    QString language() const { return m_language; }
    const FieldCaptions &captions() const { return m_captions; }
    // The text the translation gives the named control of a screen (a caption or a window
    // title); empty for a control the translation does not reach.
    QString screenText(ScreenId screen, QStringView control) const;
    QString inverterTraceName() const { return m_inverterTraceName; }
    // The program's further texts (translation rows 51 on) in the chosen language.
    const ProgramTexts &texts() const { return m_texts; }
    // The method list's text for a list index 1..7 in the chosen language.
    QString methodName(int listIndex) const;
    // The curve rows of the method with list index 1..7, from the table's first row on.
    const std::vector<CurveRow> &curveRows(int listIndex) const;
    const MethodCurves &methodCurves() const { return m_curves; }
    // The user's number format, in which the program shows money.
    const QLocale &locale() const { return m_locale; }
    // The settings of the analysis the program remembers (the defaults when it has none).
    const AnalysisSettings &analysisSettings() const { return m_analysisSettings; }

private:
    BatchContext() = default;

    QString m_language;
    FieldCaptions m_captions;
    QStringList m_translationRows;
    ProgramTexts m_texts;
    QString m_inverterTraceName;
    MethodCurves m_curves;
    QLocale m_locale = QLocale::system();
    AnalysisSettings m_analysisSettings;
};

} // namespace zorvane::cli
