/*
 * Holds the program's English texts as a constant table with one entry per ProgramText, and builds
 * ProgramTexts objects from it. Each object starts as a list of those English texts, and one
 * column of a translation record set can then be laid over it row by row. A compile-time check
 * keeps the table in enum order, so an id's integer value is its position both in the table and in
 * every ProgramTexts list. read() keeps the English text wherever the translation's cell is empty
 * or its rows run out, and text() answers an id outside the list with an empty string.
 */
#include "program_texts.h"

#include "store/record_set.h"

#include <array>

namespace zorvane {

namespace {

using enum ProgramText;

// One entry per ProgramText, in enum order, each pairing the id with its English text as a UTF-16
// literal. A surplus entry does not compile, and an entry out of place, or one dropped from the
// middle, puts ids at the wrong positions and fails the check below. The %1, %2 and %3 marks are
// filled by QString::arg where the text is used, as fileFailureReason does with the folder. An &
// marks the next letter as the control's keyboard shortcut. Lower-case entries such as the File
// reasons are the %2 of messages like ProjectLoadFailed.
constexpr std::array<ProgramTextEntry, kProgramTextCount> kProgramTexts {{
    // Project files and the database
    {ProjectLoadFailed, u"The project file \"%1\" cannot be loaded: %2."},
    {ProjectSaveFailed, u"The project file \"%1\" cannot be saved: %2."},
    {SettingsNotStored, u"The settings could not be stored in the database: %1"},
    {ProjectCharacterNotSaved,
     u" cannot be saved: the character \"%1\" has no place in a project file."},
    {ProjectDoubleQuoteQuestion,
     u" contains a double quote (\"), which cannot be read back from a project file. Save "
     u"anyway?"},
    {ProjectFileEnded, u"the file ended before all %1 fields were read"},
    {ProjectFileTooLarge, u"it is far larger than a project file"},
    {ProjectFileNotPowerUnit, u"\"%1\" is not a power unit"},
    {ProjectFileNotCurrency, u"\"%1\" is not a currency"},
    {ProjectFileWrongEncoding,
     u"it is %1 text, while a project file is Windows-1252 text; save it again in that encoding "
     u"(called \"ANSI\" or \"Western\" in many editors)"},
    {ReportNotSaved, u"The report \"%1\" cannot be saved: %2."},
    {FileNotOrdinary, u"it is not an ordinary file but a device, a pipe or another special file"},
    {FileFolderInTheWay, u"a folder of that name is in the way"},
    {FileFolderMissing, u"the folder \"%1\" does not exist"},
    {FileFolderNotWritable, u"the folder \"%1\" cannot be written to"},
    {FileReadOnly, u"the file is read-only"},
    {FileNotWritten, u"the file could not be written"},
    {UnsavedChangesQuestion,
     u"The project has changed since it was last saved or loaded. Do you want to save it?"},
    {UnsavedChangesSave, u"&Save"},
    {UnsavedChangesDiscard, u"&Discard"},
    {UnsavedChangesCancel, u"Cancel"},

    // Entry reasons
    {ReasonDigitsOnly, u"Only digits are allowed here: no decimal separator, sign or blank."},
    {ReasonDigitsAndSeparator,
     u"Only digits and one decimal separator are allowed here, as in %1; no sign, blank or digit "
     u"grouping."},
    {ReasonAtMost, u"At most %1 is allowed here."},
    {ReasonDayOver24Hours, u"The day has 24 hours: all flow levels together may hold at most 24."},

    // Accessible names
    {NameHoursAtFlow, u"Hours at %1 % flow"},
    {NameLanguageList, u"Language"},
    {NameOfficesButton, u"Offices by country"},
    {NameOpensWebPage, u"Opens the web page in the browser"},
    {NameCountryList, u"Country"},
    {NamePhone, u"Phone"},
    {NameFax, u"Fax"},
    {NameEMail, u"E-mail"},
    {NameWeb, u"Web"},

    // Analysis screen
    {AnalysisButton, u"&Analysis"},
    {AnalysisTitle, u"Savings Analysis"},
    {EnergyFrame, u"Energy"},
    {PresentMethodHeading, u"Present method"},
    {InverterHeading, u"Inverter"},
    {EnergyPerDay, u"Energy per day (kWh)"},
    {EnergyPerYear, u"Energy per year (kWh)"},
    {EnergySavedPerYear, u"Energy saved per year (kWh)"},
    {EnergySavedShare, u"Share of energy saved (%)"},
    {CarbonFrame, u"Carbon"},
    {Co2AvoidedPerYear, u"CO2 avoided per year (t)"},
    {LifetimeFrame, u"Lifetime economics"},
    {NetPresentValue, u"Net present value"},
    {InternalRateOfReturn, u"Internal rate of return (%)"},
    {DiscountedPayback, u"Discounted payback (years)"},
    {LifetimeNetSaving, u"Lifetime net saving"},
    {CumulativeCashFlow, u"Cumulative cash flow"},
    {Undiscounted, u"Undiscounted"},
    {Discounted, u"Discounted"},
    {BreakEven, u"Break-even"},
    {YearAxis, u"Year"},
    {SettingsFrame, u"Settings"},
    {GridFactorSetting, u"Grid factor (kg CO2e/kWh)"},
    {ServiceLifeSetting, u"Service life (years)"},
    {DiscountRateSetting, u"Discount rate (%)"},
    {EscalationSetting, u"Price escalation (% a year)"},
    {SettingNotNumber, u"%1 must be a number from %2 to %3."},
    {SettingNotWhole, u"%1 must be a whole number from %2 to %3."},
    {MethodsFrame, u"Every method compared"},
    {MethodHeading, u"Method"},
    {YearlySavingHeading, u"Yearly saving"},
    {PaybackYearsHeading, u"Payback (years)"},
    {NpvHeading, u"NPV"},
    {FanMethods, u"Fans"},
    {PumpMethods, u"Pumps"},
    {ProjectMethod, u"This project"},
    {SensitivityFrame, u"What moves the result"},
    {FactorYearlySaving, u"Yearly saving ±%1 %"},
    {FactorServiceLife, u"Service life %1 to %2 years"},
    {FactorDutyCycle, u"Duty cycle ±1 flow step"},
    {FactorNetInvestment, u"Net investment ±%1 %"},
    {FactorDiscountRate, u"Discount rate %1 to %2 %"},
    {FactorEscalation, u"Price escalation %1 to %2 %"},
    {FactorDown, u"Low value"},
    {FactorUp, u"High value"},
    {NpvChangeAxis, u"Change from the base NPV"},
    {PrintAnalysis, u"&Print"},
    {SaveAnalysisPdf, u"Save as P&DF"},
    {CloseAnalysis, u"&Close"},
    {PdfFileFilter, u"PDF file (*.pdf)"},
    {PdfNotSaved, u"The PDF file \"%1\" cannot be saved: %2."},
    {DiscountedBreakEven, u"Discounted break-even"},
    {SensitivityNote,
     u"Each bar: the NPV with one factor set low and high, all else as it is. Energy rate, load "
     u"power and operating days scale the yearly saving alike, so its bar stands for all three. "
     u"The duty cycle moves every step's hours one flow step down (low) and up (high)."},
    {AssumptionsNote,
     u"The net investment is paid at year 0 and each saving at the end of its year; the price "
     u"escalation starts in year 2. The default grid factor of %1 kg CO2e/kWh lies between the US "
     u"grid average (EPA eGRID2022) and the world average (Ember 2024)."},
    {ChartLeftOut, u"Not drawn: %1"},
    {IncludeReport, u"Printed &report as the first page"},
    {AnalysisFileName, u"%1 analysis"},
    {NoPrinter, u"No printer is available."},

    // The user's settings file
    {SettingsFileNotStored, u"The settings could not be stored in the file \"%1\"."},
    {SettingsFileSetAside,
     u"The settings file \"%1\" could not be read, so this run started from the default "
     u"settings. The file is kept as \"%2\"."},
    // The power graph's axis captions
    {GraphFlowCaption, u"Flow %"},
    {GraphPowerCaption, u"Power %"},
    {LanguageCode, u"en"},

    // Plant model
    {PlantLineNotTaken,
     u"The project file \"%1\" was loaded with the database curves: line %2 holds plant model "
     u"figures that cannot be used."},
    {PlantButton, u"&Plant Model"},
    {PlantTitle, u"Plant Model"},
    {PlantCurvesFrame, u"Curves of the calculation"},
    {PlantDatabaseCurves, u"Database curves"},
    {PlantModelCurves, u"Plant model"},
    {PlantFiguresFrame, u"The plant"},
    {PlantStaticHead, u"Static head"},
    {PlantShutoffHead, u"Shut-off head"},
    {PlantMotorEfficiency, u"Motor efficiency"},
    {PlantMotorFixedLoss, u"Motor loss with speed"},
    {PlantDriveStandbyLoss, u"Drive standby loss"},
    {PlantDriveLoadLoss, u"Drive loss per torque"},
    {PlantUnits, u"Units in parallel"},
    {PlantRange, u"%1 to %2, default %3"},
    {PlantMotorClass, u"Motor class for the load power"},
    {PlantReasonAtLeast, u"At least %1 is allowed here."},
    {PlantChartFrame, u"Power against flow"},
    {PlantInverterModel, u"Inverter, plant model"},
    {PlantPresentModel, u"Present method, plant model"},
    {PlantInverterDatabase, u"Inverter, database"},
    {PlantPresentDatabase, u"Present method, database"},
    {PlantHighStaticHead, u"With a static head of %1 % or more, little can be saved by speed."},
    {PlantInverterAbove,
     u"At %1 % flow the inverter needs more power than the present method: little can be saved by "
     u"speed."},
    {PlantOk, u"&OK"},
    {PlantCancel, u"&Cancel"},
    {PlantDefaults, u"&Defaults"},
    {FactorStaticHead, u"Static head ±10 points"},
    {DatabaseYearlySaving, u"Yearly saving with the database curves"},
    {ImportLogTitle, u"Import Log"},
    {ImportLogFileFilter, u"Flow logs (*.csv *.txt);;All files (*)"},
    {ImportLogFile, u"Log: %1"},
    {ImportLogPreviewFrame, u"First rows of the log"},
    {ImportLogTimeColumn, u"&Time column"},
    {ImportLogFlowColumn, u"&Flow column"},
    {ImportLogFullFlow, u"Full-flow &value"},
    {ImportLogDateOrder, u"Dates with &slashes"},
    {ImportLogDatesFromLog, u"As the log allows"},
    {ImportLogDatesDayFirst, u"Day first (31/12/2024)"},
    {ImportLogDatesMonthFirst, u"Month first (12/31/2024)"},
    {ImportLogImport, u"&Import"},
    {ImportLogOk, u"&OK"},
    {ImportLogCancel, u"&Cancel"},
    {ImportLogResultFrame, u"Day types from the log"},
    {ImportLogWeekdays, u"Weekdays"},
    {ImportLogSaturdays, u"Saturdays"},
    {ImportLogSundays, u"Sundays"},
    {ImportLogDayTypeHeading, u"Day type"},
    {ImportLogDaysHeading, u"Days/year"},
    {ImportLogStepsNote, u"Flow in % of full flow at each hour of the day (0 = 00:00 to 01:00)."},
    {ImportLogRowsUsed, u"Rows used: %1 (flow from \"%2\", times from \"%3\")."},
    {ImportLogDatesReadDayFirst, u"Dates with slashes were read day first."},
    {ImportLogDatesReadMonthFirst, u"Dates with slashes were read month first."},
    {ImportLogRowsNotUsed, u"Rows not used: %1"},
    {ImportLogBadRow, u"line %1: %2"},
    {ImportLogMoreBadRows, u"and %1 more"},
    {ImportLogAboveFullFlow, u"Values above the full-flow value, counted as 100 %: %1"},
    {ImportLogBelowZero, u"Values below 0, counted as 0 %: %1"},
    {ImportLogGapHours, u"Clock hours without a sample between the first and the last row: %1"},
    {ImportLogEmptyHours, u"Hours of the day types without a sample, set to 0 %: %1"},
    {ImportLogRefused, u"The log cannot be used: it %1."},
    {ImportLogDatesAmbiguous,
     u"The log cannot be used: its dates with slashes read as day/month and as month/day alike. "
     u"Choose how they are read under \"Dates with slashes\"."},
    {ImportLogNoRowUsed, u"The log cannot be used: not one of its rows could be used."},
    {ImportLogCannotRead, u"The log \"%1\" cannot be read: %2."},
    {ImportLogFullFlowRefused, u"The full-flow value is a number above 0, such as %1."},
    {NameImportProgress, u"Progress of the reading"},
    {NameImportReport, u"What was used of the log"},
    {LogRowOpenQuote, u"a quote is not closed"},
    {LogRowTooManyFields, u"%1 fields, the header has %2"},
    {LogRowTooFewFields, u"%1 fields, %2 needed"},
    {LogRowNoDateTime, u"no date-time in \"%1\": %2"},
    {LogRowNoNumber, u"no number in \"%1\": %2"},
    {LogRowNotAfterPrevious, u"time %1 is not after the row before"},
    {LogRefusedEmpty, u"The log cannot be used: it is empty."},
    {LogRefusedNoRows, u"The log cannot be used: it has no rows below its header."},
    {LogRefusedNoHeader,
     u"The log cannot be used: it needs a header row naming at least a timestamp column and a "
     u"value column (line %1)."},
    {LogRefusedNoColumn, u"The log cannot be used: it has no column \"%1\"; its columns are %2."},
    {LogRefusedSameColumn,
     u"The log cannot be used: it cannot take its times and its values from the one column "
     u"\"%1\"."},
    {LogRefusedNoDateInColumn,
     u"The log cannot be used: it has no row with a date-time in column \"%1\"."},
    {LogRefusedNoDateBesideColumn,
     u"The log cannot be used: it has no row with a date-time beside column \"%1\"."},
    {LogRefusedNoDateAndNumber,
     u"The log cannot be used: it has no row with both a date-time and a number."},
    {LogRefusedNoLineEnd,
     u"The log cannot be used: it is not a text log: line %1 has no line end within %2 bytes."},
    // Day types and tariff
    {DayTariffButton, u"&Day Types and Tariff"},
    {DayTariffTitle, u"Day Types and Tariff"},
    {DayTypesNote, u"Hours and days from the day types"},
    {DayTypesFrame, u"Day types"},
    {DayTypeAdd, u"&Add day type"},
    {DayTypeRemove, u"&Remove day type"},
    {DayTypeName, u"Name"},
    {DayTypeDays, u"Days per year"},
    {DayTypeNewName, u"Day type %1"},
    {DayTypeChart, u"Flow at each hour (%)"},
    {NameFlowAtHour, u"Flow from %1:00 to %2:00 (%)"},
    {PricesFrame, u"Prices and demand charge"},
    {PeriodFrom, u"From hour"},
    {PeriodTo, u"To hour"},
    {PeriodPrice, u"Price per kWh"},
    {PeriodAdd, u"Add p&eriod"},
    {PeriodRemove, u"Remo&ve period"},
    {DemandChargeOn, u"Demand c&harge per kW and month"},
    {DemandFrom, u"Billed hours from"},
    {DemandTo, u"to"},
    {TariffCostsFrame, u"Yearly costs"},
    {TariffEnergyCost, u"Energy cost"},
    {TariffDemandCost, u"Demand cost"},
    {TariffPeakKW, u"Peak kW"},
    {ImportLog, u"&Import log…"},
    {OtherHours, u"Other hours (energy rate)"},
    {DayTypesNone,
     u"No day types: the hour boxes and the days box of the data-entry screen hold the duty "
     u"cycle."},
    {TariffNeedsProject,
     u"The costs need the energy rate, the rated load power and a present method on the data-entry "
     u"screen."},
    {RefuseTooManyDayTypes, u"At most %1 day types are allowed."},
    {RefuseDayTypeName, u"Day type %1 has no name."},
    {RefuseDayTypeDays, u"The days per year of \"%1\" must be a number, 0 or more."},
    {RefuseTooFewDays, u"The day types' days add up to less than 1."},
    {RefuseTooManyDays, u"The day types' days add up to more than %1."},
    {RefuseFlowStep, u"\"%1\", %2:00: the flow must be 0, 10, 20, … or 100 %."},
    {RefusePeriodHours, u"Price period %1: the hours run from 0 to 24."},
    {RefuseEmptyPeriod, u"Price period %1 has no hours: from and to are the same."},
    {RefusePeriodsOverlap, u"Price period %1 shares hours with an earlier period."},
    {RefusePeriodPrice, u"Price period %1: the price must be a number, 0 or more."},
    {RefuseDemandHours, u"The billed demand hours run from 0 to 24."},
    {RefuseEmptyDemandWindow, u"The billed demand hours are empty: from and to are the same."},
    {RefuseDemandCharge, u"The demand charge must be a number, 0 or more."},
    {PeriodCostFrame, u"Cost by price period"},
    {PeriodHeading, u"Hours"},
    {PeriodHours, u"%1:00 to %2:00"},
    {YearlyDemandSaving, u"Yearly demand saving"},
    {YearlyDemandPenalty, u"Yearly demand penalty: the inverter's peak is higher"},
    {NameProfileChart, u"Flow profile of %1"},
    {NameProfileHour, u"%1:00 to %2:00, %3 % flow"},
    {TariffTotalCost, u"Total cost"},
    // Day types and hourly prices
    {TariffNeedsDayTypes,
     u"The hourly prices and the demand charge need day types: add day types to the project, or "
     u"remove its prices and demand charge."},
    {DayTypesNotUsable, u"The day types cannot be used: %1."},
    {TooManyDayTypes, u"there are more than %1 day types"},
    {DayTypeWithoutName, u"day type %1 has no name"},
    {DayTypeDaysInvalid, u"the days per year of day type %1 are not a number of 0 or more"},
    {DayTypesTooFewDays, u"their days per year add up to less than 1"},
    {DayTypesTooManyDays, u"their days per year add up to more than %1"},
    {DayTypeFlowInvalid, u"day type %1 has no flow of 0 % to 100 % at %2:00"},
    {TariffNotUsable, u"The hourly prices cannot be used: %1."},
    {PricePeriodHoursInvalid,
     u"price period %1 does not run from an hour of 0 to 23 to an hour of 1 to 24"},
    {PricePeriodEmpty, u"price period %1 starts and ends at the same hour"},
    {PricePeriodsOverlap, u"price period %1 shares hours with an earlier one"},
    {PricePeriodPriceInvalid, u"the price of period %1 is not a number of 0 or more"},
    {DemandHoursInvalid,
     u"the demand charge's hours do not run from an hour of 0 to 23 to an hour of 1 to 24"},
    {DemandHoursEmpty, u"the demand charge's hours start and end at the same hour"},
    {DemandChargeInvalid, u"the demand charge is not a number of 0 or more"},
    {TariffEntryInvalid,
     u"the energy rate, the load power or a value of the power curves is below zero"},
    {DayTariffLineNotTaken,
     u"The project file \"%1\" was loaded without its day types and hourly prices: line %2 cannot "
     u"be used."},
}};

// True when entry i holds the id whose integer value is i, for every i; text() and read() rely on
// this to index by the id's value. It is evaluated only at compile time, by the static_assert
// below, so a wrong table costs nothing at run time.
constexpr bool inRowOrder()
{
    for (std::size_t i = 0; i < kProgramTexts.size(); ++i) {
        // Worked case: with the first two entries swapped, entry 0 holds the id of value 1, so the
        // loop returns false at i = 0 and the build stops.
        if (static_cast<std::size_t>(kProgramTexts[i].id) != i)
            return false;
    }
    return true;
}
// Turns a table out of step with the enum into a build error, not wrong texts shown at run time.
static_assert(inRowOrder(), "kProgramTexts must list every ProgramText in enum order");

} // namespace

// Exposes the English table itself, ids and texts in enum order, untouched by any translation. The
// span views the static array, so it stays valid for the whole run.
std::span<const ProgramTextEntry> programTextTable()
{
    return kProgramTexts;
}

// Every ProgramTexts starts complete in English, whether or not a translation is read later.
// Afterwards m_texts holds one QString per ProgramText, at the index equal to the id's value.
ProgramTexts::ProgramTexts()
{
    // Reserves the fixed count up front, so the appends below do not reallocate.
    m_texts.reserve(kProgramTextCount);
    // Converts each UTF-16 literal into a QString once, at construction, in table order.
    for (const ProgramTextEntry &entry : kProgramTexts)
        m_texts << QString::fromUtf16(entry.english);
}

// Lays one column of a translation record set over the English texts. Row 1 is the set's first
// row; rows before kFirstProgramTextRow are skipped, and from that row on each row gives the text
// of the next id in enum order. The cursor is moved and left after the last row read. Because
// reading starts with moveFirst, each call, say one per language column, begins at the top
// wherever an earlier call left the cursor.
ProgramTexts ProgramTexts::read(RecordSet &translation, const QString &column)
{
    // Starts from the English defaults, so the loop below only ever replaces entries and never
    // leaves one unset.
    ProgramTexts texts;
    translation.moveFirst();
    // Worked count: were kFirstProgramTextRow 3, the loop would call moveNext twice, for rows 1
    // and 2, and leave the cursor on row 3; at 1 it skips nothing. A set with fewer rows ends
    // here, the loop below then reads nothing, and every text stays English.
    for (int row = 1; row < kFirstProgramTextRow && !translation.atEnd(); ++row)
        translation.moveNext();
    // Also ends at the set's end, so a short column leaves the last ids in English. Rows beyond
    // the last ProgramText are never read.
    for (int i = 0; i < kProgramTextCount && !translation.atEnd(); ++i) {
        const QString value = translation.field(column);
        // An empty cell keeps the English text, so a partly translated column still shows every
        // control and message with some wording, not a blank.
        if (!value.isEmpty())
            texts.m_texts[i] = value;
        // Advanced for empty cells as well, so row and id stay in step.
        translation.moveNext();
    }
    return texts;
}

// Gives the text of id as last read, or its English text where no translation replaced it, with
// its %1 marks still unfilled.
QString ProgramTexts::text(ProgramText id) const
{
    const int index = static_cast<int>(id);
    // An id outside the list, such as a number cast to ProgramText past the enum's last member,
    // gives an empty string instead of reading beyond the list.
    if (index < 0 || index >= m_texts.size())
        return {};
    return m_texts.at(index);
}

} // namespace zorvane
