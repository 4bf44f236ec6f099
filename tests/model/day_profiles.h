#pragma once

// Writing a day's 24 flow steps as a few spans of hours, the way one would describe a plant's day.

#include "model/day_types.h"

#include <array>
#include <initializer_list>

namespace zorvane::test {

struct StepSpan
{
    int fromHour = 0; // first hour
    int toHour = 0; // one past the last hour
    int step = 0;
};

inline std::array<int, kHoursInDay> dayProfile(std::initializer_list<StepSpan> spans)
{
    std::array<int, kHoursInDay> steps {};
    for (const StepSpan &span : spans) {
        for (int hour = span.fromHour; hour < span.toHour; ++hour)
            steps[static_cast<std::size_t>(hour)] = span.step;
    }
    return steps;
}

} // namespace zorvane::test
