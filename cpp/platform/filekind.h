#pragma once
#include <string>

// True when the program path names a directory. A directory opens as an input
// stream here, but no file can be read from it: readers take it as a file that
// cannot be opened. Never throws.
bool NamesDirectory(const std::string &path);
