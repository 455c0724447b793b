#include "zuld5.h"

#include <cstdio>
#include <iostream>

#include "files/filekind.h"
#include "files/nativepath.h"
#include "files/openread.h"
#include "files/textfile.h"
#include "md5.h"
#include "settings.h"
#include "textformat/filetext.h"
#include "textformat/textlines.h"

namespace {

// Largest piece one update takes (its length is an unsigned).
constexpr std::size_t kPiece = std::size_t{1} << 30;
constexpr const char *kSealTag = "$,zulprotected ";
constexpr int kSealRounds = 100;
constexpr const char *kCertTag = "$,zulcert ";
constexpr int kCertRounds = 1000;

void FeedBytes(MD5 &context, const char *bytes, std::size_t length) {
  for (std::size_t at = 0; at < length; at += kPiece) {
    const std::size_t n = length - at < kPiece ? length - at : kPiece;
    context.update(reinterpret_cast<const unsigned char *>(bytes + at), static_cast<unsigned>(n));
  }
}

// Feeds a text in one pass (pieces of 1 GiB for a longer one).
void FeedText(MD5 &context, const std::string &text) {
  FeedBytes(context, text.data(), text.size());
}

// Feeds every byte of the file, read in blocks of 1024 bytes; false (after the
// error-stream line) when it cannot be opened as an input (a directory, a
// device or a file past the input limit included).
bool FeedFile(MD5 &context, const char *path) {
  std::FILE *file = OpenToRead(path);
  if (file == nullptr) {
    std::cerr << path << " can't be opened" << std::endl;
    return false;
  }
  context.update(file);
  return true;
}

std::string Finish(MD5 &context) {
  context.finalize();
  return context.hex_digest();
}

// The seed of the seal chain: the name, the body, the body's length, the
// name's length and the salt.
void FeedSeedTail(MD5 &seed, const std::size_t bodySize, const std::size_t nameSize) {
  FeedText(seed, std::to_string(bodySize));
  FeedText(seed, std::to_string(nameSize));
  FeedText(seed, SealSalt());
}

// The seal chain from the digest of its seed: one digest per round of the
// chain so far and the salt.
std::string ChainFrom(std::string chain, const int rounds) {
  if (rounds < 1)
    return chain;
  const std::string &salt = SealSalt();
  chain.reserve(32 * (static_cast<std::size_t>(rounds) + 1));
  // The state over the chain so far is carried from round to round, so that a
  // round feeds only the salt and, to the carried state, its own new digest.
  MD5 sofar;
  FeedText(sofar, chain);
  for (int round = 0; round < rounds; ++round) {
    MD5 withSalt = sofar;
    FeedText(withSalt, salt);
    withSalt.finalize();
    char digest[32];
    withSalt.hex_digest(digest);
    FeedBytes(sofar, digest, sizeof digest);
    chain.append(digest, sizeof digest);
  }
  return chain;
}

// The seal rule, one for every file: the first line is the tag and the chain
// over the file's name and the body, every other line followed by one LF. The
// body is fed line by line from the text.
bool SealCheck(const std::string &name, const std::string &text, const char *tag, int rounds) {
  TextLines lines(text);
  std::string_view firstLine;
  if (!lines.Next(firstLine))
    firstLine = std::string_view();
  MD5 seed;
  FeedText(seed, name);
  std::size_t bodySize = 0; // fed after the body
  std::string_view line;
  while (lines.Next(line)) {
    FeedBytes(seed, line.data(), line.size());
    FeedBytes(seed, "\n", 1);
    bodySize += line.size() + 1;
  }
  FeedSeedTail(seed, bodySize, name.size());
  const std::string expected = tag + ChainFrom(Finish(seed), rounds);
  return firstLine == expected;
}

// Puts the seal line above every line of the file, the first included.
void SealWrite(const char *path, const char *tag, int rounds) {
  std::string body;
  {
    const std::string text = ReadFileText(path);
    TextLines lines(text);
    std::string line;
    while (lines.Next(line)) {
      body += line;
      body += '\n';
    }
  }
  const std::string sealLine = tag + ZULD5::fzulhash(FileNameOfPath(path), body, rounds);
  WriteFileText(path, InsertCR(sealLine + "\n" + body));
}

} // namespace

void ZULD5::Init() {}

std::string ZULD5::hash(const char *buffer, int length) {
  MD5 context;
  if (length > 0)
    FeedBytes(context, buffer, static_cast<std::size_t>(length));
  return Finish(context);
}

std::string ZULD5::hash(const std::string &text) {
  MD5 context;
  FeedText(context, text);
  return Finish(context);
}

std::string ZULD5::hash(const std::string &text, const char *buffer, int length) {
  MD5 context;
  FeedText(context, text);
  if (length > 0)
    FeedBytes(context, buffer, static_cast<std::size_t>(length));
  return Finish(context);
}

std::string ZULD5::hash(const std::stringstream &stream) { return hash(stream.str()); }

std::string ZULD5::hash(const std::ostringstream &stream) { return hash(stream.str()); }

std::string ZULD5::hash(const char *path) {
  MD5 context;
  if (!FeedFile(context, path))
    return std::string();
  return Finish(context);
}

std::string ZULD5::fzulhash(const std::string &name, const std::string &body, int rounds) {
  MD5 seed;
  FeedText(seed, name);
  FeedText(seed, body);
  FeedSeedTail(seed, body.size(), name.size());
  return ChainFrom(Finish(seed), rounds);
}

bool ZULD5::flibcheck(const char *path) {
  return flibcheck(FileNameOfPath(path), ReadFileText(path));
}

bool ZULD5::flibcheck(const std::string &name, const std::string &text) {
  return SealCheck(name, text, kSealTag, kSealRounds);
}

void ZULD5::flibprotect(const char *path, const std::string &passphrase) {
  if (passphrase != SealSalt())
    return;
  SealWrite(path, kSealTag, kSealRounds);
}

bool ZULD5::fcertcheck(const char *path) {
  return SealCheck(FileNameOfPath(path), ReadFileText(path), kCertTag, kCertRounds);
}

void ZULD5::fcertprotect(const char *path, const std::string &passphrase) {
  if (passphrase != CertSealPassphrase())
    return;
  SealWrite(path, kCertTag, kCertRounds);
}

std::string ZULD5::keyhash(const std::string &key, const std::string &text) {
  KeyedDigest digest(key);
  digest.Add(text);
  return digest.Hex();
}

std::string ZULD5::keyhash(const std::string &key, const char *path) {
  MD5 context;
  FeedText(context, key);
  FeedFile(context, path);
  return Finish(context);
}

std::string ZULD5::keyhashkey(const std::string &key, const std::string &text,
                              const std::string &key2) {
  MD5 context;
  FeedText(context, key);
  FeedText(context, text);
  FeedText(context, key2);
  return Finish(context);
}

std::string ZULD5::keyhashkey(const std::string &key, const char *path, const std::string &key2) {
  MD5 context;
  FeedText(context, key);
  FeedFile(context, path);
  FeedText(context, key2);
  return Finish(context);
}

KeyedDigest::KeyedDigest(const std::string &key) { FeedText(context_, key); }

void KeyedDigest::Add(const std::string_view piece) {
  FeedBytes(context_, piece.data(), piece.size());
}

std::string KeyedDigest::Hex() { return Finish(context_); }
