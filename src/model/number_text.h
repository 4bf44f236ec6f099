#pragma once

// How texts become numbers and numbers texts throughout the program.
//
// Every value on a screen lives as a text; whenever the program needs its number it reads the text
// with leadingNumber(), and whenever it writes a number back it uses numberText(). Both are
// independent of the regional settings: the decimal point is always ".".

#include <QLocale>
#include <QString>
#include <QStringView>

namespace zorvane {

// The value of a text by its leading numeric part. Blanks, tabs and line feeds are skipped wherever
// they stand; then an optional sign, digits with at most one "." and an optional exponent are read
// up to the first other character. An empty text, or one that starts with anything else, gives 0
// ("12a" gives 12, "1 2" gives 12). A magnitude beyond the double range gives +-infinity.
double leadingNumber(QStringView text);

// Plain decimal text of a value: at most 15 significant digits, "." as the decimal point, no
// grouping, no trailing zeros, "-" in front of negatives (13.8, 7446, -6.6, 0.83). Very large or
// very small magnitudes take an exponent ("1.5E+20"), which leadingNumber() reads back.
// Not-finite values give "inf", "-inf" or "nan", which read back as 0: callers that can meet them
// check for them first.
QString numberText(double value);

// What numberText(value) reads back as with leadingNumber(), without making the text: the value
// rounded to 15 significant digits (0 for the not-finite values).
double numberTextValue(double value);

// locale.toString(value, 'f', decimals) for a value that roundDecimals() has rounded to those
// decimals (no exact half is left to round): the digits grouped and marked as the locale writes
// them. The same text, made without QLocale's general machinery for the usual formats (ASCII
// digits, one grouping rule); any other format is handed to QLocale.
QString localeFixedText(double value, int decimals, const QLocale &locale);

// Rounding to a number of decimals, done on the shortest decimal form of the value so that a value
// typed as "2.675" counts as exactly halfway even though its binary form is slightly below.
enum class TieRule { ToEven, AwayFromZero };
double roundDecimals(double value, int decimals, TieRule ties);

} // namespace zorvane
