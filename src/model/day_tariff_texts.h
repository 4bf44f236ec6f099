#pragma once

// The wording of the refusals that a project's day types and tariff meet in the savings
// calculation: why the day types or the hourly prices cannot be used, and that prices need day
// types. The model words them from templates that the faces fill in the chosen language
// (dayTariffTexts() in src/localisation); the defaults are the English texts, which the program's
// text table holds as well (a test keeps the two alike).

#include "model/day_types.h"
#include "model/tariff.h"

#include <QString>

namespace zorvane {

struct DayTariffTexts
{
    QString tariffNeedsDayTypes = QStringLiteral(
        "The hourly prices and the demand charge need day types: add day types to the project, "
        "or remove its prices and demand charge.");
    QString dayTypesNotUsable = QStringLiteral("The day types cannot be used: %1."); // %1 reason
    QString tooManyDayTypes = QStringLiteral("there are more than %1 day types"); // %1 the most
    QString dayTypeWithoutName = QStringLiteral("day type %1 has no name"); // %1 its number
    QString dayTypeDaysInvalid
        = QStringLiteral("the days per year of day type %1 are not a number of 0 or more");
    QString dayTypesTooFewDays = QStringLiteral("their days per year add up to less than 1");
    // %1 the most
    QString dayTypesTooManyDays = QStringLiteral("their days per year add up to more than %1");
    // %1 its number, %2 the hour
    QString dayTypeFlowInvalid = QStringLiteral("day type %1 has no flow of 0 % to 100 % at %2:00");
    QString tariffNotUsable = QStringLiteral("The hourly prices cannot be used: %1."); // %1 reason
    QString periodHoursInvalid = QStringLiteral(
        "price period %1 does not run from an hour of 0 to 23 to an hour of 1 to 24");
    QString periodEmpty = QStringLiteral("price period %1 starts and ends at the same hour");
    QString periodsOverlap = QStringLiteral("price period %1 shares hours with an earlier one");
    QString periodPriceInvalid
        = QStringLiteral("the price of period %1 is not a number of 0 or more");
    QString demandHoursInvalid = QStringLiteral(
        "the demand charge's hours do not run from an hour of 0 to 23 to an hour of 1 to 24");
    QString demandHoursEmpty
        = QStringLiteral("the demand charge's hours start and end at the same hour");
    QString demandChargeInvalid = QStringLiteral("the demand charge is not a number of 0 or more");
    QString tariffEntryInvalid = QStringLiteral(
        "the energy rate, the load power or a value of the power curves is below zero");

    bool operator==(const DayTariffTexts &) const = default;
};

// The message of a refusal, in the words of texts; day types and periods are numbered from 1.
QString dayTypeProblemText(const DayTypeProblem &problem, const DayTariffTexts &texts);
QString tariffProblemText(const TariffProblem &problem, const DayTariffTexts &texts);

} // namespace zorvane
