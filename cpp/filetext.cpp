#include "filetext.h"

#include <fstream>

#include "platform/nativepath.h"
#include "platform/textfile.h"
#include "runlog.h"

std::string ReadFileText(const std::string &path) {
  std::ifstream in(NativePath(path), std::ios::binary);
  assure(in, path);
  std::string text;
  ReadAllText(in, text);
  assure_read(in, path);
  return text;
}

void WriteFileText(const std::string &path, const std::string &text) {
  std::ofstream out(NativePath(path), std::ios::binary | std::ios::trunc);
  assure(out, path);
  out << text;
  assure_closed(out, path);
}
