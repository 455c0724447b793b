#pragma once
#include <string>

// The MD5 digest of a library file (32 lower-case hexadecimal characters) and
// the verdict of its seal check. The path is the program string of the file.
void LibraryDigestAndSeal(const std::string &path, std::string &digest, bool &sealok);
