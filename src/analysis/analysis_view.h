#pragma once

// What the analysis screen and its printed page show: the analysis of the project just calculated,
// the settings it was made with, and the texts of the project that head the page. Filled by the
// analysis controller (or a batch), read by AnalysisPanels.

#include "model/project_record.h"
#include "model/savings_analysis.h"
#include "model/tariff.h"

#include <QLocale>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace zorvane {

// A project that prices its hours: the tariff's outcome and the periods it was priced with.
struct TariffView
{
    TariffResult result;
    Tariff tariff;
};

// One line of the page's heading: a data-entry caption and the project's text beside it.
struct HeaderField
{
    QString caption;
    QString text;
};

struct AnalysisView
{
    AnalysisResult result;
    AnalysisSettings settings;
    QString currency; // the project's currency symbol
    QLocale locale; // the user's number format
    QStringList methodNames; // the seven methods as the method list shows them, list order
    QString projectName; // as entered; names the screen and the page
    QList<HeaderField> header; // project name, engineer, date, method, ...
    // A project on the plant model: the yearly saving the database's curves would give, shown
    // beside the plant's. None on the database's curves.
    std::optional<AnalysisFigure> databaseYearlySaving;
    // A project with day types and hourly prices or a demand charge; none without.
    std::optional<TariffView> tariff;
};

// The page's heading for a project, the same on screen, on paper and from zorvane-calc: each
// data-entry caption (by its label's name) beside the project's text, numbers in the user's format
// (grouped, with the decimals typed, money with two at least), sums of money after the currency
// symbol and the load before the power symbol.
QList<HeaderField> analysisHeader(const ProjectRecord &project,
                                  const std::function<QString(const QString &label)> &caption,
                                  const QString &currencySymbol, const QString &powerSymbol,
                                  const QLocale &locale);

} // namespace zorvane
