#pragma once
#include <ctime>
#include <string>

// The clock of the run; tests fix it so that date texts are repeatable.
std::time_t ClockNow();
void SetFixedClock(std::time_t t);
void ClearFixedClock();

// asctime layout in the C locale with a zero-padded day and a line end:
// "Fri Jan 02 02:03:55 2026\n".
std::string AsctimeText(std::time_t t);
