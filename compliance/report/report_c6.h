#pragma once
#include "DATA.h"
#include "pdf/pdfdoc.h"
#include "store/ruvo.h"

namespace tolvek {

// The renewable items of RER-ITEMS-KWH (one decimal): elements 0 to 8, the
// sum of the unrounded elements 0 to 8, element 9. A list of fewer than ten
// elements stops the run in the store's element query.
void FillRenewablesRecord(const RUVO &store, int check6Index, DATA &record);

// The primary energy contributions to the renewable energy ratio; returns
// y + 360.
double pHPDF_table_C6(const PdfPage &page, double x, double y, double sx, double sy,
                      HPDF_Font headerFont, HPDF_Font bodyFont, double size, DATA &data);

} // namespace tolvek
