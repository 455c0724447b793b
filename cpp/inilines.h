#pragma once
#include <istream>
#include <string>

// The three lines of a program's ini file.
struct IniLines {
  std::string installDirectory; // prefix of "LUMBALib\\" and "csv\\"
  std::string inputFile;
  std::string logDirectory; // prefix of the run log
};

// Reads up to three lines (CR LF or LF); with two lines the log directory is
// the installation directory. False, lines untouched, with fewer than two.
bool ReadIniLines(std::istream &in, IniLines &lines);
