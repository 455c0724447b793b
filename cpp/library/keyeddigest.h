#pragma once
#include <string>
#include <string_view>

#include "md5.h"

// The keyed digest of a text that comes in pieces: the same 32 characters as
// ZULD5::keyhash(key, text) of the pieces one after the other.
class KeyedDigest {
public:
  explicit KeyedDigest(const std::string &key);
  void Add(std::string_view piece);
  // Ends the digest: the 32 lower-case hexadecimal characters.
  std::string Hex();

private:
  MD5 context_;
};
