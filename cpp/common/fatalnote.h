#pragma once
#include <cstddef>
#include <string>

// A note that the next fatal stop hands its message to, after the console and
// before the log file (the store adds the stop to its input's error file,
// counted as `errors` errors); null for none. A stop inside the note does not
// call it again.
void SetFatalStopNote(void (*note)(const std::string &message, std::size_t errors));

// The fatal stop with a message that holds `errors` errors (the recorded
// refusals listed with it, say): sends it, hands it to the note and ends the
// program with exit code 1.
[[noreturn]] void StopCountingErrors(const std::string &message, std::size_t errors,
                                     bool rewriteLog);
