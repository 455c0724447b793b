#pragma once
#include "DATA.h"
#include "pdf/pdfdoc.h"

namespace tolvek {

// The nine system types of local ventilation, exhaust and terminal units
// ("A" to "I" with the descriptions of `texts`); returns y + 300.
double pHPDF_table_C2SFP(const PdfPage &page, double x, double y, double sx, double sy,
                         HPDF_Font bold, HPDF_Font regular, double size, DATA &record);

// One zone's SFP row by system type and its heat recovery, under the table
// header when `header` is set; returns the lower rule's y (y + 120 with the
// header, y + 30 without).
double pHPDF_table_C2Z(const PdfPage &page, double x, double y, double sx, double sy,
                       HPDF_Font bold, HPDF_Font regular, double size, DATA &record, bool header);

// One zone's luminous efficacies and general-lighting power, under the
// table header when `header` is set; returns the lower rule's y.
double pHPDF_table_C2L(const PdfPage &page, double x, double y, double sx, double sy,
                       HPDF_Font bold, HPDF_Font regular, double size, DATA &record, bool header);

// A maximum SFP and the building's SFP (exactly two values) in a two-row
// table; returns y + 60, or y when the record holds another count. No run
// calls it.
double pHPDF_table_C2S(const PdfPage &page, double x, double y, double sx, double sy,
                       HPDF_Font bold, HPDF_Font regular, double size, DATA &record);

} // namespace tolvek
