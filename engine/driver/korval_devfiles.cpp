#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "common/heldfolder.h"
#include "common/runlog.h"
#include "common/setremoval.h"
#include "files/dirlock.h"
#include "files/nativepath.h"
#include "files/runfolder.h"
#include "korval.h"
#include "korval_commandline.h"

namespace {

// Files of earlier runs named after the input: the hand-off input files with
// their key files, listings and error files, and the input's own listing and
// error file.
constexpr const char *kDevFileSuffixes[] = {
    "_qor.inp",           "_qor_inpkey.txt", "_qor.bdl",    "_qor.err", "_tolvek.inp",
    "_tolvek_inpkey.txt", "_tolvek.bdl",     "_tolvek.err", ".bdl",     ".err",
};

// The hand-off files with their key files.
constexpr const char *kHandoffSuffixes[] = {"_qor.inp", "_qor_inpkey.txt", "_tolvek.inp",
                                            "_tolvek_inpkey.txt"};

} // namespace

// Only plain files are removed, the four as one set: a cut leaves them all
// or none. A link, device or directory at a name is left to the writer,
// which reports what it cannot write.
void KORVAL::RemoveEarlierHandoffFiles() const {
  if (!HasExtension(inputFile_))
    return;
  const std::string folder = DirectoryOfNative(NativePath(inputFile_));
  // Not between the two renames of a run that puts its pair in place.
  const DirectoryLock lock(std::vector<std::string>{folder});
  StopWhenHeld(lock);
  const int directory = OpenRunFolder(folder);
  if (directory < 0)
    return; // nothing of an earlier run can be there
  std::vector<std::string> names;
  for (const char *suffix : kHandoffSuffixes)
    names.push_back(NativePath(DerivedFileName(inputFile_, suffix)).substr(folder.size()));
  std::vector<std::string> removed;
  std::vector<std::string> left;
  std::string failed;
  const int error = RemoveFileSet(directory, names, removed, left, failed);
  ::close(directory);
  if (error != 0)
    StopOnFile("Could not remove file", folder + failed, error);
  for (const std::string &name : removed)
    SendLog("Removed the earlier run's file " + folder + name + "\n");
  for (const std::string &name : left)
    SendLog("WARNING: Left the file " + folder + name +
            " as it was: it is not a plain file of this user with one link that no one else may "
            "write; remove it by hand "
            "once you know that no run of yours left it\n");
  WriteLog();
}

void KORVAL::fDeleteDevFiles() const {
  if (!HasExtension(inputFile_))
    return;
  for (const char *suffix : kDevFileSuffixes)
    std::remove(NativePath(DerivedFileName(inputFile_, suffix)).c_str());
}
