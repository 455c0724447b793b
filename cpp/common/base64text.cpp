#include "base64text.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr signed char kNotAlphabet = -1;

// The 6-bit value of every byte, kNotAlphabet for a byte outside the alphabet.
constexpr std::array<signed char, 256> SextetTable() {
  std::array<signed char, 256> table{};
  for (signed char &value : table)
    value = kNotAlphabet;
  for (int i = 0; i < 64; ++i)
    table[static_cast<unsigned char>(kAlphabet[i])] = static_cast<signed char>(i);
  return table;
}

// The two characters of every 12-bit value, high sextet first.
constexpr std::array<char, 8192> PairTable() {
  std::array<char, 8192> table{};
  for (int v = 0; v < 4096; ++v) {
    table[2 * v] = kAlphabet[v >> 6];
    table[2 * v + 1] = kAlphabet[v & 63];
  }
  return table;
}

constexpr std::array<signed char, 256> kSextets = SextetTable();

// For each place of a character in a group of four: the bits it gives the
// group's 24-bit value, or kNotAlphabetBit for a byte outside the alphabet.
constexpr std::uint32_t kNotAlphabetBit = 1u << 24;

constexpr std::array<std::uint32_t, 256> PlacedTable(const int shift) {
  std::array<std::uint32_t, 256> table{};
  for (int byte = 0; byte < 256; ++byte) {
    const int sextet = SextetTable()[static_cast<std::size_t>(byte)];
    table[static_cast<std::size_t>(byte)] =
        sextet < 0 ? kNotAlphabetBit : static_cast<std::uint32_t>(sextet) << shift;
  }
  return table;
}

constexpr std::array<std::uint32_t, 256> kPlaced0 = PlacedTable(18);
constexpr std::array<std::uint32_t, 256> kPlaced1 = PlacedTable(12);
constexpr std::array<std::uint32_t, 256> kPlaced2 = PlacedTable(6);
constexpr std::array<std::uint32_t, 256> kPlaced3 = PlacedTable(0);
constexpr std::array<char, 8192> kPairs = PairTable();

inline int SextetOf(const char c) { return kSextets[static_cast<unsigned char>(c)]; }

// The eight bytes at `in` as one number, the first byte highest.
inline std::uint64_t BigEndianWord(const unsigned char *in) {
  std::uint64_t word;
  std::memcpy(&word, in, sizeof word);
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
  word = __builtin_bswap64(word);
#endif
  return word;
}

// Writes the four characters of every whole group of three bytes and the
// padded last group; returns the end of what was written. Two groups go at
// once while a word of eight bytes can be read.
char *EncodeInto(const unsigned char *in, const std::size_t length, char *out) {
  std::size_t i = 0;
  for (; i + 8 <= length; i += 6) {
    const std::uint64_t word = BigEndianWord(in + i);
    std::memcpy(out, &kPairs[2 * ((word >> 52) & 0xfff)], 2);
    std::memcpy(out + 2, &kPairs[2 * ((word >> 40) & 0xfff)], 2);
    std::memcpy(out + 4, &kPairs[2 * ((word >> 28) & 0xfff)], 2);
    std::memcpy(out + 6, &kPairs[2 * ((word >> 16) & 0xfff)], 2);
    out += 8;
  }
  for (; i + 2 < length; i += 3) {
    const unsigned v =
        (static_cast<unsigned>(in[i]) << 16) | (static_cast<unsigned>(in[i + 1]) << 8) | in[i + 2];
    std::memcpy(out, &kPairs[2 * (v >> 12)], 2);
    std::memcpy(out + 2, &kPairs[2 * (v & 0xfff)], 2);
    out += 4;
  }
  const std::size_t rest = length - i;
  if (rest > 0) {
    unsigned v = static_cast<unsigned>(in[i]) << 16;
    if (rest == 2)
      v |= static_cast<unsigned>(in[i + 1]) << 8;
    out[0] = kAlphabet[(v >> 18) & 63];
    out[1] = kAlphabet[(v >> 12) & 63];
    out[2] = rest == 2 ? kAlphabet[(v >> 6) & 63] : '=';
    out[3] = '=';
    out += 4;
  }
  return out;
}

std::size_t EncodedLength(const std::size_t length) { return (length + 2) / 3 * 4; }

// Decodes the group of four alphabet characters at `in` into three bytes;
// false, nothing written, when one of them is outside the alphabet.
inline bool DecodeGroup(const char *in, char *out) {
  const auto *const u = reinterpret_cast<const unsigned char *>(in);
  const std::uint32_t v = kPlaced0[u[0]] | kPlaced1[u[1]] | kPlaced2[u[2]] | kPlaced3[u[3]];
  if (v >= kNotAlphabetBit)
    return false;
  out[0] = static_cast<char>(v >> 16);
  out[1] = static_cast<char>((v >> 8) & 0xff);
  out[2] = static_cast<char>(v & 0xff);
  return true;
}

// Bits of the sextets read so far that no byte has taken yet.
struct SextetAccumulator {
  unsigned v = 0;
  int bits = 0;

  // Adds a sextet; writes a byte when eight bits are there.
  void Add(const int sextet, char *&out) {
    v = ((v << 6) | static_cast<unsigned>(sextet)) & 0xffff;
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      *out++ = static_cast<char>((v >> bits) & 0xff);
    }
  }
};

// Room for the groups written into chunks before they join the output, so
// that each append copies a short run.
constexpr std::size_t kChunk = 1536;

// Room made beyond the lines for the few short lines that follow them in a
// message, so that those do not move the whole text.
constexpr std::size_t kRoomAfter = 512;

} // namespace

std::string EncodeBase64Text(const std::string &text) {
  std::string out(EncodedLength(text.size()), '\0');
  EncodeInto(reinterpret_cast<const unsigned char *>(text.data()), text.size(), &out[0]);
  return out;
}

void AppendBase64Lines(std::string &out, const char *bytes, const std::size_t length,
                       const std::size_t lineLength, const std::string_view lineEnd) {
  const std::size_t lineBytes = lineLength / 4 * 3;
  if (length == 0 || lineBytes == 0)
    return;
  const std::size_t lines = (length + lineBytes - 1) / lineBytes;
  const std::size_t needed =
      out.size() + EncodedLength(length) + lines * lineEnd.size() + kRoomAfter;
  if (needed > out.capacity())
    out.reserve(out.empty() ? needed : std::max(needed, 2 * out.capacity()));
  const unsigned char *in = reinterpret_cast<const unsigned char *>(bytes);
  char chunk[kChunk];
  std::size_t used = 0;
  for (std::size_t done = 0; done < length; done += lineBytes) {
    const std::size_t n = length - done < lineBytes ? length - done : lineBytes;
    const std::size_t line = EncodedLength(n) + lineEnd.size();
    if (used + line > kChunk) {
      out.append(chunk, used);
      used = 0;
    }
    if (line > kChunk) { // a line longer than a chunk goes straight in
      const std::size_t at = out.size();
      out.resize(at + line);
      char *const end = EncodeInto(in + done, n, &out[at]);
      lineEnd.copy(end, lineEnd.size());
      continue;
    }
    char *const end = EncodeInto(in + done, n, chunk + used);
    lineEnd.copy(end, lineEnd.size());
    used += line;
  }
  out.append(chunk, used);
}

bool DecodeBase64Text(const std::string &encoded, std::string &text) {
  if (encoded.size() % 4 != 0)
    return false;
  std::size_t padding = 0;
  while (padding < 2 && padding < encoded.size() && encoded[encoded.size() - 1 - padding] == '=')
    ++padding;
  const std::size_t body = encoded.size() - padding;
  std::string out(encoded.size() / 4 * 3, '\0');
  char *at = &out[0];
  std::size_t i = 0;
  for (; i + 4 <= body; i += 4, at += 3)
    if (!DecodeGroup(&encoded[i], at))
      return false;
  SextetAccumulator rest;
  for (; i < body; ++i) {
    const int sextet = SextetOf(encoded[i]);
    if (sextet < 0)
      return false;
    rest.Add(sextet, at);
  }
  // The bits past the last byte must be zero, so that every text has one encoding.
  if ((rest.v & ((1u << rest.bits) - 1)) != 0)
    return false;
  out.resize(static_cast<std::size_t>(at - out.data()));
  text.swap(out);
  return true;
}

std::string DecodeBase64Lenient(const std::string &encoded) {
  std::string out(encoded.size() / 4 * 3 + 3, '\0');
  char *at = &out[0];
  SextetAccumulator pending;
  const std::size_t n = encoded.size();
  for (std::size_t i = 0; i < n;) {
    // Whole groups at once while no bits wait; any other character one by one.
    if (pending.bits == 0 && i + 4 <= n && DecodeGroup(&encoded[i], at)) {
      i += 4;
      at += 3;
      continue;
    }
    const int sextet = SextetOf(encoded[i++]);
    if (sextet >= 0)
      pending.Add(sextet, at);
  }
  out.resize(static_cast<std::size_t>(at - out.data()));
  return out;
}
