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
#include "files/ownfile.h"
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
    else if (step.result == CommitStep::kInPlace && step.stranger)
      text += "left as it was (already in place: the file now at its temporary's name, left as "
              "it was, is not its own, since " +
              step.refusal + ")";
    else if (step.result == CommitStep::kInPlace)
      text += "left as it was (already in place)";
    else if (step.result == CommitStep::kRefused)
      text += "not renamed: its temporary is left as it was, since " + step.refusal;
    else if (step.result == CommitStep::kBlocked)
      text += "not renamed: the file there belongs to the user " + UserText(step.owner) +
              ", which this user may not replace; its temporary stays";
    else if (step.result == CommitStep::kKept)
      text += "not renamed, as the set is not finished from a temporary that is not its own "
              "or could not be checked";
    else
      text += std::string("could not: ") + std::strerror(step.error);
  }
  return text + "\n";
}

// The key of a process on a host, as its files' names give it.
std::string ProcessKey(pid_t pid, const std::string &host) {
  return std::to_string(pid) + "@" + host;
}

class FolderSettling {
public:
  FolderSettling(int directory, std::string shown) : directory_(directory), shown_(shown) {}

  // A record of this user on this host is finished (the folder's lock shows
  // that no run of the user is mid-commit); another user's, host's or name
  // form's is passed over; any other is left as it was with its process's
  // temporaries, and named.
  void SettleRecord(const std::string &name) {
    const FoundRecord found = ExamineCommitRecord(directory_, name);
    if (found.kind == FoundRecord::kGone)
      return;
    if (found.kind == FoundRecord::kStranger || found.kind == FoundRecord::kRefused) {
      const bool refused = found.kind == FoundRecord::kRefused;
      if (refused)
        keptProcesses_.insert(ProcessKey(found.pid, found.host));
      SendLog("WARNING: Left the file " + shown_ + name + " as it was: " + found.reason +
              ". The programs act only on their own records; remove it by hand" +
              (refused ? ", with the temporaries of its process (left as well)," : "") +
              " if no run of yours left it\n");
      return;
    }
    if (found.kind == FoundRecord::kUnreadable) {
      keptProcesses_.insert(ProcessKey(found.pid, found.host));
      Unexamined(name, "the commit record",
                 found.reason + "; it and the temporaries of its "
                                "process stay as they were");
      return;
    }
    const std::vector<CommitStep> steps = RedoCommit(directory_, found.entries, ::renameat);
    for (std::size_t i = 0; i < steps.size(); ++i)
      if (steps[i].result == CommitStep::kRenamed)
        renamed_.insert(found.entries[i].temporary);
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
    if (done) {
      ++settled_;
    } else {
      for (const CommitEntry &entry : found.entries)
        kept_.insert(entry.temporary);
      // Files of another user hold only the names they are at: runs of
      // other buildings in the folder go on.
      if (synced == 0 && HeldByStrangers(steps)) {
        text += "  the record stays and holds its files' names until the other user's files "
                "named above are removed (their owner may remove them); the next run then "
                "finishes it\n";
        SendLog("WARNING: " + text);
        return;
      }
      text += "  the record stays, and the next run tries again\n";
      unfinished_.push_back(name);
    }
    SendLog(text);
  }

  int Settled() const { return settled_; }
  const std::vector<std::string> &Unfinished() const { return unfinished_; }
  const std::vector<std::string> &NotExamined() const { return notExamined_; }

  // A temporary of an ended process of this user on this host, not named by
  // a record that stays, is removed; this process's own pending ones stay,
  // and so do the ones the settling just renamed (gone from the folder).
  void RemoveLeftover(const std::string &name) {
    pid_t pid = 0;
    std::string host;
    if (!ProcessOfFileName(name, kTemporaryEnding, pid, host) || host != ThisHost() ||
        kept_.count(name) != 0 || renamed_.count(name) != 0 ||
        keptProcesses_.count(ProcessKey(pid, host)) != 0)
      return;
    if (pid == ::getpid() && IsPendingFile(directory_, name))
      return;
    const ProcessState process = pid == ::getpid() ? ProcessState::kEnded : ProcessStateOf(pid);
    if (process == ProcessState::kUnknown) {
      const std::string cause = std::strerror(errno);
      Unexamined(name, "the temporary",
                 "whether its process " + std::to_string(pid) +
                     " has ended cannot be told: " + cause);
      return;
    }
    if (process == ProcessState::kAlive)
      return;
    const OwnFile file = OpenOwnFile(directory_, name);
    if (file.result == OwnFile::kAbsent)
      return;
    if (file.result == OwnFile::kCheckFailed) {
      Unexamined(name, "the temporary", file.Fault());
      return;
    }
    if (!file.Own()) {
      SendLog("WARNING: Left the file " + shown_ + name + " as it was: " + file.Fault() +
              ". The programs remove only their own temporaries; remove it by hand if no run of "
              "yours left it\n");
      return;
    }
    const WriterState writer = TemporaryWriter(file.fd);
    const int error = errno;
    ::close(file.fd);
    if (writer == WriterState::kUnknown)
      Unexamined(name, "the temporary",
                 std::string("whether a run still writes it cannot be told: ") +
                     std::strerror(error));
    if (writer != WriterState::kEnded)
      return;
    if (::unlinkat(directory_, name.c_str(), 0) == 0)
      SendLog("Removed the temporary file " + shown_ + name + " of the ended process " +
              std::to_string(pid) + "\n");
    else
      SendLog("WARNING: The temporary file " + shown_ + name + " of the ended process " +
              std::to_string(pid) + " could not be removed: " + std::strerror(errno) +
              "; remove it by hand\n");
  }

private:
  // A file that could not be examined is no answer: it stays, and the run
  // stops before it writes.
  void Unexamined(const std::string &name, const std::string &what, const std::string &why) {
    SendLog("ERROR: Left " + what + " " + shown_ + name + " as it was: " + why + "\n");
    notExamined_.push_back(name);
  }

  int directory_;
  std::string shown_;
  std::set<std::string> kept_;
  std::set<std::string> renamed_;
  std::set<std::string> keptProcesses_;
  std::vector<std::string> unfinished_;
  std::vector<std::string> notExamined_;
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
  std::vector<std::string> names;
  if (const int error = ProgramFileNames(directory, names)) {
    ::close(directory);
    FatalStop("ERROR: The folder " + shown + " could not be read: " + std::strerror(error) +
                  "; the run stops before it writes and leaves every file there as it was\n",
              LogIsOpen());
  }
  FolderSettling settling(directory, shown);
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
  // A file that could not be examined may be a record's: nothing is written
  // until it can be.
  if (!settling.NotExamined().empty())
    FatalStop("ERROR: " + shown + settling.NotExamined().front() +
                  " could not be examined (see above); the run stops before it writes and "
                  "leaves every file there as it was. Mend the cause named above (a failing "
                  "disk, too many open files, too little memory) and run again\n",
              LogIsOpen());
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
