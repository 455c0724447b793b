#include "heldfolder.h"

#include <cstdlib>
#include <vector>

#include "filestop.h"
#include "platform/dirlock.h"
#include "platform/fatal.h"
#include "platform/nativepath.h"
#include "runlog.h"

namespace {

// True when the log file lies in the folder (its full path with its slash).
bool LogLiesIn(const std::string &folder) {
  if (runlog::fileLOG.empty())
    return false;
  const std::string directory = DirectoryOfNative(NativePath(runlog::fileLOG));
  char *const resolved = ::realpath(directory.empty() ? "." : directory.c_str(), nullptr);
  if (resolved == nullptr)
    return false;
  std::string shown(resolved);
  std::free(resolved);
  return (shown == "/" ? shown : shown + "/") == folder;
}

void TellWait(const std::string &folder, const std::string &holder, const int milliseconds) {
  SendLog("The folder " + folder + " is held by " + holder + ": waiting up to " +
          WaitText(milliseconds) + "\n");
  if (LogIsOpen() && !LogLiesIn(folder))
    WriteLog();
}

} // namespace

std::string WaitText(const int milliseconds) {
  if (milliseconds == 1000)
    return "1 second";
  if (milliseconds % 1000 == 0)
    return std::to_string(milliseconds / 1000) + " seconds";
  std::string fraction = std::to_string(1000 + milliseconds % 1000).substr(1);
  while (fraction.back() == '0')
    fraction.pop_back();
  return std::to_string(milliseconds / 1000) + "." + fraction + " seconds";
}

void StopWhenHeld(const DirectoryLock &lock) {
  if (!lock.Held())
    return;
  // A log in the held folder is left as it was: the console alone says it.
  FatalStop("ERROR: The folder " + lock.HeldFolder() + " is still held by " + lock.Holder() +
                "; the run stops and leaves the folder as it was\n",
            !LogLiesIn(lock.HeldFolder()));
}

void StopWhenInputFolderHeld(const std::string &inputPath) {
  SetLockWaitNote(&TellWait);
  const DirectoryLock lock(std::vector<std::string>{DirectoryOfNative(NativePath(inputPath))});
  StopWhenHeld(lock);
}
