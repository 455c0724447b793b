#pragma once

namespace tolvek {

// The verdict texts the checks write and the report compares.
inline constexpr const char kPass[] = "PASS";
inline constexpr const char kFail[] = "FAIL";

inline const char *Verdict(const bool passed) { return passed ? kPass : kFail; }

} // namespace tolvek
