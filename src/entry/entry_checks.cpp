#include "entry_checks.h"

#include "common/messages.h"
#include "common/number_text.h"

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

EntryCheck checkNumberEntry(NumberBox box, const QString &text, const QString &caption)
{
    const BoxRule rule = ruleFor(box);
    EntryCheck result;
    result.text = text;
    result.accepted = validateNumber(text, rule.mode);

    // The range test runs even after a bad character, so "12a" is warned about as above 10.
    const double value = leadingNumber(text);
    if (rule.limit && value > *rule.limit) {
        result.accepted = false;
        if (rule.warnsAboveLimit)
            result.warning = fieldWarning(caption, QStringLiteral(" > ") + numberText(*rule.limit));
    }

    if (result.accepted && rule.roundsToCents && !text.isEmpty())
        result.text = numberText(roundDecimals(value, 2, TieRule::ToEven));
    return result;
}

} // namespace zorvane
