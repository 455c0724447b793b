#include "platform/filekind.h"

#include <filesystem>
#include <system_error>

#include "platform/nativepath.h"

bool NamesDirectory(const std::string &path) {
  std::error_code error;
  return std::filesystem::is_directory(NativePath(path), error);
}
