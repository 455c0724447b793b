#pragma once
#include <sys/types.h>

#include <string>

// Names of the files a process keeps beside its outputs while it writes and
// commits them: ".~<pid>-<n><ending>" in the directory given (with its
// slash, or empty for the current directory), n counting up in the process,
// so that the owner of a leftover is known by its name.
std::string ProcessFileName(const std::string &directory, const char *ending);

// The process of a file name made by ProcessFileName with this ending (the
// name without its directory); false for any other name.
bool ProcessOfFileName(const std::string &name, const char *ending, pid_t &pid);

// True while a process with this number exists.
bool ProcessAlive(pid_t pid);
