#include "dirlock.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fstream>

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

void Wait(int milliseconds) {
  struct timespec pause {};
  pause.tv_nsec = static_cast<long>(milliseconds) * 1000000;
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

std::string UserName(uid_t uid) {
  struct passwd entry {};
  struct passwd *found = nullptr;
  char buffer[1024];
  const std::string number = "uid " + std::to_string(uid);
  if (::getpwuid_r(uid, &entry, buffer, sizeof buffer, &found) != 0 || found == nullptr)
    return number;
  return std::string(found->pw_name) + " (" + number + ")";
}

// Why the file at the lock's name is not the running user's lock file; empty
// when it is one.
std::string StrangerFault(const struct stat &status) {
  if (S_ISLNK(status.st_mode))
    return "it is a link";
  if (!S_ISREG(status.st_mode))
    return "it is not a plain file";
  if (status.st_uid != ::geteuid())
    return "it belongs to another user";
  if (status.st_nlink != 1)
    return "it has " + std::to_string(status.st_nlink) + " links";
  if ((status.st_mode & (S_IWGRP | S_IWOTH)) != 0)
    return "other users may write it";
  return "";
}

// The holder of a lock's name that the programs never take as their lock.
std::string StrangerText(const std::string &path, const struct stat &status,
                         const std::string &fault) {
  return "the file " + path + " of the user " + UserName(status.st_uid) +
         ", which the programs do not take as their lock (" + fault +
         ": its owner or the folder's owner may remove it)";
}

bool SameFile(const struct stat &a, const struct stat &b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

std::string ProcessName(long pid) {
  std::ifstream comm("/proc/" + std::to_string(pid) + "/comm");
  std::string name;
  std::getline(comm, name);
  return name;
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

// The holder named by a lock file's text "<pid>@<host>", as Holder() gives
// it; a text of any other form names no process.
std::string LockHolderOfText(const std::string &text) {
  const std::size_t at = text.find('@');
  const std::size_t end = text.find('\n');
  const std::string number = text.substr(0, at);
  if (at == std::string::npos || end == std::string::npos || end != text.size() - 1 ||
      end == at + 1 || number.empty() || number.size() > 9 || number.front() == '0' ||
      number.find_first_not_of("0123456789") != std::string::npos)
    return "a process that has not named itself in the lock file";
  std::string host = text.substr(at + 1, end - at - 1);
  for (char &c : host)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
      c = '?';
  const long pid = std::atol(number.c_str());
  std::string named = "process " + number;
  if (host == ThisHost()) {
    const bool alive = ProcessAlive(static_cast<pid_t>(pid));
    const std::string name = alive ? ProcessName(pid) : "";
    if (!name.empty())
      named += " (" + name + ")";
    else if (!alive)
      return named + " on " + host +
             ", which has ended (a process it started still holds the lock)";
  }
  return named + " on " + host;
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
  const std::string path = Shown(directory) + kLockFileName;
  const long long deadline = NowMilliseconds() + lockWaitMilliseconds;
  bool told = false;
  const auto fail = [&](int error) {
    ::close(folder);
    failedFile_ = path;
    error_ = error;
    return -1;
  };
  for (;;) {
    std::string holder;
    const int fd = ::openat(folder, kLockFileName,
                            O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    const int openError = errno;
    if (fd < 0 && openError == EINTR)
      continue;
    // What is at the name matters only when it could not be opened.
    struct stat status {
    }, named{};
    const bool found = fd < 0 && ::fstatat(folder, kLockFileName, &named, AT_SYMLINK_NOFOLLOW) == 0;
    if (fd < 0 && !found && (openError == EACCES || openError == EPERM || openError == EROFS)) {
      ::close(folder); // no file can be made here: no run of this user writes here
      return 0;
    }
    const bool refused = openError == EACCES || openError == EPERM;
    if (fd < 0 && (!found || (StrangerFault(named).empty() && !refused)))
      return fail(openError);
    if (fd >= 0 && ::fstat(fd, &status) != 0) {
      const int error = errno;
      ::close(fd);
      return fail(error);
    }
    const std::string fault = StrangerFault(fd < 0 ? named : status);
    if (fd < 0 || !fault.empty()) {
      holder = StrangerText(path, fd < 0 ? named : status,
                            fault.empty() ? "the running user may not open it" : fault);
      if (fd >= 0)
        ::close(fd);
    } else if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
      // The file may have been removed, or another put at the name, since
      // it was opened: the lock holds only on the file at the name.
      const bool still = ::fstatat(folder, kLockFileName, &named, AT_SYMLINK_NOFOLLOW) == 0;
      if (!still || !SameFile(status, named)) {
        ::close(fd);
        continue;
      }
      const int error = WriteLockText(fd);
      if (error != 0) {
        ::unlinkat(folder, kLockFileName, 0);
        ::close(fd);
        return fail(error);
      }
      Keep(folder, fd);
      return 0;
    } else if (errno == EINTR) {
      ::close(fd);
      continue;
    } else if (errno == ENOLCK || errno == EOPNOTSUPP) {
      const int error = errno;
      if (locklessNote != nullptr)
        locklessNote(Shown(directory), error);
      Keep(folder, fd); // not locked, its file removed with the rest
      return 0;
    } else if (errno != EWOULDBLOCK) {
      const int error = errno;
      ::close(fd);
      return fail(error);
    } else {
      holder = LockHolderOfText(ReadLockText(fd));
      ::close(fd);
    }
    if (!told && waitNote != nullptr)
      waitNote(Shown(directory), holder, lockWaitMilliseconds);
    told = true;
    if (NowMilliseconds() >= deadline) {
      heldFolder_ = Shown(directory);
      holder_ = holder;
      ::close(folder);
      return 1;
    }
    Wait(kPollMilliseconds);
  }
}

// A run that ends while it holds the lock (a stop, SIGTERM, SIGINT) takes
// the file with it, as it does its temporaries.
void DirectoryLock::Keep(int folder, int fd) {
  AddPendingFile(folder, kLockFileName);
  taken_.push_back({folder, fd});
}

DirectoryLock::~DirectoryLock() { Release(); }

void DirectoryLock::Release() {
  for (const Taken &taken : taken_) {
    // The file goes while it is still locked, and only when it is still the
    // one at the name.
    struct stat held {
    }, named{};
    if (::fstat(taken.fd, &held) == 0 &&
        ::fstatat(taken.directory, kLockFileName, &named, AT_SYMLINK_NOFOLLOW) == 0 &&
        SameFile(held, named))
      ::unlinkat(taken.directory, kLockFileName, 0);
    ForgetPendingFile(taken.directory, kLockFileName);
    ::close(taken.fd); // releases the lock
    ::close(taken.directory);
  }
  taken_.clear();
}
