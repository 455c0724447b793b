#pragma once
#include <hpdf.h>

#include <string>

#include "pdfpage.h"

// One text object holding many texts. Each text is placed by a move of the
// line matrix from the last line's start, or one step below it; the font and
// the leading are set only when they change. The leading the page had is set
// back when the object ends. Coordinates and steps in PDF points.
class PdfTextObject {
public:
  explicit PdfTextObject(const PdfPage &page);
  // Ends the object if Close was not called.
  ~PdfTextObject();
  PdfTextObject(const PdfTextObject &) = delete;
  PdfTextObject &operator=(const PdfTextObject &) = delete;

  void Font(HPDF_Font font, double size);
  // The text starting at (x, y).
  void At(double x, double y, const std::string &text);
  // The text on the next line, step below the last line's start.
  void Below(double step, const std::string &text);
  // Where the last text ended; (0, 0) once the document has failed.
  HPDF_Point EndOfText() const { return page_.CurrentTextPos(); }
  // Ends the object; nothing more is placed in it.
  void Close();

private:
  PdfPage page_;
  bool open_ = true;
  double lineX_ = 0;
  double lineY_ = 0;
  HPDF_Font font_ = nullptr;
  double size_ = 0;
  double leading_ = 0;
  double pageLeading_ = 0;
};
