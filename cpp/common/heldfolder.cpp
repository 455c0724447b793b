/*
 * Turns the outcome of a folder lock into messages and, where needed, the end of the run.
 * StopWhenInputFolderHeld sets both note functions before it takes its lock, so that this first
 * wait is told too, and StopWhenHeld then judges the lock. The wait and stop messages reach the
 * log file only when it lies outside the folder concerned.
 */
#include "heldfolder.h"

#include <cstdlib>
#include <vector>

#include "fatal.h"
#include "files/dirlock.h"
#include "files/filekind.h"
#include "files/nativepath.h"
#include "filestop.h"
#include "runlog.h"

namespace {

// True when the log file lies in the folder (its full path with its slash).
bool LogLiesIn(const std::string &folder) {
  if (runlog::fileLOG.empty())
    return false;
  const std::string directory = DirectoryOfNative(NativePath(runlog::fileLOG));
  // An empty directory part stands for the working directory. A path that cannot be resolved
  // counts as lying elsewhere.
  char *const resolved = ::realpath(directory.empty() ? "." : directory.c_str(), nullptr);
  if (resolved == nullptr)
    return false;
  std::string shown(resolved);
  std::free(resolved);
  // realpath gives no trailing slash, so one is added to match the folder's form: /a/b becomes
  // /a/b/, while the root stays /. A log in a subfolder does not match.
  return (shown == "/" ? shown : shown + "/") == folder;
}

void TellWait(const std::string &folder, const std::string &holder, const int milliseconds) {
  SendLog("The folder " + folder + " is held by " + holder + ": waiting up to " +
          WaitText(milliseconds) + "\n");
  if (LogIsOpen() && !LogLiesIn(folder))
    WriteLog();
}

// Once in a run: a folder on a file system without locks.
void TellLockless(const std::string &folder, const int error) {
  static bool told = false;
  if (told)
    return;
  told = true;
  SendLog("WARNING: The file system of the folder " + folder + " has no locks (" +
          SystemErrorText(error) +
          "): runs into it at the same time are not kept apart; run one program at a time in "
          "it\n");
}

} // namespace

std::string WaitText(const int milliseconds) {
  if (milliseconds == 1000)
    return "1 second";
  if (milliseconds % 1000 == 0)
    return std::to_string(milliseconds / 1000) + " seconds";
  // Adding 1000 keeps leading zeros: for 2050 the remainder 50 gives 1050, then 050, trimmed to
  // 05, so the text is 2.05 seconds. A zero remainder returned above, so the trimming stops at a
  // digit.
  std::string fraction = std::to_string(1000 + milliseconds % 1000).substr(1);
  while (fraction.back() == '0')
    fraction.pop_back();
  return std::to_string(milliseconds / 1000) + "." + fraction + " seconds";
}

void StopWhenHeld(const DirectoryLock &lock) {
  if (lock.Failed()) {
    const std::string &file = lock.FailedFile();
    const std::string folder = DirectoryOfNative(file);
    FatalStop("ERROR: " + file + ": " + SystemErrorText(lock.Error()) + "\nERROR: The folder " +
                  folder + " could not be locked; the run stops and leaves the folder as it was\n",
              !LogLiesIn(folder));
  }
  if (!lock.Held())
    return;
  // A log in the held folder is left as it was: the console alone says it.
  FatalStop("ERROR: The folder " + lock.HeldFolder() + " is still held by " + lock.Holder() +
                "; the run stops and leaves the folder as it was. Start it again once that "
                "holder has ended (or its file is removed), or copy the input into a folder of "
                "its own and run it there\n",
            !LogLiesIn(lock.HeldFolder()));
}

void StopWhenInputFolderHeld(const std::string &inputPath) {
  SetLockWaitNote(&TellWait);
  SetLocklessNote(&TellLockless);
  const DirectoryLock lock(std::vector<std::string>{DirectoryOfNative(NativePath(inputPath))});
  StopWhenHeld(lock);
}
