#include "dirlock.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>

#include "lockholder.h"
#include "ownfile.h"
#include "pendingfiles.h"
#include "runfolder.h"
#include "tempname.h"

namespace {

constexpr int kPollMilliseconds = 50;
constexpr std::size_t kMaxLockText = 512;
int lockWaitMilliseconds = DirectoryLock::kLockWaitSeconds * 1000;
LockWaitNote waitNote = nullptr;
LocklessNote locklessNote = nullptr;

long long NowMilliseconds() {
  struct timespec now {};
  ::clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<long long>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

// Runs that meet at a lock poll out of step, so that none of them keeps
// meeting another.
void Wait() {
  struct timespec pause {};
  pause.tv_nsec = static_cast<long>(kPollMilliseconds + ::getpid() % kPollMilliseconds) * 1000000;
  ::nanosleep(&pause, nullptr);
}

// The directory as the user knows it: its full path where it can be found.
std::string Shown(const std::string &directory) {
  char *const resolved = ::realpath(directory.empty() ? "." : directory.c_str(), nullptr);
  if (resolved == nullptr)
    return directory.empty() ? "./" : directory;
  std::string shown(resolved);
  std::free(resolved);
  return shown == "/" ? shown : shown + "/";
}

bool SameFile(const struct stat &a, const struct stat &b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// True while the open file is the one at the name in the folder.
bool StillAtName(int folder, const std::string &name, int fd) {
  struct stat held {
  }, named{};
  return ::fstat(fd, &held) == 0 &&
         ::fstatat(folder, name.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 && SameFile(held, named);
}

std::string ReadLockText(int fd) {
  char text[kMaxLockText];
  const ssize_t got = ::pread(fd, text, sizeof text, 0);
  return got > 0 ? std::string(text, static_cast<std::size_t>(got)) : std::string();
}

int WriteLockText(int fd) {
  const std::string text = std::to_string(::getpid()) + "@" + ThisHost() + "\n";
  if (::ftruncate(fd, 0) != 0)
    return errno;
  const ssize_t put = ::pwrite(fd, text.data(), text.size(), 0);
  if (put < 0)
    return errno;
  return static_cast<std::size_t>(put) == text.size() ? 0 : EIO;
}

bool NoLocks(int error) { return error == ENOLCK || error == EOPNOTSUPP; }

// The outcome of one attempt at a folder's lock.
struct Attempt {
  enum class Outcome {
    kTaken,    // the lock file is held
    kLockless, // its file system has no locks: the file is kept, unlocked
    kHeld,     // another holds it: holder says who
    kFailed,   // error at the file name
    kAgain,    // the name changed meanwhile (or a signal came): try at once
  };
  Outcome outcome;
  int fd = -1;
  std::string name;
  std::string holder;
  int error = 0;
};

Attempt TakenAt(int fd, const std::string &name) {
  return {Attempt::Outcome::kTaken, fd, name, "", 0};
}
Attempt Held(const std::string &holder) { return {Attempt::Outcome::kHeld, -1, "", holder, 0}; }
Attempt Failed(const std::string &name, int error) {
  return {Attempt::Outcome::kFailed, -1, name, "", error};
}
Attempt Again() { return {Attempt::Outcome::kAgain, -1, "", "", 0}; }

// A file of this run's making at the name: it goes (only while it is still
// the one there) and its descriptor is closed.
void Drop(int folder, const std::string &name, int fd) {
  if (StillAtName(folder, name, fd))
    ::unlinkat(folder, name.c_str(), 0);
  ::close(fd);
}

// One attempt at the lock name that all users share, in a folder where
// users may replace each other's files. `madePrivate` is the lock file
// this run found open to other users and made 0600: while it stays at the
// name, it is never named by its text.
Attempt SharedNameAttempt(int folder, const std::string &path, struct stat &madePrivate) {
  const std::string name = DirectoryLock::kLockFileName;
  const OwnFile found = OpenOwnFile(folder, name, O_RDWR | O_CREAT | O_NOCTTY, 0600);
  switch (found.result) {
  case OwnFile::kAbsent: // it went meanwhile
    return Again();
  case OwnFile::kCheckFailed:
    return found.error == EINTR ? Again() : Failed(name, found.error);
  case OwnFile::kNotOwn:
    return Held(RefusedLockFileText(path, found.status, found.Fault()));
  case OwnFile::kOwn:
    break;
  }
  const int fd = found.fd;
  const struct stat &status = found.status;
  // A lock file that others could read: no one opens it from now on.
  if ((status.st_mode & 07777) != 0600) {
    if ((status.st_mode & 077) != 0)
      madePrivate = status;
    if (::fchmod(fd, 0600) != 0) {
      const int error = errno;
      ::close(fd);
      return Failed(name, error);
    }
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
    // The file may have been removed, or another put at the name, since it
    // was opened: the lock holds only on the file at the name.
    if (!StillAtName(folder, name, fd)) {
      ::close(fd);
      return Again();
    }
    const int error = WriteLockText(fd);
    if (error != 0) {
      Drop(folder, name, fd);
      return Failed(name, error);
    }
    return TakenAt(fd, name);
  }
  const int error = errno;
  if (NoLocks(error))
    return {Attempt::Outcome::kLockless, fd, name, "", error};
  if (error != EWOULDBLOCK) {
    ::close(fd);
    return error == EINTR ? Again() : Failed(name, error);
  }
  const std::string holder =
      SameFile(status, madePrivate) ? OpenedLockFileText(path) : LockHolderOfText(ReadLockText(fd));
  ::close(fd);
  return Held(holder);
}

// What the lock files of the running user's other runs in a folder give:
// an error at one of them, or the holder of the first one that is held.
struct OtherRuns {
  std::string failedName;
  int error = 0;
  std::string holder;
};

// One lock file of the running user's name form (not this run's own):
// its holder when a run holds it, empty when none does (one that a run of
// this machine left and that has ended goes). False with the error when it
// cannot be told.
bool LookAtOwnLock(int folder, const std::string &name, const std::string &path,
                   std::string &holder, int &error) {
  // Another user's file, or one no run makes (every run's file is 0600 from
  // its making): no run of this user holds it. It is not opened.
  struct stat named {};
  if (::fstatat(folder, name.c_str(), &named, AT_SYMLINK_NOFOLLOW) != 0) {
    error = errno;
    return error == ENOENT; // it went meanwhile
  }
  if (BrokenOwnFileRule(named) != OwnFileRule::kNone || (named.st_mode & 077) != 0)
    return true;
  const OwnFile found = OpenOwnFile(folder, name, O_RDONLY | O_NOCTTY);
  switch (found.result) {
  case OwnFile::kAbsent:
    return true;
  case OwnFile::kCheckFailed:
    error = found.error;
    return false;
  case OwnFile::kNotOwn:
    if (found.rule == OwnFileRule::kNoAccess)
      holder = RefusedLockFileText(path + name, found.status, found.Fault());
    return true; // another file took the name meanwhile
  case OwnFile::kOwn:
    break;
  }
  const int fd = found.fd;
  int locked;
  while ((locked = ::flock(fd, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {
  }
  if (locked != 0) {
    error = errno;
    if (error == EWOULDBLOCK)
      holder = LockHolderOfText(ReadLockText(fd));
    ::close(fd);
    return error == EWOULDBLOCK;
  }
  pid_t pid = 0;
  std::string host;
  if (ProcessOfFileName(name, DirectoryLock::kOwnLockEnding, pid, host) && host == ThisHost() &&
      !ProcessAlive(pid) && StillAtName(folder, name, fd))
    ::unlinkat(folder, name.c_str(), 0);
  ::close(fd); // lets go of the look's own lock
  return true;
}

OtherRuns LookAtOtherRuns(int folder, const std::string &own, const std::string &path) {
  OtherRuns found;
  const int listed = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  DIR *const listing = listed < 0 ? nullptr : ::fdopendir(listed);
  if (listing == nullptr) {
    found.failedName = ".";
    found.error = errno;
    if (listed >= 0)
      ::close(listed);
    return found;
  }
  std::vector<std::string> names;
  for (;;) {
    errno = 0;
    const dirent *const entry = ::readdir(listing);
    if (entry == nullptr)
      break;
    pid_t pid = 0;
    std::string host;
    if (entry->d_name != own &&
        ProcessOfFileName(entry->d_name, DirectoryLock::kOwnLockEnding, pid, host))
      names.emplace_back(entry->d_name);
  }
  const int listError = errno;
  ::closedir(listing);
  if (listError != 0) {
    found.failedName = ".";
    found.error = listError;
    return found;
  }
  std::sort(names.begin(), names.end());
  for (const std::string &name : names) {
    int error = 0;
    std::string holder;
    if (!LookAtOwnLock(folder, name, path, holder, error)) {
      found.failedName = name;
      found.error = error;
      return found;
    }
    if (found.holder.empty())
      found.holder = holder;
  }
  return found;
}

// One attempt at a lock of the running user's own in a sticky folder, where
// no user may replace another's files: this run's own lock file, under a
// name no other file has, taken, and then no lock file of another run of
// the user held. No file another user puts in the folder is ever opened.
Attempt OwnNameAttempt(int folder, const std::string &path) {
  std::string name;
  const int fd = CreateProcessFile(folder, DirectoryLock::kOwnLockEnding, 0600, name);
  if (fd < 0)
    return errno == EINTR ? Again() : Failed(name, errno);
  if (::fchmod(fd, 0600) != 0) {
    const int error = errno;
    Drop(folder, name, fd);
    return Failed(name, error);
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int error = errno;
    if (NoLocks(error))
      return {Attempt::Outcome::kLockless, fd, name, "", error};
    Drop(folder, name, fd);
    // Another run of the user looks at it now.
    if (error == EWOULDBLOCK)
      return Held("another run of the user " + UserText(::geteuid()));
    return error == EINTR ? Again() : Failed(name, error);
  }
  const int error = WriteLockText(fd);
  if (error != 0) {
    Drop(folder, name, fd);
    return Failed(name, error);
  }
  const OtherRuns others = LookAtOtherRuns(folder, name, path);
  if (others.error == 0 && others.holder.empty())
    return TakenAt(fd, name);
  Drop(folder, name, fd);
  return others.error != 0 ? Failed(others.failedName, others.error) : Held(others.holder);
}

} // namespace

void SetLockWaitNote(const LockWaitNote note) { waitNote = note; }

void SetLocklessNote(const LocklessNote note) { locklessNote = note; }

void SetLockWaitForTesting(int milliseconds) {
  lockWaitMilliseconds = milliseconds > 0 ? milliseconds : DirectoryLock::kLockWaitSeconds * 1000;
}

DirectoryLock::DirectoryLock(std::vector<std::string> directories) {
  for (std::string &directory : directories)
    if (directory.empty())
      directory = "./";
  std::sort(directories.begin(), directories.end());
  directories.erase(std::unique(directories.begin(), directories.end()), directories.end());
  for (const std::string &directory : directories)
    if (Take(directory) != 0) {
      Release();
      return;
    }
}

int DirectoryLock::Take(const std::string &directory) {
  const int folder = OpenRunFolder(directory);
  if (folder < 0)
    return 0;
  const std::string shown = Shown(directory);
  const auto fail = [&](const std::string &name, int error) {
    ::close(folder);
    failedFile_ = shown + (name == "." ? "" : name);
    error_ = error;
    return -1;
  };
  // A folder in which the user may make no file: no run of that user writes
  // there.
  if (::faccessat(folder, ".", W_OK | X_OK, AT_EACCESS) != 0) {
    if (errno == EACCES || errno == EPERM || errno == EROFS) {
      ::close(folder);
      return 0;
    }
    return fail(".", errno);
  }
  struct stat status {};
  if (::fstat(folder, &status) != 0)
    return fail(".", errno);
  const bool sticky = (status.st_mode & S_ISVTX) != 0;
  struct stat madePrivate {};
  const long long deadline = NowMilliseconds() + lockWaitMilliseconds;
  bool told = false;
  for (;;) {
    const Attempt attempt = sticky ? OwnNameAttempt(folder, shown)
                                   : SharedNameAttempt(folder, shown + kLockFileName, madePrivate);
    switch (attempt.outcome) {
    case Attempt::Outcome::kAgain:
      continue;
    case Attempt::Outcome::kFailed:
      return fail(attempt.name, attempt.error);
    case Attempt::Outcome::kLockless:
      if (locklessNote != nullptr)
        locklessNote(shown, attempt.error);
      Keep(folder, attempt.fd, attempt.name); // not locked, its file removed with the rest
      return 0;
    case Attempt::Outcome::kTaken:
      Keep(folder, attempt.fd, attempt.name);
      return 0;
    case Attempt::Outcome::kHeld:
      break;
    }
    if (!told && waitNote != nullptr)
      waitNote(shown, attempt.holder, lockWaitMilliseconds);
    told = true;
    if (NowMilliseconds() >= deadline) {
      heldFolder_ = shown;
      holder_ = attempt.holder;
      ::close(folder);
      return 1;
    }
    Wait();
  }
}

// A run that ends while it holds the lock (a stop, SIGTERM, SIGINT) takes
// the file with it, as it does its temporaries.
void DirectoryLock::Keep(int folder, int fd, const std::string &name) {
  AddPendingFile(folder, name);
  taken_.push_back({folder, fd, name});
}

DirectoryLock::~DirectoryLock() { Release(); }

void DirectoryLock::Release() {
  for (const Taken &taken : taken_) {
    // The file goes while it is still locked, and only when it is still the
    // one at the name.
    if (StillAtName(taken.directory, taken.name, taken.fd))
      ::unlinkat(taken.directory, taken.name.c_str(), 0);
    ForgetPendingFile(taken.directory, taken.name);
    ::close(taken.fd); // releases the lock
    ::close(taken.directory);
  }
  taken_.clear();
}
