#pragma once
#include <string>

// Settles what ended runs left in the folder of the file at the program
// path, before the program reads or writes a set of files there: every
// commit record of the user's own ended runs is finished, and the
// temporaries of processes that no longer exist are removed; the log and the
// console say what was done and how many commits were settled. A record
// that cannot be finished stops the run (exit code 1) before it writes, as
// the names it holds must not take newer files. It takes the folder's lock
// for that, so it waits for, or stops on, a run that holds the folder.
void RecoverFolderOf(const std::string &path);
