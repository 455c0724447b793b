#pragma once
#include <sys/stat.h>
#include <sys/types.h>

#include <string>

// The words in which a folder's lock names what holds it.

// The holder named by a lock file's text "<pid>@<host>": "process <pid>
// (<name>) on <host>"; a text of any other form names no process.
std::string LockHolderOfText(const std::string &text);

// A file at the lock's name that the programs do not take as their lock:
// its path, its owner, why it is not taken and how the user frees the
// folder of it.
std::string RefusedLockFileText(const std::string &path, const struct stat &status,
                                const std::string &fault);

// The running user's lock file that other users could open until this run
// made it 0600, held by a process that may have opened it before.
std::string OpenedLockFileText(const std::string &path);
