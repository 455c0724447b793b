/*
 * Remembers an open descriptor for each folder path and gives callers duplicates, so that closing
 * theirs leaves the remembered one open. An entry is used again only while its current directory
 * matches and its folder still exists; otherwise it is closed and replaced.
 */
#include "runfolder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <map>

#include "nativepath.h"

namespace {

// A folder opened, and for a relative path the current directory it was
// taken from: a run that changed its current directory since opens the
// path anew.
struct Opened {
  int fd;
  dev_t device;
  ino_t inode;
};

std::map<std::string, Opened> &OpenedFolders() {
  static std::map<std::string, Opened> opened;
  return opened;
}

bool CurrentDirectory(const std::string &path, dev_t &device, ino_t &inode) {
  struct stat status {};
  if (!path.empty() && path.front() == '/') {
    // An absolute path does not depend on the current directory, so a fixed pair matches at each
    // later call.
    device = 0;
    inode = 0;
    return true;
  }
  if (::stat(".", &status) != 0)
    return false;
  device = status.st_dev;
  inode = status.st_ino;
  return true;
}

bool Removed(int fd) {
  struct stat status {};
  // A removed folder can stay open, but its link count is then 0.
  return ::fstat(fd, &status) != 0 || status.st_nlink == 0;
}

} // namespace

int OpenRunFolder(const std::string &directory) {
  const std::string key = directory.empty() ? "./" : directory;
  dev_t device = 0;
  ino_t inode = 0;
  // With no current directory to compare later, the folder is opened without being remembered.
  if (!CurrentDirectory(key, device, inode))
    return ::open(key.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  std::map<std::string, Opened> &opened = OpenedFolders();
  const auto found = opened.find(key);
  if (found != opened.end()) {
    const Opened &was = found->second;
    if (was.device == device && was.inode == inode && !Removed(was.fd))
      return ::fcntl(was.fd, F_DUPFD_CLOEXEC, 0);
    ::close(was.fd);
    opened.erase(found);
  }
  const int fd = ::open(key.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0)
    return -1;
  opened.emplace(key, Opened{fd, device, inode});
  return ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
}

RunFolderName OpenRunFolderOf(const std::string &native) {
  const std::string folder = DirectoryOfNative(native);
  return {OpenRunFolder(folder), native.substr(folder.size())};
}
