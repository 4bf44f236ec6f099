#include "entry_checks.h"

#include "model/messages.h"
#include "model/number_text.h"

namespace zorvane {

namespace {

struct BoxRule
{
    CheckMode mode;
    std::optional<double> limit; // the entry is refused above it
    bool warnsAboveLimit;
    bool roundsToCents;
};

BoxRule ruleFor(NumberBox box)
{
    switch (box) {
    case NumberBox::EnergyRate:
        return {CheckMode::DigitsAndPoint, kMaxEnergyRate, true, false};
    case NumberBox::LoadPower:
        return {CheckMode::DigitsAndPoint, kMaxLoadPower, true, true};
    case NumberBox::Operation:
        return {CheckMode::Digits, kMaxOperationDays, false, false};
    case NumberBox::InverterCost:
    case NumberBox::UtilityRebate:
        return {CheckMode::DigitsAndPoint, std::nullopt, false, true};
    }
    return {CheckMode::DigitsAndPoint, std::nullopt, false, false};
}

} // namespace

bool validateNumber(QStringView text, CheckMode mode)
{
    for (const QChar c : text) {
        const bool digit = c >= u'0' && c <= u'9';
        const bool point = c == u'.' && mode == CheckMode::DigitsAndPoint;
        if (!digit && !point)
            return false;
    }
    return true;
}

QString withDecimalPoint(const QString &text, QStringView regionalPoint)
{
    if (regionalPoint.isEmpty() || regionalPoint == u"." || !text.contains(regionalPoint))
        return text;
    // Both marks in one entry are a number with grouping ("1.200,5"): left as typed, so that
    // validateNumber() refuses it as it always has.
    if (text.contains(u'.'))
        return text;
    return QString(text).replace(regionalPoint.toString(), QStringLiteral("."));
}

EntryCheck checkNumberEntry(NumberBox box, const QString &text, const QString &caption,
                            QStringView regionalPoint)
{
    const BoxRule rule = ruleFor(box);
    // Only the box with digits alone takes the typed text: there a separator is refused in any
    // form.
    const QString entry
        = rule.mode == CheckMode::Digits ? text : withDecimalPoint(text, regionalPoint);
    EntryCheck result;
    result.text = text;
    if (!validateNumber(entry, rule.mode)) {
        result.accepted = false;
        result.refusal = Refusal {rule.mode == CheckMode::Digits ? RefusalReason::DigitsOnly
                                                                 : RefusalReason::DigitsAndPoint};
    }

    // The range test runs even after a bad character, so "12a" is warned about as above 10.
    const double value = leadingNumber(entry);
    if (rule.limit && value > *rule.limit) {
        result.accepted = false;
        if (!result.refusal)
            result.refusal = Refusal {RefusalReason::AboveLimit, *rule.limit};
        if (rule.warnsAboveLimit)
            result.warning = fieldWarning(caption, QStringLiteral(" > ") + numberText(*rule.limit));
    }

    if (result.accepted) {
        result.text = entry;
        if (rule.roundsToCents && !entry.isEmpty())
            result.text = numberText(roundDecimals(value, 2, TieRule::ToEven));
    }
    return result;
}

} // namespace zorvane
