/*
 * Turns bytes into base64 lines and back through the shared base64 helpers. The instance methods
 * work on the members, with text as the output of encoding and the input of decoding, while
 * AppendEncoded only adds to the caller's string.
 */
#include "xml_b64.h"

#include <cstdio>

#include "common/base64text.h"
#include "files/nativepath.h"
#include "textformat/filetext.h"

namespace qorgen {

namespace {
// The line's 57 bytes divide by 3, so a full line needs no padding and separately encoded slices
// can be joined.
constexpr std::size_t kLineCharacters = B64::kLineBytes / 3 * 4; // 76: 19 groups of four
} // namespace

void B64::b64encodeS(const std::string &s) {
  text.clear();
  AppendBase64Lines(text, s.data(), s.size(), kLineCharacters);
}

void B64::AppendEncoded(std::string &out, const std::string &bytes,
                        const std::string_view lineEnd) {
  AppendEncoded(out, bytes.data(), bytes.size(), lineEnd);
}

void B64::AppendEncoded(std::string &out, const char *data, const std::size_t size,
                        const std::string_view lineEnd) {
  AppendBase64Lines(out, data, size, kLineCharacters, lineEnd);
}

void B64::b64encode(const unsigned char *data, const std::int32_t count) {
  // The sign is tested before the cast to size_t, which would turn -1 into a huge size.
  if (data == nullptr || count <= 0) {
    text.clear();
    return;
  }
  text.clear();
  AppendBase64Lines(text, reinterpret_cast<const char *>(data), static_cast<std::size_t>(count),
                    kLineCharacters);
}

void B64::b64decode() {
  const std::string decoded = DecodeBase64Lenient(text);
  bytes.assign(decoded.begin(), decoded.end());
  length = static_cast<std::int32_t>(bytes.size());
}

// Leaves bytes and length as they were; only the file receives the decoded data.
bool B64::b64decode(const std::string &path) {
  return TryWriteFileText(path, DecodeBase64Lenient(text));
}

} // namespace qorgen
