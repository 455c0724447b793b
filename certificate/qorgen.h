#pragma once
#include <string>

namespace qorgen {

class PROJECT;

// What the command line and the ini file give the run.
struct RunSettings {
  std::string installDirectory; // prefix of "LUMBALib\\" and "csv\\"
  std::string inputFile;
  std::string inputNamedBy; // "/F", "Line 2 of <ini>" or "/X", for a missing input
  std::string logDirectory; // prefix of "QORgen.log"
  std::string reference;    // report reference number
  bool withReference = false;
  std::string password; // proxy password: held in the store for the run only
  bool withPassword = false;
};

// The certificate program: command line, ini file and the run's road.
// A completed run ends the process with code 0, every failure with code 1.
[[noreturn]] void QORgen(int argc, char **argv);

// Logs the usage text and reads the command line (and the ini file); a form
// that runs nothing ends the process with code 1.
RunSettings ReadCommandLine(int argc, char **argv);

// The road of one run on a freshly constructed project, up to "OK".
void Run(const RunSettings &run, PROJECT &project);

} // namespace qorgen
