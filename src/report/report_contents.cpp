#include "report_contents.h"

#include "model/number_text.h"

#include <algorithm>

namespace zorvane {

namespace {

const QString kBlank = QStringLiteral(" ");

} // namespace

PrintBar printBar(const QString &hourText)
{
    // The height is computed in double and then held as a 32-bit float, as the layout keeps its
    // shapes; the limits apply to that stored value.
    float height
        = static_cast<float>(leadingNumber(hourText) * kPrintBarTwipsPerDay / kHoursPerDay);
    if (!(height >= kPrintBarMinHeightTwips)) // also catches a value that is not a number
        height = kPrintBarMinHeightTwips;
    height = std::min(height, kPrintBarBaseTwips);
    return {kPrintBarBaseTwips - height, height};
}

const QStringList &dataEntryCaptionNames()
{
    static const QStringList names {
        QStringLiteral("LblProjectName"),   QStringLiteral("LblProjectEngineer"),
        QStringLiteral("LblProjectDate"),   QStringLiteral("LblEnergyRate"),
        QStringLiteral("LblLoadPower"),     QStringLiteral("LblFlowControl"),
        QStringLiteral("LblOperation"),     QStringLiteral("LblInverterCost"),
        QStringLiteral("LblUtilityRebate"), QStringLiteral("FraApplicationDuty"),
        QStringLiteral("LblHours"),         QStringLiteral("LblFlow"),
        QStringLiteral("LblTotalHours"),
    };
    return names;
}

const QStringList &resultsCaptionNames()
{
    static const QStringList names {
        QStringLiteral("FraPaybackAnalysis"), QStringLiteral("LblDailyCost"),
        QStringLiteral("LblYearlyCost"),      QStringLiteral("LblDailySaving"),
        QStringLiteral("LblYearlySaving"),    QStringLiteral("LblDriveCol"),
        QStringLiteral("LblAltMethodCol"),    QStringLiteral("LblPaybackDays"),
        QStringLiteral("LblPaybackYears"),
    };
    return names;
}

const QStringList &resultValueNames()
{
    static const QStringList names {
        QStringLiteral("lblDriveDailycostValue"), QStringLiteral("lblDriveYearlycostValue"),
        QStringLiteral("lblAltDailycostValue"),   QStringLiteral("lblAltYearlycostValue"),
        QStringLiteral("LblDailySavingValue"),    QStringLiteral("LblYearlySavingValue"),
        QStringLiteral("LblPaybackDaysValue"),    QStringLiteral("LblPaybackYearsValue"),
    };
    return names;
}

QString hourEntryName(int level)
{
    return QStringLiteral("TxtHourEntry") + QString::number(level);
}

QString dutyBarName(int level)
{
    return QStringLiteral("ShpDutyBar") + QString::number(level);
}

ReportContents composeReport(const ReportSources &sources)
{
    ReportContents contents;
    auto put = [&](const QString &name, const QString &text) {
        contents.texts.emplace_back(name, text);
    };

    put(QStringLiteral("LblTitle"), sources.titleHeading);
    for (const QString &name : dataEntryCaptionNames())
        put(name, sources.dataEntryCaption ? sources.dataEntryCaption(name) : QString());
    for (const QString &name : resultsCaptionNames())
        put(name, sources.resultsCaption ? sources.resultsCaption(name) : QString());

    // Every money value takes the first symbol label's currency; the data-entry screen keeps its
    // three symbol labels equal.
    const ProjectRecord &p = sources.project;
    const QString &currency = sources.currencySymbol;
    put(QStringLiteral("TxtProjectName"), p.projectName);
    put(QStringLiteral("TxtProjectEngineer"), p.projectEngineer);
    put(QStringLiteral("TxtProjectDate"), p.projectDate);
    put(QStringLiteral("TxtEnergyRate"), currency + kBlank + p.energyRate);
    put(QStringLiteral("TxtLoadPower"), p.loadPower + kBlank + sources.powerSymbol);
    put(QStringLiteral("TxtFlowControl"), p.flowControlText);
    put(QStringLiteral("TxtOperation"), p.operation);
    put(QStringLiteral("TxtInverterCost"), currency + kBlank + p.inverterCost);
    put(QStringLiteral("TxtUtilityRebate"), currency + kBlank + p.utilityRebate);
    put(QStringLiteral("TxtTotalHours"), p.totalHours);

    for (int i = 0; i < kFlowLevels; ++i) {
        const QString &hours = p.hourEntries[static_cast<std::size_t>(i)];
        put(hourEntryName(i), hours);
        contents.bars[static_cast<std::size_t>(i)] = printBar(hours);
    }

    for (const QString &name : resultValueNames())
        put(name, sources.resultsCaption ? sources.resultsCaption(name) : QString());
    return contents;
}

} // namespace zorvane
