#include "dirlock.h"

#include <dirent.h>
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

namespace {

constexpr int kPollMilliseconds = 50;
int lockWaitMilliseconds = DirectoryLock::kLockWaitSeconds * 1000;
LockWaitNote waitNote = nullptr;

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

struct Inode {
  unsigned major = 0;
  unsigned minor = 0;
  unsigned long long number = 0;
};

// A lock line: "1: FLOCK  ADVISORY  WRITE 1234 08:01:5678 0 EOF" in
// /proc/locks, the same after "lock:" in a descriptor's fdinfo; a waiter's
// line has "->" after its number. The pid is the process that took the lock.
bool FlockOnLine(const std::string &line, const Inode &inode, long &pid) {
  if (line.find("->") != std::string::npos)
    return false;
  std::istringstream in(line);
  std::string number, kind, mode, access, place;
  if (!(in >> number >> kind) || kind != "FLOCK" || !(in >> mode >> access >> pid >> place))
    return false;
  Inode locked;
  if (std::sscanf(place.c_str(), "%x:%x:%llu", &locked.major, &locked.minor, &locked.number) != 3)
    return false;
  return locked.major == inode.major && locked.minor == inode.minor &&
         locked.number == inode.number;
}

// True when one of the process's descriptors holds the flock on the inode.
bool HoldsFlock(const long pid, const Inode &inode) {
  const std::string folder = "/proc/" + std::to_string(pid) + "/fdinfo/";
  DIR *const listing = ::opendir(folder.c_str());
  if (listing == nullptr)
    return false;
  bool holds = false;
  while (const dirent *entry = holds ? nullptr : ::readdir(listing)) {
    std::ifstream info(folder + entry->d_name);
    std::string line;
    long taker = 0;
    while (!holds && std::getline(info, line))
      holds = line.compare(0, 5, "lock:") == 0 && FlockOnLine(line.substr(5), inode, taker);
  }
  ::closedir(listing);
  return holds;
}

// The process that took the flock on the inode, as /proc/locks tells it;
// 0 when it does not.
long Taker(const Inode &inode) {
  std::ifstream locks("/proc/locks");
  std::string line;
  long pid = 0;
  while (std::getline(locks, line))
    if (FlockOnLine(line, inode, pid))
      return pid;
  return 0;
}

// A live process other than this one that holds the flock on the inode: the
// one that took it when it still does, else the first of /proc that does.
long Holder(const Inode &inode) {
  const long taker = Taker(inode);
  if (taker > 0 && taker != ::getpid() && HoldsFlock(taker, inode))
    return taker;
  DIR *const processes = ::opendir("/proc");
  if (processes == nullptr)
    return 0;
  long found = 0;
  while (const dirent *entry = found != 0 ? nullptr : ::readdir(processes)) {
    char *end = nullptr;
    const long pid = std::strtol(entry->d_name, &end, 10);
    if (pid > 0 && *end == '\0' && pid != ::getpid() && HoldsFlock(pid, inode))
      found = pid;
  }
  ::closedir(processes);
  return found;
}

void Wait(int milliseconds) {
  struct timespec pause {};
  pause.tv_nsec = static_cast<long>(milliseconds) * 1000000;
  ::nanosleep(&pause, nullptr);
}

// Takes the lock on the open directory, waiting a bounded time; false when
// it stays held.
bool Lock(int fd, const std::string &directory) {
  const long long deadline = NowMilliseconds() + lockWaitMilliseconds;
  bool told = false;
  for (;;) {
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
      return true;
    if (errno != EWOULDBLOCK && errno != EINTR)
      return true; // a file system without locks: not locked, as before
    if (errno == EINTR)
      continue;
    if (!told && waitNote != nullptr)
      waitNote(Shown(directory), LockHolder(fd), lockWaitMilliseconds);
    told = true;
    if (NowMilliseconds() >= deadline)
      return false;
    Wait(kPollMilliseconds);
  }
}

} // namespace

std::string LockHolder(int fd) {
  struct stat status {};
  if (::fstat(fd, &status) != 0)
    return "a process the system does not name";
  const Inode inode{major(status.st_dev), minor(status.st_dev),
                    static_cast<unsigned long long>(status.st_ino)};
  const long pid = Holder(inode);
  if (pid == 0)
    return "a process the system does not name";
  std::ifstream comm("/proc/" + std::to_string(pid) + "/comm");
  std::string name;
  std::getline(comm, name);
  return "process " + std::to_string(pid) + (name.empty() ? "" : " (" + name + ")");
}

void SetLockWaitNote(const LockWaitNote note) { waitNote = note; }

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
    if (!Lock(fd, directory)) {
      heldFolder_ = Shown(directory);
      holder_ = LockHolder(fd);
      ::close(fd);
      Release();
      return;
    }
    descriptors_.push_back(fd);
  }
}

DirectoryLock::~DirectoryLock() { Release(); }

void DirectoryLock::Release() {
  for (const int fd : descriptors_)
    ::close(fd); // releases the lock
  descriptors_.clear();
}
