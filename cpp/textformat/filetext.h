#pragma once
#include <string>

// Every byte of the file at the program path. A file that cannot be opened
// (a directory included) or read ends the program through the file guards.
std::string ReadFileText(const std::string &path);

// Creates or replaces the file with exactly these bytes (binary: the text
// carries its own line ends), written whole under a temporary name first. A
// file that cannot be made, or a write or close that fails, ends the program
// with exit code 1 and leaves the final name as it was.
void WriteFileText(const std::string &path, const std::string &text);

// A file and its key file, both written or neither, ending the program as
// WriteFileText does.
void WriteFilePair(const std::string &path, const std::string &text, const std::string &keyPath,
                   const std::string &keyText);

// As WriteFileText, but false in place of the stop.
bool TryWriteFileText(const std::string &path, const std::string &text);
