#pragma once
#include <string>

// Settles what ended runs left in the folder of the file at the program
// path, before the program reads or writes a set of files there: every
// commit record of the user's own ended runs on this host is finished, and
// the user's temporaries of ended processes on this host that no unfinished
// record names are removed; any other record, and a file at such a
// temporary's name that is not the user's own, is left as it was and named.
// The log and the console say what was done and how many commits were
// settled. A record that cannot be finished stops the run (exit code 1)
// before it writes, as the names it holds must not take newer files. It
// takes the folder's lock for that, so it waits for, or stops on, a run that
// holds the folder.
void RecoverFolderOf(const std::string &path);
