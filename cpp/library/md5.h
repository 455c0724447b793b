#pragma once
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <istream>
#include <ostream>
#include <string>
#include <vector>

// RFC 1321 MD5 context of one message: created, fed any number of times,
// finalized once, then read. Misuse is reported on the error stream and
// changes nothing.
class MD5 {
public:
  MD5();
  // Feeds the whole file (and closes it), then finalizes.
  explicit MD5(std::FILE *file);
  // Feeds the stream from its start to its end, then finalizes.
  explicit MD5(std::istream &stream);
  // As the stream form; the file is closed after reading.
  explicit MD5(std::ifstream &stream);

  void update(const unsigned char *input, unsigned length);
  // Reads the file in blocks of 16384 bytes until a read gives none, then closes it.
  void update(std::FILE *file);
  void update(const unsigned char *input, unsigned length, std::FILE *file);
  void update(std::istream &stream);
  void update(std::ifstream &stream);
  void finalize();

  // The 16 digest bytes; none before finalize.
  std::vector<unsigned char> raw_digest() const;
  // The 32 lower-case hexadecimal characters; empty before finalize.
  std::string hex_digest() const;
  // The same 32 characters into out; false, nothing written, before finalize.
  bool hex_digest(char out[32]) const;

  // Bytes fed to every context of the process so far, their final padding
  // included.
  static std::uint64_t BytesFed();

private:
  void init();
  void transform(const unsigned char block[64]);
  static void encode(unsigned char *output, const std::uint32_t *input, unsigned length);
  static void decode(std::uint32_t *output, const unsigned char *input, unsigned length);

  std::uint32_t state[4];
  std::uint32_t count[2]; // message length in bits, low word first
  unsigned char buffer[64];
  unsigned char digest[16];
  bool finalized;
};

// Writes the 32 hexadecimal characters of a finalized context.
std::ostream &operator<<(std::ostream &stream, const MD5 &context);
