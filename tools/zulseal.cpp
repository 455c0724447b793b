// Seal tool: seals library and definitions files in place with the seal salt
// of the settings file, or prints the verdict of the seal check.
//
//   zulseal FILE...           seal each file in place
//   zulseal --check FILE...   print "<file>: seal OK" or "<file>: seal FAILED"
//
// The settings file is KORVALIE_SETTINGS, or settings.ini in the current
// directory. The name that enters a seal is the file's own name, the text
// after the last backslash or slash of its path. Exit code 0 when every file
// was sealed or passed, 2 when a check failed, 1 for a wrong command line, a
// missing file or bad settings.
#include <cstring>
#include <iostream>

#include "library/settings.h"
#include "library/zuld5.h"
#include "platform/programend.h"

namespace {

int Usage() {
  std::cerr << "usage: zulseal FILE...\n"
               "       zulseal --check FILE...\n";
  return 1;
}

int SealFiles(int count, char **paths) {
  for (int i = 0; i < count; ++i) {
    ZULD5::flibprotect(paths[i], SealSalt());
    std::cout << "Sealed " << paths[i] << "\n";
  }
  return 0;
}

int CheckFiles(int count, char **paths) {
  int code = 0;
  for (int i = 0; i < count; ++i) {
    const bool sealed = ZULD5::flibcheck(paths[i]);
    std::cout << paths[i] << (sealed ? ": seal OK" : ": seal FAILED") << "\n";
    if (!sealed)
      code = 2;
  }
  return code;
}

} // namespace

int main(int argc, char **argv) {
  if (argc < 2)
    return Usage();
  const bool check = std::strcmp(argv[1], "--check") == 0;
  const int first = check ? 2 : 1;
  if (first >= argc || (!check && argv[1][0] == '-'))
    return Usage();
  LoadSettingsFile(SettingsPath(""));
  ZULD5::Init();
  const int code =
      check ? CheckFiles(argc - first, argv + first) : SealFiles(argc - first, argv + first);
  ExitProgram(code);
}
