#pragma once

// What the printed report shows, worked out from the live screens' texts without touching any
// widget: which caption goes into which control of the print layout, how the entered values are
// dressed with their symbols and units, and where each duty-cycle bar stands.
//
// The print request gathers the sources (reportSources() in print_request.h reads the screens by
// control name), composeReport() turns them into ReportContents, and FrmPrint::fill() writes those
// into its controls. Every text is copied as it stands, so the report follows the chosen language
// and the results' own formatting ("ERR" and "N/A" included).

#include "model/project_record.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <utility>
#include <vector>

namespace zorvane {

// The print layout's bar scale: 24 hours are 1935 twips, bottoms on the base line at y 2655 of the
// chart frame, so a 24-hour bar reaches the 24-hour grid line at y 720. The data-entry screen's
// chart has a scale of its own.
inline constexpr double kPrintBarTwipsPerDay = 1935;
inline constexpr double kHoursPerDay = 24;
inline constexpr float kPrintBarBaseTwips = 2655;
inline constexpr float kPrintBarMinHeightTwips = 30;

struct PrintBar
{
    float topTwips = 0;
    float heightTwips = 0;
};

// The bar for one hour text: hours x 1935 / 24 in double, kept as a 32-bit float, at least 30 and
// at most the full height above the base line (a loaded project can hold hour texts such as "9e99"
// that no chart can draw; anything past the frame's top would be cut off by the frame anyway).
PrintBar printBar(const QString &hourText);

// The controls whose captions come from the data-entry screen, in copying order (the duty-cycle
// frame's title included).
const QStringList &dataEntryCaptionNames();
// The controls whose captions come from the results screen, in copying order.
const QStringList &resultsCaptionNames();
// The result values copied from the results screen, in copying order.
const QStringList &resultValueNames();

struct ReportSources
{
    QString titleHeading; // the title screen's main heading
    // A caption of the data-entry / results screen by control name.
    std::function<QString(const QString &name)> dataEntryCaption;
    std::function<QString(const QString &name)> resultsCaption;
    ProjectRecord project;
    QString currencySymbol; // the data-entry screen's first currency symbol label
    QString powerSymbol; // the power unit shown behind the load power
};

struct ReportContents
{
    // Print-layout control name and the text it receives, in copying order.
    std::vector<std::pair<QString, QString>> texts;
    std::array<PrintBar, kFlowLevels> bars;
};

ReportContents composeReport(const ReportSources &sources);

// Names of the print layout's duty-cycle controls for flow level i.
QString hourEntryName(int level);
QString dutyBarName(int level);

} // namespace zorvane
