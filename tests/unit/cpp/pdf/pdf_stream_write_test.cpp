// The layer's stream writes against libharu's own: the same bytes and the
// same stream state, across the memory stream's buffer ends.
#include <hpdf.h>
#include <hpdf_streams.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "memstream_bytes.h"
#include "pdf/pdfstreamwrite.h"

namespace {

// A memory stream of small buffers, so that writes cross their ends.
class Stream {
public:
  explicit Stream(HPDF_UINT bufferSize) {
    doc_ = HPDF_New(nullptr, nullptr);
    stream_ = HPDF_MemStream_New(doc_->mmgr, bufferSize);
  }
  ~Stream() {
    HPDF_Stream_Free(stream_);
    HPDF_Free(doc_);
  }
  Stream(const Stream &) = delete;
  Stream &operator=(const Stream &) = delete;

  HPDF_Stream Get() const { return stream_; }

  std::string Bytes() const { return MemStreamBytes(stream_); }

  HPDF_MemStreamAttr Attr() const { return static_cast<HPDF_MemStreamAttr>(stream_->attr); }

private:
  HPDF_Doc doc_ = nullptr;
  HPDF_Stream stream_ = nullptr;
};

void ExpectSameStream(const Stream &library, const Stream &layer) {
  EXPECT_EQ(library.Bytes(), layer.Bytes());
  EXPECT_EQ(library.Get()->size, layer.Get()->size);
  EXPECT_EQ(library.Attr()->w_pos, layer.Attr()->w_pos);
  EXPECT_EQ(library.Attr()->buf->count, layer.Attr()->buf->count);
  EXPECT_EQ(library.Attr()->w_ptr - static_cast<HPDF_BYTE *>(HPDF_List_ItemAt(
                                        library.Attr()->buf, library.Attr()->buf->count - 1)),
            layer.Attr()->w_ptr - static_cast<HPDF_BYTE *>(HPDF_List_ItemAt(
                                      layer.Attr()->buf, layer.Attr()->buf->count - 1)));
}

// Pieces of 0 to 40 bytes into buffers of 16: some fit, some fill a buffer
// exactly, some cross one or more ends, the first one finds no buffer yet.
TEST(PdfStreamWrite, AppendsAsTheLibraryWrites) {
  const std::vector<HPDF_UINT> pieces = {5, 11, 16, 0, 1, 15, 40, 3, 13, 16, 17, 2, 32, 0, 7};
  Stream library(16);
  Stream layer(16);
  std::string all;
  char next = 'a';
  for (const HPDF_UINT size : pieces) {
    std::string piece;
    for (HPDF_UINT i = 0; i < size; ++i, next = next == 'z' ? 'a' : static_cast<char>(next + 1))
      piece += next;
    all += piece;
    SCOPED_TRACE(size);
    ASSERT_EQ(
        HPDF_Stream_Write(library.Get(), reinterpret_cast<const HPDF_BYTE *>(piece.data()), size),
        static_cast<HPDF_STATUS>(HPDF_OK));
    ASSERT_EQ(PdfStreamAppend(layer.Get(), piece.data(), size), static_cast<HPDF_STATUS>(HPDF_OK));
    ExpectSameStream(library, layer);
  }
  EXPECT_EQ(layer.Bytes(), all);
}

// Every byte value, the brackets, a backslash and the empty text, escaped as
// the library escapes them.
TEST(PdfStreamWrite, EscapesAsTheLibraryEscapes) {
  std::string every;
  for (int c = 1; c < 256; ++c)
    every += static_cast<char>(c);
  const std::string texts[] = {"", "Cell (1) \\ 2", "100% [a] {b} <c> #/", "caf\xE9 \xB7$%***",
                               every};
  for (const std::string &text : texts) {
    Stream library(4096);
    ASSERT_EQ(HPDF_Stream_WriteEscapeText(library.Get(), text.c_str()),
              static_cast<HPDF_STATUS>(HPDF_OK));
    std::string layer(PdfEscapedTextRoom(text.size()), '\0');
    const char *end = PdfEscapedTextInto(&layer[0], text.data(), text.size());
    layer.resize(static_cast<std::size_t>(end - layer.data()));
    EXPECT_EQ(layer, library.Bytes()) << text;
  }
}

} // namespace
