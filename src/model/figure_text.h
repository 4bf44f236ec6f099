#pragma once

// How figures are written for people: money, paybacks and the other decimals, "N/A" and "ERR".
// The results screen, the analysis, the printed pages and zorvane-calc's text output all write
// through here, and each written text comes with the figure it shows (rounded as shown), so that
// nothing has to read a text back.

#include "model/figure.h"

#include <QLocale>
#include <QString>

#include <limits>

namespace zorvane {

inline const QString kErrorText = QStringLiteral("ERR");
inline const QString kNotApplicableText = QStringLiteral("N/A");

inline constexpr int kMoneyDecimals = 2;
inline constexpr qsizetype kAnyLength = std::numeric_limits<qsizetype>::max();

// A text and the figure it shows: the number as rounded for the text, or why there is none
// ("N/A", or "ERR", also for a text too long for its place).
struct ShownFigure
{
    Figure figure;
    QString text;

    bool operator==(const ShownFigure &) const = default;
};

// A figure to that many decimals in the user's number format, half away from zero and never
// "-0.00"; "N/A" or "ERR" for none.
QString decimalText(const Figure &figure, int decimals, const QLocale &locale);

// An amount to the cent, half away from zero, as a number (no "-0").
double roundedToCents(double amount);

// Money: the currency, a blank and the amount to the cent in the user's number format
// ("$ 1,234.50"). "ERR" for an amount that is none or whose text is longer than maxChars; "N/A"
// for one that does not apply.
ShownFigure shownMoney(const Figure &amount, const QString &currency, const QLocale &locale,
                       qsizetype maxChars = kAnyLength);

// The payback of a net cost against a saving, in days or years of the saving (decimals 0 or 2,
// halfway to even), with the user's decimal separator and no grouping. "ERR" when the saving
// is none, the quotient is not finite or its text (with ".") is longer than maxChars; "N/A" when
// the saving is exactly zero or the payback negative (it never pays back). The figure is the
// payback as its 15-digit text holds it.
ShownFigure shownPayback(double netCost, const Figure &saving, int decimals, const QLocale &locale,
                         qsizetype maxChars = kAnyLength);

} // namespace zorvane
