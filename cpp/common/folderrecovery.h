#pragma once
#include <string>

// Settles what ended runs left in the folder of the file at the program
// path, before the program reads or writes a set of files there: every
// commit record of the user's own on this host is finished (under the
// folder's lock none is mid-commit), and the user's temporaries of ended
// processes on this host that no unfinished record names are removed; any
// other record, and a file at such a temporary's name that is not the
// user's own, is left as it was and named. The log and the console say what
// was done and how many commits were settled. A record that cannot be
// finished stops the run (exit code 1) before it writes, as the names it
// holds must not take newer files; one that only another user's files keep
// back holds just its own names, and the run goes on. A record or temporary
// that cannot be examined (a read, stat or test that fails) stays with
// every file it may name, and the run stops before it writes. It takes the
// folder's lock for that, so it waits for, or stops on, a run that holds
// the folder.
void RecoverFolderOf(const std::string &path);
