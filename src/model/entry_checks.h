#pragma once

// The checks that run when the user leaves one of the data-entry screen's number boxes.
//
// validateNumber() is the character test shared by the five number boxes and the eleven hour
// boxes (duty_cycle.h). checkNumberEntry() is the whole check of one number box: the character
// test, the box's range limit with its warning, and the rounding of an accepted entry. Both are
// plain functions of texts, so the screen only hands over the box's text and its label's caption
// and writes back what comes out.
//
// The user may write the decimal separator of the regional settings (the "," of de_DE or fr_FR)
// as well as "."; an accepted entry is written back with ".", so that everything downstream
// (project files, the calculation) sees the same texts whatever the region.

#include <QString>
#include <QStringView>

#include <optional>

namespace zorvane {

enum class CheckMode {
    Digits, // "0" to "9" only
    DigitsAndPoint // the digits and "."
};

// true when every character of text is allowed by mode; an empty text passes. The order of the
// characters is not looked at, so "1.2.3" and a lone "." pass with DigitsAndPoint.
bool validateNumber(QStringView text, CheckMode mode);

// The text with every regional decimal separator turned into "."; nothing else changes, so digit
// grouping and other characters are still refused by validateNumber(). A text that holds "." as
// well as the regional separator is grouped and is returned unchanged.
QString withDecimalPoint(const QString &text, QStringView regionalPoint);

// Why an entry is refused, shown beside the box until the entry is put right.
enum class RefusalReason {
    DigitsOnly, // a character other than a digit
    DigitsAndPoint, // a character other than a digit or the decimal separator
    AboveLimit, // the number is above the box's limit
    DayOver24Hours // the hour entry would make the day longer than 24 hours
};

struct Refusal
{
    RefusalReason reason;
    double limit = 0; // AboveLimit: the largest number allowed
    bool operator==(const Refusal &) const = default;
};

enum class NumberBox { EnergyRate, LoadPower, Operation, InverterCost, UtilityRebate };

inline constexpr double kMaxEnergyRate = 10; // currency per kWh, in any currency
inline constexpr double kMaxLoadPower = 250; // kW or hp alike: the limit is on the number typed
inline constexpr double kMaxOperationDays = 365; // days per year

struct EntryCheck
{
    bool accepted = true;
    QString text; // the box's text afterwards (rounded when accepted)
    std::optional<QString> warning; // a message box to show before refusing
    std::optional<Refusal> refusal; // why, when refused
};

// caption: the current caption of the box's label, so that a warning follows the chosen language.
// regionalPoint: the decimal separator of the regional settings, taken as "." is. A refused entry
// stays exactly as typed; an accepted one is written with ".".
EntryCheck checkNumberEntry(NumberBox box, const QString &text, const QString &caption,
                            QStringView regionalPoint = u".");

} // namespace zorvane
