#pragma once
#include <string>
#include <vector>

// An exclusive lock on directories, held while it lives, that every program
// of the suite takes before it puts files that belong together under their
// names there; a second run into the same directory waits for it. The lock
// goes with the process, so a killed run leaves none. A directory that
// cannot be opened is not locked.
//
// The wait is bounded: when another process holds a directory, the wait note
// (if the program set one) hears which directory and which process; when it
// is still held after the wait, the lock lets go of every directory it took
// and tells so by Held(). It never ends the program: the caller decides.
class DirectoryLock {
public:
  static constexpr int kLockWaitSeconds = 10;

  // Native directory paths with their slash; an empty one is the current
  // directory. Taken in sorted order, so two runs never wait on each other.
  explicit DirectoryLock(std::vector<std::string> directories);
  ~DirectoryLock();
  DirectoryLock(const DirectoryLock &) = delete;
  DirectoryLock &operator=(const DirectoryLock &) = delete;

  // True when a directory stayed held for the whole wait: none is locked.
  bool Held() const { return !heldFolder_.empty(); }
  // That directory by its full path with its slash, and its holder as
  // LockHolder names it; empty when none stayed held.
  const std::string &HeldFolder() const { return heldFolder_; }
  const std::string &Holder() const { return holder_; }

private:
  void Release();
  std::vector<int> descriptors_;
  std::string heldFolder_;
  std::string holder_;
};

// What a lock hears once, when it first finds a directory held and starts
// to wait: the directory's full path with its slash, its holder and the
// wait in milliseconds. Null (the start) for nothing.
using LockWaitNote = void (*)(const std::string &folder, const std::string &holder,
                              int milliseconds);
void SetLockWaitNote(LockWaitNote note);

// The wait in milliseconds before a lock gives up; tests shorten it, 0
// restores kLockWaitSeconds.
void SetLockWaitForTesting(int milliseconds);

// "process <pid> (<name>)" for a live process that holds the flock on the
// open directory (the one that took it may have ended, its heirs holding
// it), or "a process the system does not name" when none can be seen.
std::string LockHolder(int fd);
