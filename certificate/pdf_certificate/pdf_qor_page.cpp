// The certificate document: panels, scales, texts, overlays, then the
// finishing and the keyed digest of the bytes saved.
#include "pdf_qor_page.h"

#include "pdf/pdfpaint.h"
#include "pdf/pdftextstate.h"
#include "pdf_shared/pdf_finish.h"
#include "pdf_shared/pdf_images.h"
#include "qor_bands.h"

namespace qorgen {

namespace {

constexpr PdfLayout kCertLayout = {HPDF_PAGE_SIZE_A4, HPDF_PAGE_PORTRAIT};

// The level is used for all three components when grey is set, and r, g and b are then ignored.
// Components run from 0 to 1, so callers divide byte values by 255: 41 becomes about 0.16.
void FillGreyOr(const PdfPage &page, bool grey, double level, double r, double g, double b) {
  if (grey)
    page.SetRGBFill(level, level, level);
  else
    page.SetRGBFill(r, g, b);
}

} // namespace

// The background image goes first because later painting covers earlier painting; the panels then
// lie over it, and the texts and overlays drawn by later steps lie over the panels.
void DrawCertPanels(QORIR &rec, const PdfDoc &doc, const PdfPage &page) {
  DrawImage(page, LoadCertImage(doc, rec.ImageDecoder, CertImage::Background, rec.Provisional), 0,
            0, 596, 842);
  rec.pHPDF_background(doc, page, doc.Bold());
  FillGreyOr(page, rec.Provisional, 41.0 / 255, 8.0 / 255, 42.0 / 255, 81.0 / 255);
  rec.pHPDF_draw_rect(page, 0, 198, 587, 112);
  page.Fill();
  page.SetRGBFill(1, 1, 1);
  rec.pHPDF_draw_rect(page, 477, 192, 583, 117);
  page.Fill();
  FillGreyOr(page, rec.Provisional, 248.0 / 255, 254.0 / 255, 249.0 / 255, 218.0 / 255);
  // Both rectangles join one path, so the single Fill below paints them in the same colour.
  rec.pHPDF_draw_rect(page, 34, 209, 587, 321);
  rec.pHPDF_draw_rect(page, 34, 503, 1156, 328);
  page.Fill();
  // Only loaded here, not drawn: the image is kept in the record, which is why rec is not const.
  // The report calls this step before it draws the scales.
  rec.Co2ScaleImage = LoadCertImage(doc, rec.ImageDecoder, CertImage::Co2Strip, rec.Provisional);
}

// A null file becomes an empty name. The digest is returned only when FinishReport succeeds;
// otherwise the document is discarded and EndUnsavedReport takes over.
std::string QORIR::PDF_QOR_Report(std::string key, const char *file, OutputSet *outputs) {
  PdfDoc doc;
  // Create sets the compression of all streams before anything is made.
  if (!doc.Create(file != nullptr ? file : "", kCertLayout))
    EndUnsavedReport(Pause);
  fSetCMYKColors();
  SymbolFont = DocumentFont(doc, "Helvetica-Bold", "KOI8-R");
  const PdfPage page = doc.LastPage();

  DrawCertPanels(*this, doc, page);
  pHPDF_draw_scale_prim(page, vX(35), vY(1541), 1, 1, doc.Regular(), doc.Bold());
  pHPDF_draw_scale_co2(page, vX(889), vY(1541), 1, 1, doc.Regular(), doc.Bold());
  DrawCertTexts(*this, doc, page);
  DrawCertOverlays(*this, doc, page);

  const PdfDocInfo info{"Building Energy Performance Certificate. Asset Rating.", "MORVANE",
                        "QORgen", C_REG_NUMBER, kRatingSchemeName};
  std::string saved;
  if (!FinishReport(doc, info, saved, outputs)) {
    doc.Discard();
    EndUnsavedReport(doc, "certificate", Pause);
  }
  // The digest needs only the key and the bytes in saved, so the document can be released first.
  doc.Discard();
  return ReportDigest(key, saved);
}

void QORIR::PDF_QOR_Report(const char *file) { PDF_QOR_Report(std::string(), file); }

} // namespace qorgen
