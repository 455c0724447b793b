#include "ruvo.h"
#include "zuld5.h"

// The definitions file's digest and its seal verdict, only recorded here.
void RUVO::DigestAndSealDefinitions(const std::string &definitions) {
  ZULD5 zuld5;
  zuld5.Init();
  defsdigest = zuld5.hash(definitions.c_str());
  sealok = zuld5.flibcheck(definitions.c_str());
}
