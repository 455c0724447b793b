#include <fstream>

#include "message.h"
#include "platform/nativepath.h"
#include "platform/textfile.h"

namespace qorgen {

std::string MessageText(const std::string &path) {
  std::ifstream in(NativePath(path), std::ios::binary);
  std::string text, line;
  while (in && ReadLineDropCR(in, line)) {
    text += line;
    text += '\n';
  }
  return text;
}

} // namespace qorgen
