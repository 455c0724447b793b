#include "setremoval.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "files/commitrecord.h"
#include "files/pendingfiles.h"
#include "files/tempname.h"

namespace {

// The open plain file of this user with one link at the name; -1 with errno
// set otherwise (EPERM for another's file, a file of more links or other
// than a plain file; ELOOP for a link): such a file is not taken.
int OpenOwnFile(int directory, const std::string &name) {
  const int fd = ::openat(directory, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0)
    return -1;
  struct stat status {};
  if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && status.st_uid == ::geteuid() &&
      status.st_nlink == 1)
    return fd;
  ::close(fd);
  errno = EPERM;
  return -1;
}

bool IsOwnFile(int directory, const std::string &name) {
  const int fd = OpenOwnFile(directory, name);
  if (fd < 0)
    return false;
  ::close(fd);
  return true;
}

// Makes the file at the name one only the user may open, so that its
// temporary passes the checks a settling holds temporaries to; 0, or the
// system's error number (EPERM when it is no longer the user's own file).
int TakeOwnFile(int directory, const std::string &name) {
  const int fd = OpenOwnFile(directory, name);
  if (fd < 0)
    return errno;
  const int error = ::fchmod(fd, 0600) == 0 ? 0 : errno;
  ::close(fd);
  return error;
}

// Puts every file back under its name and removes the record.
void PutBack(int directory, const std::vector<CommitEntry> &entries, const std::string &record) {
  if (AllInPlace(RedoCommit(directory, entries, ::renameat)))
    ::unlinkat(directory, record.c_str(), 0);
}

} // namespace

int RemoveFileSet(int directory, const std::vector<std::string> &names,
                  std::vector<std::string> &removed, std::vector<std::string> &left,
                  std::string &failed) {
  removed.clear();
  left.clear();
  std::vector<CommitEntry> entries;
  for (const std::string &name : names) {
    struct stat status {};
    if (::fstatat(directory, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0)
      continue;
    if (IsOwnFile(directory, name))
      entries.push_back({FreeProcessFileName(directory, kTemporaryEnding), name});
    else
      left.push_back(name);
  }
  if (entries.empty())
    return 0;
  const SignalHold hold;
  std::string record;
  if (const int error = WriteCommitRecord(directory, entries, record)) {
    failed = record;
    return error;
  }
  // Each file is made the user's alone only once the record names it, so a
  // record that cannot be written leaves every file as it was.
  for (const CommitEntry &entry : entries) {
    int error = TakeOwnFile(directory, entry.final);
    if (error == 0 &&
        ::renameat(directory, entry.final.c_str(), directory, entry.temporary.c_str()) != 0)
      error = errno;
    if (error != 0) {
      PutBack(directory, entries, record);
      failed = entry.final;
      return error;
    }
  }
  // The point of removal: from here the temporaries are leftovers.
  if (::unlinkat(directory, record.c_str(), 0) != 0) {
    const int error = errno;
    PutBack(directory, entries, record);
    failed = record;
    return error;
  }
  for (const CommitEntry &entry : entries) {
    ::unlinkat(directory, entry.temporary.c_str(), 0);
    removed.push_back(entry.final);
  }
  SyncFolder(directory);
  return 0;
}
