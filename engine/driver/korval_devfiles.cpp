#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "common/heldfolder.h"
#include "common/runlog.h"
#include "korval.h"
#include "korval_commandline.h"
#include "platform/dirlock.h"
#include "platform/nativepath.h"

namespace {

// Files of earlier runs named after the input: the hand-off input files with
// their key files, listings and error files, and the input's own listing and
// error file.
constexpr const char *kDevFileSuffixes[] = {
    "_qor.inp",           "_qor_inpkey.txt", "_qor.bdl",    "_qor.err", "_tolvek.inp",
    "_tolvek_inpkey.txt", "_tolvek.bdl",     "_tolvek.err", ".bdl",     ".err",
};

// The hand-off files with their key files, each file before its key file.
constexpr const char *kHandoffSuffixes[] = {"_qor.inp", "_qor_inpkey.txt", "_tolvek.inp",
                                            "_tolvek_inpkey.txt"};

} // namespace

// Only plain files are removed: a link, device or directory at the name is
// left to the writer, which reports what it cannot write.
void KORVAL::RemoveEarlierHandoffFiles() const {
  if (!HasExtension(inputFile_))
    return;
  // Not between the two renames of a run that puts its pair in place.
  const DirectoryLock lock(std::vector<std::string>{DirectoryOfNative(NativePath(inputFile_))});
  StopWhenHeld(lock);
  for (const char *suffix : kHandoffSuffixes) {
    const std::string native = NativePath(DerivedFileName(inputFile_, suffix));
    struct stat status {};
    if (::lstat(native.c_str(), &status) != 0 || !S_ISREG(status.st_mode))
      continue;
    if (::unlink(native.c_str()) != 0 && errno != ENOENT)
      StopOnFile("Could not remove file", native, errno);
    SendLog("Removed the earlier run's file " + native + "\n");
  }
  WriteLog();
}

void KORVAL::fDeleteDevFiles() const {
  if (!HasExtension(inputFile_))
    return;
  for (const char *suffix : kDevFileSuffixes)
    std::remove(NativePath(DerivedFileName(inputFile_, suffix)).c_str());
}
