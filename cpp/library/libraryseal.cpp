#include "libraryseal.h"

#include "platform/nativepath.h"
#include "zuld5.h"

void LibraryDigestAndSeal(const std::string &path, const std::string &text, std::string &digest,
                          bool &sealok) {
  ZULD5::Init();
  digest = ZULD5::hash(text);
  sealok = ZULD5::flibcheck(FileNameOfPath(path), text);
}
