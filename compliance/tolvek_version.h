#pragma once

namespace tolvek {

// Edition of the compliance program, in the usage text and the run header.
inline constexpr const char *kTolvekVersion = "v5.6.a.0";

} // namespace tolvek
