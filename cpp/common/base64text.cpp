#include "base64text.h"

namespace {

const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// The 6-bit value of an alphabet character, -1 for any other character.
int SextetOf(char c) {
  if (c >= 'A' && c <= 'Z')
    return c - 'A';
  if (c >= 'a' && c <= 'z')
    return c - 'a' + 26;
  if (c >= '0' && c <= '9')
    return c - '0' + 52;
  if (c == '+')
    return 62;
  if (c == '/')
    return 63;
  return -1;
}

} // namespace

std::string EncodeBase64Text(const std::string &text) {
  std::string out;
  out.reserve((text.size() + 2) / 3 * 4);
  std::size_t i = 0;
  for (; i + 2 < text.size(); i += 3) {
    const unsigned v = (static_cast<unsigned char>(text[i]) << 16) |
                       (static_cast<unsigned char>(text[i + 1]) << 8) |
                       static_cast<unsigned char>(text[i + 2]);
    out += kAlphabet[(v >> 18) & 63];
    out += kAlphabet[(v >> 12) & 63];
    out += kAlphabet[(v >> 6) & 63];
    out += kAlphabet[v & 63];
  }
  const std::size_t rest = text.size() - i;
  if (rest > 0) {
    unsigned v = static_cast<unsigned char>(text[i]) << 16;
    if (rest == 2)
      v |= static_cast<unsigned char>(text[i + 1]) << 8;
    out += kAlphabet[(v >> 18) & 63];
    out += kAlphabet[(v >> 12) & 63];
    out += rest == 2 ? kAlphabet[(v >> 6) & 63] : '=';
    out += '=';
  }
  return out;
}

bool DecodeBase64Text(const std::string &encoded, std::string &text) {
  if (encoded.size() % 4 != 0)
    return false;
  std::size_t padding = 0;
  while (padding < 2 && padding < encoded.size() && encoded[encoded.size() - 1 - padding] == '=')
    ++padding;
  std::string out;
  out.reserve(encoded.size() / 4 * 3);
  unsigned v = 0;
  int bits = 0;
  for (std::size_t i = 0; i < encoded.size() - padding; ++i) {
    const int sextet = SextetOf(encoded[i]);
    if (sextet < 0)
      return false;
    v = ((v << 6) | static_cast<unsigned>(sextet)) & 0xffff;
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      out += static_cast<char>((v >> bits) & 0xff);
    }
  }
  // The bits past the last byte must be zero, so that every text has one encoding.
  if ((v & ((1u << bits) - 1)) != 0)
    return false;
  text = out;
  return true;
}

std::string DecodeBase64Lenient(const std::string &encoded) {
  std::string out;
  out.reserve(encoded.size() / 4 * 3);
  unsigned v = 0;
  int bits = 0;
  for (const char c : encoded) {
    const int sextet = SextetOf(c);
    if (sextet < 0)
      continue;
    v = ((v << 6) | static_cast<unsigned>(sextet)) & 0xffff;
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      out += static_cast<char>((v >> bits) & 0xff);
    }
  }
  return out;
}
