#include "pdfdoc.h"

#include <cerrno>
#include <cstdio>
#include <ctime>
#include <iostream>
#include <string>
#include <utility>

#include "common/fatal.h"
#include "files/nativepath.h"
#include "library/settings.h"
#include "platform/clock.h"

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
    FatalStop("\nERROR: " + state_.report + ": the PDF document has no page\n", true);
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
