/*
 * Works out where an output file goes: the directory comes from the input's path, characters
 * reserved in file names become underscores, and a counter is raised until the name is free on
 * disk.
 */
#include "xml_name.h"

#include <filesystem>
#include <system_error>

#include "files/nativepath.h"

namespace qorgen {

namespace {

// A directory entry of that name, whatever its kind or permissions.
bool EntryExists(const std::string &path) {
  std::error_code error;
  // The link itself is looked at, not its target, so a dangling link also takes the name.
  const std::filesystem::file_status status =
      std::filesystem::symlink_status(NativePath(path), error);
  return std::filesystem::exists(status);
}

} // namespace

std::string message_directory(const std::string &input) {
  const std::size_t at = input.find_last_of("\\/");
  // The separator found is dropped and a backslash put in its place: "jobs/a.inp" gives "jobs\".
  return at == std::string::npos ? std::string() : input.substr(0, at) + "\\";
}

std::string name_clean(const std::string &text) {
  std::string out = text;
  for (char &c : out)
    switch (c) {
    case '\\':
    case '/':
    case ':':
    case '*':
    case '?':
    case '"':
    case '<':
    case '>':
    case '|':
      c = '_';
      break;
    default:
      break;
    }
  return out;
}

std::string file_name_version(const std::string &base, const std::string &ext) {
  std::string candidate = base + ext;
  for (long n = 1; EntryExists(candidate); ++n)
    candidate = base + "_v" + std::to_string(n) + ext;
  return candidate;
}

} // namespace qorgen
