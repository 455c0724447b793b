#pragma once
#include <string>

#include "DATA.h"
#include "pdf/pdfdoc.h"
#include "report_criterion2/report_c2_cells.h"
#include "store/ruvo.h"

namespace tolvek {

// One zone's solar-gain record of its CHECK3 object: name, over-limit and
// blinds code words, the percentage over the limit (two decimals).
void FillSolarGainRecord(const RUVO &store, int check3Index, DATA &record);
// One zone's overheating record: name and risk class.
void FillOverheatingRecord(const RUVO &store, int check3Index, DATA &record);

// The verdict cell of a solar-gain row: "YES (+12.4%)" red ("YES" alone
// when the excess rounds to 0), "NO (-20%)" green; a black "N/A" for "NO"
// at -100 or 0 and for a zone without a verdict.
TableCell SolarGainCell(const std::string &verdict, double percent);
// The blinds cell: the code word, or "N/A" when the row has no result.
std::string BlindsText(const std::string &verdict, double percent, const std::string &blinds);
// The risk cell: the class as is, "N/A" for "No risk" and for a zone
// without a class.
std::string RiskText(const std::string &risk);

// One zone's solar-gain row and its overheating row, under the header when
// `header` is set; each returns the row's lower rule.
double pHPDF_table_C3(const PdfPage &page, double x, double y, double sx, double sy,
                      HPDF_Font headerFont, HPDF_Font bodyFont, double size, DATA &data,
                      bool header);
double pHPDF_table_C3_OH(const PdfPage &page, double x, double y, double sx, double sy,
                         HPDF_Font headerFont, HPDF_Font bodyFont, double size, DATA &data,
                         bool header);

} // namespace tolvek
