#include "filetext.h"

#include <fstream>
#include <iterator>

#include "platform/nativepath.h"
#include "runlog.h"

std::string ReadFileText(const std::string &path) {
  std::ifstream in(NativePath(path), std::ios::binary);
  assure(in, path);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteFileText(const std::string &path, const std::string &text) {
  std::ofstream out(NativePath(path), std::ios::binary | std::ios::trunc);
  assure(out, path);
  out << text;
  assure_closed(out, path);
}
