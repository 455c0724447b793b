#pragma once
#include <hpdf.h>

#include <array>
#include <cstddef>
#include <string>

#include "pdf/pdfdoc.h"
#include "pdf_adv.h"

namespace qorgen {

// The working state of one advisory report: the document with its page
// list, the faces, the contents page, the section page numbers and the row
// record with the running y.
struct AdvWork {
  PdfDoc doc;
  HPDF_Font regular = nullptr;
  HPDF_Font boldOblique = nullptr;
  std::size_t contentsPage = 0;
  std::array<std::size_t, 5> sectionPage{};
  DATArec row;
};

// A new page with the background text first, then black fill.
PdfPage AdvStartPage(const ADVIR &record, AdvWork &work);
// A new page with its section heading at (90, 751); records the section's
// page number (1 to 5).
PdfPage AdvOpenSection(const ADVIR &record, AdvWork &work, int section, const std::string &heading);
// One justified (or other) box in a font; the baseline y of its last line.
double AdvBox(const PdfPage &page, HPDF_Font font, double size, double left, double top,
              double right, double bottom, const std::string &text, HPDF_TextAlignment align);

// The parts of the report, in drawing order.
void AdvFirstPage(const ADVIR &record, AdvWork &work);
void AdvContentsPage(const ADVIR &record, AdvWork &work);
void AdvBackgroundAndIntroduction(const ADVIR &record, AdvWork &work);
void AdvRecommendations(const ADVIR &record, AdvWork &work);
void AdvNextSteps(const ADVIR &record, AdvWork &work);
void AdvGlossary(const ADVIR &record, AdvWork &work);
void AdvContentsNumbers(AdvWork &work);
void AdvPagePass(const ADVIR &record, AdvWork &work);
void AdvWatermarks(const ADVIR &record, AdvWork &work);
// Information, protection, save (the already-open stop on failure) and the
// digest of the key text and the saved bytes.
std::string AdvFinish(const ADVIR &record, AdvWork &work, const std::string &key,
                      OutputSet *outputs);

} // namespace qorgen
