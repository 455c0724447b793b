#pragma once
#include "pdf/pdfdoc.h"

namespace tolvek {

// The driver's page break: when the block of h units below y does not fit
// (fewer than `bottom` units remain), a new A4 portrait page and `restart`;
// otherwise y. `added` tells whether a page was added.
double BreakPage(PdfDoc &doc, double y, double h, double restart, bool *added = nullptr,
                 double bottom = 100);

} // namespace tolvek
