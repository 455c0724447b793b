#pragma once
#include <hpdf.h>

#include <cstddef>
#include <string>
#include <vector>

#include "files/wholefile.h"
#include "pdfpage.h"

// Size and direction of every page of a document.
struct PdfLayout {
  HPDF_PageSizes size;
  HPDF_PageDirection direction;
};

// Where "Page n of N" goes on every page (PDF points), in the regular font;
// blackFill sets the fill colour to black before each number, otherwise each
// number takes the fill colour its page last used.
struct PdfPageNumbering {
  double x;
  double y;
  double fontSize;
  bool blackFill;
};

// The fonts a document makes when it is created: a report drawing in fonts
// of another encoding leaves out the regular one, which it never uses.
enum class PdfDocFonts { kRegularAndBold, kBoldOnly };

// Document information.
struct PdfDocInfo {
  std::string title;
  std::string author;
  std::string creator;
  std::string subject;
  std::string keywords;
};

// One PDF document of a report over libharu: its two fonts (Helvetica and
// Helvetica-Bold in WinAnsiEncoding) and its pages in creation order. Library
// errors are recorded by PdfErrorHandler in the document's state; every step
// is skipped once one happened, and closing then reports a failed save.
class PdfDoc {
public:
  PdfDoc() = default;
  ~PdfDoc();
  PdfDoc(const PdfDoc &) = delete;
  PdfDoc &operator=(const PdfDoc &) = delete;

  // Creates the document that Close saves as `output` (a program path):
  // stream compression set at once, the regular and the bold font, and the
  // first page. False, after "error: cannot create PdfDoc object\n" on
  // standard output, when the library gives no document. With kBoldOnly,
  // Regular() stays null.
  bool Create(const std::string &output, const PdfLayout &layout,
              PdfDocFonts fonts = PdfDocFonts::kRegularAndBold);

  // From now on texts and rules are held and drawn together (PdfBatch).
  void BatchDrawing() { state_.batching = true; }

  // Appends a page of the document's layout; it becomes the last page.
  PdfPage AddPage();
  // The page that drawing goes to; the document has one from Create on
  // (before Create the run stops).
  PdfPage LastPage() const;
  const std::vector<PdfPage> &Pages() const { return pages_; }

  HPDF_Font Regular() const { return regular_; }
  HPDF_Font Bold() const { return bold_; }
  bool Failed() const { return state_.Failed(); }
  const std::string &Output() const { return state_.report; }

  // Writes "Page n of N" on every page, the document information with the
  // creation date of the run's clock, encrypts (owner password from the
  // settings, empty user password, printing only, revision 3 with a 128-bit
  // key) and saves to the native path of the output as SaveFile does, the
  // write and the close checked. Releases the document
  // in any case. False when a library error happened at any point (failed
  // save).
  bool Close(const PdfPageNumbering &numbering, const PdfDocInfo &info);

  // Finishing in steps, for reports without page numbers that decide what a
  // failed save means themselves.
  HPDF_Doc Handle() const { return state_.doc; }
  // The library's number of the first error (HPDF_OK when none).
  HPDF_STATUS ErrorNo() const { return state_.errorNo; }
  // The system's error number of a save that failed on the file itself (0
  // when the save did not fail so); such a failure prints nothing, its
  // caller tells the cause.
  int FileError() const { return state_.fileError; }
  // Document information (empty texts left out) and encryption as Close.
  void Seal(const PdfDocInfo &info);
  // Saves to the native path of the output, written whole under a temporary
  // name first, the write and the close checked; false on a library error, HPDF_FILE_OPEN_ERROR
  // when the file cannot be opened, HPDF_FILE_IO_ERROR when writing or closing failed.
  bool SaveFile();
  // The same, also giving the bytes written (each save of an encrypted
  // document gets a new ID, so a digest must cover these very bytes); empty
  // when the save failed.
  bool SaveFile(std::string &saved);
  // The same, with a companion file (written, not yet committed) that takes
  // its name together with the report, both or neither; a failed companion
  // is no library error and is told by its own fault.
  bool SaveFile(std::string &saved, WholeFile *companion);
  // The same, into a file that the caller commits (with others, all or
  // none): written and finished here, not yet under its name.
  bool SaveInto(WholeFile &file, std::string &saved);
  // The bytes of the document saved to a memory stream; empty on an error.
  std::string SaveMemory();
  // Releases the document; pages take no more calls.
  void Discard() { Release(); }

private:
  // Draws what the batch holds, or forgets it once the document failed.
  void DrawHeld();
  void NumberPages(const PdfPageNumbering &numbering);
  void SetInfo(const PdfDocInfo &info);
  void Encrypt();
  void Release();
  void FailOnFile(const WholeFile &file);
  bool BytesToSave(std::string &bytes);

  PdfState state_;
  PdfLayout layout_{};
  HPDF_Font regular_ = nullptr;
  HPDF_Font bold_ = nullptr;
  std::vector<PdfPage> pages_;
};
