#include "setremoval.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "files/commitrecord.h"
#include "files/ownfile.h"
#include "files/pendingfiles.h"
#include "files/tempname.h"

namespace {

CommitRename removalRename = ::renameat;

// Moves the own plain file at the entry's final name to its temporary,
// first made one only the user may open, so that the temporary passes the
// checks a settling holds temporaries to; its own mode is kept in the entry
// to put it back with. 0, or the system's error number (EPERM when it is no
// longer the user's own file), with the file left as it was.
int TakeOwnFile(int directory, CommitEntry &entry) {
  const OwnFile file = OpenOwnFile(directory, entry.final, O_RDONLY, 0, true);
  if (!file.Own())
    return file.result == OwnFile::kCheckFailed ? file.error : EPERM;
  entry.mode = file.status.st_mode & 07777;
  int error = 0;
  if (::fchmod(file.fd, 0600) != 0) {
    error = errno;
  } else if (removalRename(directory, entry.final.c_str(), directory, entry.temporary.c_str()) !=
             0) {
    error = errno;
    ::fchmod(file.fd, entry.mode);
  }
  ::close(file.fd);
  return error;
}

// Puts every file back under its name with its own mode, and removes the
// record.
void PutBack(int directory, const std::vector<CommitEntry> &entries, const std::string &record) {
  if (AllInPlace(RedoCommit(directory, entries, ::renameat)))
    ::unlinkat(directory, record.c_str(), 0);
}

} // namespace

void SetSetRemovalRenameForTesting(CommitRename rename) {
  removalRename = rename != nullptr ? rename : ::renameat;
}

int RemoveFileSet(int directory, const std::vector<std::string> &names,
                  std::vector<std::string> &removed, std::vector<std::string> &left,
                  std::string &failed) {
  removed.clear();
  left.clear();
  std::vector<CommitEntry> entries;
  // A name that cannot be checked is no answer: nothing is removed.
  for (const std::string &name : names) {
    const OwnFile file = OpenOwnFile(directory, name, O_RDONLY, 0, true);
    if (file.Own())
      ::close(file.fd);
    if (file.result == OwnFile::kCheckFailed) {
      failed = name;
      return file.error;
    }
    if (file.Own())
      entries.push_back({FreeProcessFileName(directory, kTemporaryEnding), name});
    else if (file.result == OwnFile::kNotOwn)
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
  for (CommitEntry &entry : entries) {
    if (const int error = TakeOwnFile(directory, entry); error != 0) {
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
