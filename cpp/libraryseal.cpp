/*
 * Reads the file twice, for its digest and for its seal.
 */
#include "libraryseal.h"

#include "zuld5.h"

void LibraryDigestAndSeal(const std::string &path, std::string &digest, bool &sealok) {
  ZULD5::Init();
  // The char pointer selects the file overload; a std::string would hash the path itself.
  digest = ZULD5::hash(path.c_str());
  sealok = ZULD5::flibcheck(path.c_str());
}
