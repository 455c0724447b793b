/*
 * Holds the table of system calls in force, which a test can swap and restore.
 */
#include "examinecalls.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

// openat is variadic, so its own address does not fit the table's four-argument pointer.
int OpenAt(int directory, const char *name, int flags, mode_t mode) {
  return ::openat(directory, name, flags, mode);
}

const ExamineCalls kSystem{OpenAt, ::fstat, ::fstatat, ::read, ::kill, ::flock};
ExamineCalls inForce = kSystem;

} // namespace

const ExamineCalls &Examine() { return inForce; }

ExamineCalls SystemExamineCalls() { return kSystem; }

void SetExamineCallsForTesting(const ExamineCalls *calls) {
  inForce = calls != nullptr ? *calls : kSystem;
}
