#pragma once

// One figure of an outcome: a finite number, or why there is none. The calculation and the
// analysis carry their figures this way beside the texts they show, so that nothing downstream
// reads a shown text back; figure_text.h writes them.

#include <optional>

namespace zorvane {

enum class FigureState {
    Number,
    NotApplicable, // no such value exists (shown "N/A")
    Error, // the arithmetic overflowed or has no finite answer (shown "ERR")
};

struct Figure
{
    FigureState state = FigureState::Error;
    double value = 0.0; // meaningful only for a Number

    // A Number when value is finite, else an Error.
    static Figure of(double value);
    // A Number for a finite value, an Error for none or one that is not finite.
    static Figure of(std::optional<double> value);
    static Figure notApplicable() { return {FigureState::NotApplicable, 0.0}; }
    static Figure error() { return {}; }

    bool isNumber() const { return state == FigureState::Number; }
    std::optional<double> number() const;

    bool operator==(const Figure &) const = default;
};

} // namespace zorvane
