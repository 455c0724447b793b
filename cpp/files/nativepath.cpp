/*
 * Turns program paths with backslashes into file system paths and splits them.
 */
#include "nativepath.h"

#include <algorithm>

std::string NativePath(const std::string &path) {
  std::string native = path;
  std::replace(native.begin(), native.end(), '\\', '/');
  return native;
}

std::string FileNameOfPath(const std::string &path) {
  // A backslash wins over any slash: "a\\b/c" gives "b/c".
  const std::string::size_type backslash = path.rfind('\\');
  if (backslash != std::string::npos)
    return path.substr(backslash + 1);
  const std::string::size_type slash = path.rfind('/');
  if (slash != std::string::npos)
    return path.substr(slash + 1);
  return path;
}

// The slash stays, so the result's length is where the base name starts, as OpenRunFolderOf uses
// it.
std::string DirectoryOfNative(const std::string &native) {
  const std::string::size_type slash = native.rfind('/');
  return slash == std::string::npos ? std::string() : native.substr(0, slash + 1);
}
