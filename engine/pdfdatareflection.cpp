// The data-reflection report "_dr.pdf": the building model as the engine read it.
#include "PROJECT.h"
#include "pdfframe.h"

void PROJECT::PDF_DataReflection(const std::string &input, PROJECTDefaults &, PROJECTTables &) {
  PdfDoc doc;
  OpenReport(doc, kDataReflectionFrame, input, ruvo, generalIndex);
  CloseReport(doc, kDataReflectionFrame, ruvo, generalIndex);
}
