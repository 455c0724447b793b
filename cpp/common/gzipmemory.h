#pragma once
#include <string>

// Compresses the bytes into one gzip stream (RFC 1952) at zlib's default
// level. False, and gzip left empty, when zlib reports an error.
bool GzipMemory(const std::string &bytes, std::string &gzip);
