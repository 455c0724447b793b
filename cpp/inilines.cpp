/*
 * Collects up to three lines in a local array and assigns the fields only once two are there.
 */
#include "inilines.h"

#include "platform/textfile.h"

bool ReadIniLines(std::istream &in, IniLines &lines) {
  std::string read[3];
  int count = 0;
  while (count < 3 && ReadLineDropCR(in, read[count]))
    ++count;
  if (count < 2)
    return false;
  lines.installDirectory = read[0];
  lines.inputFile = read[1];
  lines.logDirectory = count == 3 ? read[2] : read[0];
  return true;
}
