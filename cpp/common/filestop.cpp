#include "filestop.h"

#include "platform/nativepath.h"
#include "platform/wholefile.h"
#include "runlog.h"

namespace {

[[noreturn]] void StopOnFault(const WholeFile &file) {
  StopOnFile(file.Fault() == FileFault::kOpen ? "Could not open file" : "Could not write file",
             NativePath(file.Path()), file.Error());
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
