#include "pdfdoc.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <iostream>
#include <string>
#include <utility>
#include <vector>
#include <zlib.h>

#include "hpdf_encrypt.h"
#include "hpdf_fontdef.h"
#include "hpdf_utils.h"

#include "library/settings.h"
#include "platform/clock.h"
#include "platform/fatal.h"
#include "platform/nativepath.h"

// The library packs every stream at zlib's default level and has no setting
// for the level. Its calls to zlib's deflateInit_ bind to this definition of
// the program's own (a program's symbols come before those of the libraries
// it loads), which gives them the fastest level: page contents pack about
// four times faster into files about a tenth larger. Their hash of memory
// level 5 (8 KiB, cleared at every start, where the default's is 64 KiB)
// suits streams of a few pages' text and costs a few bytes a file. The
// program's own packing asks for its level through deflateInit2_ and is not
// changed.
extern "C" int deflateInit_(z_streamp stream, int level, const char *version, int streamSize) {
  constexpr int kMemoryLevel = 5;
  if (level == Z_DEFAULT_COMPRESSION)
    level = Z_BEST_SPEED;
  return deflateInit2_(stream, level, Z_DEFLATED, MAX_WBITS, kMemoryLevel, Z_DEFAULT_STRATEGY,
                       version, streamSize);
}

// The library copies, fills and measures its bytes one at a time. Its calls
// to these functions of its own, and to the width search below, bind to the
// program's definitions, as the one to deflateInit_, which give the same
// results faster.
extern "C" HPDF_BYTE *HPDF_MemCpy(HPDF_BYTE *out, const HPDF_BYTE *in, const HPDF_UINT n) {
  if (out > in && out < in + n) { // an overlap copied forward, as the library's own loop
    for (HPDF_UINT i = 0; i < n; ++i)
      out[i] = in[i];
  } else if (n > 0) {
    std::memmove(out, in, n); // a copy forward, overlapping or not
  }
  return out + n;
}

extern "C" void *HPDF_MemSet(void *s, const HPDF_BYTE c, const HPDF_UINT n) {
  if (n > 0)
    std::memset(s, c, n);
  return static_cast<HPDF_BYTE *>(s) + n;
}

// A negative maxlen sets no limit short of the 32-bit count.
extern "C" HPDF_UINT HPDF_StrLen(const char *s, const HPDF_INT maxlen) {
  if (s == nullptr)
    return 0;
  return static_cast<HPDF_UINT>(strnlen(s, static_cast<HPDF_UINT>(maxlen)));
}

namespace {

// The widths of a standard font's table by character, the first entry of
// each: the characters below 256 by place, the others in character order.
class WidthIndex {
public:
  WidthIndex(const char *name, const HPDF_CharData *widths, const HPDF_UINT count) : name_(name) {
    low_.fill(kNone);
    for (HPDF_UINT i = 0; i < count; ++i) {
      const HPDF_UNICODE unicode = widths[i].unicode;
      if (unicode < low_.size()) {
        if (low_[unicode] == kNone)
          low_[unicode] = widths[i].width;
      } else {
        high_.push_back({unicode, widths[i].width});
      }
    }
    std::stable_sort(high_.begin(), high_.end(),
                     [](const Place &a, const Place &b) { return a.unicode < b.unicode; });
    high_.erase(std::unique(high_.begin(), high_.end(),
                            [](const Place &a, const Place &b) { return a.unicode == b.unicode; }),
                high_.end());
  }
  bool Names(const char *name) const { return name_ == name; }
  HPDF_INT16 Width(const HPDF_UNICODE unicode, const HPDF_INT16 missing) const {
    if (unicode < low_.size())
      return low_[unicode] == kNone ? missing : static_cast<HPDF_INT16>(low_[unicode]);
    const auto at = std::lower_bound(
        high_.begin(), high_.end(), unicode,
        [](const Place &place, const HPDF_UNICODE u) { return place.unicode < u; });
    return at != high_.end() && at->unicode == unicode ? at->width : missing;
  }

private:
  static constexpr std::int32_t kNone = INT32_MIN; // no width: outside every 16-bit one
  struct Place {
    HPDF_UNICODE unicode;
    HPDF_INT16 width;
  };
  std::string name_;
  std::array<std::int32_t, 256> low_;
  std::vector<Place> high_;
};

// The width of the first entry for the character in the table, or `missing`:
// the library's own search.
HPDF_INT16 SearchedWidth(const HPDF_CharData *widths, const HPDF_UINT count,
                         const HPDF_UNICODE unicode, const HPDF_INT16 missing) {
  for (HPDF_UINT i = 0; i < count; ++i)
    if (widths[i].unicode == unicode)
      return widths[i].width;
  return missing;
}

} // namespace

// The library finds each of a new font's 224 widths by a search through its
// table. A standard font's table is the library's own for the font's name, so
// its entries are indexed once per name; any other font is searched as the
// library does.
extern "C" HPDF_INT16 HPDF_Type1FontDef_GetWidth(HPDF_FontDef fontdef, const HPDF_UNICODE unicode) {
  static std::vector<WidthIndex> standard;
  static std::size_t last = 0; // the font of the last call, while there is one
  const auto *const attr = static_cast<const HPDF_Type1FontDefAttr_Rec *>(fontdef->attr);
  if (!attr->is_base14font)
    return SearchedWidth(attr->widths, attr->widths_count, unicode, fontdef->missing_width);
  if (last >= standard.size() || !standard[last].Names(fontdef->base_font)) {
    last = 0;
    while (last < standard.size() && !standard[last].Names(fontdef->base_font))
      ++last;
    if (last == standard.size())
      standard.emplace_back(fontdef->base_font, attr->widths, attr->widths_count);
  }
  return standard[last].Width(unicode, fontdef->missing_width);
}

// The library starts the cipher of every object it writes anew from the
// object's key, dividing for the key byte of each of the 256 places; this
// start takes the key bytes in turn instead. Its calls bind here as the
// others above do; the key and the cipher's state are the library's own.
extern "C" void HPDF_Encrypt_InitKey(HPDF_Encrypt attr, const HPDF_UINT32 object_id,
                                     const HPDF_UINT16 gen_no) {
  HPDF_BYTE *const tail = attr->encryption_key + attr->key_len;
  tail[0] = static_cast<HPDF_BYTE>(object_id);
  tail[1] = static_cast<HPDF_BYTE>(object_id >> 8);
  tail[2] = static_cast<HPDF_BYTE>(object_id >> 16);
  tail[3] = static_cast<HPDF_BYTE>(gen_no);
  tail[4] = static_cast<HPDF_BYTE>(gen_no >> 8);
  HPDF_MD5_CTX context;
  HPDF_MD5Init(&context);
  HPDF_MD5Update(&context, attr->encryption_key, attr->key_len + 5);
  HPDF_MD5Final(attr->md5_encryption_key, &context);
  const HPDF_UINT length = std::min<HPDF_UINT>(attr->key_len + 5, HPDF_ENCRYPT_KEY_MAX);
  HPDF_ARC4_Ctx_Rec &cipher = attr->arc4ctx;
  for (int i = 0; i < HPDF_ARC4_BUF_SIZE; ++i)
    cipher.state[i] = static_cast<HPDF_BYTE>(i);
  unsigned j = 0;
  HPDF_UINT k = 0;
  for (int i = 0; i < HPDF_ARC4_BUF_SIZE; ++i) {
    const HPDF_BYTE held = cipher.state[i];
    j = (j + held + attr->md5_encryption_key[k]) & 0xff;
    cipher.state[i] = cipher.state[j];
    cipher.state[j] = held;
    if (++k == length)
      k = 0;
  }
  cipher.idx1 = 0;
  cipher.idx2 = 0;
}

namespace {

constexpr const char *kEncoding = "WinAnsiEncoding";

// The local date and time of the run's clock; the offset marker is a blank
// with no offset. A leap second is given as second 59, which the library
// accepts.
HPDF_Date CreationDate() {
  const std::time_t now = ClockNow();
  struct tm local {};
  localtime_r(&now, &local);
  HPDF_Date date{};
  date.year = local.tm_year + 1900;
  date.month = local.tm_mon + 1;
  date.day = local.tm_mday;
  date.hour = local.tm_hour;
  date.minutes = local.tm_min;
  date.seconds = local.tm_sec > 59 ? 59 : local.tm_sec;
  date.ind = ' ';
  date.off_hour = 0;
  date.off_minutes = 0;
  return date;
}

} // namespace

PdfDoc::~PdfDoc() { Release(); }

void PdfDoc::DrawHeld() {
  if (state_.doc != nullptr && !Failed())
    state_.batch.Flush();
  else
    state_.batch.Drop();
}

void PdfDoc::Release() {
  state_.batch.Drop();
  if (state_.doc != nullptr)
    HPDF_Free(state_.doc);
  state_.doc = nullptr;
}

bool PdfDoc::Create(const std::string &output, const PdfLayout &layout, const PdfDocFonts fonts) {
  Release();
  state_ = PdfState();
  state_.report = output;
  layout_ = layout;
  pages_.clear();
  state_.doc = HPDF_New(PdfErrorHandler, &state_);
  if (state_.doc == nullptr) {
    std::cout << "error: cannot create PdfDoc object\n" << std::flush;
    return false;
  }
  // The library packs each stream as it is made, so this comes first.
  HPDF_SetCompressionMode(state_.doc, HPDF_COMP_ALL);
  if (!Failed())
    regular_ = fonts == PdfDocFonts::kRegularAndBold
                   ? HPDF_GetFont(state_.doc, "Helvetica", kEncoding)
                   : nullptr;
  if (!Failed())
    bold_ = HPDF_GetFont(state_.doc, "Helvetica-Bold", kEncoding);
  AddPage();
  return true;
}

PdfPage PdfDoc::LastPage() const {
  if (pages_.empty())
    FatalStop("ERROR: " + state_.report + ": the PDF document has no page\n", true);
  return pages_.back();
}

PdfPage PdfDoc::AddPage() {
  DrawHeld();
  HPDF_Page page = nullptr;
  if (!Failed())
    page = HPDF_AddPage(state_.doc);
  if (!Failed())
    HPDF_Page_SetSize(page, layout_.size, layout_.direction);
  pages_.emplace_back(page, &state_);
  return pages_.back();
}

void PdfDoc::NumberPages(const PdfPageNumbering &numbering) {
  DrawHeld();
  const std::string total = std::to_string(pages_.size());
  for (std::size_t n = 0; n < pages_.size(); ++n) {
    const PdfPage &page = pages_[n];
    page.SetFontAndSize(regular_, numbering.fontSize);
    if (numbering.blackFill)
      page.SetRGBFill(0, 0, 0);
    page.BeginText();
    page.MoveTextPos(numbering.x, numbering.y);
    page.ShowText("Page " + std::to_string(n + 1) + " of " + total);
    page.EndText();
  }
}

void PdfDoc::SetInfo(const PdfDocInfo &info) {
  const struct {
    HPDF_InfoType type;
    const std::string &text;
  } texts[] = {{HPDF_INFO_AUTHOR, info.author},
               {HPDF_INFO_CREATOR, info.creator},
               {HPDF_INFO_TITLE, info.title},
               {HPDF_INFO_SUBJECT, info.subject},
               {HPDF_INFO_KEYWORDS, info.keywords}};
  if (!Failed())
    HPDF_SetInfoDateAttr(state_.doc, HPDF_INFO_CREATION_DATE, CreationDate());
  for (const auto &text : texts)
    if (!Failed() && !text.text.empty())
      HPDF_SetInfoAttr(state_.doc, text.type, text.text.c_str());
}

void PdfDoc::Encrypt() {
  // Only the first 32 bytes of the owner password count (revision 3).
  if (!Failed())
    HPDF_SetPassword(state_.doc, PdfOwnerPassword().c_str(), "");
  if (!Failed())
    HPDF_SetPermission(state_.doc, HPDF_ENABLE_PRINT);
  if (!Failed())
    HPDF_SetEncryptionMode(state_.doc, HPDF_ENCRYPT_R3, 16);
}

bool PdfDoc::Close(const PdfPageNumbering &numbering, const PdfDocInfo &info) {
  if (state_.doc == nullptr)
    return false;
  NumberPages(numbering);
  SetInfo(info);
  Encrypt();
  const bool saved = SaveFile();
  Release();
  return saved;
}

void PdfDoc::Seal(const PdfDocInfo &info) {
  DrawHeld();
  if (state_.doc == nullptr)
    return;
  SetInfo(info);
  Encrypt();
}

bool PdfDoc::SaveFile() {
  std::string saved;
  return SaveFile(saved);
}

bool PdfDoc::SaveFile(std::string &saved) { return SaveFile(saved, nullptr); }

bool PdfDoc::SaveFile(std::string &saved, WholeFile *companion) {
  saved.clear();
  // The library neither flushes nor checks the close of its file, so a full
  // disk would pass for a saved report: the bytes are written whole and
  // checked here.
  std::string bytes;
  if (!BytesToSave(bytes))
    return false;
  WholeFile file(state_.report);
  file.Write(bytes);
  const WholeFile *failed =
      companion != nullptr ? CommitAll({&file, companion}) : (file.Commit() ? nullptr : &file);
  if (failed == &file)
    FailOnFile(file);
  if (failed != nullptr)
    return false;
  saved = std::move(bytes);
  return true;
}

bool PdfDoc::SaveInto(WholeFile &file, std::string &saved) {
  saved.clear();
  std::string bytes;
  if (!BytesToSave(bytes))
    return false;
  file.Write(bytes);
  if (!file.Finish()) {
    FailOnFile(file);
    return false;
  }
  saved = std::move(bytes);
  return true;
}

// The document's bytes, false when there is no document or the library failed.
bool PdfDoc::BytesToSave(std::string &bytes) {
  DrawHeld();
  if (state_.doc == nullptr || Failed())
    return false;
  bytes = SaveMemory();
  return !Failed();
}

// A failed file is recorded as the library's file error, without its line:
// the caller names the file and the system's cause.
void PdfDoc::FailOnFile(const WholeFile &file) {
  if (Failed())
    return;
  state_.failed = true;
  state_.errorNo = file.Fault() == FileFault::kOpen ? HPDF_FILE_OPEN_ERROR : HPDF_FILE_IO_ERROR;
  state_.detailNo = static_cast<HPDF_STATUS>(file.Error());
  state_.fileError = file.Error() != 0 ? file.Error() : EIO;
}

std::string PdfDoc::SaveMemory() {
  DrawHeld();
  std::string bytes;
  if (state_.doc == nullptr || Failed())
    return bytes;
  if (HPDF_SaveToStream(state_.doc) != HPDF_OK) {
    state_.failed = true;
    return bytes;
  }
  HPDF_ResetStream(state_.doc);
  // Reading past the end is an error the library reports, so read no more
  // than the stream holds.
  HPDF_UINT32 left = HPDF_GetStreamSize(state_.doc);
  char buffer[4096];
  while (left > 0 && !Failed()) {
    HPDF_UINT32 size = left < sizeof buffer ? left : sizeof buffer;
    if (HPDF_ReadFromStream(state_.doc, reinterpret_cast<HPDF_BYTE *>(buffer), &size) != HPDF_OK ||
        size == 0)
      state_.failed = true;
    bytes.append(buffer, size);
    left -= size;
  }
  if (Failed())
    bytes.clear();
  return bytes;
}
