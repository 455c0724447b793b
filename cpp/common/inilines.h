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

// The lines of the ini file of a "/I" run, the program's stops on the way:
// a file that cannot be opened stops as assure does; one of fewer than two
// lines logs "ERROR: Wrong ini file" with what it needs (exit code 1); lines
// that name nothing usable (SendIniLineFaults with `library`) stop at their
// faults, the log `logName` written in the log directory (StopOnPlaceFaults).
IniLines ReadIniFileOrStop(const std::string &iniFile, const std::string &library,
                           const std::string &logName);

// What follows "ERROR: Wrong ini file": how many lines the file has and what
// each line holds.
std::string IniLinesExpected(const std::string &iniFile, int count);

// Logs a line for each ini line that names nothing usable: an installation
// directory without `library` (for example "LUMBALib\\QORgenlibraryDef.lib")
// under it, a log directory that is not one, and with either of them an
// input file that is not there. True when the installation or the log
// directory is wrong: the run then stops (StopOnPlaceFaults).
bool SendIniLineFaults(const std::string &iniFile, const IniLines &lines,
                       const std::string &library);

// Ends a run whose ini file named nothing usable, at the faults just logged,
// before any later step stops over what it cannot find: the log file is
// written when its folder is there, and the exit code is 1.
[[noreturn]] void StopOnPlaceFaults(const std::string &logFile);

// Once the run has settled what an ended run left in the input's folder (an
// input being put in place is there then): "ERROR: <where> names the input
// file "<name>", which is not there." and the stop, the log written, when
// nothing but a directory, or nothing at all, is at the input. `where` is
// the option ("/F") or "Line 2 of <ini file>".
void StopOnMissingInput(const std::string &where, const std::string &inputFile);
