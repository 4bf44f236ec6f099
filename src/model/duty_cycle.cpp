#include "duty_cycle.h"

#include "model/entry_checks.h"
#include "model/number_text.h"

#include <algorithm>

namespace zorvane {

BarGeometry barForHours(const QString &hourText)
{
    const double hours = leadingNumber(hourText);
    // Clamped in double first: a float conversion of a value beyond the float range is undefined.
    const double heightTwips = std::clamp(hours * kBarTwipsPerDay / kHoursPerDay,
                                          double(kMinBarHeightTwips), double(kBarBaseTwips));
    const float height = static_cast<float>(heightTwips);
    return {kBarBaseTwips - height, height};
}

QString dayTotalText(const HourTexts &hourTexts)
{
    QString total = QStringLiteral("0");
    for (const QString &hours : hourTexts)
        total = numberText(leadingNumber(total) + leadingNumber(hours));
    return total;
}

bool isFullDay(const QString &totalText)
{
    return leadingNumber(totalText) == kHoursPerDay;
}

QString hourTextOnFocus(const QString &text)
{
    return leadingNumber(text) == 0 ? QString() : text;
}

HourLeave leaveHourBox(const HourTexts &hourTexts, int index, const QString &rememberedText,
                       QStringView regionalPoint)
{
    HourTexts texts = hourTexts;
    QString &entry = texts.at(std::size_t(index));
    HourLeave result;

    if (!validateNumber(withDecimalPoint(entry, regionalPoint), CheckMode::DigitsAndPoint)) {
        // The total shows "0" until the entry is put right; bars and colour stay as they are.
        result.accepted = false;
        result.hourText = entry;
        result.totalText = QStringLiteral("0");
        result.refusal = Refusal {RefusalReason::DigitsAndPoint};
        return result;
    }
    entry = withDecimalPoint(entry, regionalPoint);

    if (entry.isEmpty())
        entry = QStringLiteral("0");
    const double hours = leadingNumber(entry);
    if (hours > kHoursPerDay || hours < 0)
        result.accepted = false;

    QString total = dayTotalText(texts);
    // A day over 24 hours takes back this box's entry, but only when the entry raised its hours:
    // a loaded project may already hold more than a day in other boxes, and refusing every entry
    // here would trap the focus in this box for good.
    const bool raised = hours > leadingNumber(rememberedText);
    if (leadingNumber(total) > kHoursPerDay && (!result.accepted || raised)) {
        result.accepted = false;
        entry = rememberedText;
        total = dayTotalText(texts);
        if (entry.isEmpty())
            entry = QStringLiteral("0");
    }
    if (!result.accepted)
        result.refusal = Refusal {RefusalReason::DayOver24Hours, kHoursPerDay};

    result.hourText = entry;
    result.totalText = total;
    result.bar = barForHours(entry);
    result.look = isFullDay(total) ? TotalLook::FullDay : TotalLook::NotFullDay;
    return result;
}

} // namespace zorvane
