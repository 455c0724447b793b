#pragma once
#include <sys/stat.h>
#include <sys/types.h>

// The system calls by which the files layer examines what it finds in a
// folder (a record, a temporary, a lock file, the process that left one).
// A unit test may put ones that fail, to show that a check that cannot be
// made is never taken as an answer.
struct ExamineCalls {
  int (*openat)(int directory, const char *name, int flags, mode_t mode);
  int (*fstat)(int fd, struct stat *status);
  int (*fstatat)(int directory, const char *name, struct stat *status, int flags);
  ssize_t (*read)(int fd, void *buffer, size_t size);
  int (*kill)(pid_t pid, int signal);
  int (*flock)(int fd, int operation);
};

// The calls in force: the system's, unless a test set others.
const ExamineCalls &Examine();
// The system's own calls, for a test to start from.
ExamineCalls SystemExamineCalls();
// Null restores the system's.
void SetExamineCallsForTesting(const ExamineCalls *calls);
