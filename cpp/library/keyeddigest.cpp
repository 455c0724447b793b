/*
 * Feeds a key and then the pieces of a text into one MD5 context, which Hex closes.
 */
#include "keyeddigest.h"

namespace {

// Largest piece one update takes (its length is an unsigned).
constexpr std::size_t kPiece = std::size_t{1} << 30;

} // namespace

KeyedDigest::KeyedDigest(const std::string &key) { Add(key); }

void KeyedDigest::Add(const std::string_view piece) {
  for (std::size_t at = 0; at < piece.size(); at += kPiece) {
    // A piece of 2^30 + 5 bytes takes two updates, the second of 5 bytes.
    const std::size_t n = piece.size() - at < kPiece ? piece.size() - at : kPiece;
    context_.update(reinterpret_cast<const unsigned char *>(piece.data() + at),
                    static_cast<unsigned>(n));
  }
}

std::string KeyedDigest::Hex() {
  context_.finalize();
  return context_.hex_digest();
}
