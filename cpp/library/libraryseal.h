#pragma once
#include <memory>
#include <string>

// The seal verdict of a library or definitions file, taken from the file's
// whole text as it was read for parsing, so that both see the same bytes.
// The path is the program string of the file; its name enters the seal.
bool LibrarySealHolds(const std::string &path, const std::string &text);

// The MD5 digest (32 lower-case hexadecimal characters) of a file's whole
// text as it was read for parsing. The text is kept and digested the first
// time the digest is asked for, so that loading a file costs one digest pass
// (its seal check) and a digest nobody reads costs none. Empty before Keep.
class LibraryDigest {
public:
  // Keeps the text of the file just read, in place of one kept before.
  void Keep(std::string text);
  const std::string &Value() const;

private:
  std::shared_ptr<const std::string> text_;
  mutable std::string digest_;
  mutable bool taken_ = false;
};
