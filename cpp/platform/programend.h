#pragma once

// Ends a completed run with the given code once every output is closed and
// committed: flushes the standard streams, removes any temporary still
// pending, and leaves the process without running destructors or exit
// handlers, so that the run's large stores are handed back to the system
// whole instead of being freed piece by piece. In a sanitizer build the
// leak check runs first (a leak ends the run with the sanitizer's exit
// code). Error paths end through FatalStop and ExitProgram instead.
[[noreturn]] void EndCompletedRun(int code);

// Ends the program with the given code after flushing the standard streams.
[[noreturn]] void ExitProgram(int code);
