#pragma once

// The SERVICE-STRATEGY numbers of a zone (set by its initialisation) that the
// energy steps compare: 1 and 2 heated with natural or mechanical ventilation,
// 3 air-conditioned, 4 unconditioned, 5 and 6 mixed mode.
inline constexpr int kFirstStrategy = 1;
inline constexpr int kAirConditionedStrategy = 3;
inline constexpr int kUnconditionedStrategy = 4;
inline constexpr int kLastStrategy = 6;
