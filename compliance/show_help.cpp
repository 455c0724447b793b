/*
 * Builds the usage text as one string from lines that are padded with blanks to a minimum width
 * and ended by a line end.
 */
#include "tolvek.h"
#include "tolvek_version.h"

namespace tolvek {

namespace {

// A usage line padded with blanks to the width, ended by a line end.
std::string Line(std::string text, const std::size_t width = 0) {
  // Without this test, resize would cut a longer text. The 22 characters of "TOLVEK /?|/F|/I
  // source" grow to 70, while width 0 leaves a text at its own length.
  if (text.size() < width)
    text.resize(width, ' ');
  return text + "\n";
}

} // namespace

// The std::string around "TOLVEK " is needed before the version is added, because + cannot join
// two character pointers.
std::string show_help() {
  return Line("TOLVEK is a computer program that provides an analysis of a building's compliance "
              "with the Building Regulations of the Republic of Ireland.  Information about a "
              "building is passed on to the program via an input file. The program carries out "
              "various checks on the data and produces a report detailing whether various "
              "elements of the building comply with building regulations.") +
         Line("") + Line("TOLVEK /?|/F|/I source", 70) + Line("") +
         Line("  /?      Displays this help", 70) +
         Line("  /F      To run an input INP file specified as the second parameter", 70) +
         Line("  /I      To run TOLVEK with the configuration of the TOLVEK.ini file", 70) +
         Line("          supplied as the second parameter.", 70) +
         Line("  source  Specifies the INP file or INI file required by the previous", 70) +
         Line("          options.", 70) + Line("") +
         Line("   e.g. TOLVEK /F inp/test_tolvek.inp", 67) +
         Line("   e.g. TOLVEK /I TOLVEK.ini", 68) + Line("") +
         Line(std::string("TOLVEK ") + kTolvekVersion) + Line("");
}

} // namespace tolvek
