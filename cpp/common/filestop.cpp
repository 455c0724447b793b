#include "filestop.h"

#include "platform/wholefile.h"
#include "runlog.h"

namespace {

[[noreturn]] void StopOnFault(const WholeFile &file) {
  StopOnFile(file.Fault() == FileFault::kOpen ? "Could not open file" : "Could not write file",
             file.FaultPath(), file.Error());
}

// Every program that commits a file says where an output replaced a link.
[[maybe_unused]] const bool kLinksLogged = (SetReplacedLinkNotice(LogReplacedLink), true);

} // namespace

void LogReplacedLink(const std::string &native) {
  SendLog(native + " was a link: the file now takes its place, and what the link led to is left "
                   "as it was\n");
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
