#include "xml_b64.h"

#include <cstdio>

#include "common/base64text.h"
#include "platform/nativepath.h"
#include "textformat/filetext.h"

namespace qorgen {

namespace {
constexpr std::size_t kLineCharacters = 76; // 19 groups of four
} // namespace

void B64::b64encodeS(const std::string &s) {
  const std::string flat = EncodeBase64Text(s);
  text.clear();
  text.reserve(flat.size() + flat.size() / kLineCharacters + 1);
  for (std::size_t at = 0; at < flat.size(); at += kLineCharacters) {
    text.append(flat, at, kLineCharacters);
    text += '\n';
  }
}

void B64::b64encode(const unsigned char *data, const std::int32_t count) {
  if (data == nullptr || count <= 0) {
    text.clear();
    return;
  }
  b64encodeS(std::string(reinterpret_cast<const char *>(data), static_cast<std::size_t>(count)));
}

void B64::b64decode() {
  const std::string decoded = DecodeBase64Lenient(text);
  bytes.assign(decoded.begin(), decoded.end());
  length = static_cast<std::int32_t>(bytes.size());
}

bool B64::b64decode(const std::string &path) {
  return TryWriteFileText(path, DecodeBase64Lenient(text));
}

} // namespace qorgen
