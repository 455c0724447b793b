/*
 * Opens files for writing, judging the name before the open and the descriptor after it.
 */
#include "openwrite.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

int OpenForWriting(const std::string &native, int flags, int mode) {
  if (IsSpecialPath(native)) {
    errno = kSpecialFileError;
    return -1;
  }
  // Without O_NONBLOCK, a pipe put here since the look could block the open.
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
  // Set last, as close may change errno.
  errno = error;
  return -1;
}
