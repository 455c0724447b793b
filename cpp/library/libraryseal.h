#pragma once
#include <string>

// The MD5 digest (32 lower-case hexadecimal characters) and the seal verdict
// of a library file, both taken from the file's whole text as it was read for
// parsing, so that the three see the same bytes. The path is the program
// string of the file; its name enters the seal.
void LibraryDigestAndSeal(const std::string &path, const std::string &text, std::string &digest,
                          bool &sealok);
