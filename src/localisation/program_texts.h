#pragma once

// Texts the program shows beyond the fifty fixed places of the translation table: messages,
// reasons for a refused entry, questions, and the captions of screens added later.
//
// They follow row 50 of the translation table, one row each, in the order of ProgramText: the
// first entry is row 51. Rows 1..50 keep their places, so a database of the first version still
// works; a row it lacks, or an empty cell, gives the English text kept here. The English texts are
// also what the database holds in its "English" column (a test compares them), so a text's wording
// is changed in both places.
//
// Texts with "%1", "%2" take their arguments with QString::arg.
//
// To add a text: append an entry to its section of ProgramText and of kProgramTexts (same order),
// and the matching row, in every language, to the same section of
// assets/database/program_texts.sql.

#include <QString>
#include <QStringList>

#include <span>

namespace zorvane {

class RecordSet;

enum class ProgramText {
    // Project files and the database
    ProjectLoadFailed, // %1 file, %2 reason
    ProjectSaveFailed, // %1 file, %2 reason
    SettingsNotStored, // %1 reason
    ProjectCharacterNotSaved, // after a field's caption; %1 the character
    ProjectDoubleQuoteQuestion, // after a field's caption
    ProjectFileEnded, // %1 the number of fields
    ProjectFileTooLarge,
    ProjectFileNotPowerUnit, // %1 the text
    ProjectFileNotCurrency, // %1 the text
    ProjectFileWrongEncoding, // %1 the encoding's name
    ReportNotSaved, // %1 file, %2 reason
    FileNotOrdinary,
    FileFolderInTheWay,
    FileFolderMissing, // %1 folder
    FileFolderNotWritable, // %1 folder
    FileReadOnly,
    FileNotWritten,
    UnsavedChangesQuestion,
    UnsavedChangesSave,
    UnsavedChangesDiscard,
    UnsavedChangesCancel,

    // Entry reasons
    ReasonDigitsOnly,
    ReasonDigitsAndSeparator, // %1 an example number
    ReasonAtMost, // %1 the limit
    ReasonDayOver24Hours,

    // Accessible names
    NameHoursAtFlow, // %1 the flow level in %
    NameLanguageList,
    NameOfficesButton,
    NameOpensWebPage,
    NameCountryList,
    NamePhone,
    NameFax,
    NameEMail,
    NameWeb,

    // Analysis screen
    AnalysisButton,
    AnalysisTitle,
    EnergyFrame,
    PresentMethodHeading,
    InverterHeading,
    EnergyPerDay,
    EnergyPerYear,
    EnergySavedPerYear,
    EnergySavedShare,
    CarbonFrame,
    Co2AvoidedPerYear,
    LifetimeFrame,
    NetPresentValue,
    InternalRateOfReturn,
    DiscountedPayback,
    LifetimeNetSaving,
    CumulativeCashFlow,
    Undiscounted,
    Discounted,
    BreakEven,
    YearAxis,
    SettingsFrame,
    GridFactorSetting,
    ServiceLifeSetting,
    DiscountRateSetting,
    EscalationSetting,
    SettingNotNumber,
    SettingNotWhole,
    MethodsFrame,
    MethodHeading,
    YearlySavingHeading,
    PaybackYearsHeading,
    NpvHeading,
    FanMethods,
    PumpMethods,
    ProjectMethod,
    SensitivityFrame,
    FactorYearlySaving, // %1 the share in %
    FactorServiceLife, // %1, %2 the years
    FactorDutyCycle,
    FactorNetInvestment, // %1 the share in %
    FactorDiscountRate, // %1, %2 the rates in %
    FactorEscalation, // %1, %2 the rates in %
    FactorDown,
    FactorUp,
    NpvChangeAxis,
    PrintAnalysis,
    SaveAnalysisPdf,
    CloseAnalysis,
    PdfFileFilter,
    PdfNotSaved,
    DiscountedBreakEven,
    SensitivityNote,
    AssumptionsNote, // %1 the default grid factor
    ChartLeftOut, // %1 what is left out
    IncludeReport,
    AnalysisFileName, // %1 the project name
    NoPrinter,

    // The user's settings file
    SettingsFileNotStored, // %1 file
    SettingsFileSetAside, // %1 file, %2 the name it is kept under
    // The power graph's axis captions, beside the picture (the picture itself has no words)
    GraphFlowCaption,
    GraphPowerCaption,
    // The language's ISO 639-1 code, which names Qt's own translations (file, print and message
    // dialogs)
    LanguageCode,

    // Plant model
    PlantLineNotTaken, // %1 file, %2 line number
    PlantButton,
    PlantTitle,
    PlantCurvesFrame,
    PlantDatabaseCurves,
    PlantModelCurves,
    PlantFiguresFrame,
    PlantStaticHead,
    PlantShutoffHead,
    PlantMotorEfficiency,
    PlantMotorFixedLoss,
    PlantDriveStandbyLoss,
    PlantDriveLoadLoss,
    PlantUnits,
    PlantRange,
    PlantMotorClass,
    PlantReasonAtLeast,
    PlantChartFrame,
    PlantInverterModel,
    PlantPresentModel,
    PlantInverterDatabase,
    PlantPresentDatabase,
    PlantHighStaticHead,
    PlantInverterAbove,
    PlantOk,
    PlantCancel,
    PlantDefaults,
    FactorStaticHead,
    DatabaseYearlySaving,
    // Importing a flow log
    ImportLogTitle,
    ImportLogFileFilter,
    ImportLogFile, // %1 file
    ImportLogPreviewFrame,
    ImportLogTimeColumn,
    ImportLogFlowColumn,
    ImportLogFullFlow,
    ImportLogDateOrder,
    ImportLogDatesFromLog,
    ImportLogDatesDayFirst,
    ImportLogDatesMonthFirst,
    ImportLogImport,
    ImportLogOk,
    ImportLogCancel,
    ImportLogResultFrame,
    ImportLogWeekdays,
    ImportLogSaturdays,
    ImportLogSundays,
    ImportLogDayTypeHeading,
    ImportLogDaysHeading,
    ImportLogStepsNote,
    ImportLogRowsUsed, // %1 count, %2 flow column, %3 time column
    ImportLogDatesReadDayFirst,
    ImportLogDatesReadMonthFirst,
    ImportLogRowsNotUsed, // %1 count
    ImportLogBadRow, // %1 line number, %2 the reader's reason
    ImportLogMoreBadRows, // %1 count
    ImportLogAboveFullFlow, // %1 count
    ImportLogBelowZero, // %1 count
    ImportLogGapHours, // %1 count
    ImportLogEmptyHours, // %1 count
    ImportLogRefused, // %1 the reader's reason, which follows "the log"
    ImportLogDatesAmbiguous,
    ImportLogNoRowUsed,
    ImportLogCannotRead, // %1 file, %2 reason
    ImportLogFullFlowRefused, // %1 an example number
    NameImportProgress,
    NameImportReport,
    LogRowOpenQuote,
    LogRowTooManyFields, // %1 fields found, %2 in the header
    LogRowTooFewFields, // %1 fields found, %2 needed
    LogRowNoDateTime, // %1 column, %2 the field in quotes
    LogRowNoNumber, // %1 column, %2 the field in quotes
    LogRowNotAfterPrevious, // %1 the time
    LogRefusedEmpty,
    LogRefusedNoRows,
    LogRefusedNoHeader, // %1 line number
    LogRefusedNoColumn, // %1 the column asked for, %2 the log's columns
    LogRefusedSameColumn, // %1 column
    LogRefusedNoDateInColumn, // %1 column
    LogRefusedNoDateBesideColumn, // %1 column
    LogRefusedNoDateAndNumber,
    LogRefusedNoLineEnd, // %1 line number, %2 bytes
    // Day types and tariff
    DayTariffButton,
    DayTariffTitle,
    DayTypesNote,
    DayTypesFrame,
    DayTypeAdd,
    DayTypeRemove,
    DayTypeName,
    DayTypeDays,
    DayTypeNewName,
    DayTypeChart,
    NameFlowAtHour,
    PricesFrame,
    PeriodFrom,
    PeriodTo,
    PeriodPrice,
    PeriodAdd,
    PeriodRemove,
    DemandChargeOn,
    DemandFrom,
    DemandTo,
    TariffCostsFrame,
    TariffEnergyCost,
    TariffDemandCost,
    TariffPeakKW,
    ImportLog,
    OtherHours,
    DayTypesNone,
    TariffNeedsProject,
    RefuseTooManyDayTypes,
    RefuseDayTypeName,
    RefuseDayTypeDays,
    RefuseTooFewDays,
    RefuseTooManyDays,
    RefuseFlowStep,
    RefusePeriodHours,
    RefuseEmptyPeriod,
    RefusePeriodsOverlap,
    RefusePeriodPrice,
    RefuseDemandHours,
    RefuseEmptyDemandWindow,
    RefuseDemandCharge,
    PeriodCostFrame,
    PeriodHeading,
    PeriodHours,
    YearlyDemandSaving,
    YearlyDemandPenalty,
    NameProfileChart,
    NameProfileHour,
    TariffTotalCost,

    // Day types and hourly prices: the refusals of the calculation (model/day_tariff_texts.h)
    TariffNeedsDayTypes,
    DayTypesNotUsable, // %1 the reason
    TooManyDayTypes, // %1 the most
    DayTypeWithoutName, // %1 its number
    DayTypeDaysInvalid, // %1 its number
    DayTypesTooFewDays,
    DayTypesTooManyDays, // %1 the most
    DayTypeFlowInvalid, // %1 its number, %2 the hour
    TariffNotUsable, // %1 the reason
    PricePeriodHoursInvalid, // %1 its number
    PricePeriodEmpty, // %1 its number
    PricePeriodsOverlap, // %1 its number
    PricePeriodPriceInvalid, // %1 its number
    DemandHoursInvalid,
    DemandHoursEmpty,
    DemandChargeInvalid,
    TariffEntryInvalid,
    DayTariffLineNotTaken, // %1 file, %2 line number

    Count
};

inline constexpr int kFirstProgramTextRow = 51;
inline constexpr int kProgramTextCount = static_cast<int>(ProgramText::Count);

struct ProgramTextEntry
{
    ProgramText id;
    const char16_t *english;
};

// Every text with its English wording, in row order.
std::span<const ProgramTextEntry> programTextTable();

class ProgramTexts
{
public:
    // The English texts.
    ProgramTexts();

    // The texts of column (a language column of the translation table), read from row 51 on;
    // leaves the record set where it stands after the reading. Rows the table lacks and empty
    // cells give the English text.
    static ProgramTexts read(RecordSet &translation, const QString &column);

    QString text(ProgramText id) const;
    QString operator()(ProgramText id) const { return text(id); }

private:
    QStringList m_texts;
};

} // namespace zorvane
