#pragma once

// The flow levels of the duty cycle and of the power curves: 0 %, 10 %, ..., 100 % of full flow.

namespace zorvane {

inline constexpr int kFlowLevels = 11; // 0 %, 10 %, ..., 100 % flow
inline constexpr int kFlowStepPercent = 10; // between neighbouring flow levels

} // namespace zorvane
