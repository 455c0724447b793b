#include "folderrecovery.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <set>
#include <vector>

#include "filestop.h"
#include "heldfolder.h"
#include "platform/commitrecord.h"
#include "platform/dirlock.h"
#include "platform/nativepath.h"
#include "platform/pendingfiles.h"
#include "platform/runfolder.h"
#include "platform/tempname.h"
#include "platform/wholefile.h"
#include "runlog.h"

namespace {

// The names in the open folder that start with ".~", sorted.
std::vector<std::string> ProgramNames(int directory) {
  std::vector<std::string> names;
  const int listed = ::dup(directory);
  if (listed < 0)
    return names;
  DIR *const listing = ::fdopendir(listed);
  if (listing == nullptr) {
    ::close(listed);
    return names;
  }
  ::rewinddir(listing);
  while (const dirent *entry = ::readdir(listing))
    if (std::strncmp(entry->d_name, ".~", 2) == 0)
      names.emplace_back(entry->d_name);
  ::closedir(listing);
  std::sort(names.begin(), names.end());
  return names;
}

bool EndsWith(const std::string &name, const char *ending) {
  const std::size_t size = std::strlen(ending);
  return name.size() >= size && name.compare(name.size() - size, size, ending) == 0;
}

std::string StepsText(const std::vector<CommitStep> &steps) {
  std::string text;
  for (const CommitStep &step : steps) {
    text += "\n  " + step.final + ": ";
    if (step.result == CommitStep::kRenamed)
      text += "renamed";
    else if (step.result == CommitStep::kInPlace)
      text += "left as it was (already in place)";
    else
      text += std::string("could not: ") + std::strerror(step.error);
  }
  return text + "\n";
}

class FolderSettling {
public:
  FolderSettling(int directory, std::string shown) : directory_(directory), shown_(shown) {}

  // A record of an ended run of this user on this host is finished; any
  // other is left as it was and named.
  void SettleRecord(const std::string &name) {
    const FoundRecord found = ExamineCommitRecord(directory_, name);
    if (!found.settle) {
      SendLog("Left the file " + shown_ + name + " as it was: " + found.reason +
              ". The programs act only on their own records; remove it by hand if no run of "
              "yours left it\n");
      return;
    }
    const std::vector<CommitStep> steps = RedoCommit(directory_, found.entries, ::renameat);
    const int synced = SyncFolder(directory_);
    bool done = AllInPlace(steps) && synced == 0;
    int removed = 0;
    if (done && ::unlinkat(directory_, name.c_str(), 0) != 0)
      removed = errno;
    std::string text = (done ? "Finished the commit that an ended run left in "
                             : "Could not finish the commit that an ended run left in ") +
                       shown_ + " (" + name + "):" + StepsText(steps);
    if (synced != 0)
      text += std::string("  the folder could not be synced: ") + std::strerror(synced) + "\n";
    if (removed != 0)
      text += std::string("  the record could not be removed: ") + std::strerror(removed) + "\n";
    if (!done) {
      text += "  the record stays, and the next run tries again\n";
      for (const CommitEntry &entry : found.entries)
        kept_.insert(entry.temporary);
    }
    SendLog(text);
  }

  // A temporary of an ended process of this user on this host, not named by
  // a record that stays, is removed; this process's own pending ones stay.
  void RemoveLeftover(const std::string &name) {
    pid_t pid = 0;
    std::string host;
    struct stat status {};
    if (!ProcessOfFileName(name, kTemporaryEnding, pid, host) || host != ThisHost() ||
        kept_.count(name) != 0 ||
        ::fstatat(directory_, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0 ||
        !S_ISREG(status.st_mode) || status.st_uid != ::geteuid())
      return;
    if (pid == ::getpid() ? IsPendingFile(directory_, name)
                          : ProcessAlive(pid) || TemporaryBeingWritten(directory_, name))
      return;
    if (::unlinkat(directory_, name.c_str(), 0) == 0)
      SendLog("Removed the temporary file " + shown_ + name + " of the ended process " +
              std::to_string(pid) + "\n");
    else
      SendLog("Could not remove the temporary file " + shown_ + name + ": " + std::strerror(errno) +
              "\n");
  }

private:
  int directory_;
  std::string shown_;
  std::set<std::string> kept_;
};

} // namespace

void RecoverFolderOf(const std::string &path) {
  const std::string folder = DirectoryOfNative(NativePath(path));
  const DirectoryLock lock(std::vector<std::string>{folder});
  StopWhenHeld(lock);
  const int directory = OpenRunFolder(folder);
  if (directory < 0)
    return; // a folder that cannot be opened holds nothing this run can settle
  const SignalHold hold;
  const std::string before = runlog::os.str();
  FolderSettling settling(directory, folder.empty() ? "./" : folder);
  const std::vector<std::string> names = ProgramNames(directory);
  for (const std::string &name : names)
    if (EndsWith(name, kCommitRecordEnding))
      settling.SettleRecord(name);
  for (const std::string &name : names)
    if (EndsWith(name, kTemporaryEnding))
      settling.RemoveLeftover(name);
  ::close(directory);
  if (runlog::os.str().size() != before.size() && LogIsOpen())
    WriteLog();
}
