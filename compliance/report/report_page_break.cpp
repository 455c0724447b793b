/*
 * Adds a page when NeedsNewPage asks for one; `added` is written on both paths, before returning.
 */
#include "report_page_break.h"

#include "report_draw.h"

namespace tolvek {

double BreakPage(PdfDoc &doc, double y, double h, double restart, bool *added, double bottom) {
  const bool needed = NeedsNewPage(y, h, bottom);
  if (added != nullptr)
    *added = needed;
  if (!needed)
    return y;
  doc.AddPage();
  return restart;
}

} // namespace tolvek
