/*
 * Copies the chosen language's wording of each refusal of day types and hourly prices into a
 * DayTariffTexts, one lookup in the program's texts per field, so the wording can be passed on as
 * one value.
 */
#include "day_tariff_wording.h"

#include "program_texts.h"

namespace zorvane {

DayTariffTexts dayTariffTexts(const ProgramTexts &texts)
{
    using enum ProgramText;
    // Each text is copied as it stands, with its %1 and %2 marks still open.
    DayTariffTexts wording;
    wording.tariffNeedsDayTypes = texts(TariffNeedsDayTypes);
    wording.dayTypesNotUsable = texts(DayTypesNotUsable);
    wording.tooManyDayTypes = texts(TooManyDayTypes);
    wording.dayTypeWithoutName = texts(DayTypeWithoutName);
    wording.dayTypeDaysInvalid = texts(DayTypeDaysInvalid);
    wording.dayTypesTooFewDays = texts(DayTypesTooFewDays);
    wording.dayTypesTooManyDays = texts(DayTypesTooManyDays);
    wording.dayTypeFlowInvalid = texts(DayTypeFlowInvalid);
    wording.tariffNotUsable = texts(TariffNotUsable);
    // The four period fields come from the PricePeriod ids; each field's name is its id's name
    // without that prefix.
    wording.periodHoursInvalid = texts(PricePeriodHoursInvalid);
    wording.periodEmpty = texts(PricePeriodEmpty);
    wording.periodsOverlap = texts(PricePeriodsOverlap);
    wording.periodPriceInvalid = texts(PricePeriodPriceInvalid);
    wording.demandHoursInvalid = texts(DemandHoursInvalid);
    wording.demandHoursEmpty = texts(DemandHoursEmpty);
    wording.demandChargeInvalid = texts(DemandChargeInvalid);
    wording.tariffEntryInvalid = texts(TariffEntryInvalid);
    return wording;
}

} // namespace zorvane
