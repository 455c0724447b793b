#include "openread.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <new>

#include "nativepath.h"
#include "runfolder.h"

namespace {

// Reads until the text holds `size` bytes or the file ends; false with errno
// on a failed read.
bool ReadUpTo(const int fd, std::string &text, const std::size_t size) {
  std::size_t have = 0;
  text.resize(size);
  while (have < size) {
    const ssize_t got = ::read(fd, &text[have], size - have);
    if (got < 0 && errno == EINTR)
      continue;
    if (got < 0)
      return false;
    if (got == 0)
      break;
    have += static_cast<std::size_t>(got);
  }
  text.resize(have);
  return true;
}

// Every byte of the open regular file into text, at most kInputSizeLimit:
// room for the size it has now is made at once, and what it gained since
// is read on in blocks.
FileError ReadOpened(const int fd, const std::size_t size, std::string &text) {
  if (!ReadUpTo(fd, text, size))
    return FileError::System(errno);
  char block[1 << 14];
  for (;;) {
    const ssize_t got = ::read(fd, block, sizeof block);
    if (got < 0 && errno == EINTR)
      continue;
    if (got < 0)
      return FileError::System(errno);
    if (got == 0)
      return FileError();
    if (text.size() + static_cast<std::size_t>(got) > kInputSizeLimit)
      return FileError::Refused(FileError::Refusal::kTooLarge);
    text.append(block, static_cast<std::size_t>(got));
  }
}

} // namespace

namespace {

// Opened in the folder the run first opened at the path's folder, so that
// what a run reads back is what it wrote, however the folder was moved.
int OpenInFolder(const std::string &native, int flags) {
  const RunFolderName at = OpenRunFolderOf(native);
  if (at.directory < 0 || at.name.empty()) {
    if (at.directory >= 0)
      ::close(at.directory);
    return ::open(native.c_str(), flags);
  }
  const int fd = ::openat(at.directory, at.name.c_str(), flags);
  const int error = errno;
  ::close(at.directory);
  errno = error;
  return fd;
}

} // namespace

int OpenInput(const std::string &native, FileError &error) {
  error = FileError();
  const int fd = OpenInFolder(native, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    // A socket does not open; it is refused as what it is.
    error = IsSpecialPath(native) ? FileError::Refused(FileError::Refusal::kSpecialFile)
                                  : FileError::System(errno);
    return -1;
  }
  struct stat status {};
  if (::fstat(fd, &status) != 0)
    error = FileError::System(errno);
  else if (S_ISDIR(status.st_mode))
    error = FileError::System(EISDIR);
  else if (S_ISCHR(status.st_mode))
    error = FileError::Refused(FileError::Refusal::kNotAFile);
  else if (!S_ISREG(status.st_mode))
    error = FileError::Refused(FileError::Refusal::kSpecialFile);
  else if (static_cast<std::uint64_t>(status.st_size) > kInputSizeLimit)
    error = FileError::Refused(FileError::Refusal::kTooLarge);
  else {
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0 && ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) == 0)
      return fd;
    error = FileError::System(errno);
  }
  ::close(fd);
  return -1;
}

FileError ReadInput(const std::string &path, std::string &text, bool &opened) {
  text.clear();
  FileError error;
  const int fd = OpenInput(NativePath(path), error);
  opened = fd >= 0;
  if (!opened)
    return error;
  struct stat status {};
  if (::fstat(fd, &status) != 0)
    error = FileError::System(errno);
  else {
    try {
      error = ReadOpened(fd, static_cast<std::size_t>(status.st_size), text);
    } catch (const std::bad_alloc &) {
      error = FileError::System(ENOMEM);
    }
  }
  ::close(fd);
  if (error.Failed())
    std::string().swap(text);
  return error;
}

FileError InputError(const std::string &path) {
  FileError error;
  const int fd = OpenInput(NativePath(path), error);
  if (fd >= 0)
    ::close(fd);
  return error;
}

void OpenToRead(std::ifstream &in, const std::string &path) {
  FileError error;
  const int fd = OpenInput(NativePath(path), error);
  if (fd < 0) {
    in.setstate(std::ios::failbit); // as a failed open leaves it
    return;
  }
  in.open("/proc/self/fd/" + std::to_string(fd), std::ios::binary);
  ::close(fd);
}

std::FILE *OpenToRead(const std::string &path) {
  FileError error;
  const int fd = OpenInput(NativePath(path), error);
  if (fd < 0)
    return nullptr;
  std::FILE *const file = ::fdopen(fd, "rb");
  if (file == nullptr)
    ::close(fd);
  return file;
}

bool NamesSpecialFile(const std::string &path) { return IsSpecialPath(NativePath(path)); }
