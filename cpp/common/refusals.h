#pragma once
#include <cstddef>
#include <string>

// The refusals of a user's input that the reading's checks find. Each is
// recorded and the reading goes on, so that one run names every slip; after
// its checks the reading stops once, listing them all with their count. A
// fatal stop met before that lists the recorded refusals before its own
// message, in the console, the log and the error file alike.

// Records one refusal: its whole text, such as "ERROR: Keyword AREA of
// WALL [South] is 5000: ...", without line ends around it.
void RecordRefusal(const std::string &text);

// The number of refusals recorded and not yet listed.
std::size_t RecordedRefusalCount();

// The recorded refusals as the console shows them, each after an empty line,
// and forgets them; empty when none is recorded.
std::string TakeRecordedRefusals();

// Ends the run with exit code 1 when a refusal is recorded: every refusal,
// then one line with their count and what to do; nothing when none is.
void StopOnRecordedRefusals();
