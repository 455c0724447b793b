#include "gzipmemory.h"

#include <zlib.h>

#include <limits>

namespace {

constexpr int kGzipWindowBits = 15 + 16; // the largest window, with the gzip wrapper
constexpr int kMemoryLevel = 8;          // zlib's default

} // namespace

bool GzipMemory(const std::string &bytes, std::string &gzip) {
  gzip.clear();
  if (bytes.size() > std::numeric_limits<uInt>::max())
    return false;
  z_stream z{};
  if (deflateInit2(&z, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindowBits, kMemoryLevel,
                   Z_DEFAULT_STRATEGY) != Z_OK)
    return false;
  // The bound holds the whole stream, so one call with Z_FINISH completes it.
  std::string out(deflateBound(&z, static_cast<uLong>(bytes.size())), '\0');
  z.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(bytes.data()));
  z.avail_in = static_cast<uInt>(bytes.size());
  z.next_out = reinterpret_cast<Bytef *>(out.data());
  z.avail_out = static_cast<uInt>(out.size());
  const int status = deflate(&z, Z_FINISH);
  const std::size_t written = out.size() - z.avail_out;
  deflateEnd(&z);
  if (status != Z_STREAM_END)
    return false;
  out.resize(written);
  gzip.swap(out);
  return true;
}
