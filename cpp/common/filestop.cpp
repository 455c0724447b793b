#include "filestop.h"

#include "fatal.h"
#include "files/ownfile.h"
#include "files/wholefile.h"
#include "runlog.h"

namespace {

// The stop when an earlier commit's record holds the final name (the
// output's path as given, the record's native path).
std::string HeldNameText(const std::string &path, const std::string &record) {
  return "ERROR: The commit record " + record + " of an earlier run still holds a file for " +
         path +
         "; the run stops and does not write it, so that the earlier run's file is never put "
         "over a newer one. Run again once the cause named for the record is mended (the run "
         "that finishes it removes it), or remove it and its temporaries by hand if no run of "
         "yours left them\n";
}

// The stop when another user's file, which this user may not replace, is at
// the final name (its native path).
std::string TakenNameText(const std::string &native, uid_t owner) {
  return "ERROR: The file " + native + " belongs to the user " + UserText(owner) +
         ", and this user may not replace it in its folder; the run stops before any file of "
         "its set takes its name, so every file there stays as it was. Its owner may remove "
         "it, or write the files into another folder\n";
}

[[noreturn]] void StopOnFault(const WholeFile &file) {
  if (file.Fault() == FileFault::kHeld)
    FatalStop(HeldNameText(file.Path(), file.FaultPath()), LogIsOpen());
  if (file.Fault() == FileFault::kTaken)
    FatalStop(TakenNameText(file.FaultPath(), file.Owner()), LogIsOpen());
  StopOnFile(file.SetFault()                    ? "Could not write the files"
             : file.Fault() == FileFault::kOpen ? "Could not open file"
                                                : "Could not write file",
             file.FaultPath(), file.Error(), RefusedFolderAdvice(file.FaultPath(), file.Error()));
}

} // namespace

void assure_committed(WholeFile &file) {
  if (!file.Commit())
    StopOnFault(file);
}

void assure_committed_all(std::initializer_list<WholeFile *> files) {
  assure_committed_all(std::vector<WholeFile *>(files));
}

void assure_committed_all(const std::vector<WholeFile *> &files) {
  if (const WholeFile *failed = CommitAll(files))
    StopOnFault(*failed);
}
