#include "filestop.h"

#include "platform/fatal.h"
#include "platform/filekind.h"
#include "platform/wholefile.h"
#include "runlog.h"

namespace {

[[noreturn]] void StopOnFault(const WholeFile &file) {
  if (file.Fault() == FileFault::kHeld)
    FatalStop(HeldNameText(file.Path(), file.FaultPath()), LogIsOpen());
  StopOnFile(file.SetFault()                    ? "Could not write the files"
             : file.Fault() == FileFault::kOpen ? "Could not open file"
                                                : "Could not write file",
             file.FaultPath(), file.Error());
}

// Every program that commits a file says where an output replaced a link,
// and where a set is in place but not yet on the disk for sure.
[[maybe_unused]] const bool kLinksLogged = (SetReplacedLinkNotice(LogReplacedLink), true);
[[maybe_unused]] const bool kUnsyncedLogged = (SetUnsyncedSetNotice(LogUnsyncedSet), true);

} // namespace

void LogReplacedLink(const std::string &native) {
  SendLog(native + " was a link: the file now takes its place, and what the link led to is left "
                   "as it was\n");
}

std::string HeldNameText(const std::string &path, const std::string &record) {
  return "ERROR: The commit record " + record + " of an earlier run still holds a file for " +
         path +
         "; the run stops and does not write it, so that the earlier run's file is never put "
         "over a newer one. Run again once the cause named for the record is mended (the run "
         "that finishes it removes it), or remove it and its temporaries by hand if no run of "
         "yours left them\n";
}

std::string UnsyncedSetText(const std::string &folder, const std::string &record, int error) {
  return "WARNING: The files of a set are written under their names in " + folder +
         ", but the folder could not be synced to the disk (" + SystemErrorText(error) +
         "): they may not outlast a power cut. Their commit record " + record +
         " stays, so that the next run finds them in place or finishes them\n";
}

void LogUnsyncedSet(const std::string &folder, const std::string &record, int error) {
  SendLog(UnsyncedSetText(folder, record, error));
}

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
