#pragma once
#include <istream>
#include <string>

// The three lines of a program's ini file.
struct IniLines {
  std::string installDirectory; // prefix of "LUMBALib\\" and "csv\\"
  std::string inputFile;
  std::string logDirectory; // prefix of the run log
  int count = 0;            // lines read, at most three
};

// Reads up to three lines (CR LF or LF); with two lines the log directory is
// the installation directory. False with fewer than two: then only `count`
// is set.
bool ReadIniLines(std::istream &in, IniLines &lines);

// What follows "ERROR: Wrong ini file": how many lines the file has and what
// each line holds.
std::string IniLinesExpected(const std::string &iniFile, int count);

// Logs a line for each ini line that names nothing usable: an installation
// directory without `library` (for example "LUMBALib\\QORgenlibraryDef.lib")
// under it, an input file that is not there, a log directory that is not
// one. True when any line did: the run then stops (StopOnPlaceFaults).
bool SendIniLineFaults(const std::string &iniFile, const IniLines &lines,
                       const std::string &library);

// Logs "ERROR: /F names the input file "<name>", which is not there." when
// nothing but a directory, or nothing at all, is at the input named on the
// command line after the option; true when it did.
bool SendCommandLineInputFault(const std::string &option, const std::string &inputFile);

// Ends a run whose command line or ini file named nothing usable, at the
// faults just logged, before any later step stops over what it cannot find:
// the log file is written when its folder is there, and the exit code is 1.
[[noreturn]] void StopOnPlaceFaults(const std::string &logFile);
