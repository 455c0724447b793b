/*
 * Each page operation passes its numbers to PdfPage::Ready and calls libharu only when that
 * returns true, so texts and rules held in the batch are drawn first and the painting order is
 * kept. LoadRawImage works on the document instead and returns the handle that DrawImage places.
 */
#include "pdfpaint.h"

namespace {

float F(double value) { return static_cast<float>(value); }

} // namespace

void SetCMYKFill(const PdfPage &page, double c, double m, double y, double k) {
  if (page.Ready("SetCMYKFill", {c, m, y, k}))
    HPDF_Page_SetCMYKFill(page.Handle(), F(c), F(m), F(y), F(k));
}

void SetGrayFill(const PdfPage &page, double gray) {
  if (page.Ready("SetGrayFill", {gray}))
    HPDF_Page_SetGrayFill(page.Handle(), F(gray));
}

void SetTextLeading(const PdfPage &page, double leading) {
  if (page.Ready("SetTextLeading", {leading}))
    HPDF_Page_SetTextLeading(page.Handle(), F(leading));
}

void ClosePath(const PdfPage &page) {
  if (page.Ready("ClosePath", {}))
    HPDF_Page_ClosePath(page.Handle());
}

void FillStroke(const PdfPage &page) {
  if (page.Ready("FillStroke", {}))
    HPDF_Page_FillStroke(page.Handle());
}

void DrawImage(const PdfPage &page, HPDF_Image image, double x, double y, double width,
               double height) {
  // The null that LoadRawImage returns on failure is dropped before Ready is asked, so it draws
  // nothing held.
  if (image != nullptr && page.Ready("DrawImage", {x, y, width, height}))
    HPDF_Page_DrawImage(page.Handle(), image, F(x), F(y), F(width), F(height));
}

HPDF_Image LoadRawImage(const PdfDoc &doc, const unsigned char *bytes, std::size_t count,
                        unsigned width, unsigned height, HPDF_ColorSpace space) {
  const std::size_t components = space == HPDF_CS_DEVICE_RGB ? 3 : 1;
  // The product starts from components and is therefore taken in std::size_t; an RGB image of 10
  // by 4 pixels needs 3 * 10 * 4 = 120 bytes.
  if (doc.Handle() == nullptr || doc.Failed() || bytes == nullptr ||
      count < components * width * height)
    return nullptr;
  HPDF_Image image = HPDF_LoadRawImageFromMem(doc.Handle(), bytes, width, height, space, 8);
  // The error callback returns instead of jumping, so a failed load shows only in the document's
  // flag after the call.
  return doc.Failed() ? nullptr : image;
}
