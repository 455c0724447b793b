#pragma once
#include <sstream>
#include <string>
#include <string_view>

#include "md5.h"

// The integrity helper: MD5 digests (32 lower-case hexadecimal characters) of
// buffers, texts, streams and files, the file seals of library and
// definitions files, and the keyed digests of hand-off files. It holds no
// state; the seal salt and passphrases come from the settings file.
class ZULD5 {
public:
  // Does nothing; callers call it once after creating the object.
  static void Init();

  // Digest of the first length bytes of the buffer (none when length < 1).
  static std::string hash(const char *buffer, int length);
  // Digest of every byte of the text.
  static std::string hash(const std::string &text);
  // Digest of the text followed by the first length bytes of the buffer.
  static std::string hash(const std::string &text, const char *buffer, int length);
  // Digest of the stream's text written so far; the stream is not changed.
  static std::string hash(const std::stringstream &stream);
  static std::string hash(const std::ostringstream &stream);
  // Digest of every byte of the file as stored. A file that cannot be opened:
  // "<path> can't be opened" on the error stream and an empty result.
  static std::string hash(const char *path);

  // The seal chain: the digest of the seed text (name, body, body length,
  // name length, salt), then one digest per round of the chain so far and the
  // salt; 32 * (rounds + 1) characters, 32 when rounds < 1.
  static std::string fzulhash(const std::string &name, const std::string &body, int rounds);

  // True when the file's first line is "$,zulprotected " and the chain of 100
  // rounds over the file's name and its other lines, each ended by one LF. A
  // file that cannot be opened ends the program through the file-open guard.
  static bool flibcheck(const char *path);
  // The same check on a file's whole text already in memory; name is the
  // file's name as it enters the seal (FileNameOfPath of its path).
  static bool flibcheck(const std::string &name, const std::string &text);
  // Seals the file in place when the passphrase is the seal salt; does
  // nothing otherwise. The file is rewritten with CR LF line ends.
  static void flibprotect(const char *path, const std::string &passphrase);
  // The certificate seal: tag "$,zulcert ", 1000 rounds, its own passphrase.
  static bool fcertcheck(const char *path);
  static void fcertprotect(const char *path, const std::string &passphrase);

  // Keyed digests: the key text, then the data (then the second key).
  static std::string keyhash(const std::string &key, const std::string &text);
  // A file that cannot be opened: "<path> can't be opened" on the error
  // stream; the digest is then of the key alone.
  static std::string keyhash(const std::string &key, const char *path);
  static std::string keyhashkey(const std::string &key, const std::string &text,
                                const std::string &key2);
  static std::string keyhashkey(const std::string &key, const char *path, const std::string &key2);
};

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
