// The advisory report: the document, its pages in drawing order, output.
#include "pdf_adv_work.h"

namespace qorgen {

namespace {
constexpr const char *kEncoding = "WinAnsiEncoding";
}

std::string ADVIR::PDF_ADV_Report(std::string key, const char *file, OutputSet *outputs) {
  AdvWork work;
  const std::string output = file == nullptr ? std::string() : std::string(file);
  if (work.doc.Create(output, PdfLayout{HPDF_PAGE_SIZE_A4, HPDF_PAGE_PORTRAIT})) {
    work.regular = work.doc.Regular();
    BoldFont = work.doc.Bold();
    if (!work.doc.Failed())
      work.boldOblique = HPDF_GetFont(work.doc.Handle(), "Helvetica-BoldOblique", kEncoding);
    AdvFirstPage(*this, work);
    AdvContentsPage(*this, work);
    AdvBackgroundAndIntroduction(*this, work);
    AdvRecommendations(*this, work);
    AdvNextSteps(*this, work);
    AdvGlossary(*this, work);
    AdvContentsNumbers(work);
    AdvPagePass(*this, work);
    AdvWatermarks(*this, work);
  }
  const std::string digest = AdvFinish(*this, work, key, outputs);
  BoldFont = nullptr;
  return digest;
}

void ADVIR::PDF_ADV_Report(const char *file) { PDF_ADV_Report(std::string(), file); }

} // namespace qorgen
