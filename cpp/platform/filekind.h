#pragma once
#include <string>

// True when the program path names a directory. A directory opens as an input
// stream here, but no file can be read from it: readers take it as a file that
// cannot be opened. Never throws.
bool NamesDirectory(const std::string &path);

// True when the two program paths name one existing file (the same native
// path, or the same file reached by two paths). Never throws.
bool NamesSameFile(const std::string &a, const std::string &b);

// True when the program path names a regular file (a link to one included),
// which can be read twice. Never throws.
bool NamesRegularFile(const std::string &path);

// True when something other than a directory is at the program path (a file,
// a pipe, a link to one). Opens nothing. Never throws.
bool NamesNonDirectory(const std::string &path);

// True when anything is at the native path, a link that leads nowhere
// included. Never throws.
bool NamesAnyEntry(const std::string &native);
