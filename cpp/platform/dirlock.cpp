#include "dirlock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "common/filestop.h"
#include "common/runlog.h"
#include "fatal.h"

namespace {

constexpr int kPollMilliseconds = 50;
int lockWaitMilliseconds = DirectoryLock::kLockWaitSeconds * 1000;

long long NowMilliseconds() {
  struct timespec now {};
  ::clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<long long>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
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

// A line of /proc/locks: "1: FLOCK  ADVISORY  WRITE 1234 08:01:5678 0 EOF";
// a waiter's line has "->" after its number.
bool HolderOnLine(const std::string &line, unsigned major, unsigned minor, ino_t inode, long &pid) {
  std::istringstream in(line);
  std::string number, kind, mode, access, place;
  if (!(in >> number >> kind) || kind != "FLOCK" || !(in >> mode >> access >> pid >> place))
    return false;
  unsigned lockMajor = 0, lockMinor = 0;
  unsigned long long lockInode = 0;
  if (std::sscanf(place.c_str(), "%x:%x:%llu", &lockMajor, &lockMinor, &lockInode) != 3)
    return false;
  return lockMajor == major && lockMinor == minor && lockInode == inode;
}

void Wait(int milliseconds) {
  struct timespec pause {};
  pause.tv_nsec = static_cast<long>(milliseconds) * 1000000;
  ::nanosleep(&pause, nullptr);
}

// Takes the lock on the open directory, waiting a bounded time; stops the
// program when it stays held.
void Lock(int fd, const std::string &directory) {
  const long long deadline = NowMilliseconds() + lockWaitMilliseconds;
  bool told = false;
  for (;;) {
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
      return;
    if (errno != EWOULDBLOCK && errno != EINTR)
      return; // a file system without locks: not locked, as before
    if (errno == EINTR)
      continue;
    if (!told) {
      told = true;
      SendLog("The folder " + Shown(directory) + " is held by " + LockHolder(fd) +
              ": waiting up to " + std::to_string(lockWaitMilliseconds / 1000) + " seconds\n");
      if (LogIsOpen())
        WriteLog();
    }
    if (NowMilliseconds() >= deadline)
      break;
    Wait(kPollMilliseconds);
  }
  const std::string holder = LockHolder(fd);
  ::close(fd);
  FatalStop("ERROR: The folder " + Shown(directory) + " is still held by " + holder +
                "; the run stops and leaves the folder as it was\n",
            LogIsOpen());
}

} // namespace

std::string LockHolder(int fd) {
  struct stat status {};
  std::ifstream locks("/proc/locks");
  if (::fstat(fd, &status) == 0 && locks) {
    std::string line;
    long pid = 0;
    while (std::getline(locks, line))
      if (line.find("->") == std::string::npos &&
          HolderOnLine(line, major(status.st_dev), minor(status.st_dev), status.st_ino, pid)) {
        std::ifstream comm("/proc/" + std::to_string(pid) + "/comm");
        std::string name;
        std::getline(comm, name);
        return "process " + std::to_string(pid) + (name.empty() ? "" : " (" + name + ")");
      }
  }
  return "another process";
}

void SetLockWaitForTesting(int milliseconds) {
  lockWaitMilliseconds = milliseconds > 0 ? milliseconds : DirectoryLock::kLockWaitSeconds * 1000;
}

DirectoryLock::DirectoryLock(std::vector<std::string> directories) {
  for (std::string &directory : directories)
    if (directory.empty())
      directory = "./";
  std::sort(directories.begin(), directories.end());
  directories.erase(std::unique(directories.begin(), directories.end()), directories.end());
  for (const std::string &directory : directories) {
    const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
      continue;
    Lock(fd, directory);
    descriptors_.push_back(fd);
  }
}

DirectoryLock::~DirectoryLock() {
  for (const int fd : descriptors_)
    ::close(fd); // releases the lock
}
