#include "dirlock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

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
    int locked;
    do
      locked = ::flock(fd, LOCK_EX);
    while (locked != 0 && errno == EINTR);
    descriptors_.push_back(fd);
  }
}

DirectoryLock::~DirectoryLock() {
  for (const int fd : descriptors_)
    ::close(fd); // releases the lock
}
