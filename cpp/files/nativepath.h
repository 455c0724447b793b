#pragma once
#include <string>

// Program strings keep the backslashes they are built with ("LUMBALib\\",
// ini prefixes ending in "\\"); this turns one into a path for the file system.
std::string NativePath(const std::string &path);

// The file's own name: the text after the last backslash, or after the last
// slash, of the path (the whole path when it has neither).
std::string FileNameOfPath(const std::string &path);

// The directory part of a native path, with its slash; empty for a bare name.
std::string DirectoryOfNative(const std::string &native);
