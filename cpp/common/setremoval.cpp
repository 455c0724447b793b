#include "setremoval.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/commitrecord.h"
#include "platform/pendingfiles.h"
#include "platform/tempname.h"

namespace {

// A temporary name of this process that nothing in the folder has.
std::string FreeTemporaryName(int directory) {
  std::string name;
  struct stat status {};
  do
    name = ProcessFileName(kTemporaryEnding);
  while (::fstatat(directory, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0);
  return name;
}

// Puts every file back under its name and removes the record.
void PutBack(int directory, const std::vector<CommitEntry> &entries, const std::string &record) {
  if (AllInPlace(RedoCommit(directory, entries, ::renameat)))
    ::unlinkat(directory, record.c_str(), 0);
}

} // namespace

int RemoveFileSet(int directory, const std::vector<std::string> &names,
                  std::vector<std::string> &removed, std::string &failed) {
  removed.clear();
  std::vector<CommitEntry> entries;
  for (const std::string &name : names) {
    struct stat status {};
    if (::fstatat(directory, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0 &&
        S_ISREG(status.st_mode))
      entries.push_back({FreeTemporaryName(directory), name});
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
