#pragma once

// The savings calculation behind the data-entry screen's "Calculate Saving" button.
//
// How one calculation flows through the program:
//   FrmDataInput (the project as texts, the two curves through its CurveReader)
//     -> SavingsController gathers them into a SavingsInput
//     -> calculateSavings() checks the entries and works out costs, savings and payback
//     -> the controller shows a warning, or writes the SavingsResult into FrmResults, and in
//        either case applies the ClosingSteps (rebate box, graph picture, title, legends).
// Nothing here touches a widget, so the whole calculation runs in unit tests without a display.
//
// The figures travel as texts, the way the results screen holds them: each line of the
// calculation is written with numberText() and the next line reads it back with leadingNumber(),
// so the 15-digit rounding of one figure carries into the next. Money is then shown with two
// decimals in the user's number format, and overlong texts become "ERR". Beside each text the
// result carries the figure it shows, for whoever needs the number (figure_text.h).
//
// A project with day types (project_tariff.h) is calculated on them instead of the hour boxes and
// the days box: their checks take the place of the days and hours checks, each side's yearly cost
// is the tariff's (energy at each hour's price plus the demand charge), the daily cost is the
// yearly cost over the day types' days, and saving and payback follow as always, through the same
// texts. Hourly prices or a demand charge without day types are refused.

#include "model/day_tariff_texts.h"
#include "model/figure.h"
#include "model/project_record.h"

#include <QLocale>
#include <QString>

#include <array>
#include <optional>
#include <utility>
#include <variant>
#include <vector>

namespace zorvane {

// The current captions of the field labels that the warnings quote, in the chosen language.
struct FieldCaptions
{
    QString energyRate; // LblEnergyRate
    QString loadPower; // LblLoadPower
    QString flowControl; // LblFlowControl
    QString operation; // LblOperation
    QString inverterCost; // LblInverterCost
    QString totalHours; // LblTotalHours ("Total Hours: ", with its trailing blank)
};

// One row of the curve table as the curve reader shows it: power in % of the rated load power.
struct CurveRow
{
    QString drive; // the inverter's curve
    QString alternate; // the present method's curve
};

struct SavingsInput
{
    ProjectRecord project;
    FieldCaptions captions;
    // The curve table from its first row on; row k belongs to (10 * k) % flow. Only the first
    // kFlowLevels rows are used.
    std::vector<CurveRow> curveRows;
    QString inverterTraceName; // the inverter curve's name in the chosen language
    QLocale locale; // the user's number format for money
    DayTariffTexts dayTariffTexts; // the refusals of day types and prices, in the chosen language
};

// A refused project: the message box text and the control that gets the focus afterwards (empty
// when no entry is to blame).
struct SavingsWarning
{
    QString text;
    QString focusControl;

    bool operator==(const SavingsWarning &) const = default;
};

inline constexpr int kResultFigureCount = 8;

// The eight final texts, each named after the results screen's label that shows it, and the
// figures they show.
struct SavingsResult
{
    QString lblDriveDailycostValue;
    QString lblAltDailycostValue;
    QString lblDriveYearlycostValue;
    QString lblAltYearlycostValue;
    QString lblDailySavingValue;
    QString lblYearlySavingValue;
    QString lblPaybackDaysValue;
    QString lblPaybackYearsValue;

    // In the order of kSavingsResultLabels: the money to the cent and the paybacks as shown;
    // none (N/A or ERR, with which) where the text is no number.
    std::array<Figure, kResultFigureCount> figures;
    double netInvestment = 0.0; // the inverter cost less the rebate
    // With day types: the tariff's figures behind the texts (cost by price period, demand cost,
    // peak kW of each side).
    std::optional<TariffResult> tariff;

    bool operator==(const SavingsResult &) const = default;
};

// Which label of the results screen shows which text.
inline constexpr std::array<std::pair<const char *, QString SavingsResult::*>, kResultFigureCount>
    kSavingsResultLabels {{
        {"lblDriveDailycostValue", &SavingsResult::lblDriveDailycostValue},
        {"lblAltDailycostValue", &SavingsResult::lblAltDailycostValue},
        {"lblDriveYearlycostValue", &SavingsResult::lblDriveYearlycostValue},
        {"lblAltYearlycostValue", &SavingsResult::lblAltYearlycostValue},
        {"LblDailySavingValue", &SavingsResult::lblDailySavingValue},
        {"LblYearlySavingValue", &SavingsResult::lblYearlySavingValue},
        {"LblPaybackDaysValue", &SavingsResult::lblPaybackDaysValue},
        {"LblPaybackYearsValue", &SavingsResult::lblPaybackYearsValue},
    }};

// What every click ends with, whether the checks passed or not.
struct ClosingSteps
{
    std::optional<QString> utilityRebateText; // the rebate box's new text, when it must change
    std::optional<QString> graphFileName; // "Power Graph N.jpg"; none: the picture stays
    QString graphTitle; // inverter name + " vrs " + method
    QString inverterLegend;
    QString alternateLegend;
};

struct SavingsOutcome
{
    std::variant<SavingsWarning, SavingsResult> value;
    ClosingSteps closing;

    const SavingsWarning *warning() const { return std::get_if<SavingsWarning>(&value); }
    const SavingsResult *result() const { return std::get_if<SavingsResult>(&value); }
};

SavingsOutcome calculateSavings(const SavingsInput &input);

// The figures of one calculation as its labels hold them while calculating: each the value its raw
// text reads back as, or nothing where the arithmetic overflowed (the label then shows "ERR").
// The analysis builds on these, so its figures agree with the results screen's.
struct SavingsFigures
{
    // DriveDailyEnergy; with day types the year's energy over their days.
    double driveDailyEnergyKWh = 0.0;
    // PresentDailyEnergy, summed in 32 bits; with day types as the drive's, rounded to 32 bits.
    float presentDailyEnergyKWh = 0.0f;
    double operatingDays = 0.0; // the days box as read, or the day types' days
    std::optional<double> driveDailyCost;
    std::optional<double> altDailyCost;
    std::optional<double> driveYearlyCost;
    std::optional<double> altYearlyCost;
    std::optional<double> dailySaving;
    std::optional<double> yearlySaving;
    double netInvestment = 0.0; // inverter cost less the rebate
    std::optional<TariffResult> tariff; // with day types: the tariff's figures
};

// The figures of a project without the entry checks (the caller has passed them already); nothing
// when the curve table has fewer than kFlowLevels rows, or when the project's day types or prices
// are refused.
std::optional<SavingsFigures> savingsFigures(const SavingsInput &input);

// LblPaybackYearsValue's figure for a net investment and a yearly saving: the years rounded to
// two decimals, "N/A" when negative or when the saving is zero, "ERR" when it does not fit.
Figure paybackYearsFigure(double netInvestment, std::optional<double> yearlySaving);

// Whether a sum of money shows as a number in a label of the results screen: it did not overflow
// and its text, currency included, fits the daily costs' or the yearly figures' label.
enum class MoneyLabel { Daily, Yearly };
bool moneyFitsLabel(std::optional<double> figure, MoneyLabel label, const QString &currency,
                    const QLocale &locale);

// The warning for a curve table too short to cover the duty cycle.
QString shortCurveTableWarning();

} // namespace zorvane
