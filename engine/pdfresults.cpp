// The main calculation output "_korval.pdf".
#include "PROJECT.h"
#include "pdfframe.h"

// OpenReport and CloseReport take the same document, frame, store and index, in that order.
void PROJECT::PDF_Report(const std::string &input, DATA &) {
  PdfDoc doc;
  OpenReport(doc, kMainOutputFrame, input, ruvo, generalIndex);
  CloseReport(doc, kMainOutputFrame, ruvo, generalIndex);
}
