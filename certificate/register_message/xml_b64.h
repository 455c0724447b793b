#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qorgen {

// The certificate program's base64 codec (standard alphabet, "=" padding):
// line-broken text for the message's data blobs, and lenient decoding into
// memory or a file.
class B64 {
public:
  std::string text;                 // last encoding, or the text to decode
  std::vector<unsigned char> bytes; // last in-memory decoding
  std::int32_t length = 0;          // size of bytes

  // The first `count` bytes as lines of 76 characters, each ended by one LF;
  // a count of 0 or less gives an empty text.
  void b64encode(const unsigned char *data, std::int32_t count);
  // Every byte of s, zero bytes included.
  void b64encodeS(const std::string &s);
  // Appends to out the lines b64encodeS would give for bytes, each ended by
  // the line end given.
  static void AppendEncoded(std::string &out, const std::string &bytes,
                            std::string_view lineEnd = "\n");
  // The same for `size` bytes from `data`; a run of bytes cut at multiples of
  // the 57 bytes of a line gives the same lines in its parts.
  static void AppendEncoded(std::string &out, const char *data, std::size_t size,
                            std::string_view lineEnd);
  static constexpr std::size_t kLineBytes = 57;
  // text into bytes and length; text is left as it is.
  void b64decode();
  // text into the file, created or emptied, byte for byte. False, and no
  // file, when it cannot be created; false too when a write or the close fails.
  bool b64decode(const std::string &path);
};

} // namespace qorgen
