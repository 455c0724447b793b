#pragma once
#include <string>

// Ends the program after a fatal condition: sends the message to the run log
// and console, rewrites the log file when the stop asks for it, flushes the
// standard streams and exits with code 1.
[[noreturn]] void FatalStop(const std::string &message, bool rewriteLog);
