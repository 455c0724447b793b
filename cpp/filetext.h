#pragma once
#include <string>

// Every byte of the file at the program path. A file that cannot be opened
// (a directory included) or read ends the program through the file guards.
std::string ReadFileText(const std::string &path);

// Creates or overwrites the file with exactly these bytes (binary: the text
// carries its own line ends). A file that cannot be opened, or a write or
// close that fails, ends the program with exit code 1.
void WriteFileText(const std::string &path, const std::string &text);
