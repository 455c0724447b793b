/*
 * Reads a file line by line into one string, each line ended by LF; a failed stream gives an empty
 * string.
 */
#include <fstream>

#include "files/nativepath.h"
#include "files/openread.h"
#include "files/textfile.h"
#include "message.h"

namespace qorgen {

std::string MessageText(const std::string &path) {
  std::ifstream in;
  OpenToRead(in, path);
  std::string text, line;
  while (in && ReadLineDropCR(in, line)) {
    text += line;
    text += '\n';
  }
  return text;
}

} // namespace qorgen
