#pragma once
#include <sys/types.h>

#include <string>
#include <vector>

// An exclusive lock on directories, held while it lives, that every program
// of the suite takes before it puts files that belong together under their
// names there; a second run into the same directory waits for it.
//
// The lock is a flock on a file in the directory, made 0600 and opened
// without following a link, relative to the run's one descriptor of the
// directory (runfolder.h), and taken only when it is a plain file of the
// running user with one link that no one else may write. The holder writes
// "<pid>@<host>" into it, which names it to a run that waits; it removes the
// file when it lets go. The flock goes with the process, so a killed run
// leaves at most the file. Which file depends on the directory:
//  - Where users may replace each other's files (no sticky bit), runs of
//    every user keep apart on the one name kLockFileName. A file at that
//    name that is not the user's own lock file is never opened: it holds
//    the directory as a run would, named with its owner and how to remove
//    it (the directory lets the user). A file of the user's own that others
//    could read is made 0600 and taken; when a process holds it meanwhile,
//    the words say that one of any user that opened it before may.
//  - In a sticky directory, where no user may replace another's files, each
//    run makes a lock file of its own ".~<pid>-<n>@<host>" kOwnLockEnding,
//    under a name that nothing has, takes it, and then holds the directory
//    only when no lock file of another run of the same user there is held
//    (it looks at each with a flock of its own, and removes one that an
//    ended run of this machine left); when one is, it lets its own go and
//    waits. Runs of one user so keep apart, while no file of another user
//    (at any name) and no run of another user ever holds them.
// So a user who may only read the directory can never hold it. A directory
// that cannot be opened, or in which the running user may make no file, is
// not locked (no run of that user writes there); one whose file system has
// no locks is not locked either, and the lock-less note hears of it.
//
// The wait is bounded: when another process holds a directory, the wait note
// (if the program set one) hears which directory and which process; when it
// is still held after the wait, the lock lets go of every directory it took
// and tells so by Held(). Any other error of the lock (also one of a look at
// another run's lock file) lets go of them all too, and Failed() tells it.
// It never ends the program: the caller decides.
class DirectoryLock {
public:
  static constexpr int kLockWaitSeconds = 10;
  static constexpr const char *kLockFileName = ".~korval.lock";
  static constexpr const char *kOwnLockEnding = ".lock";

  // Native directory paths with their slash; an empty one is the current
  // directory. Taken in sorted order, so two runs never wait on each other.
  explicit DirectoryLock(std::vector<std::string> directories);
  ~DirectoryLock();
  DirectoryLock(const DirectoryLock &) = delete;
  DirectoryLock &operator=(const DirectoryLock &) = delete;

  // True when a directory stayed held for the whole wait: none is locked.
  bool Held() const { return !heldFolder_.empty(); }
  // That directory by its full path with its slash, and its holder: "process
  // <pid> (<name>) on <host>", or the file at the lock's name that is not
  // taken, with its owner and its remedy (lockholder.h); empty when none
  // stayed held.
  const std::string &HeldFolder() const { return heldFolder_; }
  const std::string &Holder() const { return holder_; }

  // True when the lock file could not be made, opened or locked for another
  // cause than a holder: none is locked. The lock file by its full path, and
  // the system's error number (the directory's own path for an error of the
  // directory).
  bool Failed() const { return error_ != 0; }
  const std::string &FailedFile() const { return failedFile_; }
  int Error() const { return error_; }

private:
  struct Taken {
    int directory;
    int fd;
    std::string name;
  };
  // One attempt after another until the directory is locked (or found not
  // lockable): 0; 1 when it stayed held for the wait, -1 on an error.
  int Take(const std::string &directory);
  void Keep(int folder, int fd, const std::string &name);
  void Release();
  std::vector<Taken> taken_;
  std::string heldFolder_;
  std::string holder_;
  std::string failedFile_;
  int error_ = 0;
};

// What a lock hears once, when it first finds a directory held and starts
// to wait: the directory's full path with its slash, its holder and the
// wait in milliseconds. Null (the start) for nothing.
using LockWaitNote = void (*)(const std::string &folder, const std::string &holder,
                              int milliseconds);
void SetLockWaitNote(LockWaitNote note);

// What a lock hears of a directory whose file system has no locks: its full
// path with its slash and the system's error number. Null for nothing.
using LocklessNote = void (*)(const std::string &folder, int error);
void SetLocklessNote(LocklessNote note);

// The wait in milliseconds before a lock gives up; tests shorten it, 0
// restores kLockWaitSeconds.
void SetLockWaitForTesting(int milliseconds);
