#pragma once
#include <string>
#include <vector>

// An exclusive lock on directories, held while it lives, that every program
// of the suite takes before it puts files that belong together under their
// names there; a second run into the same directory waits for it. The lock
// goes with the process, so a killed run leaves none. A directory that
// cannot be opened is not locked.
//
// The wait is bounded: when another process holds a directory, the console
// and the log say which directory and which process; when it is still held
// after kLockWaitSeconds the program stops with exit code 1, before it has
// changed anything there.
class DirectoryLock {
public:
  static constexpr int kLockWaitSeconds = 10;

  // Native directory paths with their slash; an empty one is the current
  // directory. Taken in sorted order, so two runs never wait on each other.
  explicit DirectoryLock(std::vector<std::string> directories);
  ~DirectoryLock();
  DirectoryLock(const DirectoryLock &) = delete;
  DirectoryLock &operator=(const DirectoryLock &) = delete;

private:
  std::vector<int> descriptors_;
};

// The wait in milliseconds before the stop; tests shorten it, 0 restores
// kLockWaitSeconds.
void SetLockWaitForTesting(int milliseconds);

// "process <pid> (<name>)" for the process that holds the flock on the open
// directory, or "another process" when the system does not tell.
std::string LockHolder(int fd);
