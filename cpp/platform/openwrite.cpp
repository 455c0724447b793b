/*
 * Opens files for writing without waiting in the open: the path's kind is tested first, then the
 * descriptor's. Refusals and system failures both reach the caller as -1 with errno, whose number
 * SystemErrorText turns into words.
 */
#include "openwrite.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

static_assert(kSpecialFileError == ESPIPE, "the refusal's error number");

namespace {

bool IsSpecialMode(mode_t mode) { return S_ISFIFO(mode) || S_ISSOCK(mode) || S_ISBLK(mode); }

} // namespace

bool IsSpecialFile(int fd) {
  struct stat status {};
  return ::fstat(fd, &status) == 0 && IsSpecialMode(status.st_mode);
}

bool IsSpecialPath(const std::string &native) {
  struct stat status {};
  return ::stat(native.c_str(), &status) == 0 && IsSpecialMode(status.st_mode);
}

std::string SystemErrorText(int error) {
  if (error == kSpecialFileError)
    return "a pipe, socket or block device is not a file the programs read or write";
  return std::strerror(error);
}

int OpenForWriting(const std::string &native, int flags, int mode) {
  if (IsSpecialPath(native)) {
    errno = kSpecialFileError;
    return -1;
  }
  // O_NONBLOCK keeps this open from hanging should a pipe have taken the name since the check; it
  // is cleared below before the descriptor is returned.
  const int fd = ::open(native.c_str(), flags | O_WRONLY | O_NONBLOCK | O_CLOEXEC, mode);
  if (fd < 0)
    return -1;
  // Checked again on what was opened, should the name have changed since.
  int error = kSpecialFileError;
  if (!IsSpecialFile(fd)) {
    const int status = ::fcntl(fd, F_GETFL);
    if (status >= 0 && ::fcntl(fd, F_SETFL, status & ~O_NONBLOCK) == 0)
      return fd;
    error = errno;
  }
  ::close(fd);
  // Set after the close, which may itself change errno.
  errno = error;
  return -1;
}
