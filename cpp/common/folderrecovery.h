#pragma once
#include <string>

// Settles what ended runs left in the folder of the file at the program
// path, before the program reads or writes a set of files there: every
// commit record found is finished (or undone where it cannot be finished),
// and the temporaries of processes that no longer exist are removed; the
// log and the console say what was done. It takes the folder's lock for
// that, so it waits for, or stops on, a run that holds the folder.
void RecoverFolderOf(const std::string &path);
