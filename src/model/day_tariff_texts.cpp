#include "day_tariff_texts.h"

#include "model/entry_checks.h"
#include "model/number_text.h"

namespace zorvane {

QString dayTypeProblemText(const DayTypeProblem &problem, const DayTariffTexts &texts)
{
    const int number = problem.dayType + 1;
    QString reason;
    switch (problem.reason) {
    case DayTypeRefusal::NoDayTypes: // a project without day types never comes here
    case DayTypeRefusal::TooManyDayTypes:
        reason = texts.tooManyDayTypes.arg(kMaxDayTypes);
        break;
    case DayTypeRefusal::EmptyName:
        reason = texts.dayTypeWithoutName.arg(number);
        break;
    case DayTypeRefusal::InvalidDays:
        reason = texts.dayTypeDaysInvalid.arg(number);
        break;
    case DayTypeRefusal::TooFewDaysInTotal:
        reason = texts.dayTypesTooFewDays;
        break;
    case DayTypeRefusal::TooManyDaysInTotal:
        reason = texts.dayTypesTooManyDays.arg(numberText(kMaxOperationDays));
        break;
    case DayTypeRefusal::FlowStepOutOfRange:
        reason = texts.dayTypeFlowInvalid.arg(number).arg(problem.hour);
        break;
    }
    return texts.dayTypesNotUsable.arg(reason);
}

QString tariffProblemText(const TariffProblem &problem, const DayTariffTexts &texts)
{
    const int number = problem.index + 1;
    QString reason;
    switch (problem.reason) {
    case TariffRefusal::PeriodHourOutOfRange:
        reason = texts.periodHoursInvalid.arg(number);
        break;
    case TariffRefusal::EmptyPeriod:
        reason = texts.periodEmpty.arg(number);
        break;
    case TariffRefusal::PeriodsOverlap:
        reason = texts.periodsOverlap.arg(number);
        break;
    case TariffRefusal::InvalidPrice:
        reason = texts.periodPriceInvalid.arg(number);
        break;
    case TariffRefusal::DemandHourOutOfRange:
        reason = texts.demandHoursInvalid;
        break;
    case TariffRefusal::EmptyDemandWindow:
        reason = texts.demandHoursEmpty;
        break;
    case TariffRefusal::InvalidDemandCharge:
        reason = texts.demandChargeInvalid;
        break;
    case TariffRefusal::InvalidFlatRate:
    case TariffRefusal::InvalidLoadPower:
    case TariffRefusal::InvalidPresentCurveValue:
    case TariffRefusal::InvalidDriveCurveValue:
        reason = texts.tariffEntryInvalid;
        break;
    }
    return texts.tariffNotUsable.arg(reason);
}

} // namespace zorvane
