#include <cstdio>

#include "korval.h"
#include "korval_commandline.h"
#include "platform/nativepath.h"

namespace {

// Files of earlier runs named after the input: the hand-off input files with
// their key files, listings and error files, and the input's own listing and
// error file.
constexpr const char *kDevFileSuffixes[] = {
    "_qor.inp",           "_qor_inpkey.txt", "_qor.bdl",    "_qor.err", "_tolvek.inp",
    "_tolvek_inpkey.txt", "_tolvek.bdl",     "_tolvek.err", ".bdl",     ".err",
};

} // namespace

void KORVAL::fDeleteDevFiles() const {
  if (!HasExtension(inputFile_))
    return;
  for (const char *suffix : kDevFileSuffixes)
    std::remove(NativePath(DerivedFileName(inputFile_, suffix)).c_str());
}
