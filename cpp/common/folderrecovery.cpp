#include "folderrecovery.h"

#include <dirent.h>
#include <unistd.h>

#include <algorithm>
#include <vector>

#include "filestop.h"
#include "platform/commitrecord.h"
#include "platform/dirlock.h"
#include "platform/fatal.h"
#include "platform/nativepath.h"
#include "platform/pendingfiles.h"
#include "platform/tempname.h"
#include "runlog.h"

namespace {

std::vector<std::string> Names(const std::string &directory) {
  std::vector<std::string> names;
  if (DIR *const listing = ::opendir(directory.empty() ? "." : directory.c_str())) {
    while (const dirent *entry = ::readdir(listing))
      names.emplace_back(entry->d_name);
    ::closedir(listing);
  }
  std::sort(names.begin(), names.end());
  return names;
}

std::string FinalNames(const std::vector<CommitEntry> &entries) {
  std::string text;
  for (const CommitEntry &entry : entries)
    text += (text.empty() ? "" : ", ") + FileNameOfPath(entry.final);
  return text;
}

void SettleRecord(const std::string &directory, const std::string &path) {
  CommitState state = CommitState::kFinish;
  std::vector<CommitEntry> entries;
  if (!ReadCommitRecord(path, state, entries))
    FatalStop("ERROR: The commit record " + path +
                  " cannot be read, so the files of that commit may be mixed; check them and "
                  "remove the record\n",
              LogIsOpen());
  CommitRecord record;
  record.Adopt(path);
  const std::string shown = directory.empty() ? "./" : directory;
  if (state == CommitState::kFinish && FinishCommit(entries)) {
    SendLog("Finished the commit that an ended run left in " + shown + ": " + FinalNames(entries) +
            "\n");
  } else {
    record.MarkUndo();
    UndoCommit(entries);
    SendLog("Undid the commit that an ended run left in " + shown + ": " + FinalNames(entries) +
            " are as they were before it\n");
  }
  SyncDirectory(directory);
  record.Remove();
}

} // namespace

void RecoverFolderOf(const std::string &path) {
  const std::string directory = DirectoryOfNative(NativePath(path));
  const DirectoryLock lock(std::vector<std::string>{directory});
  const SignalHold hold;
  bool told = false;
  pid_t pid = 0;
  for (const std::string &name : Names(directory))
    if (ProcessOfFileName(name, kCommitRecordEnding, pid)) {
      SettleRecord(directory, directory + name);
      told = true;
    }
  for (const std::string &name : Names(directory))
    if (ProcessOfFileName(name, ".tmp", pid) && pid != ::getpid() && !ProcessAlive(pid) &&
        ::unlink((directory + name).c_str()) == 0) {
      SendLog("Removed the temporary file " + directory + name + " of the ended process " +
              std::to_string(pid) + "\n");
      told = true;
    }
  if (told && LogIsOpen())
    WriteLog();
}
