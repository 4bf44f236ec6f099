#include "program_texts.h"

#include "store/record_set.h"

#include <array>

namespace zorvane {

namespace {

using enum ProgramText;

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

constexpr bool inRowOrder()
{
    for (std::size_t i = 0; i < kProgramTexts.size(); ++i) {
        if (static_cast<std::size_t>(kProgramTexts[i].id) != i)
            return false;
    }
    return true;
}
static_assert(inRowOrder(), "kProgramTexts must list every ProgramText in enum order");

} // namespace

std::span<const ProgramTextEntry> programTextTable()
{
    return kProgramTexts;
}

ProgramTexts::ProgramTexts()
{
    m_texts.reserve(kProgramTextCount);
    for (const ProgramTextEntry &entry : kProgramTexts)
        m_texts << QString::fromUtf16(entry.english);
}

ProgramTexts ProgramTexts::read(RecordSet &translation, const QString &column)
{
    ProgramTexts texts;
    translation.moveFirst();
    for (int row = 1; row < kFirstProgramTextRow && !translation.atEnd(); ++row)
        translation.moveNext();
    for (int i = 0; i < kProgramTextCount && !translation.atEnd(); ++i) {
        const QString value = translation.field(column);
        if (!value.isEmpty())
            texts.m_texts[i] = value;
        translation.moveNext();
    }
    return texts;
}

QString ProgramTexts::text(ProgramText id) const
{
    const int index = static_cast<int>(id);
    if (index < 0 || index >= m_texts.size())
        return {};
    return m_texts.at(index);
}

} // namespace zorvane
