/*
 * Opens files for binary reading only after a stat of the same native path has ruled out kinds
 * that could block.
 */
#include "openread.h"

#include "nativepath.h"
#include "openwrite.h"

bool NamesSpecialFile(const std::string &path) { return IsSpecialPath(NativePath(path)); }

void OpenToRead(std::ifstream &in, const std::string &path) {
  if (!NamesSpecialFile(path))
    in.open(NativePath(path), std::ios::binary);
}

std::FILE *OpenToRead(const std::string &path) {
  return NamesSpecialFile(path) ? nullptr : std::fopen(NativePath(path).c_str(), "rb");
}
