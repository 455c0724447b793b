#include "folderrecovery.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <set>
#include <vector>

#include "fatal.h"
#include "files/commitrecord.h"
#include "files/dirlock.h"
#include "files/nativepath.h"
#include "files/pendingfiles.h"
#include "files/runfolder.h"
#include "files/tempname.h"
#include "files/wholefile.h"
#include "filestop.h"
#include "heldfolder.h"
#include "runlog.h"

namespace {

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
    else if (step.result == CommitStep::kRefused)
      text += "not renamed: its temporary is left as it was, since " + step.refusal;
    else if (step.result == CommitStep::kKept)
      text += "not renamed, as the set is not finished from a temporary that is not its own";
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
      SendLog("WARNING: Left the file " + shown_ + name + " as it was: " + found.reason +
              ". The programs act only on their own records; remove it by hand if no run of "
              "yours left it\n");
      return;
    }
    const std::vector<CommitStep> steps = RedoCommit(directory_, found.entries, ::renameat);
    const bool renamed = AllInPlace(steps);
    const int synced = SyncFolder(directory_);
    bool done = renamed && synced == 0;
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
      unfinished_.push_back(name);
    } else {
      ++settled_;
    }
    SendLog(text);
  }

  int Settled() const { return settled_; }
  const std::vector<std::string> &Unfinished() const { return unfinished_; }

  // A temporary of an ended process of this user on this host, not named by
  // a record that stays, is removed; this process's own pending ones stay.
  void RemoveLeftover(const std::string &name) {
    pid_t pid = 0;
    std::string host;
    if (!ProcessOfFileName(name, kTemporaryEnding, pid, host) || host != ThisHost() ||
        kept_.count(name) != 0)
      return;
    if (pid == ::getpid() ? IsPendingFile(directory_, name)
                          : ProcessAlive(pid) || TemporaryBeingWritten(directory_, name))
      return;
    std::string fault;
    const int fd = OpenOwnFile(directory_, name, fault);
    if (fd < 0) {
      SendLog("WARNING: Left the file " + shown_ + name + " as it was: " + fault +
              ". The programs remove only their own temporaries; remove it by hand if no run of "
              "yours left it\n");
      return;
    }
    ::close(fd);
    if (::unlinkat(directory_, name.c_str(), 0) == 0)
      SendLog("Removed the temporary file " + shown_ + name + " of the ended process " +
              std::to_string(pid) + "\n");
    else
      SendLog("WARNING: The temporary file " + shown_ + name + " of the ended process " +
              std::to_string(pid) + " could not be removed: " + std::strerror(errno) +
              "; remove it by hand\n");
  }

private:
  int directory_;
  std::string shown_;
  std::set<std::string> kept_;
  std::vector<std::string> unfinished_;
  int settled_ = 0;
};

std::string CommitsText(int count) {
  return count == 1 ? "1 commit" : std::to_string(count) + " commits";
}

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
  const std::string shown = folder.empty() ? "./" : folder;
  FolderSettling settling(directory, shown);
  const std::vector<std::string> names = ProgramFileNames(directory);
  for (const std::string &name : names)
    if (EndsWith(name, kCommitRecordEnding))
      settling.SettleRecord(name);
  for (const std::string &name : names)
    if (EndsWith(name, kTemporaryEnding))
      settling.RemoveLeftover(name);
  ::close(directory);
  if (settling.Settled() > 0)
    SendLog("Settled " + CommitsText(settling.Settled()) + " that ended runs left in " + shown +
            "\n");
  // A record that stays holds its names: a file written under one now would
  // be put back to the older run's when the record is finished.
  if (!settling.Unfinished().empty())
    FatalStop("ERROR: The commit record " + shown + settling.Unfinished().front() +
                  " of an ended run could not be finished (see above); the run stops before it "
                  "writes, so that no file of that earlier run is put over a newer one. Mend the "
                  "cause named above (remove by hand a file named there that no run of yours "
                  "left) and run again: the next run finishes it\n",
              LogIsOpen());
  if (runlog::os.str().size() != before.size() && LogIsOpen())
    WriteLog();
}
