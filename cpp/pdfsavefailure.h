#pragma once
#include <string>

// The last act of a report that could not be written: on standard output only
// a line end, the message and three line ends; the console pause when asked
// for; then the program ends with exit code 1, so that nothing after the
// report is written and the run is not taken for a complete one.
[[noreturn]] void EndFailedSave(const std::string &message, bool pause);
