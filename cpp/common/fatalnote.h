#pragma once
#include <string>

// A note that the next fatal stop hands its message to, after the console and
// before the log file (the store adds the stop to its input's error file);
// null for none. A stop inside the note does not call it again.
void SetFatalStopNote(void (*note)(const std::string &message));
