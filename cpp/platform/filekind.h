#pragma once
#include <string>

// True when the program path names a directory. A directory opens as an input
// stream here, but no file can be read from it: readers take it as a file that
// cannot be opened. Never throws.
bool NamesDirectory(const std::string &path);

// True when the two program paths name one existing file (the same native
// path, or the same file reached by two paths). Never throws.
bool NamesSameFile(const std::string &a, const std::string &b);
