#pragma once

// Marker values that stand in the store, the libraries and the definitions for
// "no value". All three programs compare with these names and no literal; a
// new marker goes here, with its meaning in one line.

// A library value, table or cell that is not there; a user value not given (the
// definitions' default of the "-USER" activity keywords); a result that cannot be computed.
inline constexpr int kMissingValue = -5555;
// No limit or count in a definitions line; an input value not given (its default).
inline constexpr int kNotGiven = -6666;
// A month without a heating or cooling set point.
inline constexpr int kNoSetPoint = -9999;
// No code id or keyword id; a guide value that does not apply.
inline constexpr int kNoCode = -1111;
// A compliance-guide cell of a criterion without a standard: the criterion passes.
inline constexpr int kNoStandard = -9999;
// A month's time constant, gain-to-loss ratio or utilisation parameter that has
// no value: no heat transfer, no losses or no gains.
inline constexpr int kUndefined = -1;

// kMissingValue as the text of a library cell, a list element or a path.
inline constexpr char kMissingValueText[] = "-5555";
// The text of a keyword or list element that holds no text: one blank.
inline constexpr char kBlankText[] = " ";
