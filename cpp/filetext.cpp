#include "filetext.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#include "platform/nativepath.h"
#include "platform/textfile.h"
#include "runlog.h"

std::string ReadFileText(const std::string &path) {
  std::ifstream in(NativePath(path), std::ios::binary);
  assure(in, path);
  std::string text;
  // Room for the whole file at once: a text grown block by block keeps up
  // to twice its size, and a store keeps its input text.
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(NativePath(path), error);
  if (!error && size < text.max_size())
    text.reserve(static_cast<std::size_t>(size));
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
