#pragma once
#include <string>
#include <vector>

// An exclusive lock on directories, held while it lives, that every program
// of the suite takes before it puts files that belong together under their
// names there; a second run into the same directory waits for it. The lock
// goes with the process, so a killed run leaves none. A directory that
// cannot be opened is not locked.
class DirectoryLock {
public:
  // Native directory paths with their slash; an empty one is the current
  // directory. Taken in sorted order, so two runs never wait on each other.
  explicit DirectoryLock(std::vector<std::string> directories);
  ~DirectoryLock();
  DirectoryLock(const DirectoryLock &) = delete;
  DirectoryLock &operator=(const DirectoryLock &) = delete;

private:
  std::vector<int> descriptors_;
};
