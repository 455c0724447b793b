/*
 * Answers what a path names by asking the file system, taking its errors in an error code instead
 * of an exception. NamesAnyEntry uses its path as given, while the others convert theirs with
 * NativePath first.
 */
#include "filekind.h"

#include <filesystem>
#include <system_error>

#include "nativepath.h"

bool NamesDirectory(const std::string &path) {
  std::error_code error;
  return std::filesystem::is_directory(NativePath(path), error);
}

bool NamesSameFile(const std::string &a, const std::string &b) {
  const std::string na = NativePath(a);
  const std::string nb = NativePath(b);
  // Equal paths count as the same file without a look at the disk, even when nothing exists there.
  if (na == nb)
    return true;
  std::error_code error;
  return std::filesystem::equivalent(na, nb, error) && !error;
}

bool NamesRegularFile(const std::string &path) {
  std::error_code error;
  return std::filesystem::is_regular_file(NativePath(path), error);
}

bool NamesNonDirectory(const std::string &path) {
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::status(NativePath(path), error);
  return std::filesystem::exists(status) && !std::filesystem::is_directory(status);
}

bool NamesAnyEntry(const std::string &native) {
  std::error_code error;
  return std::filesystem::exists(std::filesystem::symlink_status(native, error));
}
