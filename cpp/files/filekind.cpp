/*
 * Sorts files by the mode that stat reports, and turns carried error codes into words. The
 * descriptor and path checks share one mapping from mode to kind. Refusals travel as plain
 * integers made by Code() and are turned back by FromCode(), on which SystemErrorText() rests. The
 * checks on program paths convert them with NativePath() first and use the error-code forms of
 * std::filesystem, so a failed look gives an answer instead of an exception.
 */
#include "filekind.h"

#include <sys/stat.h>

#include <cstring>
#include <filesystem>
#include <system_error>

#include "nativepath.h"

namespace {

FileKind KindOfMode(const mode_t mode) {
  if (S_ISREG(mode))
    return FileKind::kRegular;
  if (S_ISDIR(mode))
    return FileKind::kDirectory;
  if (S_ISCHR(mode))
    return FileKind::kCharacterDevice;
  return FileKind::kSpecial; // a pipe, a socket or a block device
}

} // namespace

FileKind KindOfDescriptor(const int fd) {
  struct stat status {};
  return ::fstat(fd, &status) == 0 ? KindOfMode(status.st_mode) : FileKind::kMissing;
}

FileKind KindOfPath(const std::string &native) {
  struct stat status {};
  // Any failure of stat reads as kMissing, also a folder on the way that may not be searched.
  return ::stat(native.c_str(), &status) == 0 ? KindOfMode(status.st_mode) : FileKind::kMissing;
}

bool IsSpecialFile(const int fd) { return KindOfDescriptor(fd) == FileKind::kSpecial; }

bool IsSpecialPath(const std::string &native) { return KindOfPath(native) == FileKind::kSpecial; }

std::string FileError::Text() const {
  switch (refusal_) {
  case Refusal::kSpecialFile:
    return "a pipe, socket or block device is not a file the programs read or write";
  case Refusal::kNotAFile:
    return "not a regular file: the programs read their inputs from files only";
  case Refusal::kTooLarge:
    return std::string("larger than ") + kInputSizeLimitText +
           ", the most the programs read of an input file";
  case Refusal::kNone:
    break;
  }
  return std::strerror(number_);
}

FileError FileError::FromCode(const int code) {
  // A refusal's code is 65536 plus its enum value, so 65539 comes back as kTooLarge. A code that
  // matches none is kept as a system number.
  for (const Refusal refusal : {Refusal::kSpecialFile, Refusal::kNotAFile, Refusal::kTooLarge})
    if (code == Refused(refusal).Code())
      return Refused(refusal);
  return System(code);
}

std::string SystemErrorText(const int code) { return FileError::FromCode(code).Text(); }

bool NamesDirectory(const std::string &path) {
  std::error_code error;
  return std::filesystem::is_directory(NativePath(path), error);
}

bool NamesSameFile(const std::string &a, const std::string &b) {
  const std::string na = NativePath(a);
  const std::string nb = NativePath(b);
  if (na == nb)
    return true;
  std::error_code error;
  // equivalent() follows links, so a link and its target count as one file; an error gives false.
  return std::filesystem::equivalent(na, nb, error) && !error;
}

bool NamesRegularFile(const std::string &path) {
  std::error_code error;
  return std::filesystem::is_regular_file(NativePath(path), error);
}

bool NamesNonDirectory(const std::string &path) {
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::status(NativePath(path), error);
  // A name that is not there has the status not_found, for which exists() is false.
  return std::filesystem::exists(status) && !std::filesystem::is_directory(status);
}

bool NamesAnyEntry(const std::string &native) {
  std::error_code error;
  return std::filesystem::exists(std::filesystem::symlink_status(native, error));
}
