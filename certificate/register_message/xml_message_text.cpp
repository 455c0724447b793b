#include <fstream>

#include "message.h"
#include "platform/nativepath.h"
#include "platform/openread.h"
#include "platform/textfile.h"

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
