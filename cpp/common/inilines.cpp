/*
 * Reads the two or three lines of an ini file and ends the run with an explanation when they
 * cannot be used. ReadIniFileOrStop opens the file, reads it, checks the places it names and
 * returns the lines or stops. A missing input alone does not stop it there: StopOnMissingInput
 * tests for that later, once the input's folder is settled.
 */
#include "inilines.h"

#include <fstream>

#include "fatal.h"
#include "files/filekind.h"
#include "files/nativepath.h"
#include "files/openread.h"
#include "files/textfile.h"
#include "platform/programend.h"
#include "runlog.h"

namespace {

const char *const kLineTexts =
    "  line 1: the installation directory, the folder that holds LUMBALib and csv, "
    "ending in \"/\"\n"
    "  line 2: the input file\n"
    "  line 3: the log directory, ending in \"/\" (without this line, the installation "
    "directory)\n";

std::string MissingInput(const std::string &where, const std::string &inputFile) {
  return "ERROR: " + where + " names the input file \"" + inputFile + "\", which is not there.\n";
}

// The folder that a log directory prefix names: the text to its last separator.
bool LogFolderIsThere(const std::string &log) {
  const std::size_t separator = log.find_last_of("/\\");
  // Without a separator the prefix is just the start of a file name in the working directory, so
  // no folder needs checking. For logs/run the folder tested is logs/.
  return separator == std::string::npos || NamesDirectory(log.substr(0, separator + 1));
}

} // namespace

bool ReadIniLines(std::istream &in, IniLines &lines) {
  std::string read[3];
  int count = 0;
  // The count is tested first, so a fourth line is neither read nor stored past the array.
  while (count < 3 && ReadLineDropCR(in, read[count]))
    ++count;
  // Set before the early return, since the caller's error text reports it.
  lines.count = count;
  if (count < 2)
    return false;
  lines.installDirectory = read[0];
  lines.inputFile = read[1];
  lines.logDirectory = count == 3 ? read[2] : read[0];
  return true;
}

IniLines ReadIniFileOrStop(const std::string &iniFile, const std::string &library,
                           const std::string &logName) {
  std::ifstream in;
  OpenToRead(in, iniFile);
  assure(in, iniFile);
  IniLines lines;
  if (!ReadIniLines(in, lines)) {
    SendLog("ERROR: Wrong ini file\n" + IniLinesExpected(iniFile, lines.count));
    ExitProgram(1);
  }
  if (SendIniLineFaults(iniFile, lines, library))
    StopOnPlaceFaults(lines.logDirectory + logName);
  return lines;
}

std::string IniLinesExpected(const std::string &iniFile, const int count) {
  const std::string has = count == 0   ? "no line"
                          : count == 1 ? "1 line"
                                       : std::to_string(count) + " lines";
  return iniFile + " has " + has + "; it needs two or three, each ended by a line end:\n" +
         kLineTexts;
}

bool SendIniLineFaults(const std::string &iniFile, const IniLines &lines,
                       const std::string &library) {
  const std::string &directory = lines.installDirectory;
  bool faulted = false;
  if (!NamesNonDirectory(directory + library)) {
    faulted = true;
    SendLog("ERROR: Line 1 of " + iniFile + ", \"" + directory +
            "\", is not the installation directory: " + NativePath(directory + library) +
            " is not there. Line 1 names the folder that holds LUMBALib and csv, ending in "
            "\"/\".\n");
  }
  // The input is looked for again once the run has settled its folder
  // (StopOnMissingInput); named here with the other lines' faults.
  const bool missingInput = !NamesNonDirectory(lines.inputFile);
  const std::string input = MissingInput("Line 2 of " + iniFile, lines.inputFile);
  if (faulted && missingInput)
    SendLog(input);
  // The log directory is a plain prefix: the folder is what its last separator ends.
  if (!LogFolderIsThere(lines.logDirectory)) {
    if (!faulted && missingInput)
      SendLog(input);
    faulted = true;
    SendLog("ERROR: Line " + std::string(lines.count == 3 ? "3" : "1") + " of " + iniFile +
            ", the log directory \"" + lines.logDirectory +
            "\", is not a directory. It names a folder, ending in \"/\".\n");
  }
  // Still false when only the input is missing, and then nothing was logged.
  return faulted;
}

void StopOnMissingInput(const std::string &where, const std::string &inputFile) {
  if (!NamesNonDirectory(inputFile))
    FatalStop(MissingInput(where, inputFile), true);
}

void StopOnPlaceFaults(const std::string &logFile) {
  // Without its folder the log file is not set or written, and the run just ends.
  if (LogFolderIsThere(logFile)) {
    SetFileLog(logFile);
    WriteLog();
  }
  ExitProgram(1);
}
