#include "figure_text.h"

#include "model/number_text.h"

#include <cmath>

namespace zorvane {

Figure Figure::of(double value)
{
    if (!std::isfinite(value))
        return error();
    return {FigureState::Number, value};
}

Figure Figure::of(std::optional<double> value)
{
    return value ? of(*value) : error();
}

std::optional<double> Figure::number() const
{
    if (!isNumber())
        return std::nullopt;
    return value;
}

namespace {

// Adding 0.0 turns a rounded -0 into 0, so that no "-0.00" is shown.
double roundedAwayFromZero(double value, int decimals)
{
    return roundDecimals(value, decimals, TieRule::AwayFromZero) + 0.0;
}

QString noFigureText(const Figure &figure)
{
    return figure.state == FigureState::NotApplicable ? kNotApplicableText : kErrorText;
}

} // namespace

QString decimalText(const Figure &figure, int decimals, const QLocale &locale)
{
    if (!figure.isNumber())
        return noFigureText(figure);
    return localeFixedText(roundedAwayFromZero(figure.value, decimals), decimals, locale);
}

double roundedToCents(double amount)
{
    return roundedAwayFromZero(amount, kMoneyDecimals);
}

ShownFigure shownMoney(const Figure &amount, const QString &currency, const QLocale &locale,
                       qsizetype maxChars)
{
    if (!amount.isNumber())
        return {amount, noFigureText(amount)};
    const double cents = roundedToCents(amount.value);
    QString text = currency + u' ' + localeFixedText(cents, kMoneyDecimals, locale);
    if (text.size() > maxChars)
        return {Figure::error(), kErrorText};
    return {Figure::of(cents), std::move(text)};
}

ShownFigure shownPayback(double netCost, const Figure &saving, int decimals, const QLocale &locale,
                         qsizetype maxChars)
{
    if (!saving.isNumber())
        return {Figure::error(), kErrorText};
    // A saving of exactly zero never pays back: "N/A" rather than a division by zero.
    if (saving.value == 0.0)
        return {Figure::notApplicable(), kNotApplicableText};
    const double quotient = netCost / saving.value;
    if (!std::isfinite(quotient))
        return {Figure::error(), kErrorText};
    const QString raw = numberText(roundDecimals(quotient, decimals, TieRule::ToEven));
    const double shown = leadingNumber(raw);
    if (shown < 0)
        return {Figure::notApplicable(), kNotApplicableText};
    if (raw.size() > maxChars)
        return {Figure::error(), kErrorText};
    if (!raw.contains(u'.'))
        return {Figure::of(shown), raw};
    const QString point = locale.decimalPoint();
    return {Figure::of(shown),
            point == QLatin1String(".") ? raw : QString(raw).replace(u'.', point)};
}

} // namespace zorvane
