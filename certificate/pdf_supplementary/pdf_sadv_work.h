#pragma once
#include <hpdf.h>

#include "PROJECT.h"
#include "pdf_sadv.h"

namespace qorgen {

// One supplementary report under construction: document, its two
// ISO8859-15 faces and the flow record.
struct SadvWork {
  PdfDoc doc;
  HPDF_Font regular = nullptr;
  HPDF_Font bold = nullptr;
  DATA data;
};

void SadvFirstPage(const PROJECT &project, SadvWork &work, const std::string &now);
void SadvCategories(const PROJECT &project, SadvWork &work);
// The watermark over every page, then "Page n of N" on every page.
void SadvPagePasses(SadvWork &work);

} // namespace qorgen
