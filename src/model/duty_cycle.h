#pragma once

// The daily duty cycle: eleven hour boxes, their day total and one bar per box.
//
// Everything here works on texts, the way the screen holds the values: an hour box's value is
// leadingNumber() of its text, and the total is written with numberText(). The bar geometry is in
// twips relative to the duty-cycle frame, with top and height as 32-bit floats, as the bars keep
// them. The screen calls these functions from its focus and leave handlers and draws the result.

#include "model/entry_checks.h"
#include "model/project_record.h"

#include <QString>

#include <array>
#include <optional>

namespace zorvane {

using HourTexts = std::array<QString, kFlowLevels>;

inline constexpr double kHoursPerDay = 24;
// The bars' own scale: a full day is 3855 twips tall and stands on y 4575. The grid lines use a
// different scale (480 twips per 3 hours from y 4560), which meets the bars at 24 hours only.
inline constexpr float kBarTwipsPerDay = 3855;
inline constexpr float kBarBaseTwips = 4575;
inline constexpr float kMinBarHeightTwips = 30;
// Before its first check a bar sits 5 twips higher than an empty bar drawn by a check.
inline constexpr float kInitialBarTopTwips = 4540;

struct BarGeometry
{
    float topTwips;
    float heightTwips;
    bool operator==(const BarGeometry &) const = default;
};

// The bar every box shows when the screen loads.
inline constexpr BarGeometry kInitialBar {kInitialBarTopTwips, kMinBarHeightTwips};

// The bar for an hour text: at least kMinBarHeightTwips tall. Hours far beyond a day (only a
// loaded file can hold them) stop at the frame's top edge, which hides anything higher anyway.
BarGeometry barForHours(const QString &hourText);

// The day total as the screen writes it: a running sum, each step written with numberText() and
// read back, so 0.1 + 0.2 + 23.7 gives "24".
QString dayTotalText(const HourTexts &hourTexts);

// Whether a total text stands for exactly a full day (the total turns green).
bool isFullDay(const QString &totalText);

// The text a box shows once it takes the focus: a zero value ("0", "", "0.0") is emptied so the
// user types into an empty box. The result is also the remembered text of the leave check.
QString hourTextOnFocus(const QString &text);

enum class TotalLook { Unchanged, FullDay, NotFullDay };

struct HourLeave
{
    bool accepted = true;
    QString hourText; // the box's text afterwards
    QString totalText; // the total afterwards
    std::optional<BarGeometry> bar; // nothing when bars are left as they are
    TotalLook look = TotalLook::Unchanged;
    std::optional<Refusal> refusal; // why, when refused
};

// The check when the user leaves hour box index. hourTexts holds every box as it stands, the one
// being left with the user's entry; rememberedText is what that box showed once it had the focus.
// regionalPoint: the regional decimal separator, taken as "." is; an accepted entry is written
// with ".".
HourLeave leaveHourBox(const HourTexts &hourTexts, int index, const QString &rememberedText,
                       QStringView regionalPoint = u".");

} // namespace zorvane
