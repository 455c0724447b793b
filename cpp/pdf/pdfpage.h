#pragma once
#include <hpdf.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "pdfbatch.h"

// What a document shares with its pages: the library's document, the first
// library error (recorded by PdfErrorHandler, never by a jump) and the report's
// name for stop messages.
struct PdfState {
  HPDF_Doc doc = nullptr;
  bool failed = false;
  HPDF_STATUS errorNo = HPDF_OK;
  HPDF_STATUS detailNo = 0;
  // The system's error number when the save failed on the file itself (it
  // could not be made, written or put under its name); 0 otherwise.
  int fileError = 0;
  std::string report;
  // With batching, texts and rules are held and drawn together (PdfBatch).
  bool batching = false;
  PdfBatch batch;

  bool Failed() const { return failed; }
};

// The library's error callback; user_data is the document's PdfState. The
// first error is recorded and printed on standard output as
// "ERROR: error_no=%04X, detail_no=%u\n"; later ones are ignored. It returns
// to the library, which returns the error to the caller.
void PdfErrorHandler(HPDF_STATUS error_no, HPDF_STATUS detail_no, void *user_data);

// One page of a document, with the page operations the reports use. Every
// operation first checks its numbers: a value that is not a finite
// single-precision number (NaN, infinite, out of range) never reaches the
// library; the document is released and the run stops, naming the report and
// the operation. Once the document has failed, operations do nothing.
// Coordinates, sizes and angles are in PDF points and degrees.
class PdfPage {
public:
  PdfPage(HPDF_Page handle, PdfState *state) : handle_(handle), state_(state) {}

  HPDF_Page Handle() const { return handle_; }

  // True when the values are fine and the document is open and has not
  // failed; stops the run, naming the drawing, when a value is not finite.
  // What the document's batch holds is drawn first.
  bool Ready(const char *drawing, std::initializer_list<double> values) const;
  // The same without drawing what is held.
  bool Check(const char *drawing, std::initializer_list<double> values) const;
  // The document's batch when it holds texts and rules for this page, or
  // when batching is on; nullptr otherwise.
  PdfBatch *Holding() const;
  PdfBatch *Batching() const { return state_->batching ? &state_->batch : nullptr; }

  // The font and size, the colours and the line width reach the page only
  // when they differ from its graphics state's.
  void SetFontAndSize(HPDF_Font font, double size) const;
  void BeginText() const;
  void EndText() const;
  void MoveTextPos(double x, double y) const;
  void ShowText(const std::string &text) const;
  // The current text position (inside a text object); (0, 0) once failed.
  HPDF_Point CurrentTextPos() const;
  // Text inside the rectangle (inside a text object); the number of
  // characters placed.
  HPDF_UINT TextRect(double left, double top, double right, double bottom, const std::string &text,
                     HPDF_TextAlignment align) const;
  void SetWordSpace(double space) const;

  void SetRGBFill(double r, double g, double b) const;
  void SetRGBStroke(double r, double g, double b) const;
  void SetLineWidth(double width) const;
  void SetLineJoin(HPDF_LineJoin join) const;
  void MoveTo(double x, double y) const;
  void LineTo(double x, double y) const;
  // MoveTo (x1, y1) and LineTo (x2, y2) of each segment, held as x1 y1 x2 y2
  // one after the other; one path, not yet stroked.
  void Rules(const std::vector<double> &xy) const;
  void Rectangle(double x, double y, double width, double height) const;
  // Angles in degrees, 0 at the top, growing clockwise; angle1 < angle2.
  void Arc(double x, double y, double radius, double angle1, double angle2) const;
  void Circle(double x, double y, double radius) const;
  // The current point of the path, as the library keeps it; (0, 0) once failed.
  HPDF_Point CurrentPos() const;
  void Stroke() const;
  void Fill() const;
  // Ends the path without painting it.
  void EndPath() const;

private:
  HPDF_Page handle_;
  PdfState *state_;
};
