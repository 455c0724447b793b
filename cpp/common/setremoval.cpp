#include "setremoval.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "files/commitrecord.h"
#include "files/pendingfiles.h"
#include "files/tempname.h"

namespace {

// True when the name is a plain file of this user with one link: then only
// the user may open it from here on, so that its temporary passes the checks
// a settling holds temporaries to. Another's file, a link or a file of more
// links is not taken.
bool TakeOwnFile(int directory, const std::string &name) {
  const int fd = ::openat(directory, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0)
    return false;
  struct stat status {};
  const bool own = ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) &&
                   status.st_uid == ::geteuid() && status.st_nlink == 1 && ::fchmod(fd, 0600) == 0;
  ::close(fd);
  return own;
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
    if (TakeOwnFile(directory, name))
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
  for (const CommitEntry &entry : entries)
    if (::renameat(directory, entry.final.c_str(), directory, entry.temporary.c_str()) != 0) {
      const int error = errno;
      PutBack(directory, entries, record);
      failed = entry.final;
      return error;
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
